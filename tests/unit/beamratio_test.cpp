// The beam ratio table: current area, the bars read from a beam bar sum expression,
// the ratio cells and their limits.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "beamratio/BeamRatioLogic.h"

using namespace vz;

namespace {

std::string stdString(const QString& text) {
    return text.toStdString();
}

TEST(BeamRatioCurrentArea, AddsBothBarTypes) {
    const struct {
        beamratio::BarType first, second;
        double area;
    } cases[] = {
        // clang-format off
        {{2, 8}, {2, 8}, 201.0619296},
        {{2, 20}, {3, 22}, 1768.71666195},
        {{3, 20}, {0, 0}, 942.477795},  // a selector showing nothing counts as 0
        {{0, 0}, {2, 8}, 100.5309648},
        {{0, 25}, {4, 0}, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(beamratio::currentArea({c.first, c.second}), c.area, 1e-6)
            << c.first.count << "φ" << c.first.diameter << " + " << c.second.count << "φ" << c.second.diameter;
    }
}

constexpr CellColour W = CellColour::White;
constexpr CellColour K = CellColour::Black;
constexpr CellColour R = CellColour::DarkRed;

struct CellCase {
    double area, b, h, cover;
    const char* text;
    CellColour background, foreground;
    const char* toolTip;
};

void expectCells(const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        const CellView view = beamratio::ratioCell(c.area, c.b, c.h, c.cover);
        const std::string where = "As " + std::to_string(c.area) + " at " + std::to_string(c.b) + "x" +
                                  std::to_string(c.h) + " cover " + std::to_string(c.cover);
        EXPECT_EQ(stdString(view.text), c.text) << where;
        EXPECT_EQ(view.background, c.background) << where;
        EXPECT_EQ(view.foreground, c.foreground) << where;
        EXPECT_EQ(stdString(view.toolTip), c.toolTip) << where;
    }
}

TEST(BeamRatioRatioCell, TheDefaultBarsShowTwoDecimalsOrADashBelowTheLowest) {
    expectCells({
        {201.0619296, 150, 150, 30, "1.12", W, K, "150X150时配筋率是1.12%"},
        {201.0619296, 200, 400, 30, "0.27", W, K, "200X400时配筋率是0.27%"},
        {201.0619296, 650, 650, 30, "-", R, K, "配筋率小于0.2%"},
    });
}

TEST(BeamRatioRatioCell, TheBeamBarSum1768ColoursEachBandOfTheRatio) {
    expectCells({
        {1768, 150, 150, 30, "-", R, K, "配筋率大于5%"},
        {1768, 150, 300, 30, "4.37", W, R, "150X300时配筋率是4.37%"},
        {1768, 250, 500, 30, "1.5", W, K, "250X500时配筋率是1.5%"},
        {1768, 200, 400, 30, "2.39", W, K, "200X400时配筋率是2.39%"},
        {1768, 200, 400, 25, "2.36", W, K, "200X400时配筋率是2.36%"},
    });
}

TEST(BeamRatioRatioCell, LimitsApplyToTheRoundedRatio) {
    // b x h0 = 100 x 100: the ratio in percent is As / 100.
    expectCells({
        {0, 100, 130, 30, "-", R, K, "配筋率小于0.2%"},
        {20, 100, 130, 30, "-", R, K, "配筋率小于0.2%"},
        {20.4, 100, 130, 30, "-", R, K, "配筋率小于0.2%"},  // 0.204
        {20.6, 100, 130, 30, "0.21", W, K, "100X130时配筋率是0.21%"},
        {99.6, 100, 130, 30, "1", W, K, "100X130时配筋率是1%"},
        {250, 100, 130, 30, "2.5", W, K, "100X130时配筋率是2.5%"},
        {250.4, 100, 130, 30, "2.5", W, K, "100X130时配筋率是2.5%"},  // 2.504
        {250.6, 100, 130, 30, "2.51", W, R, "100X130时配筋率是2.51%"},
        {251, 100, 130, 30, "2.51", W, R, "100X130时配筋率是2.51%"},
        {500, 100, 130, 30, "5", W, R, "100X130时配筋率是5%"},
        {500.4, 100, 130, 30, "5", W, R, "100X130时配筋率是5%"},  // 5.004
        {500.6, 100, 130, 30, "-", R, K, "配筋率大于5%"},         // 5.006
        {1500, 200, 330, 30, "2.5", W, K, "200X330时配筋率是2.5%"},
    });
}

TEST(BeamRatioRatioCell, HalvesRoundToTheEvenNeighbour) {
    // Ratios that are exact halves of a hundredth in binary.
    expectCells({
        {37.5, 100, 130, 30, "0.38", W, K, "100X130时配筋率是0.38%"},   // 0.375
        {62.5, 100, 130, 30, "0.62", W, K, "100X130时配筋率是0.62%"},   // 0.625
        {112.5, 100, 130, 30, "1.12", W, K, "100X130时配筋率是1.12%"},  // 1.125
    });
}

TEST(BeamRatioRatioCell, ASectionWithoutHeightOrWidthShowsNoRatio) {
    expectCells({
        {1768, 150, 30, 30, "-", R, K, "配筋率小于0.2%"},
        {1768, 0, 400, 30, "-", R, K, "配筋率小于0.2%"},
    });
}

// One bar type picked on this page (the second shows nothing), a section of the header
// lists and a cover of the cover selector, each landing on or beside a limit once the
// ratio is rounded. The combinations are the closest to each limit that a search over
// every count 1-20, diameter, section 150-2700 and cover 15-80 found (the raw ratio in
// the comment); the limits are compared on the rounded ratio, so a raw ratio a hair
// past a limit that rounds onto it stays inside.
struct LimitCase {
    const char* name;
    beamratio::BarType bars;
    double b, h, cover;
    const char* text;
    CellColour background, foreground;
    const char* toolTip;
};

class BeamRatioRatioLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BeamRatioRatioLimits, JudgesTheLimitsOnTheRoundedRatio) {
    const LimitCase& c = GetParam();
    const double area = beamratio::currentArea({c.bars, beamratio::BarType{}});
    const CellView view = beamratio::ratioCell(area, c.b, c.h, c.cover);
    EXPECT_EQ(stdString(view.text), c.text);
    EXPECT_EQ(view.background, c.background);
    EXPECT_EQ(view.foreground, c.foreground);
    EXPECT_EQ(stdString(view.toolTip), c.toolTip);
}

