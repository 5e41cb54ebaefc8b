// The reader of form descriptions: the real main window's description, the string syntax, and
// broken descriptions, each with the message and the line it must report.
#include "toolkit/form_description.h"

#include "real_description.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace fibsum {
namespace {

// "введите число" in UTF-8.
constexpr std::string_view promptUtf8 = "\xD0\xB2\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5 "
                                        "\xD1\x87\xD0\xB8\xD1\x81\xD0\xBB\xD0\xBE";

// Puts a carriage return before each line feed and copies all other characters as they are, so
// "a\nb\n" becomes "a\r\nb\r\n". The text passed in should have bare line feeds: one that already
// has a carriage return there would come out with two.
std::string withCrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Works on a form that is already read, so the same checks serve each way of ending lines. A
// failed ASSERT leaves only this helper, not the test that called it, so the caller's loop still
// goes on to its next variant.
void expectRealValues(const FormDescription& form) {
    EXPECT_EQ(form.source, "TFORM1");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    // Lines count from 1, and an object's line is the one with its "object" header. A carriage
    // return and line feed together count as one line, so the numbers expected here hold for both
    // variants.
    EXPECT_EQ(form.line, 1);
    EXPECT_EQ(form.bounds, (Bounds{192, 161, 696, 480}));
    EXPECT_EQ(form.caption, "Form1");
    EXPECT_EQ(form.color, SystemColor::BtnFace);
    EXPECT_EQ(form.font.name, "MS Sans Serif");
    EXPECT_EQ(form.font.height, -13);
    EXPECT_EQ(form.font.charset, 1);
    EXPECT_EQ(form.font.color, SystemColor::WindowText);
    EXPECT_EQ(form.font.style, FontStyle{});
    EXPECT_EQ(form.pixelsPerInch, 120);
    EXPECT_EQ(form.textHeight, 16);

    ASSERT_EQ(form.controls.size(), 5u);
    const ControlDescription& label1 = form.controls[0];
    const ControlDescription& edit1 = form.controls[1];
    const ControlDescription& button1 = form.controls[2];
    const ControlDescription& edit2 = form.controls[3];
    const ControlDescription& label2 = form.controls[4];

    EXPECT_EQ(label1.name, "Label1");
    EXPECT_EQ(label1.cls, ControlClass::Label);
    EXPECT_EQ(label1.line, 15);
    EXPECT_EQ(label1.bounds, (Bounds{48, 64, 97, 16}));
    EXPECT_EQ(label1.text, promptUtf8);
    // Not set is different from 0, which is a real position and belongs to Edit1 below. A label
    // cannot have the property at all; the TabOrderOnLabel row further down expects an error for
    // it.
    EXPECT_EQ(label1.tabOrder, std::nullopt);
    EXPECT_EQ(label1.focusControl, "Edit1");
    EXPECT_TRUE(label1.events.empty());

    EXPECT_EQ(edit1.name, "Edit1");
    EXPECT_EQ(edit1.cls, ControlClass::Edit);
    EXPECT_EQ(edit1.line, 23);
    EXPECT_EQ(edit1.bounds, (Bounds{48, 88, 249, 24}));
    EXPECT_EQ(edit1.text, "0");
    // Comparing the optional with a plain number also fails when it holds nothing, so this proves
    // that a written 0 is not taken for a missing value.
    EXPECT_EQ(edit1.tabOrder, 0);
    EXPECT_EQ(edit1.focusControl, "");
    // Guards the access to events[0] below; on an empty list that access would be undefined.
    ASSERT_EQ(edit1.events.size(), 1u);
    EXPECT_EQ(edit1.events[0].event, "OnChange");
    EXPECT_EQ(edit1.events[0].handler, "Edit1Change");
    EXPECT_EQ(edit1.events[0].line, 30);

    EXPECT_EQ(button1.name, "Button1");
    EXPECT_EQ(button1.cls, ControlClass::Button);
    EXPECT_EQ(button1.line, 32);
    EXPECT_EQ(button1.bounds, (Bounds{48, 152, 75, 25}));
    EXPECT_EQ(button1.text, "Button1");
    // Button1 comes third in the list with tab order 2, while Edit2 comes fourth with 1. The
    // reader therefore does not sort by tab order; putting the controls in focus order is left to
    // the form.
    EXPECT_EQ(button1.tabOrder, 2);
    ASSERT_EQ(button1.events.size(), 1u);
    EXPECT_EQ(button1.events[0].event, "OnClick");
    EXPECT_EQ(button1.events[0].handler, "Button1Click");
    EXPECT_EQ(button1.events[0].line, 39);

    EXPECT_EQ(edit2.name, "Edit2");
    EXPECT_EQ(edit2.cls, ControlClass::Edit);
    EXPECT_EQ(edit2.line, 41);
    EXPECT_EQ(edit2.bounds, (Bounds{368, 88, 249, 24}));
    EXPECT_EQ(edit2.text, "0");
    EXPECT_EQ(edit2.tabOrder, 1);
    EXPECT_TRUE(edit2.events.empty());

    EXPECT_EQ(label2.name, "Label2");
    EXPECT_EQ(label2.cls, ControlClass::Label);
    EXPECT_EQ(label2.line, 49);
    EXPECT_EQ(label2.bounds, (Bounds{368, 144, 3, 16}));
    EXPECT_EQ(label2.text, "");
    EXPECT_EQ(label2.focusControl, "");

    // The result is compared by address: find() must give the element inside form.controls and not
    // a copy. Such a pointer is good only while the form and its list of controls stay as they
    // are. An unknown name gives null.
    EXPECT_EQ(form.find("Edit2"), &edit2);
    EXPECT_EQ(form.find("Edit3"), nullptr);
}

TEST(ToolkitReaderReal, MainWindowGivesEveryValue) {
    const std::string stored = fake::realDescription();
    const struct {
        const char* name;
        // Owned by the row, because withCrLf() returns a temporary that a view would outlive.
        std::string text;
    } variants[] = {{"AsStored", stored}, {"CrLfLineEnds", withCrLf(stored)}};
    for (const auto& variant : variants) {
        // The checks sit in a shared helper, so without this trace a failure would not tell which
        // variant it came from.
        SCOPED_TRACE(variant.name);
        expectRealValues(readFormDescription(variant.text, "TFORM1"));
    }
}

TEST(ToolkitReaderValues, NamedAndNumberedValues) {
    // The source name "T" would matter only in an error message, and this text must read without
    // one. Left may be negative, for the form as for a control, whereas the NegativeWidth row
    // below shows that a width may not.
    const FormDescription form = readFormDescription("object Form1: TForm1\n"
                                                     "  Left = -8\n"
                                                     "  Color = clWindow\n"
                                                     "  Font.Charset = RUSSIAN_CHARSET\n"
                                                     "  Font.Color = clBtnFace\n"
                                                     "  Font.Style = [fsBold, fsStrikeOut]\n"
                                                     "  object Edit1: TEdit\n"
                                                     "    Left = -3\n"
                                                     "  end\n"
                                                     "end\n",
                                                     "T");
    EXPECT_EQ(form.bounds.left, -8);
    EXPECT_EQ(form.color, SystemColor::Window);
    // The name RUSSIAN_CHARSET is turned into its Windows number, 204, so whoever uses the
    // description sees only numbers.
    EXPECT_EQ(form.font.charset, 204);
    EXPECT_EQ(form.font.color, SystemColor::BtnFace);
    // Each style name sets a fixed flag: fsBold the first and fsStrikeOut the fourth. The two
    // between them are not in the set and stay false.
    EXPECT_EQ(form.font.style, (FontStyle{true, false, false, true}));
    ASSERT_EQ(form.controls.size(), 1u);
    EXPECT_EQ(form.controls[0].bounds.left, -3);
    // Edit1 has no TabOrder property here, and the reader must leave the value unset instead of
    // inventing 0.
    EXPECT_EQ(form.controls[0].tabOrder, std::nullopt);

    // A character set may be written by name or as a number, and both forms end up in the same
    // field. 255 is the upper limit that is still accepted; the CharsetAbove255 row below has 256
    // refused.
    const struct {
        const char* name;
        const char* value;
        int charset;
    } charsets[] = {{"AnsiByName", "ANSI_CHARSET", 0},
                    {"DefaultByName", "DEFAULT_CHARSET", 1},
                    {"ByNumber", "238", 238},
                    {"Largest", "255", 255}};
    for (const auto& row : charsets) {
        SCOPED_TRACE(row.name);
        // The value goes in without quotes, just as a description writes it, so the row "238"
        // gives the property "Font.Charset = 238".
        const std::string text =
            std::string("object F: TF\n  Font.Charset = ") + row.value + "\nend\n";
        EXPECT_EQ(readFormDescription(text, "T").font.charset, row.charset);
    }
}

// --- string syntax ------------------------------------------------------------------------

struct StringRow {
    const char* name;
    const char* value; // as written after "Caption = "
    // The UTF-8 bytes the reader must give. A view is enough, since the rows point at string
    // literals, which live as long as the program.
    std::string_view text;
};

// Names the row in test names and failure messages.
std::ostream& operator<<(std::ostream& out, const StringRow& row) {
    return out << row.name;
}

// Has no state or set-up; it only ties the row type to the test, so that each row runs and fails
// as a test of its own.
class ToolkitReaderString : public ::testing::TestWithParam<StringRow> {};

TEST_P(ToolkitReaderString, GivesTheText) {
    // The first literal is made a std::string because + cannot join two plain literals. The row's
    // value lands on a label's Caption, which the reader stores in the control's text.
    const std::string description = std::string("object Form1: TForm1\n"
                                                "  object Label1: TLabel\n"
                                                "    Caption = ") +
                                    GetParam().value + "\n  end\nend\n";
    const FormDescription form = readFormDescription(description, "T");
    ASSERT_EQ(form.controls.size(), 1u);
    EXPECT_EQ(form.controls[0].text, GetParam().text);
}

// A doubled quote inside quotes stands for one quote, so '''' is an opening quote, one quote of
// text and a closing quote. A # code is a Unicode code point: #1074 is U+0432, the bytes D0 B2.
// EncodingBoundaries takes the last and first code of each UTF-8 length: 127 fits one byte, 128
// needs two, 2048 three and 65536 four. The expected text of CodesJoinedWithQuotes is split in two
// because a hex escape takes in all hex digits that follow, and the letter b is one.
const StringRow stringRows[] = {
    {"DoubledQuote", "'It''s'", "It's"},
    {"Empty", "''", ""},
    {"OnlyAQuote", "''''", "'"},
    {"InnerBlanksKept", "'  a  b  '", "  a  b  "},
    {"CodesJoinedWithQuotes", "'a'#1074'b'#1074",
     "a\xD0\xB2"
     "b\xD0\xB2"},
    {"CodesSideBySide", "#1074#1077", "\xD0\xB2\xD0\xB5"},
    {"AsciiCode", "#39'x'#39", "'x'"},
    {"EncodingBoundaries", "#127#128#2047#2048#65535#65536#1114111",
     "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"RawUtf8Kept", "'\xD0\xB2'", "\xD0\xB2"},
};

// The lambda makes the row's name the end of the test's name. GoogleTest accepts only letters,
// digits and underscores there and wants no name twice, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, ToolkitReaderString, ::testing::ValuesIn(stringRows),
                         [](const auto& row) { return std::string(row.param.name); });

// --- broken descriptions ------------------------------------------------------------------

struct BrokenRow {
    const char* name;
    // The whole description as the reader gets it. In OverlongUtf8 the literal is broken before
    // "al'" because the a would otherwise be read as a further digit of the escape \xAF.
    std::string_view text;
    int line;
    const char* message; // a part of the message after "TFORM1:<line>: "
};

// Names the row in test names and failure messages.
std::ostream& operator<<(std::ostream& out, const BrokenRow& row) {
    return out << row.name;
}

// Needs no set-up either: the reader is a plain function, and each row brings its complete input.
class ToolkitReaderBroken : public ::testing::TestWithParam<BrokenRow> {};

TEST_P(ToolkitReaderBroken, NamesTheProblemAndItsLine) {
    const BrokenRow& row = GetParam();
    try {
        // The result is dropped, since a broken description must not give one. Coming to the next
        // statement means that nothing was thrown. FAIL() then records the failure and returns, so
        // the handler below does not run for it.
        readFormDescription(row.text, "TFORM1");
        FAIL() << "the description was accepted";
    } catch (const FormError& error) {
        const std::string message = error.what();
        const std::string where = "TFORM1:" + std::to_string(row.line) + ": ";
        // substr() cuts at the end of a shorter message, so a message that is too short fails the
        // comparison instead of throwing.
        EXPECT_EQ(message.substr(0, where.size()), where) << message;
        // Only a part has to match, so a row can give just the words that matter, such as "at most
        // 255, not 256".
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
    }
}

// Several values lie just past a limit. 4294967296 is 2 to the power 32, which cut down to 32 bits
// would pass as a width of 0. 55296 is D800 in hex, the first surrogate, and 1114112 is one more
// than the last Unicode code point. Among the bytes, C0 AF spells '/' in two bytes where one is
// enough, ED A0 80 is an encoded surrogate, and E2 before a quote starts a sequence that never
// continues. MalformedInteger has the letter O after the 1, not a zero.
const BrokenRow brokenRows[] = {
    // Classes and properties.
    {"UnknownClass",
     "object Form1: TForm1\n"
     "  object Memo1: TMemo\n"
     "  end\n"
     "end\n",
     2, "unknown control class 'TMemo'"},
    {"MisspeltProperty",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Left = 8\n"
     "    Wdth = 10\n"
     "  end\n"
     "end\n",
     4, "TEdit 'Edit1' has no property 'Wdth'"},
    {"UnknownFontProperty",
     "object Form1: TForm1\n"
     "  Font.Size = 10\n"
     "end\n",
     2, "form 'Form1' has no property 'Font.Size'"},
    {"OnClickOnEdit",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    OnClick = Edit1Click\n"
     "  end\n"
     "end\n",
     3, "TEdit 'Edit1' has no property 'OnClick'"},
    {"CaptionOnEdit",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Caption = 'x'\n"
     "  end\n"
     "end\n",
     3, "TEdit 'Edit1' has no property 'Caption'"},
    {"TextOnLabel",
     "object Form1: TForm1\n"
     "  object Label1: TLabel\n"
     "    Text = 'x'\n"
     "  end\n"
     "end\n",
     3, "TLabel 'Label1' has no property 'Text'"},
    {"TabOrderOnLabel",
     "object Form1: TForm1\n"
     "  object Label1: TLabel\n"
     "    TabOrder = 0\n"
     "  end\n"
     "end\n",
     3, "TLabel 'Label1' has no property 'TabOrder'"},
    {"PropertyTwice",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Left = 8\n"
     "    Left = 9\n"
     "  end\n"
     "end\n",
     4, "TEdit 'Edit1' has property 'Left' twice"},
    // Values.
    {"MalformedInteger",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Left = 1O\n"
     "  end\n"
     "end\n",
     3, "property 'Left' needs a whole number, not '1O'"},
    {"IntegerBeyondInt",
     "object Form1: TForm1\n"
     "  Width = 4294967296\n"
     "end\n",
     2, "property 'Width' needs a whole number"},
    {"NegativeWidth",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Width = -5\n"
     "  end\n"
     "end\n",
     3, "property 'Width' must be at least 0, not -5"},
    {"UnknownColour",
     "object Form1: TForm1\n"
     "  Color = clRed\n"
     "end\n",
     2, "unknown colour 'clRed'"},
    {"UnknownCharset",
     "object Form1: TForm1\n"
     "  Font.Charset = GREEK_CHARSET\n"
     "end\n",
     2, "unknown character set 'GREEK_CHARSET'"},
    {"CharsetAbove255",
     "object Form1: TForm1\n"
     "  Font.Charset = 256\n"
     "end\n",
     2, "at most 255, not 256"},
    {"UnknownFontStyle",
     "object Form1: TForm1\n"
     "  Font.Style = [fsBold, fsBlink]\n"
     "end\n",
     2, "unknown font style 'fsBlink'"},
    {"FontStyleNotASet",
     "object Form1: TForm1\n"
     "  Font.Style = fsBold\n"
     "end\n",
     2, "property 'Font.Style' needs a set"},
    // Strings.
    {"UnterminatedString",
     "object Form1: TForm1\n"
     "  Caption = 'abc\n"
     "end\n",
     2, "property 'Caption': the text has no closing quote"},
    {"UnterminatedAfterDoubledQuote",
     "object Form1: TForm1\n"
     "  Caption = 'It''\n"
     "end\n",
     2, "the text has no closing quote"},
    {"TextAfterClosingQuote",
     "object Form1: TForm1\n"
     "  Caption = 'a' b\n"
     "end\n",
     2, "unexpected ' b' after the text"},
    {"StringWithoutQuotes",
     "object Form1: TForm1\n"
     "  Caption = Form1\n"
     "end\n",
     2, "property 'Caption': needs a quoted text"},
    {"HashWithoutDigits",
     "object Form1: TForm1\n"
     "  Caption = 'a'#\n"
     "end\n",
     2, "'#' must be followed by a character code"},
    {"HashZero",
     "object Form1: TForm1\n"
     "  Caption = #0\n"
     "end\n",
     2, "'#' must be followed by a character code"},
    {"HashSurrogate",
     "object Form1: TForm1\n"
     "  Caption = #55296\n"
     "end\n",
     2, "'#' must be followed by a character code"},
    {"HashAboveUnicode",
     "object Form1: TForm1\n"
     "  Caption = #1114112\n"
     "end\n",
     2, "'#' must be followed by a character code"},
    // Names and references.
    {"DuplicateControlName",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "  end\n"
     "  object Edit1: TButton\n"
     "  end\n"
     "end\n",
     4, "a second object named 'Edit1'"},
    {"ControlNamedLikeTheForm",
     "object Form1: TForm1\n"
     "  object Form1: TLabel\n"
     "  end\n"
     "end\n",
     2, "a second object named 'Form1'"},
    {"DuplicateTabOrder",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    TabOrder = 0\n"
     "  end\n"
     "  object Button1: TButton\n"
     "    TabOrder = 0\n"
     "  end\n"
     "end\n",
     5, "'Button1' has TabOrder 0, which another control has too"},
    {"FocusControlNamesNothing",
     "object Form1: TForm1\n"
     "  object Label1: TLabel\n"
     "    FocusControl = Edit9\n"
     "  end\n"
     "  object Edit1: TEdit\n"
     "  end\n"
     "end\n",
     2, "'Label1' has FocusControl 'Edit9', which is not an edit or button"},
    {"FocusControlNamesALabel",
     "object Form1: TForm1\n"
     "  object Label1: TLabel\n"
     "    FocusControl = Label2\n"
     "  end\n"
     "  object Label2: TLabel\n"
     "  end\n"
     "end\n",
     2, "'Label1' has FocusControl 'Label2', which is not an edit or button"},
    // Structure.
    {"ObjectInsideAControl",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    object Label1: TLabel\n"
     "    end\n"
     "  end\n"
     "end\n",
     3, "TEdit 'Edit1' cannot hold other controls"},
    {"MissingEnd",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Left = 8\n"
     "  end\n",
     4, "missing 'end'"},
    {"TextAfterFinalEnd",
     "object Form1: TForm1\n"
     "end\n"
     "Left = 5\n",
     3, "text after the form's final 'end'"},
    {"OutermostObjectIsAnEdit",
     "object Edit1: TEdit\n"
     "end\n",
     1, "the outermost object must be a form, not a TEdit"},
    {"FirstLineIsNotAnObject",
     "Left = 5\n"
     "end\n",
     1, "expected 'object <Name>: <Class>'"},
    {"ObjectWithoutColon",
     "object Form1: TForm1\n"
     "  object Edit1 TEdit\n"
     "  end\n"
     "end\n",
     2, "expected 'object <Name>: <Class>', found 'object Edit1 TEdit'"},
    {"NeitherPropertyNorObject",
     "object Form1: TForm1\n"
     "  object Edit1: TEdit\n"
     "    Left 10\n"
     "  end\n"
     "end\n",
     3, "expected '<Property> = <value>', found 'Left 10'"},
    {"PropertyWithoutValue",
     "object Form1: TForm1\n"
     "  Left =\n"
     "end\n",
     2, "property 'Left' has no value"},
    {"EmptyText", "", 1, "the description is empty"},
    {"OnlyBlankLines", "\n  \n\t\r\n", 1, "the description is empty"},
    {"LinesCountBlankAndCrLfLines",
     "object Form1: TForm1\r\n"
     "\r\n"
     "  Caption = 'x'\r\n"
     "\r\n"
     "  Wdth = 1\r\n"
     "end\r\n",
     5, "form 'Form1' has no property 'Wdth'"},
    // Encoding.
    {"OverlongUtf8",
     "object Form1: TForm1\n"
     "  Caption = 'ok'\n"
     "  Font.Name = 'Ar\xC0\xAF"
     "al'\n"
     "end\n",
     3, "the text is not valid UTF-8"},
    {"EncodedSurrogate",
     "object Form1: TForm1\n"
     "  Caption = '\xED\xA0\x80'\n"
     "end\n",
     2, "the text is not valid UTF-8"},
    {"Windows1251Byte",
     "object Form1: TForm1\n"
     "  Caption = '\xE2'\n"
     "end\n",
     2, "the text is not valid UTF-8"},
    {"SequenceCutByTheEnd",
     "object Form1: TForm1\n"
     "end\n"
     "\xD0",
     3, "the text is not valid UTF-8"},
};

// The prefix "Rows" can be used again because the suite name differs. A single row can be run by
// its full name, such as Rows/ToolkitReaderBroken.NamesTheProblemAndItsLine/HashZero.
INSTANTIATE_TEST_SUITE_P(Rows, ToolkitReaderBroken, ::testing::ValuesIn(brokenRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fibsum
