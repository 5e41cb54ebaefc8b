// An account of Zeckendorf digit strings kept apart from the logic library, so that the tests and
// the fuzz target can judge fibonacciDigits without trusting any of its code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fibsum::oracle {

// F(0) ... F(93) in unsigned 64-bit arithmetic: F(93) is the first Fibonacci number above
// 2^63 - 1, so every positive Value lies below the end of this table.
inline constexpr std::array<std::uint64_t, 94> fibonacci = [] {
    std::array<std::uint64_t, 94> f{};
    f[1] = 1;
    for (std::size_t k = 2; k < f.size(); ++k) {
        f[k] = f[k - 1] + f[k - 2];
    }
    return f;
}();
static_assert(fibonacci[12] == 144);
static_assert(fibonacci[92] == 7'540'113'804'746'346'429ULL);
static_assert(fibonacci[93] == 12'200'160'415'121'876'738ULL);

// The index k of the largest F(k) not above v, for v >= 1; 1 is F(2) here, never F(1).
constexpr std::size_t largestIndexNotAbove(std::uint64_t v) {
    std::size_t k = fibonacci.size() - 1;
    while (k > 2 && fibonacci[k] > v) {
        --k;
    }
    return k;
}

// Empty when `digits` is the digit string of v (digit i of n stands for F(n - i), the last one
// for F(1) and always '0'); otherwise a description of the first fault found.
inline std::string zeckendorfFault(std::string_view digits, std::uint64_t v) {
    if (v == 0) {
        return "0 has no digit string";
    }
    const std::size_t expectedLength = largestIndexNotAbove(v);
    if (digits.size() != expectedLength) {
        return "length " + std::to_string(digits.size()) + ", expected " +
               std::to_string(expectedLength);
    }
    if (digits.front() != '1') {
        return "the first digit is not '1'";
    }
    if (digits.back() != '0') {
        return "the last digit (the place of F(1)) is not '0'";
    }
    std::uint64_t sum = 0; // kept at most v, so it cannot overflow
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] != '0' && digits[i] != '1') {
            return "digit " + std::to_string(i) + " is neither '0' nor '1'";
        }
        if (digits[i] == '0') {
            continue;
        }
        if (i > 0 && digits[i - 1] == '1') {
            return "two adjacent '1's at digits " + std::to_string(i - 1) + " and " +
                   std::to_string(i);
        }
        const std::uint64_t weight = fibonacci[digits.size() - i];
        if (weight > v - sum) {
            return "the weights add up to more than " + std::to_string(v);
        }
        sum += weight;
    }
    if (sum != v) {
        return "the weights add up to " + std::to_string(sum) + ", not " + std::to_string(v);
    }
    return {};
}

} // namespace fibsum::oracle