INSTANTIATE_TEST_SUITE_P(
    PickedBars, BeamRatioRatioLimits,
    ::testing::Values(
        // 0.2 %: a ratio of 0.2 or less is no ratio.
        LimitCase{"OnTheLowestFromAbove", {15, 18}, 1100, 1800, 65, "-", R, K, "配筋率小于0.2%"},          // 0.2000018
        LimitCase{"OnTheLowestFromBelow", {4, 25}, 550, 1800, 15, "-", R, K, "配筋率小于0.2%"},            // 0.1999995
        LimitCase{"StepAboveTheLowest", {7, 22}, 550, 2400, 40, "0.21", W, K, "550X2400时配筋率是0.21%"},  // 0.2050002
        LimitCase{"StepBelowTheLowest", {13, 25}, 1700, 2000, 75, "-", R, K, "配筋率小于0.2%"},            // 0.1949995
        // 2.5 %: above it the ratio is written in dark red.
        LimitCase{"OnTheHighFromAbove", {7, 18}, 150, 500, 25, "2.5", W, K, "150X500时配筋率是2.5%"},     // 2.5000464
        LimitCase{"OnTheHighFromBelow", {10, 30}, 150, 1900, 15, "2.5", W, K, "150X1900时配筋率是2.5%"},  // 2.4999411
        LimitCase{"StepAboveTheHigh", {15, 36}, 2300, 300, 35, "2.51", W, R, "2300X300时配筋率是2.51%"},  // 2.5050271
        LimitCase{"StepBelowTheHigh", {16, 36}, 350, 1900, 35, "2.49", W, K, "350X1900时配筋率是2.49%"},  // 2.4949853
        // 5 %: above it there is no ratio.
        LimitCase{"OnTheHighestFromAbove", {7, 36}, 150, 1000, 50, "5", W, R, "150X1000时配筋率是5%"},   // 5.0000927
        LimitCase{"OnTheHighestFromBelow", {20, 30}, 150, 1900, 15, "5", W, R, "150X1900时配筋率是5%"},  // 4.9998822
        LimitCase{"StepAboveTheHighest", {19, 28}, 250, 1000, 65, "-", R, K, "配筋率大于5%"},            // 5.0050443
        LimitCase{
            "StepBelowTheHighest", {11, 40}, 150, 1900, 55, "4.99", W, R, "150X1900时配筋率是4.99%"}),  // 4.9947634
    vz::testing::RowName());

