// The stirrup ratio cells: ratio, rounding, the 0.4 % minimum and the leg spacing rule.

#include <gtest/gtest.h>

#include <cstring>

#include "stirrups/MtLogic.h"

using namespace vz;

namespace {

constexpr MtArrangement kDefaults{3, 3, 8, 75, 30};  // nb, nh, d, s, c

MtArrangement With(int nb, int nh, int d, int s, int c) { return {nb, nh, d, s, c}; }

// A cell as the table prints it: "1.152*" is maroon with the leg tool tip.
void ExpectPrintedCell(const CellView& view, const char* printed, const char* where) {
    const size_t length = std::strlen(printed);
    const bool maroon = length > 0 && printed[length - 1] == '*';
    const QString text = QString::fromLatin1(printed, static_cast<qsizetype>(maroon ? length - 1 : length));
    EXPECT_EQ(view.text, text) << where;
    EXPECT_EQ(view.background, CellColour::White) << where;
    EXPECT_EQ(view.foreground, maroon ? CellColour::Maroon : CellColour::Black) << where;
    EXPECT_EQ(view.toolTip, maroon ? QStringLiteral("肢距大于300") : QStringLiteral("配箍率等于") + text) << where;
}

TEST(MtCell, DefaultTableOnTheFirstPage) {
    const int heights[] = {300, 350, 400, 450, 500, 550, 600, 650, 700, 750};
    const struct {
        int b;
        const char* cells[10];
    } rows[] = {
        {300, {"1.676", "1.531", "1.429", "1.353", "1.295", "1.248", "1.21", "1.179", "1.152*", "1.129*"}},
        {350, {"1.531", "1.387", "1.285", "1.209", "1.15", "1.104", "1.066", "1.034", "1.007*", "0.985*"}},
        {450, {"1.353", "1.209", "1.107", "1.031", "0.973", "0.926", "0.888", "0.856", "0.83*", "0.807*"}},
        {500, {"1.295", "1.15", "1.048", "0.973", "0.914", "0.867", "0.829", "0.798", "0.771*", "0.748*"}},
        {650, {"1.179", "1.034", "0.932", "0.856", "0.798", "0.751", "0.713", "0.682", "0.655*", "0.632*"}},
        {700, {"1.152*", "1.007*", "0.906*", "0.83*", "0.771*", "0.724*", "0.686*", "0.655*", "0.628*", "0.606*"}},
        {750, {"1.129*", "0.985*", "0.883*", "0.807*", "0.748*", "0.702*", "0.664*", "0.632*", "0.606*", "0.583*"}},
    };
    for (const auto& row : rows) {
        for (int j = 0; j < 10; ++j) {
            const std::string where = std::to_string(row.b) + " x " + std::to_string(heights[j]);
            ExpectPrintedCell(MtCell(row.b, heights[j], kDefaults), row.cells[j], where.c_str());
        }
    }
}

TEST(MtCell, SecondPagesWithTheDefaults) {
    const struct {
        int b, h;
        const char* printed;
    } cases[] = {
        {300, 800, "1.109*"},  // leg spacing (800 - 60) / 2 = 370
        {300, 1300, "1*"},     // 0.99990... rounds up to a whole number
        {800, 800, "0.543*"}, {1600, 800, "0.402*"}, {800, 1600, "0.402*"}, {1300, 900, "0.402*"},
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.b) + " x " + std::to_string(c.h);
        ExpectPrintedCell(MtCell(c.b, c.h, kDefaults), c.printed, where.c_str());
    }
    EXPECT_LT(MtRatio(300, 1300, kDefaults), 1.0);
}

TEST(MtCell, BelowTheMinimumShowsADashOnDarkRed) {
    const struct {
        int b, h;
        MtArrangement a;
        CellColour foreground;
    } cases[] = {
        {1700, 800, kDefaults, CellColour::Maroon},
        {1700, 1700, kDefaults, CellColour::Maroon},
        {750, 750, With(3, 3, 6, 300, 30), CellColour::Maroon},  // 0.082, legs 345 apart
        {300, 300, With(2, 2, 6, 300, 30), CellColour::Black},   // legs 240 apart
    };
    for (const auto& c : cases) {
        const CellView expected{QStringLiteral("-"), CellColour::DarkRed, c.foreground,
                                QStringLiteral("配箍率小于0.4%")};
        EXPECT_EQ(MtCell(c.b, c.h, c.a), expected) << c.b << " x " << c.h;
    }
    EXPECT_NEAR(MtRatio(750, 750, With(3, 3, 6, 300, 30)), 0.082, 0.0005);
}

