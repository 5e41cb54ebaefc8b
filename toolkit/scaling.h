// Scaling of description pixels to screen pixels, as a layout made at one resolution is shown at
// another.
#pragma once

#include "toolkit/form_description.h"

#include <cstdint>

namespace fibsum {

// value * to / from, rounded half away from zero (the rounding of Windows' MulDiv).
constexpr int scaled(int value, int from, int to) noexcept {
    if (from <= 0 || from == to) {
        return value;
    }
    const std::int64_t product = static_cast<std::int64_t>(value) * to;
    const std::int64_t half = from / 2;
    const std::int64_t q = product >= 0 ? (product + half) / from : (product - half) / from;
    return static_cast<int>(q);
}

constexpr Bounds scaled(const Bounds& b, int from, int to) noexcept {
    return {scaled(b.left, from, to), scaled(b.top, from, to), scaled(b.width, from, to),
            scaled(b.height, from, to)};
}

} // namespace fibsum
