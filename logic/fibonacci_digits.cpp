// Zeckendorf digits by repeated greedy passes over the Fibonacci sequence.
#include "logic/fibonacci_digits.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace fibsum {
namespace {

// Position p of the buffer stands for F(p+1). A Value is below F(93), so no position above 91
// is ever set; 127 leaves the room the digit buffer has always had.
constexpr std::size_t bufferPositions = 127;

struct LargestTerm {
    std::uint64_t term; // the largest Fibonacci number not above the remainder
    std::size_t index;  // its index k in F(1), F(2), ... (a remainder of 1 gives k = 2)
};

// Walks 1, 1, 2, 3, 5, ... from the start until a term exceeds the remainder. The walk forms that
// first larger term, which is at most F(93) = 12,200,160,415,121,876,738 for any Value: it fits in
// unsigned 64-bit arithmetic, while F(93) would not fit in a Value.
LargestTerm largestTermNotAbove(std::uint64_t remainder) noexcept {
    std::uint64_t previous = 0;
    std::uint64_t current = 1;
    LargestTerm last{0, 0};
    while (current <= remainder) {
        last = {current, last.index + 1};
        const std::uint64_t next = current + previous;
        previous = current;
        current = next;
    }
    return last;
}

} // namespace

std::string fibonacciDigits(Value v) {
    if (v < 1) {
        return {};
    }
    std::array<char, bufferPositions + 1> buffer{}; // index 0 unused: positions are 1-based
    buffer.fill('0');
    std::size_t top = 1;

    auto remainder = static_cast<std::uint64_t>(v);
    while (remainder > 0) {
        const LargestTerm largest = largestTermNotAbove(remainder);
        const std::size_t position = largest.index - 1;
        buffer[position] = '1';
        if (position > top) {
            top = position;
        }
        remainder -= largest.term;
    }

    std::string digits;
    digits.reserve(top + 1);
    for (std::size_t p = top; p >= 1; --p) {
        digits.push_back(buffer[p]);
    }
    digits.push_back('0');
    return digits;
}

} // namespace fibsum
