// What a window-system backend supplies: native forms and controls behind the toolkit's classes.
#pragma once

#include "toolkit/form_description.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fibsum {

// Windows-1251 text, one byte per character: what the toolkit's controls take and give.
using AnsiString = std::string;

// How a native control reports to its toolkit control. Called on the GUI thread only.
class ControlEvents {
public:
    virtual void changed() = 0; // an edit's text changed, however it changed
    virtual void clicked() = 0; // a button was pressed, by mouse or keyboard

protected:
    ~ControlEvents() = default;
};

// A native control. Text crosses this boundary as Windows-1251; the backend converts to and from
// what its window system holds, one byte per character and a substitute byte where a character
// has no Windows-1251 form.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual AnsiString text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual Bounds bounds() const = 0; // in the form's client area, in native pixels
};

// A native top-level window and the factory of its controls. The form peer owns its controls'
// native windows; the peers it returns stay valid for its lifetime.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    // Creates a control from its description, with its text and geometry (description pixels;
    // the backend scales them to the screen) and reporting to `events`.
    virtual std::unique_ptr<ControlPeer> createControl(const ControlDescription& description,
                                                       ControlEvents& events) = 0;

    // Keyboard order of the focusable controls, first to last.
    virtual void setTabOrder(const std::vector<ControlPeer*>& order) = 0;

    // `label` becomes the prompt of `control`: its accessible name and mnemonic target.
    virtual void setPrompt(ControlPeer& label, ControlPeer& control) = 0;

    // Shows the window; `firstFocus`, if any, receives the focus with its text selected.
    virtual void show(ControlPeer* firstFocus) = 0;

    virtual std::string caption() const = 0; // UTF-8
    virtual Bounds frameBounds() const = 0;  // outer rectangle on the screen, native pixels
};

// One window system: the application object's view of it.
class Backend {
public:
    virtual ~Backend() = default;

    // The raw bytes of a resource carried in the executable, or nothing if it is missing.
    virtual std::optional<std::string> loadResource(std::string_view name) = 0;

    virtual std::unique_ptr<FormPeer> createForm(const FormDescription& description) = 0;

    // Runs the message loop until the main form is closed; returns the exit code.
    virtual int run() = 0;

    // Tells the user that the program cannot start (message box, or standard error).
    virtual void reportFatal(std::string_view message) = 0;
};

} // namespace fibsum
