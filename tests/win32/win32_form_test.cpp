// The main window on real Win32 controls, built from the executable's TFORM1 resource as the
// program builds it, and driven with window messages through the backend's message loop.
#include "toolkit/application.h"
#include "toolkit/scaling.h"
#include "toolkit/win32/win32_backend.h"
#include "window/tform1.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using fibsum::Bounds;
using fibsum::TForm1;
using fibsum::win32::handleOf;
using fibsum::win32::Win32Backend;

const std::wstring wrongNumber = L"неправильное число";
const std::wstring negativeNumber = L"отрицательное число";
const std::wstring longNumber = L"длинное число";

// The description's layout, at its 120 pixels per inch.
constexpr int descriptionDpi = 120;
// Left, top, width and height of the whole window with its frame, since it is compared with what
// GetWindowRect returns.
constexpr Bounds formBounds{192, 161, 696, 480};

// Asks the window itself by message, so the tests see what the control holds and not what the form
// object believes it holds.
std::wstring textOf(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // WM_GETTEXTLENGTH leaves out the terminating null but WM_GETTEXT counts it in the buffer
    // size, hence the extra unit here and the cut to the copied length below.
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied);
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// What a screen reader reads as the control's name (MSAA, as oleacc finds it).
std::wstring accessibleName(HWND control) {
    // Both failure paths return a text in parentheses that no control carries, so a comparison
    // fails and its message says which step went wrong.
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return L"(no accessible object)";
    }
    VARIANT self{};
    // CHILDID_SELF asks for the name of the object itself and not of one of its child elements.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        result = name;
        // The name string belongs to the caller, who frees it once it is copied; the interface
        // reference is given back just after.
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + std::to_string(static_cast<unsigned>(c));
        }
    }
    return out;
}

// The control's rectangle within its parent's client area, the frame of reference the description
// uses for controls. The RECT is passed as two POINTs, its top left and bottom right corners,
// hence the count of 2.
Bounds clientBounds(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The timer has no window, so this runs only when a message loop dispatches WM_TIMER. Its 99
// differs from the 0 of a normal end, which lets the closing test tell the two apart.
void CALLBACK endLoopAfterTimeout(HWND, UINT, UINT_PTR, DWORD) {
    PostQuitMessage(99);
}

std::string show(const Bounds& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
           "x" + std::to_string(b.height);
}

std::string show(HWND window) {
    return window == nullptr ? std::string("no window")
                             : narrow(classOf(window)) + " '" + narrow(textOf(window)) + "'";
}

// The program's start, as wWinMain does it: the application object, TForm1 from its resource.
class Win32FormTest : public ::testing::Test {
public: // the tests' table rows drive the form through these too
    void SetUp() override {
        // Initialize comes before CreateForm, which sets form_ through the argument. All the
        // handle accessors below dereference form_, so a null one stops the test here.
        application_.Initialize();
        application_.CreateForm(form_);
        ASSERT_NE(form_, nullptr) << "TForm1 was not created from its resource";
        settle();
    }

    // Lets queued and X11 messages through the backend's loop, as run() would handle them.
    void settle() {
        // Handling one message may post another, so a single pass could stop too early. Each of
        // the five rounds waits up to 5 ms for something to arrive and then empties the queue,
        // which adds at most about 25 ms when nothing comes.
        for (int i = 0; i < 5; ++i) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            ASSERT_TRUE(backend_.processPendingMessages()) << "the message loop met WM_QUIT";
        }
    }

    // The handles are asked from the peers at each call, so these accessors work only after SetUp
    // has created the form.
    HWND form() const { return handleOf(form_->peer()); }
    HWND edit1() const { return handleOf(form_->Edit1->peer()); }
    HWND edit2() const { return handleOf(form_->Edit2->peer()); }
    HWND button1() const { return handleOf(form_->Button1->peer()); }
    HWND label1() const { return handleOf(form_->Label1->peer()); }
    HWND label2() const { return handleOf(form_->Label2->peer()); }

    // Typing: one WM_CHAR per UTF-16 unit, posted to the control as the keyboard would.
    void type(HWND control, std::wstring_view text) {
        // The messages are posted, so they pass through the backend's loop in order. They go to
        // the given control whether or not it has the focus; the last argument is the repeat
        // count.
        for (wchar_t c : text) {
            PostMessageW(control, WM_CHAR, static_cast<WPARAM>(c), 1);
        }
        settle();
    }

    // Replaces Edit1's text as a user does: select all, then type over it.
    void enter(std::wstring_view text) {
        // 0 to -1 selects everything, and the first typed character then replaces the selection.
        // An empty text has no such character, so a backspace deletes the selection instead.
        SendMessageW(edit1(), EM_SETSEL, 0, -1);
        if (text.empty()) {
            type(edit1(), L"\b");
        } else {
            type(edit1(), text);
        }
    }

    // A key pressed and released on the focused control, through IsDialogMessageW.
    void press(UINT key) {
        // A key message carries the scan code from bit 16 of its lParam upwards and the repeat
        // count in the low word.
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        HWND target = GetFocus();
        PostMessageW(target, WM_KEYDOWN, key, scan | 1);
        settle();
        // The focus is read again because the key down may have moved it, as Tab does. Bits 30 and
        // 31 mark the key as having been down and now being released.
        PostMessageW(GetFocus(), WM_KEYUP, key, scan | static_cast<LPARAM>(0xC0000001u));
        settle();
    }

    void click() {
        // BM_CLICK is sent, so the button has notified its parent by the time the call returns;
        // settle() handles whatever was posted meanwhile.
        SendMessageW(button1(), BM_CLICK, 0, 0);
        settle();
    }

    // Members are built in this order and destroyed in reverse, so the backend is there before the
    // application object that is built on it and goes after it.
    Win32Backend backend_{GetModuleHandleW(nullptr), fibsum::win32::FatalReport::StandardErrorOnly};
    fibsum::TApplication application_{backend_};
    TForm1* form_ = nullptr;
};

