// The beam ratio table: current area, the bars read from a beam bar sum expression,
// the ratio cells and their limits.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "beamratio/BeamRatioLogic.h"

using namespace vz;

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

TEST(BeamratioCurrentArea, AddsBothBarTypes) {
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

void ExpectCells(const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        const CellView view = beamratio::ratioCell(c.area, c.b, c.h, c.cover);
        const std::string where = "As " + std::to_string(c.area) + " at " + std::to_string(c.b) + "x" +
                                  std::to_string(c.h) + " cover " + std::to_string(c.cover);
        EXPECT_EQ(Std(view.text), c.text) << where;
        EXPECT_EQ(view.background, c.background) << where;
        EXPECT_EQ(view.foreground, c.foreground) << where;
        EXPECT_EQ(Std(view.toolTip), c.toolTip) << where;
    }
}

TEST(BeamratioRatioCell, TheDefaultBarsShowTwoDecimalsOrADashBelowTheLowest) {
    ExpectCells({
        {201.0619296, 150, 150, 30, "1.12", W, K, "150X150时配筋率是1.12%"},
        {201.0619296, 200, 400, 30, "0.27", W, K, "200X400时配筋率是0.27%"},
        {201.0619296, 650, 650, 30, "-", R, K, "配筋率小于0.2%"},
    });
}

TEST(BeamratioRatioCell, TheBeamBarSum1768ColoursEachBandOfTheRatio) {
    ExpectCells({
        {1768, 150, 150, 30, "-", R, K, "配筋率大于5%"},
        {1768, 150, 300, 30, "4.37", W, R, "150X300时配筋率是4.37%"},
        {1768, 250, 500, 30, "1.5", W, K, "250X500时配筋率是1.5%"},
        {1768, 200, 400, 30, "2.39", W, K, "200X400时配筋率是2.39%"},
        {1768, 200, 400, 25, "2.36", W, K, "200X400时配筋率是2.36%"},
    });
}

TEST(BeamratioRatioCell, LimitsApplyToTheRoundedRatio) {
    // b x h0 = 100 x 100: the ratio in percent is As / 100.
    ExpectCells({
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

TEST(BeamratioRatioCell, HalvesRoundToTheEvenNeighbour) {
    // Ratios that are exact halves of a hundredth in binary.
    ExpectCells({
        {37.5, 100, 130, 30, "0.38", W, K, "100X130时配筋率是0.38%"},   // 0.375
        {62.5, 100, 130, 30, "0.62", W, K, "100X130时配筋率是0.62%"},   // 0.625
        {112.5, 100, 130, 30, "1.12", W, K, "100X130时配筋率是1.12%"},  // 1.125
    });
}

TEST(BeamratioRatioCell, ASectionWithoutHeightOrWidthShowsNoRatio) {
    ExpectCells({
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

class MpRatioLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MpRatioLimitTest, JudgesTheLimitsOnTheRoundedRatio) {
    const LimitCase& c = GetParam();
    const double area = beamratio::currentArea({c.bars, beamratio::BarType{}});
    const CellView view = beamratio::ratioCell(area, c.b, c.h, c.cover);
    EXPECT_EQ(Std(view.text), c.text);
    EXPECT_EQ(view.background, c.background);
    EXPECT_EQ(view.foreground, c.foreground);
    EXPECT_EQ(Std(view.toolTip), c.toolTip);
}

INSTANTIATE_TEST_SUITE_P(
    PickedBars, MpRatioLimitTest,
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

}  // namespace
