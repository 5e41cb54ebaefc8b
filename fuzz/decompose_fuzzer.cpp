// Fuzz target of the decomposition request. Every input is taken as the text of the input box;
// the outcome is judged against a reading of the text done here from the rules of the box and
// against the Zeckendorf oracle of the tests. Any disagreement aborts with a description.
#include "logic/decomposition.h"
#include "logic/number_reading.h"
#include "tests/logic/zeckendorf_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Has the two fields of fibsum::NumberReading, so that the fuzz target can compare expected and
// actual reading field by field.
struct Reading {
    std::int64_t value;
    std::size_t stop;
};

// Gives -1 for a character that is no digit of the base. Letters count only in base 16: 'f' is 15
// there and -1 in base 10.
int digitOf(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The reading rules of the input box, written out step by step with signed comparisons.
Reading expectedReading(std::string_view s) {
    // An index past the end gives NUL, which matches no blank, sign or prefix, so the checks below
    // need no bounds tests of their own.
    const auto at = [s](std::size_t j) { return j < s.size() ? s[j] : '\0'; };
    std::size_t i = 0;
    while (at(i) == ' ') {
        ++i;
    }
    const bool minus = at(i) == '-';
    if (minus || at(i) == '+') {
        ++i;
    }
    int base = 10;
    if (at(i) == '$' || at(i) == 'x' || at(i) == 'X') {
        base = 16;
        i += 1;
    } else if (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
        // The '0' is skipped only together with its mark. In "0$1" it stays a decimal digit, and
        // the reading is 0 with stop 1.
        base = 16;
        i += 2;
    }
    // Tested before a digit is added, not after. From the decimal limit, a further 7 gives 2^63 -
    // 1 and a further 8 wraps to -2^63.
    const std::int64_t limit = base == 16 ? 0x0FFF'FFFF'FFFF'FFFF : 922'337'203'685'477'580;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = digitOf(s[i], base);
        // The sign needs its own test: a negative value is also below the limit and would take
        // more digits. "$FFFFFFFFFFFFFFFF" is -1 after sixteen digits, so a seventeenth is left
        // unread.
        if (digit < 0 || value < 0 || value > limit) {
            break;
        }
        // value * base + digit, wrapping in 64-bit two's complement
        value = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) *
                                              static_cast<std::uint64_t>(base) +
                                          static_cast<std::uint64_t>(digit));
    }
    if (minus) {
        // Negating through unsigned arithmetic avoids signed overflow for -2^63, which stays
        // -2^63.
        value = static_cast<std::int64_t>(~static_cast<std::uint64_t>(value) + 1);
    }
    return {value, i};
}

std::string printable(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash and quote are escaped as well, since the result is printed between quotes and
        // uses the backslash for its own escapes: a quote becomes \x22.
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            out.push_back(c);
        } else {
            // Four characters, as in \xC0, and the terminating NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

// Writes the report before aborting, because the abort is what marks the input as failing and
// nothing after it runs.
[[noreturn]] void fail(std::string_view input, const std::string& what) {
    std::fprintf(stderr, "decompose_fuzzer: %s\n  input (%zu bytes): \"%s\"\n", what.c_str(),
                 input.size(), printable(input).c_str());
    std::abort();
}

// The text passes through printable because messages hold Windows-1251 bytes above 0x7F.
std::string describe(const fibsum::Outcome& outcome) {
    return (outcome.kind == fibsum::Outcome::Kind::Digits ? "digits \"" : "message \"") +
           printable(outcome.text) + "\"";
}

// Both the kind and the exact bytes must agree; `which` serves only to name the expected message
// in the report.
void checkMessage(std::string_view input, const fibsum::Outcome& outcome, std::string_view expected,
                  const char* which) {
    if (outcome.kind != fibsum::Outcome::Kind::Message || outcome.text != expected) {
        fail(input, std::string("expected the ") + which + " message, got " + describe(outcome));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The readings are compared for every input, even one decompose refuses for its length. This
    // way nineteen-digit decimal texts that wrap still exercise readNumber.
    const Reading expected = expectedReading(text);
    const fibsum::NumberReading reading = fibsum::readNumber(text);
    if (reading.value != expected.value || reading.stop != expected.stop) {
        fail(text, "readNumber gave " + std::to_string(reading.value) + " stopping at " +
                       std::to_string(reading.stop) + ", expected " +
                       std::to_string(expected.value) + " stopping at " +
                       std::to_string(expected.stop));
    }

    const fibsum::Outcome outcome = fibsum::decompose(text);
    if (outcome.kind == fibsum::Outcome::Kind::Message &&
        outcome.text != fibsum::messages::longNumber &&
        outcome.text != fibsum::messages::negativeNumber &&
        outcome.text != fibsum::messages::wrongNumber) {
        fail(text, "not one of the three messages: " + describe(outcome));
    }
    // The length is judged before the value, as in decompose: "-5" followed by 17 blanks is a long
    // number, not a negative one. The 18 is written out, so changing maxInputLength alone makes
    // this check fail.
    if (size > 18) {
        checkMessage(text, outcome, fibsum::messages::longNumber, "long-number");
    } else if (expected.value < 0) {
        checkMessage(text, outcome, fibsum::messages::negativeNumber, "negative-number");
    } else if (expected.value == 0) {
        checkMessage(text, outcome, fibsum::messages::wrongNumber, "wrong-number");
    } else {
        if (outcome.kind != fibsum::Outcome::Kind::Digits) {
            fail(text, "expected the digits of " + std::to_string(expected.value) + ", got " +
                           describe(outcome));
        }
        // The expected value is at least 1 here, so the cast keeps it. An empty string from the
        // oracle means that it found no fault.
        const std::string fault = fibsum::oracle::zeckendorfFault(
            outcome.text, static_cast<std::uint64_t>(expected.value));
        if (!fault.empty()) {
            fail(text, "digits of " + std::to_string(expected.value) + ": " + fault + " in " +
                           describe(outcome));
        }
    }
    return 0;
}
