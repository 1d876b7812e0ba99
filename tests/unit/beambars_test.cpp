// Beam bar areas, minimum beam widths and the sum expression.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "beambars/BeamBarLogic.h"

using namespace vz;

namespace {

TEST(BeamBarsArea, MatchesTheTableOfBarAreas) {
    const int counts[] = {1, 2, 3, 4, 5, 10};
    const struct {
        int d;
        int areas[6];
    } rows[] = {
        {6, {28, 57, 85, 113, 141, 283}},
        {10, {79, 157, 236, 314, 393, 785}},
        {20, {314, 628, 942, 1257, 1571, 3142}},
        {25, {491, 982, 1473, 1963, 2454, 4909}},
        {40, {1257, 2513, 3770, 5027, 6283, 12566}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(beambars::area(row.d, counts[i]), row.areas[i]) << row.d << "x" << counts[i];
    }
}

TEST(BeamBarsArea, SecondPageRunsFromElevenToTwentyBars) {
    EXPECT_EQ(beambars::area(40, 11), 13823);
    EXPECT_EQ(beambars::area(40, 20), 25133);
    EXPECT_EQ(beambars::area(6, 11), 311);
    EXPECT_EQ(beambars::area(6, 20), 565);
    EXPECT_EQ(beambars::area(0, 4), 0);  // a header without a number
}

// Top bars keep a clear spacing of 1.5 d but at least 30 mm, which changes over at
// d = 20 (1.5 x 20 = 30); bottom bars keep d but at least 25 mm, changing over at
// d = 25. Each width is rounded, then raised to the next multiple of 10 unless it is
// one already. The raw widths (before rounding) are in the comments.
struct WidthCase {
    const char* name;
    int d, n, cover;
    beambars::Widths expected;
};

class BeamBarsMinWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BeamBarsMinWidths, TakesTheWiderSpacingAndRaisesToTheNextTen) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(beambars::minWidths(c.d, c.n, c.cover), c.expected) << c.n << "φ" << c.d << " cover " << c.cover;
}

INSTANTIATE_TEST_SUITE_P(
    Picks, BeamBarsMinWidths,
    ::testing::Values(
        WidthCase{"TopThirtyBelowTwenty", 18, 4, 30, {230, 210}},  // top 3 x 30 + 72 + 60 = 222 (213 with 1.5 d)
        WidthCase{"TopBothRulesAtTwenty", 20, 4, 30, {230, 220}},  // top 230 stays, bottom 215
        WidthCase{
            "TopOneAndAHalfDAboveTwenty", 22, 4, 30, {250, 230}},  // top 247 (238 with 30); bottom 223 (214 with d)
        WidthCase{"BottomBothRulesAtTwentyFive", 25, 4, 30, {280, 240}},     // top 272.5, bottom 235
        WidthCase{"BottomDAboveTwentyFive", 28, 4, 30, {300, 260}},          // bottom 256 (247 with 25)
        WidthCase{"RaisedEvenFromOnePast", 22, 8, 30, {470, 420}},           // bottom 411
        WidthCase{"HalfRoundedBeforeRaising", 25, 2, 30, {150, 140}},        // top 147.5 made 148 first
        WidthCase{"OneBarHasNoSpacing", 6, 1, 30, {70, 70}},                 // 66
        WidthCase{"TenOfTheWidestBars", 40, 10, 30, {1000, 820}},            // both multiples of 10 already
        WidthCase{"TwentyBarsWithTheThickestCover", 8, 20, 80, {890, 800}},  // bottom 795
        WidthCase{"CoverTwentyFive", 25, 3, 25, {200, 180}}),                // bottom 175
    vz::testing::RowName());

TEST(BeamBarsTexts, ExplainACellAndItsWidths) {
    EXPECT_EQ(beambars::resultText(20, 4), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(beambars::cellToolTip(20, 4, 30), QStringLiteral("4φ20 = 1257  230/220"));
    EXPECT_EQ(beambars::cellToolTip(25, 3, 25), QStringLiteral("3φ25 = 1473  200/180"));
}

// The area the beam ratio page takes from the picks: each term made whole, then added.
TEST(BeamBarsSumArea, AddsTheWholeAreasOfThePickedTerms) {
    const struct {
        std::vector<beambars::Term> terms;
        long long area;
    } cases[] = {
        {{}, 0},
        {{{4, 20}}, 1257},
        {{{4, 20}, {3, 25}}, 2730},  // 1256.637 -> 1257, 1472.622 -> 1473
        {{{2, 20}, {3, 22}}, 1768},  // 628.319 -> 628, 1140.398 -> 1140
        {{{1, 6}, {1, 6}}, 56},      // 28.274 twice, each made whole first
    };
    for (const auto& c : cases) EXPECT_EQ(beambars::sumArea(c.terms), c.area) << c.area;
}

TEST(BeamBarsSumExpression, JoinsUpToTwoTermsWithTheirTotal) {
    const struct {
        std::vector<beambars::Term> terms;
        const char* expected;
    } cases[] = {
        {{{4, 20}}, "4φ20 = 1257"},
        {{{4, 20}, {3, 25}}, "4φ20 + 3φ25 = 2730"},
        {{{3, 25}, {1, 6}}, "3φ25 + 1φ6 = 1501"},
        {{{2, 20}, {3, 20}}, "2φ20 + 3φ20 = 1570"},  // same diameter stays two terms
        {{{13, 20}}, "13φ20 = 4084"},
        {{{4, 20}, {14, 20}}, "4φ20 + 14φ20 = 5655"},
        {{{14, 20}}, "14φ20 = 4398"},
        {{{2, 10}, {2, 8}}, "2φ10 + 2φ8 = 258"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(beambars::sumExpression(c.terms), QString::fromUtf8(c.expected)) << c.expected;
}

}  // namespace
