// decompose: from the text of the input box to the message or the digits the window shows.
#include "logic/decomposition.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace fibsum {

// Messages show as hexadecimal bytes, since they are Windows-1251 and not UTF-8.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    // GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the
    // namespace of Outcome. The PrintToString calls in the Decompose test reach it that way.
    if (outcome.kind == Outcome::Kind::Digits) {
        *out << "digits \"" << outcome.text << "\"";
        return;
    }
    *out << "message";
    // Each byte goes through unsigned char first; where char is signed, E4 would otherwise print
    // as ffffffe4. The width is set again for each byte because a stream drops it after one
    // output.
    for (const char c : outcome.text) {
        *out << ' ' << std::hex << std::setw(2) << std::setfill('0')
             << static_cast<unsigned>(static_cast<unsigned char>(c));
    }
}

} // namespace fibsum

namespace {

using fibsum::decompose;
using fibsum::Outcome;
using namespace std::string_literals;

// UTF-8 text of ASCII and the letters А..я to Windows-1251, where А..я are the bytes C0..FF.
std::string windows1251(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(utf8[i]);
            continue;
        }
        // In UTF-8 the accepted letters take two bytes, led by D0 or D1. A failure is recorded
        // without stopping the caller, which receives what was converted up to that point.
        if (i + 1 >= utf8.size() || (lead != 0xD0 && lead != 0xD1)) {
            ADD_FAILURE() << "not a Cyrillic letter at byte " << i << " of " << utf8;
            return out;
        }
        const auto next = static_cast<unsigned char>(utf8[++i]);
        // Five bits come from the lead byte and six from the next. "я" is D1 8F: 0x11 shifted by
        // six is 0x440, and 0x0F more makes U+044F, which ends up as 0xC0 + 0x3F = 0xFF.
        const unsigned codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        // The two lead bytes reach from U+0400 to U+047F, so this test is still needed: "ё",
        // U+0451, passes the lead check, but its Windows-1251 byte lies outside C0..FF.
        if (codePoint < 0x410 || codePoint > 0x44F) {
            ADD_FAILURE() << "not one of А..я: U+" << std::hex << codePoint;
            return out;
        }
        out.push_back(static_cast<char>(0xC0 + (codePoint - 0x410)));
    }
    return out;
}

// The expected texts are converted from readable letters and not taken from fibsum::messages, so a
// wrong byte in those constants makes a test fail. The first letter, U+0434, becomes 0xC0 + 0x24 =
// 0xE4.
const std::string longNumber = windows1251("длинное число");
const std::string negativeNumber = windows1251("отрицательное число");
const std::string wrongNumber = windows1251("неправильное число");

TEST(Windows1251Helper, MapsTheAlphabetEnds) {
    EXPECT_EQ(windows1251("А"), "\xC0");
    EXPECT_EQ(windows1251("Я"), "\xDF");
    EXPECT_EQ(windows1251("а"), "\xE0");
    // "п" and "р" are neighbours on either side of the change of lead byte, D0 BF and D1 80; their
    // results must still be adjacent, EF and F0.
    EXPECT_EQ(windows1251("п"), "\xEF");
    EXPECT_EQ(windows1251("р"), "\xF0");
    EXPECT_EQ(windows1251("я"), "\xFF");
    EXPECT_EQ(windows1251("a я"), "a \xFF");
}

enum class Expect { LongNumber, NegativeNumber, WrongNumber, Digits };

// The text is a std::string, so a row can own a text put together from pieces and hold NUL bytes,
// which count towards the length like other bytes.
struct RequestRow {
    const char* name;
    std::string text;
    Expect expect;
    std::string digits; // for Expect::Digits
};

// GoogleTest prints a parameter through this operator, so a failing row shows its name and not its
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RequestRow& row) {
    return out << row.name;
}

// The row name becomes the last part of the test name, as in Reading/Decompose.Outcome/Zero. It
// must be unique within its table and hold only letters, digits and underscores.
std::string rowName(const testing::TestParamInfo<RequestRow>& info) {
    return info.param.name;
}

// Turns the row's expectation into a whole Outcome, so the test body needs no cases. The digits
// field is used only for Expect::Digits, which leaves the switch and reaches the last return.
Outcome expectedOutcome(const RequestRow& row) {
    switch (row.expect) {
    case Expect::LongNumber:
        return {Outcome::Kind::Message, longNumber};
    case Expect::NegativeNumber:
        return {Outcome::Kind::Message, negativeNumber};
    case Expect::WrongNumber:
        return {Outcome::Kind::Message, wrongNumber};
    case Expect::Digits:
        break;
    }
    return {Outcome::Kind::Digits, row.digits};
}

class Decompose : public testing::TestWithParam<RequestRow> {};

TEST_P(Decompose, Outcome) {
    const RequestRow& row = GetParam();
    const Outcome expected = expectedOutcome(row);
    const Outcome outcome = decompose(row.text);
    // Both checks are EXPECT, so a wrong kind does not hide a wrong text.
    EXPECT_EQ(outcome.kind, expected.kind) << testing::PrintToString(outcome);
    EXPECT_EQ(outcome.text, expected.text) << testing::PrintToString(outcome);
}

