// Scaling of description pixels to screen pixels, rounded half away from zero.
#include "toolkit/scaling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace fibsum {
namespace {

// One call scaled(value, from, to) with its result: value * to / from, rounded to the nearest
// integer.
struct ScaleRow {
    const char* name;
    int value;
    int from;
    int to;
    int expected;
};

// Names the row in test names and failure messages.
std::ostream& operator<<(std::ostream& out, const ScaleRow& row) {
    return out << row.name;
}

class ToolkitScaled : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ToolkitScaled, GivesTheRoundedProduct) {
    const ScaleRow& row = GetParam();
    EXPECT_EQ(scaled(row.value, row.from, row.to), row.expected);
}

// 97 from 120 to 96 is 97 * 96 / 120 = 77.6, so 78. The largest int times 96 does not fit in 32
// bits, so the product needs a wider type; a source resolution of 0 gives the value back
// undivided.
const ScaleRow scaleRows[] = {
    {"Down120To96Exact", 120, 120, 96, 96},
    {"Down120To96RoundsUp", 97, 120, 96, 78},     // 77.6
    {"Down120To96RoundsDown", 249, 120, 96, 199}, // 199.2
    {"Up120To192", 249, 120, 192, 398},           // 398.4
    {"Up120To192RoundsUp", 98, 120, 192, 157},    // 156.8
    {"Up120To192Button", 75, 120, 192, 120},
    {"Same120To120", 249, 120, 120, 249},
    {"HalfGoesUp", 2, 96, 120, 3},                  // 2.5
    {"HalfGoesDown", -2, 96, 120, -3},              // -2.5
    {"HalfOfOneGoesUp", 1, 2, 1, 1},                // 0.5
    {"NegativeRoundsToNearest", -97, 120, 96, -78}, // -77.6
    {"NegativeFontHeight", -13, 120, 96, -10},      // -10.4
    {"Zero", 0, 120, 96, 0},
    {"LargestIntDoesNotOverflow", 2147483647, 120, 96, 1717986918},        // 1717986917.6
    {"SmallestIntDoesNotOverflow", -2147483647 - 1, 120, 96, -1717986918}, // -1717986918.4
    {"NoSourceResolutionLeavesValue", 97, 0, 96, 97},
};

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ToolkitScaled, ::testing::ValuesIn(scaleRows),
                         [](const auto& row) { return std::string(row.param.name); });

// Each field is rounded by itself: 97 gives 77.6 and so 78, 24 gives 19.2 and so 19.
TEST(ToolkitScaledBounds, ScalesEachSide) {
    EXPECT_EQ(scaled(Bounds{-5, 97, 249, 24}, 120, 96), (Bounds{-4, 78, 199, 19}));
}

} // namespace
} // namespace fibsum
