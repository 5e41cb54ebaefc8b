// The decomposition request: length check, number reading, sorting by sign.
#include "logic/decomposition.h"

#include "logic/fibonacci_digits.h"
#include "logic/number_reading.h"

namespace fibsum {
namespace {

Outcome message(std::string_view text) {
    return {Outcome::Kind::Message, std::string(text)};
}

} // namespace

Outcome decompose(std::string_view text) {
    if (text.size() > maxInputLength) {
        return message(messages::longNumber);
    }
    const Value value = readNumber(text).value;
    // The sign is that of the wrapped reading, not of the text: "$8000000000000000" is refused
    // here without a minus, while "-$FFFFFFFFFFFFFFFF" reads as 1 and passes.
    if (value < 0) {
        return message(messages::negativeNumber);
    }
    if (value == 0) {
        return message(messages::wrongNumber);
    }
    // The value is at least 1 here, so the digit string is not empty.
    return {Outcome::Kind::Digits, fibonacciDigits(value)};
}

} // namespace fibsum