// GB 50010-2010: the balanced ratio ξb · α1 · fc / fy, worked out by hand from β1, α1
// and εcu of 6.2.6 and Es.
struct BalancedCase {
    const char* name;
    int concrete, steel;
    double depth, ratio;  // ξb, and ρb in %
};

class BeamRatioBalancedRatio : public ::testing::TestWithParam<BalancedCase> {};

TEST_P(BeamRatioBalancedRatio, DepthAndRatio) {
    const BalancedCase& c = GetParam();
    EXPECT_NEAR(beamratio::balancedDepth(c.concrete, c.steel), c.depth, 5e-6);
    EXPECT_NEAR(beamratio::balancedRatio(c.concrete, c.steel), c.ratio, 5e-5);
}

constexpr int kC20 = 1, kC25 = 2, kC30 = 3, kC40 = 5, kC50 = 7, kC55 = 8, kC60 = 9, kC65 = 10, kC80 = 13;
constexpr int kHPB300 = 0, kHRB335 = 1, kHRB400 = 2, kHRB500 = 3;
constexpr int kNonSeismic = 0, kGradeOne = 1, kGradeTwo = 2, kGradeThree = 3, kGradeFour = 4;
constexpr int kSupport = 0, kMidspan = 1;

INSTANTIATE_TEST_SUITE_P(Gb2010, BeamRatioBalancedRatio,
                         ::testing::Values(
                             // 0.8 / (1 + 360 / (2.0e5 x 0.0033)) = 0.517647; x 14.3 / 360.
                             BalancedCase{"C30_HRB400", kC30, kHRB400, 0.517647, 2.056210},
                             // Es 2.1e5: 0.8 / (1 + 270 / 693) = 0.575701; x 14.3 / 270.
                             BalancedCase{"C30_HPB300", kC30, kHPB300, 0.575701, 3.049085},
                             // C50 is the last grade of β1 0.8, α1 1 and εcu 0.0033: 0.8 / (1 + 435 / 660).
                             BalancedCase{"C50_HRB500", kC50, kHRB500, 0.482192, 2.560606},
                             // C55: β1 0.79, α1 0.99, εcu 0.00325: 0.79 / (1 + 300 / 650) = 0.540526.
                             BalancedCase{"C55_HRB335", kC55, kHRB335, 0.540526, 4.512851},
                             // C65: β1 0.77, α1 0.97, εcu 0.00315: 0.77 / (1 + 360 / 630) = 0.49.
                             BalancedCase{"C65_HRB400", kC65, kHRB400, 0.490000, 3.921225},
                             // C80: β1 0.74, α1 0.94, εcu 0.0030: 0.74 / 1.725 = 0.428986.
                             BalancedCase{"C80_HRB500", kC80, kHRB500, 0.428986, 3.327946}),
                         vz::testing::RowName());

// The least ratio on b · h by seismic grade and place, on both sides of the point
// where k · ft / fy overtakes the fixed ratio, and the greatest ratio.
struct LimitsCase {
    const char* name;
    int concrete, steel, seismic, place;
    double minimum, maximum;
    const char* minimumText;
};

class BeamRatioCodeLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(BeamRatioCodeLimits, MinimumMaximumAndTheirRule) {
    const LimitsCase& c = GetParam();
    const beamratio::CodeLimits limits = beamratio::codeLimits(c.concrete, c.steel, c.seismic, c.place);
    EXPECT_NEAR(limits.minimum, c.minimum, 5e-6);
    EXPECT_NEAR(limits.maximum, c.maximum, 5e-5);
    EXPECT_EQ(stdString(limits.minimumText), c.minimumText);
}

