// fibonacciDigits: the Zeckendorf digit string of a positive number.
#include "logic/fibonacci_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using fibsum::fibonacciDigits;
using fibsum::Value;

constexpr Value int64Max = std::numeric_limits<Value>::max();
constexpr Value int64Min = std::numeric_limits<Value>::min();

struct DigitsRow {
    const char* name;
    Value value;
    std::string_view digits;
};

std::ostream& operator<<(std::ostream& out, const DigitsRow& row) {
    return out << row.name;
}

std::string rowName(const testing::TestParamInfo<DigitsRow>& info) {
    return info.param.name;
}

class FibonacciDigits : public testing::TestWithParam<DigitsRow> {};

TEST_P(FibonacciDigits, Digits) {
    const DigitsRow& row = GetParam();
    EXPECT_EQ(fibonacciDigits(row.value), row.digits);
}

// Small numbers, each a different arrangement of terms.
constexpr DigitsRow smallRows[] = {
    {"One", 1, "10"},
    {"Two", 2, "100"},
    {"Three", 3, "1000"},
    {"Four", 4, "1010"},
    {"Five", 5, "10000"},
    {"Six", 6, "10010"},
    {"Seven", 7, "10100"},
    {"Eight", 8, "100000"},
    {"Twelve", 12, "101010"},
    {"Sixteen", 16, "1001000"},
    {"Hundred", 100, "10000101000"},
    {"TwoFiftyFive", 255, "1000010000010"},
};
INSTANTIATE_TEST_SUITE_P(Small, FibonacciDigits, testing::ValuesIn(smallRows), rowName);

// The largest numbers the input box can give, up to the top of the Value range.
constexpr DigitsRow largeRows[] = {
    {"EighteenNines", 999'999'999'999'999'999,
     "101000101010100010010100001010000000010101010000000100010010010100100010100101010000010"},
    {"TwoToThe61MinusOne", 2'305'843'009'213'693'951,
     "10010010000010001000100010001001001010010100010101010100101000010010000101001000001010000"},
    {"Fibonacci92MinusOne", 7'540'113'804'746'346'428,
     "1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010100"},
    {"Fibonacci92", 7'540'113'804'746'346'429,
     "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0"},
    {"Hex7000000000000000", 0x7000'0000'0000'0000,
     "1000001001000010001010100000010001000000000100010001000101001010000010010100000101001000001"
     "0"},
    {"Int64Max", int64Max,
     "1000101010000000010001000100010100000010010100000010101000100100010100101001000010000101010"
     "0"},
};
INSTANTIATE_TEST_SUITE_P(Large, FibonacciDigits, testing::ValuesIn(largeRows), rowName);

// Numbers below 1 have no digit string.
constexpr DigitsRow belowOneRows[] = {
    {"Zero", 0, ""},
    {"MinusOne", -1, ""},
    {"Int64Min", int64Min, ""},
};
INSTANTIATE_TEST_SUITE_P(BelowOne, FibonacciDigits, testing::ValuesIn(belowOneRows), rowName);

// Each call starts from nothing: the digits of a long string are not left over for a short one.
TEST(FibonacciDigitsCalls, AreIndependent) {
    const std::string longest = fibonacciDigits(int64Max);
    ASSERT_EQ(longest.size(), 92u);
    EXPECT_EQ(fibonacciDigits(1), "10");
    EXPECT_EQ(fibonacciDigits(12), "101010");
    EXPECT_EQ(fibonacciDigits(int64Max), longest);
    EXPECT_EQ(fibonacciDigits(7'540'113'804'746'346'429), "1" + std::string(91, '0'));
    EXPECT_EQ(fibonacciDigits(4), "1010");
}

} // namespace
