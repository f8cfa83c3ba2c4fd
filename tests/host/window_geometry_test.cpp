// The first window's place and size on monitors of different scaling.
#include <gtest/gtest.h>

#include "host/window_geometry.h"

namespace tallyvane::host {
namespace {

// Checks that toPhysicalPixels multiplies place and size by dpi / 96 and drops the fraction.
TEST(WindowGeometry, ScalesTheFirstWindowByTheMonitorsDpi) {
    struct Case {
        unsigned dpi;
        WindowRect expected;
    };
    const Case cases[] = {
        {96, {10, 10, 1280, 720}},    // 100 %
        {120, {12, 12, 1600, 900}},   // 125 %
        {144, {15, 15, 1920, 1080}},  // 150 %
        {192, {20, 20, 2560, 1440}},  // 200 %
        {168, {17, 17, 2240, 1260}},  // 175 %: 17.5 truncated
        {100, {10, 10, 1333, 750}},   // 1333.33 truncated
    };
    for (const Case& row : cases) EXPECT_EQ(toPhysicalPixels(kFirstWindowRect, row.dpi), row.expected) << row.dpi;
}

TEST(WindowGeometry, TruncatesTowardsZeroForOriginsLeftOfThePrimaryMonitor) {
    // The factor is 1.5, so -3 becomes -4.5 and then -4, where rounding down would give -5. The
    // size 5 becomes 7.5 and then 7.
    EXPECT_EQ(toPhysicalPixels({-10, -3, 5, 5}, 144), (WindowRect{-15, -4, 7, 7}));
    EXPECT_DOUBLE_EQ(scaleFactor(144), 1.5);
}

}  // namespace
}  // namespace tallyvane::host