INSTANTIATE_TEST_SUITE_P(
    Gb2010, BeamRatioCodeLimits,
    ::testing::Values(
        // 45 x 1.43 / 360 = 0.17875 < 0.2; 45 x 1.43 / 300 = 0.2145 > 0.2 (as a double just
        // below the half, so written 0.214).
        LimitsCase{"NonSeismic_C30_HRB400", kC30, kHRB400, kNonSeismic, kSupport, 0.2, 2.056210,
                   "最小配筋率0.2%（8.5.1，大于45ft/fy=0.179%，按b·h）"},
        LimitsCase{"NonSeismic_C30_HRB335", kC30, kHRB335, kNonSeismic, kMidspan, 0.2145, 2.621667,  // ξb 0.55
                   "最小配筋率0.214%（8.5.1，45ft/fy，不小于0.2%，按b·h）"},
        // 45 x 1.1 / 270 = 0.18333 and 45 x 1.27 / 270 = 0.21167 on either side of 0.2.
        LimitsCase{"NonSeismic_C20_HPB300", kC20, kHPB300, kNonSeismic, kSupport, 0.2, 2.046937,
                   "最小配筋率0.2%（8.5.1，大于45ft/fy=0.183%，按b·h）"},
        LimitsCase{"NonSeismic_C25_HPB300", kC25, kHPB300, kNonSeismic, kSupport, 0.211667, 2.537349,
                   "最小配筋率0.212%（8.5.1，45ft/fy，不小于0.2%，按b·h）"},
        // Grade one: 80 x 1.43 / 360 = 0.3178 < 0.4 at the support, where 2.5 % is the most.
        LimitsCase{"GradeOne_Support_C30_HRB400", kC30, kHRB400, kGradeOne, kSupport, 0.4, 2.5,
                   "最小配筋率0.4%（11.3.6，大于80ft/fy=0.318%，按b·h）"},
        // 80 x 2.04 / 300 = 0.544; at midspan 65 x 2.04 / 300 = 0.442 > 0.3.
        LimitsCase{"GradeOne_Support_C60_HRB335", kC60, kHRB335, kGradeOne, kSupport, 0.544, 2.5,
                   "最小配筋率0.544%（11.3.6，80ft/fy，不小于0.4%，按b·h）"},
        LimitsCase{"GradeOne_Midspan_C60_HRB335", kC60, kHRB335, kGradeOne, kMidspan, 0.442,
                   4.770724,  // C60: 0.78 / 1.46875 x 0.98
                   "最小配筋率0.442%（11.3.6，65ft/fy，不小于0.3%，按b·h）"},
        // Grade two: 65 x 1.43 / 360 = 0.2582 < 0.3; 55 x 1.43 / 360 = 0.2185 < 0.25.
        LimitsCase{"GradeTwo_Support_C30_HRB400", kC30, kHRB400, kGradeTwo, kSupport, 0.3, 2.5,
                   "最小配筋率0.3%（11.3.6，大于65ft/fy=0.258%，按b·h）"},
        LimitsCase{"GradeTwo_Midspan_C30_HRB400", kC30, kHRB400, kGradeTwo, kMidspan, 0.25, 2.056210,
                   "最小配筋率0.25%（11.3.6，大于55ft/fy=0.218%，按b·h）"},
        // Grades three and four: 55 x 1.89 / 360 = 0.28875 > 0.25; 45 x 1.89 / 360 = 0.23625 > 0.2.
        LimitsCase{"GradeThree_Support_C50_HRB400", kC50, kHRB400, kGradeThree, kSupport, 0.28875, 2.5,
                   "最小配筋率0.289%（11.3.6，55ft/fy，不小于0.25%，按b·h）"},
        LimitsCase{"GradeFour_Support_C50_HRB400", kC50, kHRB400, kGradeFour, kSupport, 0.28875, 2.5,
                   "最小配筋率0.289%（11.3.6，55ft/fy，不小于0.25%，按b·h）"},
        LimitsCase{"GradeFour_Midspan_C50_HRB400", kC50, kHRB400, kGradeFour, kMidspan, 0.23625, 3.321569,
                   "最小配筋率0.236%（11.3.6，45ft/fy，不小于0.2%，按b·h）"}),
    vz::testing::RowName());