// ---- The window as it first shows -------------------------------------------------------------

TEST_F(Win32FormTest, StartsWithCaptionForm1) {
    // Read from the window and from the form object, so a caption that reaches only one of them
    // fails.
    EXPECT_EQ(textOf(form()), L"Form1");
    EXPECT_EQ(form_->Caption(), "Form1");
    EXPECT_EQ(classOf(form()), L"TForm1");
    EXPECT_TRUE(IsWindowVisible(form()));
}

// Other tests build on these texts: "0" in Edit2 and an empty Label2 are what they take as the
// untouched state.
TEST_F(Win32FormTest, StartsWithTheDescriptionsTexts) {
    struct Row {
        const char* control;
        HWND window;
        std::wstring expected;
    };
    const Row rows[] = {
        {"Label1", label1(), L"введите число"},
        {"Edit1", edit1(), L"0"},
        {"Button1", button1(), L"Button1"},
        {"Edit2", edit2(), L"0"},
        {"Label2", label2(), L""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(textOf(row.window), row.expected)
            << row.control << ": expected '" << narrow(row.expected) << "', came '"
            << narrow(textOf(row.window)) << "'";
    }
}

TEST_F(Win32FormTest, Edit1HasTheFocusWithItsTextSelected) {
    EXPECT_EQ(GetFocus(), edit1()) << "the focus is on " << show(GetFocus());
    EXPECT_EQ(GetActiveWindow(), form());
    // 99 is no possible position in a one-character text, so values that EM_GETSEL left unset
    // would show. The end it gives is exclusive: 0 to 1 covers the single "0".
    DWORD start = 99;
    DWORD end = 99;
    SendMessageW(edit1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u) << "the whole \"0\" is selected";
    type(edit1(), L"7");
    EXPECT_EQ(textOf(edit1()), L"7") << "typing replaces the selected text";
}

TEST_F(Win32FormTest, WindowRectangleIsTheDescriptionsScaledToTheScreen) {
    const int dpi = Win32Backend::screenDpi();
    // The expected size is computed from the screen's own resolution, so a run meant for another
    // resolution would pass unnoticed. When the variable is set, the test stops unless the screen
    // has that resolution.
    if (const char* expectedDpi = std::getenv("FIBSUM_TEST_EXPECT_DPI")) {
        ASSERT_EQ(dpi, std::atoi(expectedDpi)) << "the screen's resolution was not set";
    }
    RECT r{};
    GetWindowRect(form(), &r);
    const Bounds got{r.left, r.top, r.right - r.left, r.bottom - r.top};
    const Bounds expected = fibsum::scaled(formBounds, descriptionDpi, dpi);
    EXPECT_EQ(got, expected) << "at " << dpi << " dpi: expected " << show(expected) << ", came "
                             << show(got);
    // The form object must report the same scaled rectangle as the window, not the described one.
    EXPECT_EQ(form_->BoundsRect(), expected);

    // The same figures written out for the resolutions the tests run at.
    struct Known {
        int dpi;
        Bounds bounds;
    };
    // These figures do not go through scaled(), so an error there cannot hide on both sides. At 96
    // dpi the left edge is 192 * 96 / 120 = 153.6, so 154, and the width 696 becomes 556.8, so
    // 557. At any other resolution neither entry applies.
    for (const Known& known : {Known{96, {154, 129, 557, 384}}, Known{120, formBounds}}) {
        if (known.dpi == dpi) {
            EXPECT_EQ(got, known.bounds) << "at " << dpi << " dpi came " << show(got);
        }
    }
}

TEST_F(Win32FormTest, ControlsStandWhereTheDescriptionPutsThem) {
    const int dpi = Win32Backend::screenDpi();
    struct Row {
        const char* control;
        HWND window;
        Bounds described;
    };
    const Row rows[] = {
        {"Edit1", edit1(), {48, 88, 249, 24}},
        {"Button1", button1(), {48, 152, 75, 25}},
        {"Edit2", edit2(), {368, 88, 249, 24}},
    };
    for (const Row& row : rows) {
        // Each side is scaled and rounded by itself: at 96 dpi Button1's left 48 becomes 38.4 and
        // so 38, its top 152 becomes 121.6 and so 122, and its size 75 by 25 becomes 60 by 20.
        const Bounds expected = fibsum::scaled(row.described, descriptionDpi, dpi);
        const Bounds got = clientBounds(row.window);
        EXPECT_EQ(got, expected) << row.control << ": expected " << show(expected) << ", came "
                                 << show(got);
    }
    // Labels stand where described and take the size of their text.
    const Bounds label1Bounds = clientBounds(label1());
    EXPECT_EQ(label1Bounds.left, fibsum::scaled(48, descriptionDpi, dpi));
    EXPECT_EQ(label1Bounds.top, fibsum::scaled(64, descriptionDpi, dpi));
    const Bounds label2Bounds = clientBounds(label2());
    EXPECT_EQ(label2Bounds.left, fibsum::scaled(368, descriptionDpi, dpi));
    EXPECT_EQ(label2Bounds.top, fibsum::scaled(144, descriptionDpi, dpi));
}

TEST_F(Win32FormTest, LabelsSizeThemselvesToTheirText) {
    // The text must be measured with the label's own font selected into the device context; with
    // the context's default font the widths would not match.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(label1(), WM_GETFONT, 0, 0));
    HDC dc = GetDC(form());
    HGDIOBJ previous = SelectObject(dc, font);
    const auto extent = [dc](const std::wstring& text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size;
    };
    const SIZE prompt = extent(L"введите число");
    // An empty label is expected to be as wide as one space, so this is the measure for Label2
    // both before a message and after it is emptied.
    const SIZE blank = extent(L" ");
    const SIZE message = extent(longNumber);

    EXPECT_EQ(clientBounds(label1()).width, prompt.cx);
    EXPECT_EQ(clientBounds(label1()).height, prompt.cy);
    EXPECT_GT(blank.cx, 0);
    EXPECT_EQ(clientBounds(label2()).width, blank.cx) << "an empty label keeps a minimal width";

    // 19 characters are one more than the form accepts, which brings up the message whose width
    // was measured above.
    enter(L"1234567890123456789");
    click();
    ASSERT_EQ(textOf(label2()), longNumber);
    EXPECT_EQ(clientBounds(label2()).width, message.cx) << "the message line grows with its text";
    // Any change of Edit1 empties Label2, so what is typed here does not matter.
    type(edit1(), L"0");
    EXPECT_EQ(clientBounds(label2()).width, blank.cx) << "and shrinks when emptied";
    SelectObject(dc, previous);
    ReleaseDC(form(), dc);
}

TEST_F(Win32FormTest, EveryControlHasTheFormsFont) {
    const int dpi = Win32Backend::screenDpi();
    const HWND controls[] = {label1(), edit1(), button1(), edit2(), label2()};
    // WM_GETFONT returns null for a control that uses the system font. Checking Edit1 for null
    // first keeps the loop from passing with five controls that all lack a font.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(edit1(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr) << "Edit1 has the system font";
    for (HWND control : controls) {
        // Handles are compared and not font properties: the controls are expected to share one
        // font object.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), font)
            << show(control);
    }
    LOGFONTW logFont{};
    ASSERT_NE(GetObjectW(font, sizeof logFont, &logFont), 0);
    // A negative height stands for the character height without internal leading, and the scaling
    // keeps the sign: at 96 dpi -13 gives -10.4, so -10.
    EXPECT_EQ(logFont.lfHeight, fibsum::scaled(-13, descriptionDpi, dpi));
    EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(logFont.lfWeight, FW_NORMAL);
    EXPECT_FALSE(logFont.lfItalic);
    EXPECT_EQ(std::wstring(logFont.lfFaceName), L"MS Sans Serif");
}

TEST_F(Win32FormTest, ClientAreaHasTheButtonFaceColour) {
    // RDW_UPDATENOW has the window erased and painted before the call returns, so the pixels read
    // below are current ones.
    RedrawWindow(form(), nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
    RECT client{};
    GetClientRect(form(), &client);
    // Points with no control on them: the middle of the empty lower half, a corner.
    const POINT points[] = {{client.right / 2, client.bottom * 3 / 4}, {2, 2}};
    HDC dc = GetDC(form());
    for (const POINT& p : points) {
        // A point outside the visible region comes back as CLR_INVALID, which is no button face
        // colour, so a covered window fails here too.
        const COLORREF got = GetPixel(dc, p.x, p.y);
        EXPECT_EQ(got, GetSysColor(COLOR_BTNFACE))
            << "at " << p.x << "," << p.y << " came colour " << std::hex << got;
    }
    ReleaseDC(form(), dc);
}

TEST_F(Win32FormTest, WindowAndControlsHaveTheirStyles) {
    const auto style = [](HWND w) { return static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE)); };
    const auto exStyle = [](HWND w) {
        return static_cast<DWORD>(GetWindowLongPtrW(w, GWL_EXSTYLE));
    };
    // WS_OVERLAPPEDWINDOW is a set of several bits. Comparing with the full mask demands all of
    // them, where a test for non-zero would accept any one.
    EXPECT_EQ(style(form()) & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW))
        << "sizeable border, caption, system menu, minimise and maximise buttons";

    struct Row {
        const char* control;
        HWND window;
        const wchar_t* windowClass;
        bool tabStop;
    };
    const Row rows[] = {
        {"Label1", label1(), L"Static", false},  {"Edit1", edit1(), L"Edit", true},
        {"Button1", button1(), L"Button", true}, {"Edit2", edit2(), L"Edit", true},
        {"Label2", label2(), L"Static", false},
    };
    for (const Row& row : rows) {
        // Window class names are not case sensitive, so a different spelling of "Static" or "Edit"
        // is still the same class.
        EXPECT_EQ(_wcsicmp(classOf(row.window).c_str(), row.windowClass), 0)
            << row.control << " is a " << narrow(classOf(row.window));
        EXPECT_EQ((style(row.window) & WS_TABSTOP) != 0, row.tabStop) << row.control;
    }
    for (HWND edit : {edit1(), edit2()}) {
        EXPECT_NE(style(edit) & ES_AUTOHSCROLL, 0u) << "a long text scrolls in the box";
        EXPECT_EQ(style(edit) & (ES_READONLY | ES_MULTILINE), 0u);
        EXPECT_NE(exStyle(edit) & WS_EX_CLIENTEDGE, 0u);
    }
    // The button type is a number in the low bits and not a set of flags, and BS_PUSHBUTTON is 0,
    // so it can only be checked by masking and comparing.
    EXPECT_EQ(style(button1()) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON))
        << "a plain push button, not the default one";
    EXPECT_EQ(SendMessageW(form(), DM_GETDEFID, 0, 0), 0) << "the form names no default button";
}

