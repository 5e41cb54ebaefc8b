// The Win32 backend: forms as top-level windows, controls as EDIT, STATIC and BUTTON children.
#pragma once

#include "toolkit/backend.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace fibsum::win32 {

// Where reportFatal tells its message. Standard error and the debugger always hear it; the
// message box waits for someone to close it, which a test run has nobody for.
enum class FatalReport { MessageBox, StandardErrorOnly };

class Win32Backend final : public Backend {
public:
    // `instance` is the module whose resources hold the form descriptions and MAINICON.
    explicit Win32Backend(HINSTANCE instance, FatalReport fatalReport = FatalReport::MessageBox);
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;
    ~Win32Backend() override;

    // The RCDATA resource `name` of the instance, or nothing if the module has none.
    std::optional<std::string> loadResource(std::string_view name) override;
    std::unique_ptr<FormPeer> createForm(const FormDescription& description) override;
    // GetMessageW until WM_QUIT, with keyboard navigation through IsDialogMessageW.
    int run() override;
    void reportFatal(std::string_view message) override;

    // Handles the messages already queued for this thread as run() would, without waiting for
    // more. Returns false if one of them was WM_QUIT (which it re-posts for run() to see).
    bool processPendingMessages();

    // The screen's resolution that layouts are scaled to, in dots per inch (LOGPIXELSY).
    static int screenDpi();

    // Used by the forms: the first form alive is the main form, whose closing ends run().
    void formCreated(HWND form);
    void formDestroyed(HWND form);
    bool isMainForm(HWND form) const noexcept;

private:
    void dispatch(MSG& message) const;
    std::wstring windowClass(const std::string& className);

    HINSTANCE instance_;
    FatalReport fatalReport_;
    std::vector<std::wstring> registeredClasses_;
    std::vector<HWND> forms_; // in order of creation
};

// The native window behind a control peer or form peer of this backend (for tests and tools).
HWND handleOf(const ControlPeer& peer);
HWND handleOf(const FormPeer& peer);

} // namespace fibsum::win32
