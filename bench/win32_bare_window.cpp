// The bare Win32 window that bench/win32-startup measures fibsum.exe against: one top-level
// window of the same caption, style and outer size, and optionally one static text in the same
// font (--with-text), with a plain message loop.
#include <windows.h>

#include <cwchar>

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing the window destroys it by way of DefWindowProcW. WM_DESTROY then has to post
    // WM_QUIT, which ends the loop in wWinMain; without it the process would outlive its window.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Lengths are given for 120 dots per inch and brought to the screen's own figure, rounded to the
// nearest integer: at 96, 696 becomes 557 (from 556.8) and 480 becomes 384.
int scaledToScreen(int value) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(value, dpi, 120);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be a system colour index plus 1; the added 1 keeps index 0 apart from a
    // null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Form1", WS_OVERLAPPEDWINDOW,
                                  scaledToScreen(192), scaledToScreen(161), scaledToScreen(696),
                                  scaledToScreen(480), nullptr, nullptr, instance, nullptr);
    if (std::wcsstr(commandLine, L"--with-text") != nullptr) {
        // A negative height asks for a character height instead of a cell height; scaling keeps
        // the sign.
        HFONT font = CreateFontW(scaledToScreen(-13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
        HWND label = CreateWindowExW(0, L"STATIC", L"введите число", WS_CHILD | WS_VISIBLE,
                                     scaledToScreen(48), scaledToScreen(64), scaledToScreen(97),
                                     scaledToScreen(16), window, nullptr, instance, nullptr);
        // The label does not take ownership of the font, which must stay alive as long as the
        // label draws with it; here it lasts until the process ends.
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
