// fibonacciDigits over many numbers, judged by the oracle: the weights of the digits add back to
// the number, no two '1's touch, the string starts with '1' and ends with '0', and its length is
// the index of the largest Fibonacci number not above the number.
#include "logic/fibonacci_digits.h"
#include "tests/logic/zeckendorf_oracle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

using fibsum::fibonacciDigits;
using fibsum::Value;
using fibsum::oracle::fibonacci;

constexpr Value int64Max = std::numeric_limits<Value>::max();

// Checks one number; returns false (after one failure report) so that a loop can stop early
// instead of reporting the same fault a million times.
bool digitsAreRight(Value v) {
    const std::string digits = fibonacciDigits(v);
    const std::string fault =
        fibsum::oracle::zeckendorfFault(digits, static_cast<std::uint64_t>(v));
    if (fault.empty()) {
        return true;
    }
    ADD_FAILURE() << "fibonacciDigits(" << v << ") = \"" << digits << "\": " << fault;
    return false;
}

TEST(OracleTable, HasTheKnownTerms) {
    EXPECT_EQ(fibonacci[1], 1u);
    EXPECT_EQ(fibonacci[2], 1u);
    EXPECT_EQ(fibonacci[10], 55u);
    EXPECT_EQ(fibonacci[87], 679'891'637'638'612'258u);
    EXPECT_EQ(fibonacci[92], 7'540'113'804'746'346'429u);
    EXPECT_GT(fibonacci[93], static_cast<std::uint64_t>(int64Max));
}

TEST(OracleJudge, RejectsWrongStrings) {
    using fibsum::oracle::zeckendorfFault;
    EXPECT_EQ(zeckendorfFault("101010", 12), "");
    EXPECT_NE(zeckendorfFault("101000", 12), "");  // adds up to 11
    EXPECT_NE(zeckendorfFault("100110", 12), "");  // adds up to 12, but with adjacent ones
    EXPECT_NE(zeckendorfFault("1010100", 12), ""); // one digit too many
    EXPECT_NE(zeckendorfFault("10101", 12), "");   // without the place of F(1)
    EXPECT_NE(zeckendorfFault("0101010", 12), ""); // a leading zero
    EXPECT_NE(zeckendorfFault("1", 1), "");        // 1 is F(2), written "10"
    EXPECT_NE(zeckendorfFault("10 010", 6), "");   // a character that is not a digit
    EXPECT_EQ(zeckendorfFault(std::string(1, '1') + std::string(91, '0'), fibonacci[92]), "");
}

// Every number from 1 to a million, in four ranges that can run side by side.
struct RangeRow {
    const char* name;
    Value first;
    Value last;
};

std::ostream& operator<<(std::ostream& out, const RangeRow& row) {
    return out << row.name;
}

std::string rangeName(const testing::TestParamInfo<RangeRow>& info) {
    return info.param.name;
}

class EveryNumber : public testing::TestWithParam<RangeRow> {};

TEST_P(EveryNumber, InRange) {
    for (Value v = GetParam().first; v <= GetParam().last; ++v) {
        if (!digitsAreRight(v)) {
            return;
        }
    }
}

constexpr RangeRow millionRows[] = {
    {"UpTo250000", 1, 250'000},
    {"UpTo500000", 250'001, 500'000},
    {"UpTo750000", 500'001, 750'000},
    {"UpTo1000000", 750'001, 1'000'000},
};
INSTANTIATE_TEST_SUITE_P(ZeckendorfProperty, EveryNumber, testing::ValuesIn(millionRows),
                         rangeName);

// Each Fibonacci number F(2) ... F(92) and its neighbours within 5, kept inside 1 ... 2^63 - 1.
TEST(ZeckendorfProperty, AroundEveryFibonacciNumber) {
    for (std::size_t k = 2; k <= 92; ++k) {
        for (int delta = -5; delta <= 5; ++delta) {
            const auto v = static_cast<Value>(fibonacci[k]) + delta;
            if (v >= 1 && !digitsAreRight(v)) {
                return;
            }
        }
    }
    for (Value v = int64Max; v > int64Max - 1000; --v) {
        if (!digitsAreRight(v)) {
            return;
        }
    }
}

// Pseudo-random numbers from a fixed seed: uniform over all positive Values (nearly all of them
// above 2^61), uniform over a random bit length (every size of number), and random offsets from
// a random Fibonacci number (remainders that end just short of or just past a term).
TEST(ZeckendorfProperty, PseudoRandomNumbers) {
    std::mt19937_64 random(0x5EED'F1B0'0000'0001ULL);
    constexpr int rounds = 100'000;
    for (int round = 0; round < rounds; ++round) {
        const auto uniform = static_cast<Value>(random() >> 1);

        const auto bits = static_cast<unsigned>(random() % 63) + 1; // 1 ... 63
        const auto sized = static_cast<Value>(random() >> (64 - bits));

        const std::size_t k = 2 + static_cast<std::size_t>(random() % 91); // 2 ... 92
        const auto offset = static_cast<std::uint64_t>(random() % 2001);   // -1000 ... 1000
        const std::uint64_t near = fibonacci[k] + offset - 1000;
        const auto nearFibonacci = static_cast<Value>(near);

        for (const Value v : {uniform, sized, nearFibonacci}) {
            if (v >= 1 && !digitsAreRight(v)) {
                return;
            }
        }
    }
}

} // namespace
