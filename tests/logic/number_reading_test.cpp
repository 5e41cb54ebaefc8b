// readNumber: the text of the input box read as a signed 64-bit number.
#include "logic/number_reading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

namespace {

using fibsum::readNumber;
using fibsum::Value;
using namespace std::string_view_literals;

constexpr Value int64Max = std::numeric_limits<Value>::max();
constexpr Value int64Min = std::numeric_limits<Value>::min();

// `stop` tells apart texts that give the same value: "" and "-" both read as 0, but stop at 0 and
// at 1.
struct ReadingRow {
    const char* name;
    std::string_view text;
    Value value;
    std::size_t stop;
};

// Lets GoogleTest show a failing parameter by its row name, which keeps NUL and high bytes out of
// the test output.
std::ostream& operator<<(std::ostream& out, const ReadingRow& row) {
    return out << row.name;
}

// Supplies the end of the test name, as in Hex/ReadNumber.ValueAndStop/DollarFF, so names may not
// repeat within one table.
std::string rowName(const testing::TestParamInfo<ReadingRow>& info) {
    return info.param.name;
}

class ReadNumber : public testing::TestWithParam<ReadingRow> {};

TEST_P(ReadNumber, ValueAndStop) {
    const ReadingRow& row = GetParam();
    const fibsum::NumberReading reading = readNumber(row.text);
    // Value and position are checked separately, so one failing still leaves the other reported.
    EXPECT_EQ(reading.value, row.value);
    EXPECT_EQ(reading.stop, row.stop);
}

// Blanks, signs and the end of the digits.
constexpr ReadingRow shapeRows[] = {
    {"Empty", "", 0, 0},
    {"Zero", "0", 0, 1},
    {"LettersOnly", "abc", 0, 0},
    {"DigitsThenLetters", "12abc", 12, 2},
    {"BlankEndsDigits", "12 34", 12, 2},
    {"NoExponent", "1e3", 1, 1},
    {"NoFraction", "3.9", 3, 1},
    {"LeadingZeros", "007", 7, 3},
    {"LeadingBlanks", "  7", 7, 3},
    {"OnlyBlanks", "   ", 0, 3},
    {"TabIsNotABlank", "\t7", 0, 0},
    {"TabAfterBlank", " \t7", 0, 1},
    {"TabAfterDigits", "7\t", 7, 1},
    {"Plus", "+9", 9, 2},
    {"Minus", "-5", -5, 2},
    {"BlanksThenMinus", "  -12", -12, 5},
    {"MinusZero", "-0", 0, 2},
    {"MinusAlone", "-", 0, 1},
    {"BlankAfterMinus", "- 5", 0, 1},
    {"BlankAfterPlus", "+ 5", 0, 1},
    {"TwoSigns", "+-5", 0, 1},
    {"TwoMinuses", "--5", 0, 1},
    {"SignAfterDigits", "5-3", 5, 1},
    {"NulEndsDigits",
     "5\0"
     "7"sv,
     5, 1},
    {"HighByteEndsDigits", "5\xC0", 5, 1},
    {"HighByteFirst",
     "\xFF"
     "5",
     0, 0},
};
// Two literals are split because an escape would swallow the digit after it: "\07" is one octal
// escape, and "\xFF5" one hexadecimal escape. The sv suffix keeps the text after the NUL; a plain
// literal would turn into a view that ends before it.
INSTANTIATE_TEST_SUITE_P(Shape, ReadNumber, testing::ValuesIn(shapeRows), rowName);

// The hexadecimal prefixes and digits.
constexpr ReadingRow hexRows[] = {
    {"DollarAlone", "$", 0, 1},
    {"ZeroXAlone", "0x", 0, 2},
    {"XAlone", "X", 0, 1},
    {"DollarFF", "$FF", 255, 3},
    {"DollarLowerFF", "$ff", 255, 3},
    {"MixedCaseDigits", "$aBcD", 0xABCD, 5},
    {"LowerX", "x10", 16, 3},
    {"UpperX", "X10", 16, 3},
    {"ZeroLowerX", "0x10", 16, 4},
    {"ZeroUpperX", "0X1f", 31, 4},
    {"GEndsDigits", "$fG", 15, 2},
    {"BlankAfterDollar", "$ 5", 0, 1},
    {"BlankAfterZeroX", "0x 1", 0, 2},
    {"DollarThenX", "$x1", 0, 1},
    {"ZeroXThenX", "0xx1", 0, 2},
    {"DollarAfterZero", "0$1", 0, 1},
    {"TwoZerosThenX", "00x1", 0, 2},
    {"DigitsThenX", "12x3", 12, 2},
    {"HexWithoutPrefixIsDecimal", "1F", 1, 1},
    {"BlanksThenDollar", "  $10", 16, 5},
    {"PlusZeroX", "+0x1A", 26, 5},
    {"MinusDollar", "-$10", -16, 4},
    {"MinusX", "-x10", -16, 4},
};
// Only one prefix is taken, so in "$x1" the 'x' is no digit and reading stops at 1. In "00x1" the
// first zero is not followed by a mark; the number is therefore decimal, both zeros are read and
// the stop is 2. A prefix counts in `stop` even when no digit follows, as "0x" with its 2 shows.
INSTANTIATE_TEST_SUITE_P(Hex, ReadNumber, testing::ValuesIn(hexRows), rowName);

// The limits checked before each digit, the wrapping of a digit step and the negation.
constexpr ReadingRow limitRows[] = {
    {"HexAtLimit", "$FFFFFFFFFFFFFFF", 0x0FFF'FFFF'FFFF'FFFF, 16},
    {"HexSixteenthDigitStaysPositive", "$7FFFFFFFFFFFFFFF", int64Max, 17},
    {"HexSixteenthDigitWrapsToMin", "$8000000000000000", int64Min, 17},
    {"HexSixteenthDigitWrapsToMinusOne", "$FFFFFFFFFFFFFFFF", -1, 17},
    {"HexSixteenthDigitAfterLimit", "$FFFFFFFFFFFFFFF0", -16, 17},
    {"HexSeventeenthDigitNotTaken", "$1FFFFFFFFFFFFFFFF", 0x1FFF'FFFF'FFFF'FFFF, 17},
    {"HexSeventeenthAfterPositive", "$10000000000000000", 0x1000'0000'0000'0000, 17},
    {"HexSeventeenthAfterNegative", "$FFFFFFFFFFFFFFFFF", -1, 17},
    {"HexLeadingZeroLetsSeventeenthIn", "$0FFFFFFFFFFFFFFF1", -15, 18},
    {"HexFibonacci92MinusOne", "$68A3DD8E61ECCFBC", 7'540'113'804'746'346'428, 17},
    {"DecimalAtLimit", "922337203685477580", 922'337'203'685'477'580, 18},
    {"DecimalEighteenNines", "999999999999999999", 999'999'999'999'999'999, 18},
    {"DecimalNineteenthDigitAtLimit", "9223372036854775807", int64Max, 19},
    {"DecimalNineteenthDigitWrapsToMin", "9223372036854775808", int64Min, 19},
    {"DecimalNineteenthDigitWraps", "9223372036854775809", int64Min + 1, 19},
    {"DecimalNineteenthAboveLimit", "9223372036854775810", 922'337'203'685'477'581, 18},
    {"DecimalNineteenNines", "9999999999999999999", 999'999'999'999'999'999, 18},
    {"DecimalTwentiethAfterPositive", "92233720368547758070", int64Max, 19},
    {"DecimalTwentiethAfterNegative", "92233720368547758081", int64Min, 19},
    {"DecimalNineteenDigits", "1234567890123456789", 1'234'567'890'123'456'789, 19},
    {"NegatedMinStaysMin", "-$8000000000000000", int64Min, 18},
    {"NegatedMinusOneIsOne", "-$FFFFFFFFFFFFFFFF", 1, 18},
    {"NegatedMax", "-$7FFFFFFFFFFFFFFF", -int64Max, 18},
    {"NegatedDecimalMinStaysMin", "-9223372036854775808", int64Min, 20},
    {"NegatedDecimalWrapIsMax", "-9223372036854775809", int64Max, 20},
};
// The limit is compared with the value before the next digit. The first eighteen digits of
// 9223372036854775808 equal the limit, so the 8 is taken and wraps to int64Min, with stop 19.
// Those of 9223372036854775810 are one above it, so the final 0 stays unread and the stop is 18.
// Negation comes after the wrapping: -9223372036854775809 first reads as int64Min + 1 and then
// becomes int64Max, whereas int64Min stays itself.
INSTANTIATE_TEST_SUITE_P(Limits, ReadNumber, testing::ValuesIn(limitRows), rowName);

} // namespace