const RequestRow readingRows[] = {
    {"Zero", "0", Expect::WrongNumber, ""},
    {"Empty", "", Expect::WrongNumber, ""},
    {"Letters", "abc", Expect::WrongNumber, ""},
    {"MinusZero", "-0", Expect::WrongNumber, ""},
    {"BlankAfterMinus", "- 5", Expect::WrongNumber, ""},
    {"TabBeforeDigits", "\t5", Expect::WrongNumber, ""},
    {"DollarAlone", "$", Expect::WrongNumber, ""},
    {"ZeroXAlone", "0x", Expect::WrongNumber, ""},
    {"MinusFive", "-5", Expect::NegativeNumber, ""},
    {"HexAllOnes", "$FFFFFFFFFFFFFFFF", Expect::NegativeNumber, ""},
    {"HexInt64Min", "$8000000000000000", Expect::NegativeNumber, ""},
    {"HexLeadingZeroWraps", "$0FFFFFFFFFFFFFFF1", Expect::NegativeNumber, ""},
    {"NegatedInt64Min", "-$8000000000000000", Expect::NegativeNumber, ""},
    {"NegatedMinusOne", "-$FFFFFFFFFFFFFFFF", Expect::Digits, "10"},
    {"DigitsThenLetters", "12abc", Expect::Digits, "101010"},
    {"DigitsThenBlank", "12 34", Expect::Digits, "101010"},
    {"NoExponent", "1e3", Expect::Digits, "10"},
    {"LeadingBlanks", "  7", Expect::Digits, "10100"},
    {"Plus", "+9", Expect::Digits, "100010"},
    {"DollarFF", "$FF", Expect::Digits, "1000010000010"},
    {"LowerX", "x10", Expect::Digits, "1001000"},
    {"ZeroX", "0x10", Expect::Digits, "1001000"},
    {"HexInt64Max", "$7FFFFFFFFFFFFFFF", Expect::Digits,
     "1000101010000000010001000100010100000010010100000010101000100100010100101001000010000101010"
     "0"},
    {"HexFibonacci92MinusOne", "$68A3DD8E61ECCFBC", Expect::Digits,
     "1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010100"},
};
// Some rows depend on wrapping. In HexLeadingZeroWraps the zero uses up a digit without raising
// the value, so fifteen Fs only reach the limit and the final 1 is still taken, giving -15. In
// plain rows the digits can be added up: 12 = 8 + 3 + 1 sets the places of F(6), F(4) and F(2),
// hence "101010".
INSTANTIATE_TEST_SUITE_P(Reading, Decompose, testing::ValuesIn(readingRows), rowName);

// The length check counts bytes, whatever they are, before anything is read.
const RequestRow lengthRows[] = {
    {"EighteenCharHex", "$1FFFFFFFFFFFFFFFF", Expect::Digits,
     "10010010000010001000100010001001001010010100010101010100101000010010000101001000001010000"},
    {"EighteenNines", "999999999999999999", Expect::Digits,
     "101000101010100010010100001010000000010101010000000100010010010100100010100101010000010"},
    {"NineteenDigits", "1234567890123456789", Expect::LongNumber, ""},
    {"NineteenCharsWrappingNegative", "9223372036854775808", Expect::LongNumber, ""},
    {"NineteenCharsNegative", "-5" + std::string(17, ' '), Expect::LongNumber, ""},
    {"NineteenCharsOfLetters", std::string(19, 'a'), Expect::LongNumber, ""},
    {"EighteenBlanks", std::string(18, ' '), Expect::WrongNumber, ""},
    {"NineteenBlanks", std::string(19, ' '), Expect::LongNumber, ""},
    {"SeventeenBlanksThenFive", std::string(17, ' ') + "5", Expect::Digits, "10000"},
    {"EighteenBlanksThenFive", std::string(18, ' ') + "5", Expect::LongNumber, ""},
    {"FiveThenSeventeenCyrillic", "5" + windows1251("абвгдежзийклмнопр"), Expect::Digits, "10000"},
    {"FiveThenEighteenCyrillic", "5" + windows1251("абвгдежзийклмнопрс"), Expect::LongNumber, ""},
    {"EighteenHighBytes", std::string(18, '\xFF'), Expect::WrongNumber, ""},
    {"NineteenHighBytes", std::string(19, '\xFF'), Expect::LongNumber, ""},
    {"FiveThenEighteenNuls", "5" + std::string(18, '\0'), Expect::LongNumber, ""},
    {"FiveThenSeventeenNuls", "5" + std::string(17, '\0'), Expect::Digits, "10000"},
};
// Several rows stand in pairs on the two sides of the limit: 17 blanks and a "5" are 18 bytes and
// read as 5, while one more blank gives the long-number message. The Cyrillic rows need their
// conversion, since "5" and 17 letters are 18 bytes in Windows-1251 but 35 in UTF-8.
INSTANTIATE_TEST_SUITE_P(Length, Decompose, testing::ValuesIn(lengthRows), rowName);

// A request leaves nothing behind for the next one.
TEST(DecomposeCalls, AreIndependent) {
    // The longest result comes first, so that digits left over from it would show up in the short
    // strings after it. Its 92 characters are the places of F(92) down to F(1).
    const Outcome first = decompose("$7FFFFFFFFFFFFFFF");
    ASSERT_EQ(first.kind, Outcome::Kind::Digits);
    ASSERT_EQ(first.text.size(), 92u);
    const Outcome second = decompose("4");
    EXPECT_EQ(second.kind, Outcome::Kind::Digits);
    EXPECT_EQ(second.text, "1010");
    // A message between two digit strings checks the change of kind in both directions.
    const Outcome third = decompose("-5");
    EXPECT_EQ(third.kind, Outcome::Kind::Message);
    EXPECT_EQ(third.text, negativeNumber);
    const Outcome fourth = decompose("2");
    EXPECT_EQ(fourth.kind, Outcome::Kind::Digits);
    EXPECT_EQ(fourth.text, "100");
}

} // namespace
