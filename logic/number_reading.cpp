// Number reading: the integer conversion of the input box, with its wrapping made explicit.
#include "logic/number_reading.h"

#include <optional>

namespace fibsum {
namespace {

// Limits checked before each digit. A value at most the limit takes one more digit without
// leaving 64 bits in the hexadecimal case; the decimal limit is floor((2^63 - 1) / 10), so a
// nineteenth decimal digit of 8 or 9 wraps, exactly as the 64-bit arithmetic of the rule does.
constexpr std::uint64_t hexLimit = 0x0FFF'FFFF'FFFF'FFFFULL;
constexpr std::uint64_t decimalLimit = 922'337'203'685'477'580ULL;

std::optional<unsigned> digitValue(char c, unsigned base) noexcept {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (base == 16) {
        if (c >= 'A' && c <= 'F') {
            return static_cast<unsigned>(c - 'A' + 10);
        }
        if (c >= 'a' && c <= 'f') {
            return static_cast<unsigned>(c - 'a' + 10);
        }
    }
    return std::nullopt;
}

bool isHexMark(char c) noexcept {
    return c == 'x' || c == 'X';
}

// Two's complement reinterpretation: defined behaviour since C++20.
Value asValue(std::uint64_t bits) noexcept {
    return static_cast<Value>(bits);
}

} // namespace

NumberReading readNumber(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }

    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }

    unsigned base = 10;
    if (i < text.size() && (text[i] == '$' || isHexMark(text[i]))) {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' && isHexMark(text[i + 1])) {
        base = 16;
        i += 2;
    }
    const std::uint64_t limit = base == 16 ? hexLimit : decimalLimit;

    // The running value is kept as 64-bit two's complement bits; "below 0" is the sign bit.
    std::uint64_t bits = 0;
    for (; i < text.size(); ++i) {
        const auto digit = digitValue(text[i], base);
        if (!digit || asValue(bits) < 0 || bits > limit) {
            break;
        }
        bits = bits * base + *digit;
    }

    if (negative) {
        bits = 0 - bits;
    }
    return {asValue(bits), i};
}

} // namespace fibsum