TEST_F(Win32FormTest, ZOrderIsDescriptionOrderWithFocusablesInTabOrder) {
    std::vector<HWND> got;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it. Dialog keyboard handling
    // walks the children in this same order, so it also decides where Tab goes.
    for (HWND w = GetWindow(form(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        got.push_back(w);
    }
    // The edits and the button follow their tab order, Edit1, Edit2, Button1, while Label1 stays
    // in front of its edit and Label2 at the end.
    const std::vector<HWND> expected{label1(), edit1(), edit2(), button1(), label2()};
    // Stops the test on a different count, as the loop indexes both lists by the same number.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i], expected[i])
            << "place " << i << ": expected " << show(expected[i]) << ", came " << show(got[i]);
    }
}

TEST_F(Win32FormTest, Edit1IsNamedAfterItsPromptForScreenReaders) {
    // An edit has no name of its own; it is given the text of the static control just before it in
    // z-order. This holds only while Label1 stands directly in front of Edit1.
    EXPECT_EQ(accessibleName(edit1()), L"введите число")
        << "came '" << narrow(accessibleName(edit1())) << "'";
}

// A form whose prompt comes last in its description and whose tab order runs backwards.
class TPromptForm : public fibsum::TForm {
public:
    // publish ties an object name from the description to a member, and build() sets that member.
    // The members are null until then.
    TPromptForm() : TForm("TPromptForm") {
        publish("EditA", EditA);
        publish("EditB", EditB);
        publish("Prompt", Prompt);
    }
    fibsum::TEdit* EditA = nullptr;
    fibsum::TEdit* EditB = nullptr;
    fibsum::TLabel* Prompt = nullptr;
};

TEST(Win32FormOrder, PromptStandsJustBeforeItsControlWhateverTheDescriptionOrder) {
    // EditA comes first in the text but has TabOrder 1, and Prompt comes last but names EditB as
    // its FocusControl. Keeping the order of the text would give EditA, EditB, Prompt, the exact
    // reverse of what is expected.
    const char* text = R"(object PromptForm: TPromptForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  Caption = 'Prompt'
  PixelsPerInch = 96
  object EditA: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 24
    TabOrder = 1
  end
  object EditB: TEdit
    Left = 8
    Top = 48
    Width = 100
    Height = 24
    TabOrder = 0
  end
  object Prompt: TLabel
    Left = 120
    Top = 48
    Width = 40
    Height = 16
    Caption = 'Name'
    FocusControl = EditB
  end
end
)";
    // The form is built straight from the text above, with no application object, so no resource
    // is needed. The backend is declared first and so outlives the form.
    Win32Backend backend(GetModuleHandleW(nullptr), fibsum::win32::FatalReport::StandardErrorOnly);
    TPromptForm form;
    form.build(fibsum::readFormDescription(text, "TPROMPTFORM"), backend);
    const HWND prompt = handleOf(form.Prompt->peer());
    const HWND editA = handleOf(form.EditA->peer());
    const HWND editB = handleOf(form.EditB->peer());
    std::vector<HWND> got;
    for (HWND w = GetWindow(handleOf(form.peer()), GW_CHILD); w != nullptr;
         w = GetWindow(w, GW_HWNDNEXT)) {
        got.push_back(w);
    }
    EXPECT_EQ(got, (std::vector<HWND>{prompt, editB, editA}))
        << "the prompt before EditB, then the tab order EditB, EditA";
    // The z-order matters for this: were the prompt to stay last, no static would stand before
    // EditB to lend it a name.
    EXPECT_EQ(accessibleName(editB), L"Name") << "came '" << narrow(accessibleName(editB)) << "'";
    // The first focus follows the tab order too, not the order in the text.
    EXPECT_EQ(GetFocus(), editB) << "first in tab order";
}

