// The decomposition request: from the input box's text to what the window shows.
#pragma once

#include <string>
#include <string_view>

namespace fibsum {

struct Outcome {
    enum class Kind { Message, Digits };
    Kind kind;
    std::string text; // a message: its exact Windows-1251 bytes; digits: ASCII '0'/'1'
};

// The three messages, as Windows-1251 bytes.
namespace messages {
inline constexpr std::string_view longNumber = "\xE4\xEB\xE8\xED\xED\xEE\xE5 \xF7\xE8\xF1\xEB\xEE";
inline constexpr std::string_view negativeNumber =
    "\xEE\xF2\xF0\xE8\xF6\xE0\xF2\xE5\xEB\xFC\xED\xEE\xE5 \xF7\xE8\xF1\xEB\xEE";
inline constexpr std::string_view wrongNumber =
    "\xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xEE\xE5 \xF7\xE8\xF1\xEB\xEE";
} // namespace messages

// The longest text that is read at all; a longer one is a "long number" whatever it holds.
inline constexpr std::size_t maxInputLength = 18;

// `text` is single-byte Windows-1251, one byte per character. In this order:
// more than 18 bytes -> the long-number message; a negative reading -> the negative-number
// message; a reading of 0 (also no digit at all) -> the wrong-number message; otherwise the
// Fibonacci digit string of the value. A plain function: no state, never throws except
// std::bad_alloc.
Outcome decompose(std::string_view text);

} // namespace fibsum
