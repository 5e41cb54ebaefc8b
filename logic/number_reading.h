// Reading a text as a signed 64-bit number, by the rules of the tool's input box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fibsum {

using Value = std::int64_t;

struct NumberReading {
    Value value;
    std::size_t stop; // index of the first character that was not read
};

// Reads the leading number of `text`, never throws and never fails:
// - leading spaces (only ' ') are skipped, then one optional '-' or '+';
// - "$", "x", "X", "0x" or "0X" make the number hexadecimal, otherwise it is decimal;
// - before each digit, reading stops if the value so far is negative or above 0x0FFFFFFFFFFFFFFF
//   (hexadecimal) or 922337203685477580 (decimal); each digit step wraps in 64-bit two's
//   complement, so a sixteenth hexadecimal digit can make the value negative;
// - the first character that is not a digit of the base ends the reading, whatever follows;
// - a text with no digit reads as 0; after '-' the value is negated in two's complement.
// `stop` is the index of the first character that was not consumed (prefixes and the sign count
// as consumed); it equals text.size() when the whole text was read.
NumberReading readNumber(std::string_view text) noexcept;

} // namespace fibsum
