// Slab bar areas per metre, the row labels, the custom area and the box texts.

#include <gtest/gtest.h>

#include "numbers/NumbersAndLists.h"
#include "slabbars/SlabBarLogic.h"

using namespace vz;

namespace {

// The area of one bar times the bars in a metre, to the nearest whole mm²: φ10 @ 150 is 78.54 x
// 1000 / 150 = 523.6, so 524, while φ6 @ 150 is 188.496, so 188.
TEST(SlabBarsArea, MatchesTheDefaultSlabTable) {
    // Different bars can give the same area: φ6 @ 50 and φ12 @ 200 are both 565,
    // φ8 @ 75 and φ16 @ 300 both 670.
    const int spacings[] = {50, 75, 100, 125, 150, 200, 250, 300};
    const struct {
        int d;
        // areas[i] goes with spacings[i], so a spacing added above needs a column here and a
        // higher bound in the loop below.
        int areas[8];
    } rows[] = {
        // clang-format off
        {6, {565, 377, 283, 226, 188, 141, 113, 94}},
        {8, {1005, 670, 503, 402, 335, 251, 201, 168}},
        {10, {1571, 1047, 785, 628, 524, 393, 314, 262}},
        {12, {2262, 1508, 1131, 905, 754, 565, 452, 377}},
        {14, {3079, 2053, 1539, 1232, 1026, 770, 616, 513}},
        {16, {4021, 2681, 2011, 1608, 1340, 1005, 804, 670}},
        {18, {5089, 3393, 2545, 2036, 1696, 1272, 1018, 848}},
        {20, {6283, 4189, 3142, 2513, 2094, 1571, 1257, 1047}},
        {22, {7603, 5068, 3801, 3041, 2534, 1901, 1521, 1267}},
        {25, {9817, 6545, 4909, 3927, 3272, 2454, 1963, 1636}},
        // clang-format on
    };
    for (const auto& row : rows) {
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(slabbars::area(row.d, spacings[i]), row.areas[i]) << "φ" << row.d << " @ " << spacings[i];
        }
    }
}

// 0 stands for "no area"; a spacing of 0 would otherwise be a divisor.
TEST(SlabBarsArea, NoAreaWithoutASpacing) {
    EXPECT_EQ(slabbars::area(10, 0), 0);
    EXPECT_EQ(slabbars::area(10, -50), 0);
    EXPECT_EQ(slabbars::area(0, 100), 0);  // a header without a number
}

// Rows count from 1. The steps are uneven (22, 25, 28, 30), so no single formula in the row number
// gives the labels.
TEST(SlabBarsRowLabel, FollowsTheDiameterSeries) {
    const struct {
        int row;
        int label;
    } cases[] = {
        // clang-format off
        {1, 6},
        {2, 8},
        {3, 10},
        {5, 14},
        {9, 22},
        {10, 25},
        {11, 28},
        {12, 30},
        {13, 32},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(slabbars::rowLabel(c.row), c.label) << "row " << c.row;
}

// leadingNumber reads the text first, so "150mm" counts as 150. A negative diameter has to be
// refused by its sign, since squaring would turn -8 into the area of φ8.
TEST(SlabBarsCustomAreaText, ReadsTheTypedSpacingWithoutRounding) {
    const struct {
        int d;
        const char* spacing;
        const char* area;
    } cases[] = {
        // clang-format off
        {10, "150", "524"},
        {8, "75", "670"},
        {25, "50", "9817"},
        {10, "150mm", "524"},
        {10, " 150", "524"},
        {10, "112.5", "698"},  // 701 if the spacing were made whole first
        {10, "0", ""},
        {10, "-50", ""},
        {10, "abc", ""},
        {10, "", ""},
        {0, "150", ""},
        {-8, "150", ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slabbars::customAreaText(c.d, leadingNumber(QString::fromUtf8(c.spacing))), QString::fromUtf8(c.area))
            << "φ" << c.d << " @ '" << c.spacing << "'";
    }
}

TEST(SlabBarsResultText, ExplainsACell) {
    EXPECT_EQ(slabbars::resultText(8, 200), QStringLiteral("φ8 @ 200 = 251"));
    EXPECT_EQ(slabbars::resultText(10, 150), QStringLiteral("φ10 @ 150 = 524"));
    EXPECT_EQ(slabbars::resultText(25, 50), QStringLiteral("φ25 @ 50 = 9817"));
}

// The areas are rounded before they are added: φ25 @ 50 is 9817.48, and twice 9817 is 19634, where
// the unrounded sum would give 19635. A single term reads just as resultText writes it.
TEST(SlabBarsSumExpression, JoinsUpToTwoTermsOlderFirst) {
    const struct {
        std::vector<slabbars::Term> terms;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{{8, 200}}, "φ8 @ 200 = 251"},
        {{{8, 200}, {10, 150}}, "φ8 @ 200 + φ10 @ 150 = 775"},
        {{{10, 150}, {12, 100}}, "φ10 @ 150 + φ12 @ 100 = 1655"},
        {{{12, 100}}, "φ12 @ 100 = 1131"},
        {{{25, 50}, {25, 50}}, "φ25 @ 50 + φ25 @ 50 = 19634"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slabbars::sumExpression(c.terms), QString::fromUtf8(c.expected)) << c.expected;
}

}  // namespace
