// Win32 realisation of forms and controls: geometry scaled from the description's resolution,
// Windows-1251 text at the boundary, WM_COMMAND notifications delivered to the toolkit's controls.
#include "toolkit/win32/win32_backend.h"

#include "toolkit/scaling.h"
#include "toolkit/win32/win32_text.h"

#include <algorithm>
#include <cstdio>

namespace fibsum::win32 {
namespace {

// Control ids start clear of the dialog command ids (IDOK = 1 ... IDCONTINUE = 11): for Enter
// and Escape IsDialogMessageW sends WM_COMMAND with IDOK or IDCANCEL, which must name no control.
constexpr int firstControlId = 100;

int systemColorIndex(SystemColor color) noexcept {
    switch (color) {
    case SystemColor::BtnFace:
        return COLOR_BTNFACE;
    case SystemColor::Window:
        return COLOR_WINDOW;
    case SystemColor::WindowText:
        return COLOR_WINDOWTEXT;
    }
    return COLOR_BTNFACE;
}

Bounds toBounds(const RECT& r) noexcept {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

class Win32Form;

// A control peer: the child window belongs to the form's window, which destroys it.
class Win32Control final : public ControlPeer {
public:
    Win32Control(Win32Form& form, HWND handle, int id, ControlClass cls, ControlEvents& events)
        : form_(form), handle_(handle), id_(id), class_(cls), events_(events) {}
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;
    ~Win32Control() override;

    AnsiString text() const override { return toAnsi(windowText(handle_)); }
    void setText(std::string_view text) override { setWindowText(fromAnsi(text)); }
    Bounds bounds() const override;

    // An edit sends EN_CHANGE from inside SetWindowTextW, so setting a text is a change too.
    void setWindowText(const std::wstring& text);
    // The notification code of a WM_COMMAND that this control sent.
    void notify(WORD code);

    HWND handle() const noexcept { return handle_; }
    int id() const noexcept { return id_; }

private:
    Win32Form& form_;
    HWND handle_;
    int id_;
    ControlClass class_;
    ControlEvents& events_;
};

// A form peer and the state of its window, which GWLP_USERDATA points to.
class Win32Form final : public FormPeer {
public:
    Win32Form(Win32Backend& backend, HINSTANCE instance, const std::wstring& windowClass,
              const FormDescription& d);
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;
    ~Win32Form() override;

    std::unique_ptr<ControlPeer> createControl(const ControlDescription& d,
                                               ControlEvents& events) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;
    void setPrompt(ControlPeer& label, ControlPeer& control) override;
    void show(ControlPeer* firstFocus) override;
    std::string caption() const override { return toUtf8(windowText(hwnd_)); }
    Bounds frameBounds() const override;

    HWND handle() const noexcept { return hwnd_; }
    void forget(const Win32Control& control);
    // Sizes a label to `text`; an empty text keeps the width of one blank.
    void fitToText(HWND label, std::wstring_view text) const;
    // One line, no wrapping, '&' as itself, in the font's and the form's colours.
    void drawLabel(const DRAWITEMSTRUCT& item) const;

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(WORD id, WORD code, HWND sender);

    Win32Backend& backend_;
    HINSTANCE instance_;
    std::string source_; // the description's name, for messages
    int from_;           // the description's PixelsPerInch
    int to_;             // the screen's
    int color_;
    int textColor_;
    HFONT font_ = nullptr;
    HWND hwnd_ = nullptr;
    HWND focus_ = nullptr; // the control that has the focus when the window is active
    int nextId_ = firstControlId;
    bool ownerDestroying_ = false;
    std::vector<Win32Control*> controls_;
};

Win32Control::~Win32Control() {
    form_.forget(*this);
}

Bounds Win32Control::bounds() const {
    RECT r{};
    GetWindowRect(handle_, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
    return toBounds(r);
}

void Win32Control::setWindowText(const std::wstring& text) {
    // A label takes its new size first: its text then paints once, at the size that fits it.
    if (class_ == ControlClass::Label) {
        form_.fitToText(handle_, text);
    }
    SetWindowTextW(handle_, text.c_str());
}

void Win32Control::notify(WORD code) {
    if (class_ == ControlClass::Edit && code == EN_CHANGE) {
        events_.changed();
    } else if (class_ == ControlClass::Button && code == BN_CLICKED) {
        events_.clicked();
    }
}

Win32Form::Win32Form(Win32Backend& backend, HINSTANCE instance, const std::wstring& windowClass,
                     const FormDescription& d)
    : backend_(backend), instance_(instance), source_(d.source), from_(d.pixelsPerInch),
      to_(Win32Backend::screenDpi()), color_(systemColorIndex(d.color)),
      textColor_(systemColorIndex(d.font.color)) {
    // Font.Height keeps its sign: negative is the character height, positive the cell height,
    // as CreateFontW reads lfHeight.
    font_ = CreateFontW(
        scaled(d.font.height, from_, to_), 0, 0, 0, d.font.style.bold ? FW_BOLD : FW_NORMAL,
        d.font.style.italic, d.font.style.underline, d.font.style.strikeOut,
        static_cast<DWORD>(d.font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fromUtf8(d.font.name).c_str());
    // Left, Top, Width and Height are the outer rectangle, as CreateWindowExW takes it.
    const Bounds outer = scaled(d.bounds, from_, to_);
    CreateWindowExW(0, windowClass.c_str(), fromUtf8(d.caption).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width,
                    outer.height, nullptr, nullptr, instance_, this);
    if (hwnd_ == nullptr) {
        DeleteObject(font_);
        throw FormError(d.source + ":" + std::to_string(d.line) + ": cannot create the window of " +
                        d.name + " (error " + std::to_string(GetLastError()) + ")");
    }
    backend_.formCreated(hwnd_);
}

Win32Form::~Win32Form() {
    ownerDestroying_ = true;
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
    DeleteObject(font_);
}

std::unique_ptr<ControlPeer> Win32Form::createControl(const ControlDescription& d,
                                                      ControlEvents& events) {
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (d.cls) {
    case ControlClass::Edit:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case ControlClass::Label:
        // Drawn by the form (WM_DRAWITEM), on the advances it was measured by.
        style |= SS_OWNERDRAW;
        break;
    case ControlClass::Button:
        // A plain push button, never BS_DEFPUSHBUTTON: Enter does not press it.
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    }
    const Bounds b = scaled(d.bounds, from_, to_);
    const int id = nextId_++;
    // Created in description order, so each new control comes after the previous one in the
    // z-order: a label stands just before the control it describes.
    HWND child = CreateWindowExW(
        exStyle, windowClass, fromUtf8(d.text).c_str(), style, b.left, b.top, b.width, b.height,
        hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    if (child == nullptr) {
        throw FormError(source_ + ":" + std::to_string(d.line) + ": cannot create the window of " +
                        d.name + " (error " + std::to_string(GetLastError()) + ")");
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (d.cls == ControlClass::Edit) {
        // 0: as much text as the edit can hold, so a long paste is not cut short.
        SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
    } else if (d.cls == ControlClass::Label) {
        fitToText(child, windowText(child));
    }
    auto peer = std::make_unique<Win32Control>(*this, child, id, d.cls, events);
    controls_.push_back(peer.get());
    return peer;
}

void Win32Form::setTabOrder(const std::vector<ControlPeer*>& order) {
    // IsDialogMessageW moves the focus along the z-order, so the z-order is the tab order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        SetWindowPos(handleOf(*order[i]), handleOf(*order[i - 1]), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Form::setPrompt(ControlPeer& label, ControlPeer& control) {
    // A screen reader names an edit after the static text just before it in the z-order.
    HWND prompt = handleOf(label);
    HWND before = GetWindow(handleOf(control), GW_HWNDPREV);
    if (before != prompt) {
        SetWindowPos(prompt, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Form::show(ControlPeer* firstFocus) {
    // Activation gives the focus to focus_ (WM_ACTIVATE below); set it before showing.
    focus_ = firstFocus != nullptr ? handleOf(*firstFocus) : nullptr;
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    if (focus_ != nullptr) {
        SetFocus(focus_);
        // Typing replaces the whole initial text.
        SendMessageW(focus_, EM_SETSEL, 0, -1);
    }
    UpdateWindow(hwnd_);
}

Bounds Win32Form::frameBounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return toBounds(r);
}

void Win32Form::forget(const Win32Control& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

void Win32Form::fitToText(HWND label, std::wstring_view text) const {
    if (text.empty()) {
        text = L" ";
    }
    HDC dc = GetDC(label);
    HGDIOBJ previous = SelectObject(dc, font_);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::drawLabel(const DRAWITEMSTRUCT& item) const {
    const std::wstring text = windowText(item.hwndItem);
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(color_));
    HGDIOBJ previous = SelectObject(dc, font_);
    // Each character at the advance GetTextExtentExPointW gives, the measure fitToText sized the
    // label by: left to itself, Wine's ExtTextOutW places glyphs on their unhinted advances,
    // which add up to a pixel or two more over a line and cut the last letter off.
    const int length = static_cast<int>(text.size());
    std::vector<int> ends(text.size());
    SIZE size{};
    GetTextExtentExPointW(dc, text.c_str(), length, 0, nullptr, ends.data(), &size);
    std::vector<int> advances(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        advances[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
    }
    SetTextColor(dc, GetSysColor(textColor_));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, item.rcItem.left, item.rcItem.top, ETO_CLIPPED, &item.rcItem, text.c_str(),
                static_cast<UINT>(length), advances.data());
    SelectObject(dc, previous);
}

void Win32Form::command(WORD id, WORD code, HWND sender) {
    // Only a control's own notification counts: IsDialogMessageW's IDOK and IDCANCEL for Enter
    // and Escape match no control id and are dropped here.
    for (Win32Control* control : controls_) {
        if (control->id() == id && control->handle() == sender) {
            control->notify(code);
            return;
        }
    }
}

LRESULT CALLBACK Win32Form::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return form->handle(message, wParam, lParam);
}

LRESULT Win32Form::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = hwnd_;
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        }
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_STATIC) {
            drawLabel(item);
            return TRUE;
        }
        break;
    }
    case DM_GETDEFID:
        // No default button: IsDialogMessageW and the edits find none to press for Enter.
        return 0;
    case WM_ERASEBKGND: {
        RECT r{};
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, GetSysColorBrush(color_));
        return 1;
    }
    case WM_CTLCOLOREDIT: {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(textColor_));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_ACTIVATE:
        // As a dialog does: the focus leaves with the window and comes back to the same control.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused != nullptr && IsChild(hwnd, focused)) {
                focus_ = focused;
            }
        } else if (focus_ != nullptr && IsWindow(focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (focus_ != nullptr && IsWindow(focus_)) {
            SetFocus(focus_);
        }
        return 0;
    case WM_CLOSE:
        // The window stays until its peer goes, so that every control peer keeps its window.
        ShowWindow(hwnd, SW_HIDE);
        if (backend_.isMainForm(hwnd)) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_DESTROY:
        if (!ownerDestroying_ && backend_.isMainForm(hwnd)) {
            PostQuitMessage(0);
        }
        break;
    case WM_NCDESTROY:
        backend_.formDestroyed(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

HWND handleOf(const ControlPeer& peer) {
    return dynamic_cast<const Win32Control&>(peer).handle();
}

HWND handleOf(const FormPeer& peer) {
    return dynamic_cast<const Win32Form&>(peer).handle();
}

Win32Backend::Win32Backend(HINSTANCE instance, FatalReport fatalReport)
    : instance_(instance), fatalReport_(fatalReport) {}

Win32Backend::~Win32Backend() {
    for (const std::wstring& name : registeredClasses_) {
        UnregisterClassW(name.c_str(), instance_);
    }
}

std::optional<std::string> Win32Backend::loadResource(std::string_view name) {
    const std::wstring resourceName = fromUtf8(name);
    HRSRC info = FindResourceW(instance_, resourceName.c_str(), RT_RCDATA);
    if (info == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(instance_, info);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(bytes), SizeofResource(instance_, info));
}

std::wstring Win32Backend::windowClass(const std::string& className) {
    // One window class per form class, named like it, with the program's icon.
    std::wstring name = fromUtf8(className);
    if (std::find(registeredClasses_.begin(), registeredClasses_.end(), name) !=
        registeredClasses_.end()) {
        return name;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance_, name.c_str(), &wc) != 0) {
        // Another backend of this module registered it (tests make several); it unregisters it.
        if (wc.lpfnWndProc != &Win32Form::windowProc) {
            throw FormError("the window class " + className + " exists already");
        }
        return name;
    }
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Win32Form::windowProc;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconW(instance_, L"MAINICON");
    if (wc.hIcon == nullptr) {
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    }
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name.c_str();
    if (RegisterClassExW(&wc) == 0) {
        throw FormError("cannot register the window class " + className + " (error " +
                        std::to_string(GetLastError()) + ")");
    }
    registeredClasses_.push_back(name);
    return name;
}

std::unique_ptr<FormPeer> Win32Backend::createForm(const FormDescription& description) {
    return std::make_unique<Win32Form>(*this, instance_, windowClass(description.className),
                                       description);
}

void Win32Backend::dispatch(MSG& message) const {
    if (message.hwnd != nullptr) {
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (std::find(forms_.begin(), forms_.end(), root) != forms_.end() &&
            IsDialogMessageW(root, &message)) {
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Backend::run() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got == -1) {
            return 1;
        }
        dispatch(message);
    }
}

bool Win32Backend::processPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        dispatch(message);
    }
    return true;
}

void Win32Backend::reportFatal(std::string_view message) {
    std::fprintf(stderr, "fibsum: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    const std::wstring text = fromUtf8(message);
    OutputDebugStringW((L"fibsum: " + text + L"\n").c_str());
    if (fatalReport_ == FatalReport::MessageBox) {
        MessageBoxW(nullptr, text.c_str(), L"fibsum", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
}

int Win32Backend::screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : 96;
}

void Win32Backend::formCreated(HWND form) {
    forms_.push_back(form);
}

void Win32Backend::formDestroyed(HWND form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

bool Win32Backend::isMainForm(HWND form) const noexcept {
    return !forms_.empty() && forms_.front() == form;
}

} // namespace fibsum::win32