TEST(BeamRatioCodeLimits, TheMaximumNamesItsRule) {
    EXPECT_EQ(stdString(beamratio::codeLimits(kC30, kHRB400, kGradeOne, kSupport).maximumText),
              "最大配筋率2.5%（11.3.7，抗震梁支座）");
    EXPECT_EQ(stdString(beamratio::codeLimits(kC30, kHRB400, kNonSeismic, kSupport).maximumText),
              "最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）");
}

// Cells of b 200, h 400, cover 30 (h0 370) under the code's check.
struct CodeCellCase {
    const char* name;
    int seismic;
    double area;
    const char* text;
    CellColour background, foreground;
    const char* toolTip;
};

class BeamRatioCodeCells : public ::testing::TestWithParam<CodeCellCase> {};

TEST_P(BeamRatioCodeCells, TextColoursAndToolTip) {
    const CodeCellCase& c = GetParam();
    const CellView view =
        beamratio::codeRatioCell(c.area, 200, 400, 30, beamratio::codeLimits(kC30, kHRB400, c.seismic, kSupport));
    EXPECT_EQ(stdString(view.text), c.text);
    EXPECT_EQ(view.background, c.background);
    EXPECT_EQ(view.foreground, c.foreground);
    EXPECT_EQ(stdString(view.toolTip), c.toolTip);
}

INSTANTIATE_TEST_SUITE_P(
    C30_HRB400_Support, BeamRatioCodeCells,
    ::testing::Values(
        // The least 0.2 % of 200 x 400 is 160 mm²: 160 / 74000 = 0.216 %.
        CodeCellCase{"OnTheMinimum", kNonSeismic, 160, "0.22", W, K,
                     "200X400时配筋率是0.22%；最小配筋率0.2%（8.5.1，大于45ft/fy=0.179%，按b·h），"
                     "最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）"},
        CodeCellCase{"BelowTheMinimum", kNonSeismic, 150, "-", R, K,
                     "200X400时As/(b·h)是0.188%，小于最小配筋率0.2%（8.5.1，大于45ft/fy=0.179%，按b·h）"},
        // ρb = 2.0562 %: 1520 / 74000 = 2.054 % is within, 1524.4 / 74000 = 2.06 % above.
        CodeCellCase{"BelowTheBalancedRatio", kNonSeismic, 1520, "2.05", W, K,
                     "200X400时配筋率是2.05%；最小配筋率0.2%（8.5.1，大于45ft/fy=0.179%，按b·h），"
                     "最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）"},
        CodeCellCase{"AboveTheBalancedRatio", kNonSeismic, 1524.4, "2.06", W, R,
                     "200X400时配筋率是2.06%，大于最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）"},
        // Much steel is no "-" under the code's check: 5000 / 74000 = 6.76 %.
        CodeCellCase{"FarAboveTheMaximum", kNonSeismic, 5000, "6.76", W, R,
                     "200X400时配筋率是6.76%，大于最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）"},
        // Grade one, support: the least 0.4 % (320 mm²) and the most 2.5 %: 1850 / 74000 = 2.5, 1855 / 74000 = 2.507.
        CodeCellCase{"GradeOne_BelowTheMinimum", kGradeOne, 319, "-", R, K,
                     "200X400时As/(b·h)是0.399%，小于最小配筋率0.4%（11.3.6，大于80ft/fy=0.318%，按b·h）"},
        CodeCellCase{"GradeOne_OnTheMaximum", kGradeOne, 1850, "2.5", W, K,
                     "200X400时配筋率是2.5%；最小配筋率0.4%（11.3.6，大于80ft/fy=0.318%，按b·h），"
                     "最大配筋率2.5%（11.3.7，抗震梁支座）"},
        CodeCellCase{"GradeOne_AboveTheMaximum", kGradeOne, 1855, "2.51", W, R,
                     "200X400时配筋率是2.51%，大于最大配筋率2.5%（11.3.7，抗震梁支座）"}),
    vz::testing::RowName());