TEST_F(Win32FormTest, WindowClassCarriesTheProgramsIcon) {
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(form(), GCLP_HICON));
    EXPECT_NE(icon, nullptr);
    // LoadIconW returns a shared handle, so loading the same resource again gives the same value
    // and the two can be compared directly. The test executable must therefore carry MAINICON
    // itself.
    EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"))
        << "the class icon is not the MAINICON resource";
}

TEST_F(Win32FormTest, NothingMovesWhenTheWindowIsResized) {
    const HWND controls[] = {label1(), edit1(), button1(), edit2(), label2()};
    std::vector<Bounds> before;
    for (HWND control : controls) {
        before.push_back(clientBounds(control));
    }
    RECT r{};
    GetWindowRect(form(), &r);
    // Half the width and twice the height, so that a control tied to either the right or the
    // bottom edge would move or stretch. The rectangles are relative to the client area, so the
    // window's own position plays no part.
    SetWindowPos(form(), nullptr, 0, 0, (r.right - r.left) / 2, (r.bottom - r.top) * 2,
                 SWP_NOMOVE | SWP_NOZORDER);
    settle();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(clientBounds(controls[i]), before[i]) << show(controls[i]);
    }
}

// ---- What the user types and clicks ----------------------------------------------------------

TEST_F(Win32FormTest, ClickAtStartShowsWrongNumberAndLeavesEdit2) {
    // Edit1 still holds the described "0", which the form answers with a message and not with
    // digits.
    click();
    EXPECT_EQ(textOf(label2()), wrongNumber) << "came '" << narrow(textOf(label2())) << "'";
    EXPECT_EQ(textOf(edit2()), L"0");
}

