// Beam bar areas, minimum beam widths and the sum expression.

#include <gtest/gtest.h>

#include "beambars/MbLogic.h"

using namespace vz;

namespace {

TEST(MbArea, MatchesTheTableOfBarAreas) {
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
        for (int i = 0; i < 6; ++i) EXPECT_EQ(MbArea(row.d, counts[i]), row.areas[i]) << row.d << "x" << counts[i];
    }
}

TEST(MbArea, SecondPageRunsFromElevenToTwentyBars) {
    EXPECT_EQ(MbArea(40, 11), 13823);
    EXPECT_EQ(MbArea(40, 20), 25133);
    EXPECT_EQ(MbArea(6, 11), 311);
    EXPECT_EQ(MbArea(6, 20), 565);
    EXPECT_EQ(MbArea(0, 4), 0);  // a header without a number
}

TEST(MbMinWidths, RoundsThenRaisesToTheNextTen) {
    const struct {
        int d, n, cover;
        MbWidths expected;
    } cases[] = {
        {20, 4, 30, {230, 220}}, {25, 2, 30, {150, 140}},  // 147.5 made 148 first
        {6, 1, 30, {70, 70}},    {40, 10, 30, {1000, 820}}, {8, 20, 80, {890, 800}}, {25, 3, 25, {200, 180}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MbMinWidths(c.d, c.n, c.cover), c.expected) << c.n << "φ" << c.d << " cover " << c.cover;
    }
}

TEST(MbTexts, ExplainACellAndItsWidths) {
    EXPECT_EQ(MbResultText(20, 4), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(MbCellToolTip(20, 4, 30), QStringLiteral("4φ20 = 1257  230/220"));
    EXPECT_EQ(MbCellToolTip(25, 3, 25), QStringLiteral("3φ25 = 1473  200/180"));
}

TEST(MbSumExpression, JoinsUpToTwoTermsWithTheirTotal) {
    const struct {
        std::vector<MbTerm> terms;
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
    for (const auto& c : cases) EXPECT_EQ(MbSumExpression(c.terms), QString::fromUtf8(c.expected)) << c.expected;
}

}  // namespace