TEST(MtCell, TheMinimumIsJudgedOnTheRoundedRatio) {
    const struct {
        int b, h;
        MtArrangement a;
        const char* printed;  // "-" below the minimum
    } cases[] = {
        {1300, 1600, With(7, 8, 6, 75, 15), "0.4"},  // 0.39989 rounds to 0.4
        {1400, 1500, With(8, 7, 6, 75, 15), "0.4"},  // 0.39966
        {550, 650, With(2, 2, 6, 50, 15), "0.4*"},   // 0.39991, legs 620 apart
        {1000, 1500, With(5, 8, 6, 75, 15), "-"},    // 0.39949 rounds to 0.399
        {800, 1700, With(4, 9, 6, 75, 15), "-"},     // 0.39901
        {450, 900, With(2, 2, 6, 50, 15), "-*"},     // 0.39928, legs 870 apart
    };
    for (const auto& c : cases) {
        const CellView view = MtCell(c.b, c.h, c.a);
        const std::string where = std::to_string(c.b) + " x " + std::to_string(c.h);
        if (c.printed[0] == '-') {
            EXPECT_EQ(view.text, QStringLiteral("-")) << where;
            EXPECT_EQ(view.background, CellColour::DarkRed) << where;
            EXPECT_EQ(view.foreground, c.printed[1] == '*' ? CellColour::Maroon : CellColour::Black) << where;
            EXPECT_EQ(view.toolTip, QStringLiteral("配箍率小于0.4%")) << where;
        } else {
            ExpectPrintedCell(view, c.printed, where.c_str());
        }
        EXPECT_LT(MtRatio(c.b, c.h, c.a), 0.4) << where;
    }
}

TEST(MtCell, RoundsTheExactDoubleNotAScaledOne) {
    // Each ratio lies a hair beside a half of the third decimal; multiplying by 1000
    // first would round these the other way.
    const struct {
        int b, h;
        MtArrangement a;
        const char* text;
    } cases[] = {
        {450, 1300, With(18, 17, 20, 50, 15), "35.339"},   // 35.33850000000000335
        {300, 1300, With(9, 11, 25, 75, 15), "27.485"},    // 27.48549999999999827
        {1300, 450, With(5, 20, 40, 50, 15), "129.575*"},  // 129.5745000000000005, legs 317.5 apart
    };
    for (const auto& c : cases) ExpectPrintedCell(MtCell(c.b, c.h, c.a), c.text, c.text);
}

TEST(MtCell, LegSpacingRuleTellsTheTwoLegCountsApart) {
    // b = 300, h = 800, cover 30: hc = 740 is spanned by the nh legs, bc = 240 by the nb legs.
    const struct {
        int nb, nh;
        const char* printed;
    } cases[] = {
        {3, 4, "1.2"},     // 740 / 3 = 246.7 and 240 / 2 = 120
        {4, 3, "1.389*"},  // 740 / 2 = 370
        {3, 3, "1.109*"},
    };
    for (const auto& c : cases) {
        ExpectPrintedCell(MtCell(300, 800, With(c.nb, c.nh, 8, 75, 30)), c.printed, c.printed);
    }
}

TEST(MtCell, FourLegsEachWayKeepTheFirstPageBlack) {
    for (int b = 300; b <= 750; b += 50) {
        for (int h = 300; h <= 750; h += 50) {
            const CellView view = MtCell(b, h, With(4, 4, 8, 75, 30));
            EXPECT_EQ(view.foreground, CellColour::Black) << b << " x " << h;
            EXPECT_NE(view.toolTip, QStringLiteral("肢距大于300")) << b << " x " << h;
        }
    }
}

}  // namespace