TEST_F(Win32FormTest, ClickShowsTheOutcomeOfTheTypedText) {
    struct Row {
        const char* name;
        std::wstring typed;
        std::optional<std::wstring> message; // or else Edit2 gets `digits`
        std::wstring digits;
    };
    // The digits stand for the weights ..., 8, 5, 3, 2, 1, 1. 100 is 89 + 8 + 3 and gives
    // 10000101000; the letters after it are ignored. A text may have 18 characters. At 19 the
    // length message comes even for letters, so the length is judged before the content. The
    // largest value has 19 decimal digits, too many to type, so it is written in hexadecimal with
    // a leading $, 17 characters in all.
    const Row rows[] = {
        {"twelve", L"12", std::nullopt, L"101010"},
        {"zero", L"0", wrongNumber, L""},
        {"negative", L"-5", negativeNumber, L""},
        {"hundred with trailing letters", L"100abc", std::nullopt, L"10000101000"},
        {"empty text", L"", wrongNumber, L""},
        {"19 digits", L"1234567890123456789", longNumber, L""},
        {"18 Cyrillic letters count 18", std::wstring(18, L'ж'), wrongNumber, L""},
        {"19 Cyrillic letters count 19", std::wstring(19, L'ж'), longNumber, L""},
        {"18 characters outside the BMP count 18",
         [] {
             std::wstring s;
             for (int i = 0; i < 18; ++i) {
                 // Each of these characters takes two UTF-16 units, so the text has 36 units but
                 // 18 characters. Counting units would bring the length message instead.
                 s += L"\xD83D\xDE00";
             }
             return s;
         }(),
         wrongNumber, L""},
        {"largest value below F(92): 91 digits", L"$68A3DD8E61ECCFBC", std::nullopt,
         L"1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010"
         L"100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        enter(row.typed);
        // Without this check a row could pass on the outcome of text left over from the row
        // before.
        ASSERT_EQ(textOf(edit1()), row.typed) << "typing did not reach Edit1";
        EXPECT_EQ(textOf(label2()), L"") << "a change of Edit1 empties the message line";
        // The rows share one window and Edit2 keeps the digits of the last success, so a message
        // row compares with what was there just before the click and not with "0".
        const std::wstring edit2Before = textOf(edit2());
        click();
        if (row.message) {
            EXPECT_EQ(textOf(label2()), *row.message)
                << "expected '" << narrow(*row.message) << "', came '" << narrow(textOf(label2()))
                << "'";
            EXPECT_EQ(textOf(edit2()), edit2Before) << "a message leaves Edit2 as it was";
        } else {
            EXPECT_EQ(textOf(edit2()), row.digits) << "came '" << narrow(textOf(edit2())) << "'";
            EXPECT_EQ(textOf(label2()), L"") << "a digit string leaves Label2 as it was";
        }
    }
}

TEST_F(Win32FormTest, ClickingTwiceGivesTheSameOutcome) {
    click();
    click();
    EXPECT_EQ(textOf(label2()), wrongNumber);
    enter(L"12");
    // Text that did not come from the form must be overwritten as well, so the result cannot
    // depend on what Edit2 held.
    SetWindowTextW(edit2(), L"typed by the user");
    click();
    click();
    EXPECT_EQ(textOf(edit2()), L"101010");
}

TEST_F(Win32FormTest, EveryChangeOfEdit1EmptiesTheMessageLine) {
    using Step = std::function<void(Win32FormTest&)>;
    // Each row shows the message first and then makes one kind of change to Edit1, since a label
    // that was empty all along would prove nothing.
    struct Row {
        const char* name;
        Step before; // run before the click that shows the message
        Step change;
        std::wstring edit1After;
    };
    const Step nothing = [](Win32FormTest&) {};
    const Row rows[] = {
        {"typing a character", nothing, [](Win32FormTest& t) { t.type(t.edit1(), L"5"); }, L"05"},
        {"backspace", nothing, [](Win32FormTest& t) { t.type(t.edit1(), L"\b"); }, L""},
        {"WM_SETTEXT", nothing, [](Win32FormTest& t) { SetWindowTextW(t.edit1(), L"8"); }, L"8"},
        {"undo of a typed character",
         [](Win32FormTest& t) {
             // With the undo buffer emptied, EM_UNDO can take back only the character typed next:
             // "0" becomes "00", which still counts as a wrong number, and the undo brings back
             // "0".
             SendMessageW(t.edit1(), EM_EMPTYUNDOBUFFER, 0, 0);
             t.type(t.edit1(), L"0");
         },
         [](Win32FormTest& t) {
             SendMessageW(t.edit1(), EM_UNDO, 0, 0);
             t.settle();
         },
         L"0"},
        {"cut", nothing,
         [](Win32FormTest& t) {
             SendMessageW(t.edit1(), EM_SETSEL, 0, -1);
             SendMessageW(t.edit1(), WM_CUT, 0, 0);
             t.settle();
         },
         L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from "0" with the caret behind it, whatever the row before left. That
        // is why typing 5 gives "05" and a backspace gives an empty text.
        SetWindowTextW(edit1(), L"0");
        SendMessageW(edit1(), EM_SETSEL, 1, 1);
        row.before(*this);
        click();
        ASSERT_EQ(textOf(label2()), wrongNumber) << "no message to empty";
        row.change(*this);
        EXPECT_EQ(textOf(edit1()), row.edit1After) << "came '" << narrow(textOf(edit1())) << "'";
        EXPECT_EQ(textOf(label2()), L"") << "came '" << narrow(textOf(label2())) << "'";
    }
}

TEST_F(Win32FormTest, PasteIsNotCutShortByALengthLimit) {
    EXPECT_GE(SendMessageW(edit1(), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << "no limit set";
    // Beyond the 32,767 characters an edit takes by default. (Wine's edit control needs time
    // that grows with the square of the length, a megabyte would take minutes.)
    const std::wstring big(40000, L'7');
    // Opening the clipboard with a window and then emptying it makes that window the owner, which
    // SetClipboardData needs.
    ASSERT_TRUE(OpenClipboard(form()));
    EmptyClipboard();
    // The clipboard takes only movable memory, and CF_UNICODETEXT ends at a null, so the size
    // includes one.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (big.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    std::memcpy(GlobalLock(memory), big.c_str(), (big.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // From here on the memory belongs to the system and must not be freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();

    // Brings up a message first, so that the paste has something to empty.
    click();
    ASSERT_EQ(textOf(label2()), wrongNumber);
    SendMessageW(edit1(), EM_SETSEL, 0, -1);
    SendMessageW(edit1(), WM_PASTE, 0, 0);
    settle();
    EXPECT_EQ(GetWindowTextLengthW(edit1()), static_cast<int>(big.size()));
    EXPECT_EQ(form_->Edit1->Text().size(), big.size()) << "one byte per character";
    EXPECT_EQ(textOf(label2()), L"") << "pasting is a change";
    click();
    // 40000 characters are far over the 18 the form accepts, so the whole pasted text reaches the
    // length check.
    EXPECT_EQ(textOf(label2()), longNumber);
}

TEST_F(Win32FormTest, Edit2IsAnOrdinaryEditThatOnlyASuccessOverwrites) {
    // Puts the caret behind the "0", so the typed x is added and does not replace a selection.
    SendMessageW(edit2(), EM_SETSEL, 1, 1);
    type(edit2(), L"x");
    EXPECT_EQ(textOf(edit2()), L"0x");
    click();
    ASSERT_EQ(textOf(label2()), wrongNumber);
    type(edit2(), L"y");
    EXPECT_EQ(textOf(label2()), wrongNumber) << "Edit2's changes do not touch the message line";
    enter(L"7");
    click();
    // 7 is 5 + 2, which over the weights 5, 3, 2, 1, 1 reads 10100.
    EXPECT_EQ(textOf(edit2()), L"10100");
}

TEST_F(Win32FormTest, DigitStringLongerThanTheBoxScrollsInsideIt) {
    enter(L"$68A3DD8E61ECCFBC");
    click();
    ASSERT_EQ(textOf(edit2()).size(), 91u);
    // The last digit's position lies beyond the box's right edge: the box scrolls, cuts nothing.
    RECT client{};
    GetClientRect(edit2(), &client);
    // Index 90 is the last of the 91 digits. The x position is in the low word and is read as a
    // signed short, since it turns negative for characters scrolled out to the left.
    const LRESULT last = SendMessageW(edit2(), EM_POSFROMCHAR, 90, 0);
    // EM_SCROLLCARET follows the caret, so the caret goes behind the last digit first.
    SendMessageW(edit2(), EM_SETSEL, 91, 91);
    SendMessageW(edit2(), EM_SCROLLCARET, 0, 0);
    const LRESULT lastAfterScroll = SendMessageW(edit2(), EM_POSFROMCHAR, 90, 0);
    // The control may also answer -1 for a character it cannot place; that counts as out of view
    // here.
    EXPECT_TRUE(last == -1 || static_cast<short>(LOWORD(last)) >= client.right)
        << "91 digits fit the box? x=" << static_cast<short>(LOWORD(last));
    EXPECT_LT(static_cast<short>(LOWORD(lastAfterScroll)), client.right)
        << "scrolling brought the last digit into view";
}

// ---- The keyboard ------------------------------------------------------------------------------

TEST_F(Win32FormTest, TabMovesEdit1Edit2Button1AndRound) {
    ASSERT_EQ(GetFocus(), edit1());
    // Runs one step past the full round, so the list also shows Tab going from the button back to
    // Edit1, and it ends in Edit2, where the selection is checked next.
    const HWND forward[] = {edit2(), button1(), edit1(), edit2()};
    for (HWND expected : forward) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), expected)
            << "expected " << show(expected) << ", came " << show(GetFocus());
    }
    DWORD start = 99;
    DWORD end = 99;
    SendMessageW(edit2(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, 1u) << "Tab into an edit selects its text";

    BYTE keys[256];
    GetKeyboardState(keys);
    // Posted key messages do not change the thread's key state, yet the dialog handling reads
    // Shift from it to choose the direction. The high bit 0x80 marks a key as down.
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    const HWND backward[] = {edit1(), button1(), edit2()};
    for (HWND expected : backward) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), expected)
            << "Shift+Tab: expected " << show(expected) << ", came " << show(GetFocus());
    }
    // The key state belongs to the thread and not to the form, so a Shift left down would turn
    // round Tab in later tests of the same process.
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

