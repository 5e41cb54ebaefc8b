// Reader of form descriptions: one property per line, objects nested with "object" ... "end".
#include "toolkit/form_description.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace fibsum {
namespace {

// Turns the text of a form description into a FormDescription, or throws a FormError that names
// the source and the line. Reader's constructor first cuts the text into trimmed, numbered,
// non-blank lines; read() then checks the encoding, takes the form's header and body, and finally
// checks the references between controls. The body readers share one cursor, next_, which moves
// past a line only after that line has been accepted, and the set names_, which keeps object names
// unique. The lines, headers and values passed around are views into the caller's text, and they
// become owned strings only when stored in the result.
bool isIdentStart(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentChar(char c) noexcept {
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

// An empty name is rejected before front() is read, so callers may pass the empty pieces that
// trimming or splitting leaves. Only ASCII letters, digits and '_' count, whatever the locale.
bool isIdentifier(std::string_view s) noexcept {
    if (s.empty() || !isIdentStart(s.front())) {
        return false;
    }
    for (char c : s) {
        if (!isIdentChar(c)) {
            return false;
        }
    }
    return true;
}

// Returns a narrower view of the same characters, without copying. '\r' is dropped only at the
// back, which lets lines ending in CR LF read like those ending in LF alone.
std::string_view trim(std::string_view s) noexcept {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Writes one code point as one to four bytes and checks nothing itself, so the caller must already
// have excluded surrogates and values above 0x10FFFF, as stringValue does. Example: 1074 is 0x432,
// so the lead byte is 0xC0 | 0x10 = 0xD0 and the second is 0x80 | 0x32 = 0xB2.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        // The lead byte fixes how many continuation bytes follow and which of its bits belong to
        // the code point. 0xC0 and 0xC1 fall through to the failure because they could only begin
        // overlong forms, and so do stray continuation bytes and everything from 0xF5 up.
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07u;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + extra, so that index must lie inside the text.
        // This has to come before the loop, which reads up to that index unchecked.
        if (i + extra >= s.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six low bits. For 0xD0 0xB2, cp starts as 0x10 and
            // becomes (0x10 << 6) | 0x32 = 0x432.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // The lead byte alone can't rule these out: 0xE0 0x9F 0xBF has a valid shape but decodes
        // to 0x7FF, which fits in two bytes. Two-byte forms need no such test, since the lowest
        // accepted lead, 0xC2, already gives 0x80 or more.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

enum class Owner { Form, Edit, Label, Button };

// One non-blank line of the input. The text is a view, so the caller's buffer must outlive the
// Reader.
struct Line {
    int number;
    std::string_view text; // trimmed
};

class Reader {
public:
    // Blank lines are counted but not stored, so messages give the position in the original text:
    // in "a", an empty line and "b", the stored lines have numbers 1 and 3.
    Reader(std::string_view text, std::string_view source) : source_(source), whole_(text) {
        int number = 0;
        while (!text.empty()) {
            ++number;
            const auto end = text.find('\n');
            const std::string_view raw = text.substr(0, end);
            // The last line may lack a newline. npos needs its own branch because npos + 1 wraps
            // to 0, which would give back the same text and never end the loop.
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            const std::string_view trimmed = trim(raw);
            if (!trimmed.empty()) {
                lines_.push_back({number, trimmed});
            }
        }
    }

    FormDescription read() {
        // The encoding is checked before any parsing, since error messages quote pieces of the
        // text and the strings stored in the result are promised to be UTF-8.
        if (!isValidUtf8(whole_)) {
            failAt(firstInvalidLine(), "the text is not valid UTF-8");
        }
        if (lines_.empty()) {
            failAt(1, "the description is empty");
        }
        FormDescription form;
        form.source = std::string(source_);
        const Header header = readHeader();
        // The form's class can be any identifier except a control class, as the outermost object
        // can't itself be an edit, label or button.
        if (controlClassNamed(header.className)) {
            failAt(header.line,
                   "the outermost object must be a form, not a " + std::string(header.className));
        }
        form.name = std::string(header.name);
        form.className = std::string(header.className);
        form.line = header.line;
        // The form's own name is entered first, so a control that repeats it is refused as a
        // duplicate.
        names_.insert(form.name);
        readFormBody(form);
        // readFormBody stops just after the form's 'end', so a line still left over means a second
        // object or stray text.
        if (next_ != lines_.size()) {
            failAt(lines_[next_].number, "text after the form's final 'end'");
        }
        // This waits until every control has been read, because a label may name a control that is
        // described further down.
        checkReferences(form);
        return form;
    }

private:
    struct Header {
        std::string_view name;
        std::string_view className;
        int line;
    };

    // Every error in the reader goes through here, which keeps the "source:line: problem" form the
    // same throughout. Being [[noreturn]], it also lets functions such as colorValue end with a
    // call to it instead of a return.
    [[noreturn]] void failAt(int line, const std::string& what) const {
        throw FormError(std::string(source_) + ":" + std::to_string(line) + ": " + what);
    }

    // Checking line by line finds the same fault as checking the whole text: a newline is never
    // part of a multi-byte sequence, and trimming removes only ASCII characters. A sequence cut
    // off by a newline therefore still shows as incomplete at the end of its line.
    int firstInvalidLine() const {
        for (const Line& l : lines_) {
            if (!isValidUtf8(l.text)) {
                return l.number;
            }
        }
        return 1;
    }

    // Compares against className, so the spelling read here and the one printed in messages can't
    // drift apart. A new control class must be added to this list as well as to className, or
    // descriptions naming it will be refused.
    static std::optional<ControlClass> controlClassNamed(std::string_view name) noexcept {
        for (ControlClass cls : {ControlClass::Edit, ControlClass::Label, ControlClass::Button}) {
            if (className(cls) == name) {
                return cls;
            }
        }
        return std::nullopt;
    }

    // Running out of lines always means an object is still open, so that is reported here, at the
    // last non-blank line. Callers can loop without testing for the end of the input themselves.
    const Line& current() const {
        if (next_ >= lines_.size()) {
            failAt(lines_.empty() ? 1 : lines_.back().number, "missing 'end'");
        }
        return lines_[next_];
    }

    // Reads "object Edit1: TEdit" into the name "Edit1" and the class "TEdit", and leaves the
    // cursor on the line after it. Whether the class is known is left to the caller, because forms
    // and controls differ there.
    Header readHeader() {
        const Line& line = current();
        std::string_view rest = line.text;
        if (!rest.starts_with("object ")) {
            failAt(line.number,
                   "expected 'object <Name>: <Class>', found '" + std::string(line.text) + "'");
        }
        // Seven is the length of "object " with its space.
        rest.remove_prefix(7);
        // The split is at the first colon; a second one would stay in the class part and fail the
        // identifier check.
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) {
            failAt(line.number,
                   "expected 'object <Name>: <Class>', found '" + std::string(line.text) + "'");
        }
        const std::string_view name = trim(rest.substr(0, colon));
        const std::string_view cls = trim(rest.substr(colon + 1));
        if (!isIdentifier(name)) {
            failAt(line.number, "'" + std::string(name) + "' is not a valid object name");
        }
        if (!isIdentifier(cls)) {
            failAt(line.number, "'" + std::string(cls) + "' is not a valid class name");
        }
        ++next_;
        return {name, cls, line.number};
    }

    // Splits "Name = value"; fails on anything else.
    std::pair<std::string_view, std::string_view> splitProperty(const Line& line) const {
        // Only the first '=' separates, so a quoted value may contain more of them: Caption =
        // 'a=b' gives the value 'a=b'.
        const auto eq = line.text.find('=');
        if (eq == std::string_view::npos) {
            failAt(line.number,
                   "expected '<Property> = <value>', found '" + std::string(line.text) + "'");
        }
        const std::string_view name = trim(line.text.substr(0, eq));
        const std::string_view value = trim(line.text.substr(eq + 1));
        bool dottedIdentifier = !name.empty();
        std::string_view part = name;
        // Checks the name one dotted part at a time. "Font.Name" tests "Font", then "Name", then
        // stops for want of another dot; "Font." leaves an empty last part, which isn't an
        // identifier, so the name is refused.
        while (dottedIdentifier) {
            const auto dot = part.find('.');
            dottedIdentifier = isIdentifier(part.substr(0, dot));
            if (dot == std::string_view::npos) {
                break;
            }
            part.remove_prefix(dot + 1);
        }
        if (!dottedIdentifier) {
            failAt(line.number, "'" + std::string(name) + "' is not a valid property name");
        }
        if (value.empty()) {
            failAt(line.number, "property '" + std::string(name) + "' has no value");
        }
        return {name, value};
    }

    // --- values -------------------------------------------------------------------------

    int intValue(const Line& line, std::string_view prop, std::string_view v, int min) const {
        int result = 0;
        const char* first = v.data();
        const char* last = v.data() + v.size();
        const auto [ptr, ec] = std::from_chars(first, last, result);
        // ptr != last catches trailing characters, as in "12px", where parsing stops after 12. A
        // number too large for int sets ec and gets the same message. from_chars takes a leading
        // '-' but neither '+' nor spaces.
        if (ec != std::errc{} || ptr != last) {
            failAt(line.number, "property '" + std::string(prop) + "' needs a whole number, not '" +
                                    std::string(v) + "'");
        }
        if (result < min) {
            failAt(line.number, "property '" + std::string(prop) + "' must be at least " +
                                    std::to_string(min) + ", not " + std::to_string(result));
        }
        return result;
    }

    // 'quoted' parts and #code parts, side by side: 'Line'#1074'x'
    std::string stringValue(const Line& line, std::string_view prop, std::string_view v) const {
        std::string out;
        std::size_t i = 0;
        // bad always throws, through failAt. The code after each call relies on that: the check
        // for a missing closing quote, for instance, is what keeps v[i] within bounds.
        const auto bad = [&](const std::string& why) {
            failAt(line.number, "property '" + std::string(prop) + "': " + why);
        };
        if (v.empty() || (v.front() != '\'' && v.front() != '#')) {
            bad("needs a quoted text, not '" + std::string(v) + "'");
        }
        while (i < v.size()) {
            if (v[i] == '\'') {
                ++i;
                for (;;) {
                    if (i >= v.size()) {
                        bad("the text has no closing quote");
                    }
                    // A doubled quote stands for one quote character, and a single one closes the
                    // part. In 'It''s' the pair after "It" adds one quote and moves on by two; in
                    // '' the second quote has no partner, so the part closes and the text is
                    // empty, which is allowed.
                    if (v[i] == '\'') {
                        if (i + 1 < v.size() && v[i + 1] == '\'') {
                            out.push_back('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    out.push_back(v[i]);
                    ++i;
                }
            } else if (v[i] == '#') {
                ++i;
                std::uint32_t cp = 0;
                const char* first = v.data() + i;
                const char* last = v.data() + v.size();
                const auto [ptr, ec] = std::from_chars(first, last, cp);
                // Zero, surrogates and values above 0x10FFFF (1114111) are refused here, so
                // appendUtf8 receives only code points it can encode. A code ends at its first
                // non-digit, where the outer loop expects another quote, another '#' or the end of
                // the value.
                if (ec != std::errc{} || ptr == first || cp == 0 || cp > 0x10FFFF ||
                    (cp >= 0xD800 && cp <= 0xDFFF)) {
                    bad("'#' must be followed by a character code from 1 to 1114111");
                }
                appendUtf8(out, cp);
                i += static_cast<std::size_t>(ptr - first);
            } else {
                bad("unexpected '" + std::string(v.substr(i)) + "' after the text");
            }
        }
        return out;
    }

    std::string_view identValue(const Line& line, std::string_view prop, std::string_view v) const {
        if (!isIdentifier(v)) {
            failAt(line.number, "property '" + std::string(prop) + "' needs a name, not '" +
                                    std::string(v) + "'");
        }
        return v;
    }

    SystemColor colorValue(const Line& line, std::string_view prop, std::string_view v) const {
        const std::string_view name = identValue(line, prop, v);
        if (name == "clBtnFace") {
            return SystemColor::BtnFace;
        }
        if (name == "clWindow") {
            return SystemColor::Window;
        }
        if (name == "clWindowText") {
            return SystemColor::WindowText;
        }
        failAt(line.number, "unknown colour '" + std::string(name) +
                                "' (known: clBtnFace, clWindow, clWindowText)");
    }

    int charsetValue(const Line& line, std::string_view prop, std::string_view v) const {
        // The first character decides the form: a digit means a number from 0 to 255, anything
        // else must be one of the known names. A value such as -1 therefore fails as a name, not
        // as a number out of range.
        if (!v.empty() && v.front() >= '0' && v.front() <= '9') {
            const int n = intValue(line, prop, v, 0);
            if (n > 255) {
                failAt(line.number,
                       "a character set number is at most 255, not " + std::to_string(n));
            }
            return n;
        }
        const std::string_view name = identValue(line, prop, v);
        if (name == "ANSI_CHARSET") {
            return 0;
        }
        if (name == "DEFAULT_CHARSET") {
            return 1;
        }
        if (name == "RUSSIAN_CHARSET") {
            return 204;
        }
        failAt(line.number, "unknown character set '" + std::string(name) +
                                "' (known: ANSI_CHARSET, DEFAULT_CHARSET, RUSSIAN_CHARSET)");
    }

    FontStyle styleValue(const Line& line, std::string_view prop, std::string_view v) const {
        // The length is tested first, so front() and back() are never used on an empty value and
        // size() - 2 below can't wrap round.
        if (v.size() < 2 || v.front() != '[' || v.back() != ']') {
            failAt(line.number,
                   "property '" + std::string(prop) + "' needs a set such as [fsBold]");
        }
        FontStyle style;
        std::string_view inner = trim(v.substr(1, v.size() - 2));
        // "[]" skips the loop and gives a style with no flags set. "[fsBold, fsItalic]" takes one
        // item per pass; repeating an item is harmless, since it sets the same flag again.
        while (!inner.empty()) {
            const auto comma = inner.find(',');
            const std::string_view item = trim(inner.substr(0, comma));
            bool* flag = item == "fsBold"        ? &style.bold
                         : item == "fsItalic"    ? &style.italic
                         : item == "fsUnderline" ? &style.underline
                         : item == "fsStrikeOut" ? &style.strikeOut
                                                 : nullptr;
            if (flag == nullptr) {
                failAt(line.number, "unknown font style '" + std::string(item) + "'");
            }
            *flag = true;
            if (comma == std::string_view::npos) {
                break;
            }
            inner = trim(inner.substr(comma + 1));
            // Without this check the loop would simply end after "[fsBold,]" and accept the
            // trailing comma.
            if (inner.empty()) {
                failAt(line.number, "a set ends with ','");
            }
        }
        return style;
    }

    // Left, Top, Width and Height, which every object has. Returns false for other properties.
    bool boundsProperty(const Line& line, std::string_view prop, std::string_view value,
                        Bounds& bounds) const {
        constexpr int anywhere = std::numeric_limits<int>::min();
        int* field = prop == "Left"     ? &bounds.left
                     : prop == "Top"    ? &bounds.top
                     : prop == "Width"  ? &bounds.width
                     : prop == "Height" ? &bounds.height
                                        : nullptr;
        if (field == nullptr) {
            return false;
        }
        // A position may be negative, but a width or height must be at least 0.
        const bool isPosition = field == &bounds.left || field == &bounds.top;
        *field = intValue(line, prop, value, isPosition ? anywhere : 0);
        return true;
    }

    // --- objects ------------------------------------------------------------------------

    void readFormBody(FormDescription& form) {
        std::set<std::string, std::less<>> seen;
        for (;;) {
            const Line& line = current();
            if (line.text == "end") {
                ++next_;
                return;
            }
            if (line.text.starts_with("object ")) {
                // readControl consumes everything from the header to the control's own 'end', so
                // the cursor must not be advanced again here. Controls and form properties may
                // come in any order.
                form.controls.push_back(readControl());
                continue;
            }
            const auto [prop, value] = splitProperty(line);
            // Recorded before the value is parsed, so a repeated property is reported as such even
            // if its second value is also wrong.
            once(seen, line, prop, "form '" + form.name + "'");
            if (boundsProperty(line, prop, value, form.bounds)) {
                // taken into the bounds
            } else if (prop == "Caption") {
                form.caption = stringValue(line, prop, value);
            } else if (prop == "Color") {
                form.color = colorValue(line, prop, value);
            } else if (prop == "Font.Name") {
                form.font.name = stringValue(line, prop, value);
            } else if (prop == "Font.Height") {
                form.font.height = intValue(line, prop, value, std::numeric_limits<int>::min());
            } else if (prop == "Font.Charset") {
                form.font.charset = charsetValue(line, prop, value);
            } else if (prop == "Font.Color") {
                form.font.color = colorValue(line, prop, value);
            } else if (prop == "Font.Style") {
                form.font.style = styleValue(line, prop, value);
            } else if (prop == "PixelsPerInch") {
                // At least 1, because QtForm uses this as the resolution that all geometry and the
                // font height are scaled from.
                form.pixelsPerInch = intValue(line, prop, value, 1);
            } else if (prop == "TextHeight") {
                form.textHeight = intValue(line, prop, value, 0);
            } else {
                unknownProperty(line, prop, "form '" + form.name + "'");
            }
            ++next_;
        }
    }

    // Reads one control, from its header through its 'end'. Unlike a form, a control can't contain
    // further objects, so nesting stops at this level and no recursion is needed.
    ControlDescription readControl() {
        const Header header = readHeader();
        ControlDescription control;
        control.name = std::string(header.name);
        control.line = header.line;
        const std::optional<ControlClass> cls = controlClassNamed(header.className);
        if (!cls) {
            failAt(header.line, "unknown control class '" + std::string(header.className) +
                                    "' (known: TEdit, TLabel, TButton)");
        }
        control.cls = *cls;
        // insert reports whether the name was new; a duplicate would make FormDescription::find
        // return only the first of the two.
        if (!names_.insert(control.name).second) {
            failAt(header.line, "a second object named '" + control.name + "'");
        }
        const std::string who = std::string(className(control.cls)) + " '" + control.name + "'";
        std::set<std::string, std::less<>> seen;
        for (;;) {
            const Line& line = current();
            if (line.text == "end") {
                ++next_;
                return control;
            }
            if (line.text.starts_with("object ")) {
                failAt(line.number, who + " cannot hold other controls");
            }
            const auto [prop, value] = splitProperty(line);
            once(seen, line, prop, who);
            const bool isEdit = control.cls == ControlClass::Edit;
            const bool isLabel = control.cls == ControlClass::Label;
            const bool isButton = control.cls == ControlClass::Button;
            if (boundsProperty(line, prop, value, control.bounds)) {
                // taken into the bounds
            } else if ((prop == "Caption" && !isEdit) || (prop == "Text" && isEdit)) {
                control.text = stringValue(line, prop, value);
            } else if (prop == "TabOrder" && !isLabel) {
                control.tabOrder = intValue(line, prop, value, 0);
            } else if (prop == "FocusControl" && isLabel) {
                control.focusControl = std::string(identValue(line, prop, value));
            } else if ((prop == "OnChange" && isEdit) || (prop == "OnClick" && isButton)) {
                control.events.push_back(
                    {std::string(prop), std::string(identValue(line, prop, value)), line.number});
            } else {
                unknownProperty(line, prop, who);
            }
            ++next_;
        }
    }

    void once(std::set<std::string, std::less<>>& seen, const Line& line, std::string_view prop,
              const std::string& who) const {
        if (!seen.emplace(prop).second) {
            failAt(line.number, who + " has property '" + std::string(prop) + "' twice");
        }
    }

    [[noreturn]] void unknownProperty(const Line& line, std::string_view prop,
                                      const std::string& who) const {
        failAt(line.number, who + " has no property '" + std::string(prop) + "'");
    }

    // Checks what a single line can't show: that no TabOrder is used twice and that each
    // FocusControl names an edit or button. Any number of controls may leave TabOrder out. Errors
    // point at the header of the control that holds the value, not at the property's line.
    void checkReferences(const FormDescription& form) const {
        std::set<int> tabOrders;
        for (const ControlDescription& c : form.controls) {
            if (c.tabOrder && !tabOrders.insert(*c.tabOrder).second) {
                failAt(c.line, "'" + c.name + "' has TabOrder " + std::to_string(*c.tabOrder) +
                                   ", which another control has too");
            }
            // Empty means no FocusControl was given; identValue refuses empty names, so a
            // description can't produce this state explicitly.
            if (!c.focusControl.empty()) {
                const ControlDescription* target = form.find(c.focusControl);
                if (target == nullptr || target->cls == ControlClass::Label) {
                    failAt(c.line, "'" + c.name + "' has FocusControl '" + c.focusControl +
                                       "', which is not an edit or button of this form");
                }
            }
        }
    }

    std::string_view source_;
    std::string_view whole_;
    std::vector<Line> lines_;
    // Index in lines_ of the first line not yet consumed. It equals lines_.size() once everything
    // has been read.
    std::size_t next_ = 0;
    std::set<std::string, std::less<>> names_;
};

} // namespace

// These strings are both matched against the input by controlClassNamed and shown in error
// messages, so changing one changes which descriptions are accepted.
std::string_view className(ControlClass cls) noexcept {
    switch (cls) {
    case ControlClass::Edit:
        return "TEdit";
    case ControlClass::Label:
        return "TLabel";
    case ControlClass::Button:
        return "TButton";
    }
    return "?";
}

// Searches in description order and compares case-sensitively; returns null if no control has the
// name. The form itself is not searched. The pointer goes into controls, so it is valid only until
// that vector is changed or destroyed.
const ControlDescription* FormDescription::find(std::string_view controlName) const noexcept {
    for (const ControlDescription& c : controls) {
        if (c.name == controlName) {
            return &c;
        }
    }
    return nullptr;
}

// The Reader lives only for this call, and the result owns its strings, so neither text nor source
// has to outlive it.
FormDescription readFormDescription(std::string_view text, std::string_view source) {
    return Reader(text, source).read();
}

} // namespace fibsum
