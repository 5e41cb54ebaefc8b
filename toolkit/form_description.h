// Form descriptions: the object ... end text that lays out a form and names its event handlers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fibsum {

// Every failure to read or apply a form description. The message names the source, the line
// and the problem, e.g. "TFORM1:12: TEdit 'Edit1' has no property 'Wdth'".
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The control classes the toolkit can realise.
enum class ControlClass { Edit, Label, Button };

std::string_view className(ControlClass cls) noexcept;

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Colours a description may name. Each backend maps them to its system colours.
enum class SystemColor { BtnFace, Window, WindowText };

// Font.Charset: a Windows character set number. DEFAULT_CHARSET is 1, RUSSIAN_CHARSET 204.
inline constexpr int defaultCharset = 1;

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct FontDescription {
    std::string name; // Font.Name, UTF-8
    int height = -11; // Font.Height: negative = character height in pixels, without leading
    int charset = defaultCharset;
    SystemColor color = SystemColor::WindowText;
    FontStyle style;
};

// An event property bound by name, e.g. OnClick = Button1Click.
struct EventBinding {
    std::string event;   // "OnClick", "OnChange"
    std::string handler; // the handler's published name
    int line = 0;        // where the binding stands, for messages
};

struct ControlDescription {
    std::string name; // e.g. "Edit1"
    ControlClass cls = ControlClass::Label;
    int line = 0;                // line of its "object" header
    Bounds bounds;               // in the description's pixels (PixelsPerInch)
    std::string text;            // Caption of a label or button, Text of an edit; UTF-8
    std::optional<int> tabOrder; // edits and buttons only; none: after those that have one
    std::string focusControl;    // a label's FocusControl: the control it is the prompt of
    std::vector<EventBinding> events;
};

struct FormDescription {
    std::string source;    // the resource or file name, for messages
    std::string name;      // e.g. "Form1"
    std::string className; // e.g. "TForm1"
    int line = 0;
    Bounds bounds; // Left/Top on the screen, Width/Height the outer size
    std::string caption;
    SystemColor color = SystemColor::BtnFace;
    FontDescription font;
    int pixelsPerInch = 96;
    int textHeight = 0;
    std::vector<ControlDescription> controls; // in the order of the description

    const ControlDescription* find(std::string_view controlName) const noexcept;
};

// Reads a form description. Text is UTF-8; strings are quoted ('It''s') and may be joined with
// character codes (#1074 is a Unicode code point). Unknown classes, properties and values, a
// property given twice, a duplicate control name and malformed lines are errors.
// Throws FormError naming `source` and the line; never returns a partial description.
FormDescription readFormDescription(std::string_view text, std::string_view source);

} // namespace fibsum