TEST_F(Win32FormTest, EnterAndEscapeStartNothing) {
    struct Row {
        const char* name;
        // Picks the control that gets the key, once the form exists and for the fixture passed in.
        std::function<HWND(const Win32FormTest&)> focus;
        UINT key;
    };
    const Row rows[] = {
        {"Enter in Edit1", [](const Win32FormTest& t) { return t.edit1(); }, VK_RETURN},
        {"Escape in Edit1", [](const Win32FormTest& t) { return t.edit1(); }, VK_ESCAPE},
        {"Enter in Edit2", [](const Win32FormTest& t) { return t.edit2(); }, VK_RETURN},
        {"Enter on Button1", [](const Win32FormTest& t) { return t.button1(); }, VK_RETURN},
        {"Escape on Button1", [](const Win32FormTest& t) { return t.button1(); }, VK_ESCAPE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // "0" would show a message if the button were pressed, "12" a digit string.
        for (const wchar_t* typed : {L"0", L"12"}) {
            enter(typed);
            // Comes after enter(), which addresses Edit1 directly, so the key goes to the row's
            // control and not to wherever the focus was before.
            SetFocus(row.focus(*this));
            settle();
            press(row.key);
            // Typing has just emptied the message line, so any text here could only come from a
            // click that the key set off.
            EXPECT_EQ(textOf(label2()), L"")
                << "with '" << narrow(typed) << "' came '" << narrow(textOf(label2())) << "'";
            // Edit2 is never reset between rows, so one computed result would make this row and
            // all later ones fail.
            EXPECT_EQ(textOf(edit2()), L"0") << "with '" << narrow(typed) << "'";
            EXPECT_TRUE(IsWindowVisible(form())) << "the window is still open";
        }
    }
}

TEST_F(Win32FormTest, SpaceOnTheFocusedButtonClicksIt) {
    SetFocus(button1());
    settle();
    // A button acts on Space when the key is released, so both halves of press() are needed.
    press(VK_SPACE);
    EXPECT_EQ(textOf(label2()), wrongNumber);
}

TEST_F(Win32FormTest, FocusComesBackToItsControlWhenTheWindowIsActivatedAgain) {
    // Moves away from Edit1 on purpose: a form that just gave the focus to its first control again
    // would pass if Edit1 were the one expected.
    press(VK_TAB);
    ASSERT_EQ(GetFocus(), edit2());
    // The activation messages are sent by hand, so no second window is needed. Clearing the focus
    // in between makes sure it is the second message that brings it back.
    SendMessageW(form(), WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(nullptr);
    SendMessageW(form(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), edit2()) << "came " << show(GetFocus());
}

// ---- The end -----------------------------------------------------------------------------------

TEST_F(Win32FormTest, ClosingTheWindowEndsTheMessageLoop) {
    // Should closing not end the loop, the timer does, with another exit code.
    const UINT_PTR timer = SetTimer(nullptr, 0, 5000, &endLoopAfterTimeout);
    // Posted and not sent, so the message waits in the queue and is handled inside Run(), as a
    // user's close would be.
    PostMessageW(form(), WM_CLOSE, 0, 0);
    // 0 shows that closing ended the loop; the timer would have ended it with 99 after five
    // seconds.
    EXPECT_EQ(application_.Run(), 0);
    KillTimer(nullptr, timer);
    // After the loop the window is hidden but not yet destroyed, which is why its handle and
    // Edit1's text can still be read.
    EXPECT_FALSE(IsWindowVisible(form()));
    EXPECT_EQ(textOf(edit1()), L"0") << "the controls live until the form goes";
}

} // namespace