// The code's check on and a step either side of its limits, past those of the cells
// above (b 200, h 400, cover 30: b · h = 80000, b · h0 = 74000).
//
// The least steel is judged on As · 100 against ρmin · b · h unrounded: 0.4 × 200 rounds
// to 80 and 80 × 400 = 32000 is 320 × 100 exactly. The most is judged on the ratio as
// shown, As / (b h0) rounded to two decimals: 2.5 % at a seismic support, or the balanced
// ratio, which at C20 with HRB335 is a figure of two decimals: ξb = 0.8 / (1 + 300 / 660)
// = 0.55 and 0.55 × 1.0 × 9.6 / 300 = 1.76 %, and worked out in doubles in the order of
// 6.2.7 it is 1.76's own double, as no other pair of grades is (C15 with HRB335 makes
// 1.32 on paper, a unit of the last place above it in doubles).
struct CodeLimitCase {
    const char* name;
    int concrete, steel, seismic;
    double area;
    const char* text;
    CellColour background, foreground;
};

class BeamRatioCodeLimitCells : public ::testing::TestWithParam<CodeLimitCase> {};

TEST_P(BeamRatioCodeLimitCells, PassOnTheLimitAndFailAStepPastIt) {
    const CodeLimitCase& c = GetParam();
    const CellView view =
        beamratio::codeRatioCell(c.area, 200, 400, 30, beamratio::codeLimits(c.concrete, c.steel, c.seismic, kSupport));
    EXPECT_EQ(stdString(view.text), c.text);
    EXPECT_EQ(view.background, c.background);
    EXPECT_EQ(view.foreground, c.foreground);
}

INSTANTIATE_TEST_SUITE_P(
    Support, BeamRatioCodeLimitCells,
    ::testing::Values(
        // Grade one: the least 0.4 % of b · h, 320 mm² (319 is in the cells above); 320 / 740
        // = 0.4324 % of b · h0.
        CodeLimitCase{"GradeOne_StepBelowTheMinimum", kC30, kHRB400, kGradeOne, 319.9, "-", R, K},
        CodeLimitCase{"GradeOne_OnTheMinimum", kC30, kHRB400, kGradeOne, 320, "0.43", W, K},
        CodeLimitCase{"GradeOne_StepAboveTheMinimum", kC30, kHRB400, kGradeOne, 320.1, "0.43", W, K},
        // Grade one: the most 2.5 % (1850 and 1855 mm² are in the cells above); 1842.6 / 740
        // = 2.49, 1850.3 / 740 = 2.50041.
        CodeLimitCase{"GradeOne_StepBelowTheMaximum", kC30, kHRB400, kGradeOne, 1842.6, "2.49", W, K},
        CodeLimitCase{"GradeOne_RoundsDownOntoTheMaximum", kC30, kHRB400, kGradeOne, 1850.3, "2.5", W, K},
        // Not seismic, C20 with HRB335: the balanced ratio 1.76 %. 1295 / 740 = 1.75,
        // 1302.2 / 740 = 1.75973, 1302.7 / 740 = 1.76041, 1309.8 / 740 = 1.77.
        CodeLimitCase{"NonSeismic_StepBelowTheBalancedRatio", kC20, kHRB335, kNonSeismic, 1295, "1.75", W, K},
        CodeLimitCase{"NonSeismic_RoundsUpOntoTheBalancedRatio", kC20, kHRB335, kNonSeismic, 1302.2, "1.76", W, K},
        CodeLimitCase{"NonSeismic_RoundsDownOntoTheBalancedRatio", kC20, kHRB335, kNonSeismic, 1302.7, "1.76", W, K},
        CodeLimitCase{"NonSeismic_StepAboveTheBalancedRatio", kC20, kHRB335, kNonSeismic, 1309.8, "1.77", W, R}),
    vz::testing::RowName());

}  // namespace
