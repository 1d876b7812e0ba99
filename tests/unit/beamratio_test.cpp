// The beam ratio table: current area, the bars read from a beam bar sum expression,
// the ratio cells and the section sizes its headers page through.

#include <gtest/gtest.h>

#include "beamratio/MpLogic.h"
#include "grid/SectionSizes.h"

using namespace vz;

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

TEST(MpCurrentArea, AddsBothBarTypes) {
    const struct {
        MpBarType first, second;
        double area;
    } cases[] = {
        {{2, 8}, {2, 8}, 201.0619296}, {{2, 20}, {3, 22}, 1768.71666195},
        {{3, 20}, {0, 0}, 942.477795},  // a selector showing nothing counts as 0
        {{0, 0}, {2, 8}, 100.5309648}, {{0, 25}, {4, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MpCurrentArea({c.first, c.second}), c.area, 1e-6)
            << c.first.count << "φ" << c.first.diameter << " + " << c.second.count << "φ" << c.second.diameter;
    }
}

TEST(MpReadSumExpression, TakesTheFirstTwoTermsAndTheTotal) {
    using Term = std::optional<MpSumTerm>;
    const Term none;
    const struct {
        const char* sum;
        Term first, second;
        double area;
    } cases[] = {
        {"2φ20 + 3φ22 = 1768", MpSumTerm{"2", "20"}, MpSumTerm{"3", "22"}, 1768},
        {"2φ20 = 628", MpSumTerm{"2", "20"}, none, 628},
        {"12φ6 + 1φ40 = 1596", MpSumTerm{"12", "6"}, MpSumTerm{"1", "40"}, 1596},
        {"  2φ20  +  3φ22  =  1768  ", MpSumTerm{"2", "20"}, MpSumTerm{"3", "22"}, 1768},
        // More terms than selectors: the total still counts them all.
        {"4φ20 + 3φ25 + 1φ6 = 2758", MpSumTerm{"4", "20"}, MpSumTerm{"3", "25"}, 2758},
    };
    for (const auto& c : cases) {
        const MpSumReading reading = MpReadSumExpression(QString::fromUtf8(c.sum));
        EXPECT_TRUE(reading.hasSelection) << c.sum;
        EXPECT_EQ(reading.terms[0], c.first) << c.sum;
        EXPECT_EQ(reading.terms[1], c.second) << c.sum;
        EXPECT_EQ(reading.area, c.area) << c.sum;
    }
}

TEST(MpReadSumExpression, NothingBeforeTheEqualsSignMeansNoSelection) {
    for (const char* sum : {"", "   ", "= 1768", "  =  "}) {
        const MpSumReading reading = MpReadSumExpression(QString::fromUtf8(sum));
        EXPECT_FALSE(reading.hasSelection) << '"' << sum << '"';
        EXPECT_FALSE(reading.terms[0].has_value()) << '"' << sum << '"';
        EXPECT_FALSE(reading.terms[1].has_value()) << '"' << sum << '"';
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
        const CellView view = MpRatioCell(c.area, c.b, c.h, c.cover);
        const std::string where = "As " + std::to_string(c.area) + " at " + std::to_string(c.b) + "x" +
                                  std::to_string(c.h) + " cover " + std::to_string(c.cover);
        EXPECT_EQ(Std(view.text), c.text) << where;
        EXPECT_EQ(view.background, c.background) << where;
        EXPECT_EQ(view.foreground, c.foreground) << where;
        EXPECT_EQ(Std(view.toolTip), c.toolTip) << where;
    }
}

TEST(MpRatioCell, TwoBarsOfEightTwiceWithCoverThirty) {
    ExpectCells({
        {201.0619296, 150, 150, 30, "1.12", W, K, "150X150时配筋率是1.12%"},
        {201.0619296, 200, 400, 30, "0.27", W, K, "200X400时配筋率是0.27%"},
        {201.0619296, 650, 650, 30, "-", R, K, "配筋率小于0.2%"},
    });
}

TEST(MpRatioCell, TheBeamBarSumOf1768WithCoverThirty) {
    ExpectCells({
        {1768, 150, 150, 30, "-", R, K, "配筋率大于5%"},
        {1768, 150, 300, 30, "4.37", W, R, "150X300时配筋率是4.37%"},
        {1768, 250, 500, 30, "1.5", W, K, "250X500时配筋率是1.5%"},
        {1768, 200, 400, 30, "2.39", W, K, "200X400时配筋率是2.39%"},
        {1768, 200, 400, 25, "2.36", W, K, "200X400时配筋率是2.36%"},
    });
}

TEST(MpRatioCell, LimitsApplyToTheRoundedRatio) {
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

TEST(MpRatioCell, HalvesRoundToTheEvenNeighbour) {
    // Ratios that are exact halves of a hundredth in binary.
    ExpectCells({
        {37.5, 100, 130, 30, "0.38", W, K, "100X130时配筋率是0.38%"},   // 0.375
        {62.5, 100, 130, 30, "0.62", W, K, "100X130时配筋率是0.62%"},   // 0.625
        {112.5, 100, 130, 30, "1.12", W, K, "100X130时配筋率是1.12%"},  // 1.125
    });
}

TEST(MpRatioCell, ASectionWithoutHeightOrWidthShowsNoRatio) {
    ExpectCells({
        {1768, 150, 30, 30, "-", R, K, "配筋率小于0.2%"},
        {1768, 0, 400, 30, "-", R, K, "配筋率小于0.2%"},
    });
}

TEST(MpSectionSizes, ThirtyThreeSizesOnThreePagesOfEleven) {
    const std::vector<double> sizes = SectionSizes(kMpSizeStart, kMpSizeLimit);
    ASSERT_EQ(sizes.size(), 33u);
    EXPECT_EQ(sizes[13], 800);
    EXPECT_EQ(sizes[14], 900);  // not 850

    const double pages[kMpPageCount][11] = {
        {150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650},
        {700, 750, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600},
        {1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700},
    };
    for (int page = 1; page <= kMpPageCount; ++page) {
        for (int slot = 1; slot <= 11; ++slot) {
            double size = 0;
            ASSERT_TRUE(SectionSizeOnPage(sizes, page, 11, slot, size)) << page << "/" << slot;
            EXPECT_EQ(size, pages[page - 1][slot - 1]) << "page " << page << " slot " << slot;
        }
    }
    double beyond = 0;
    EXPECT_FALSE(SectionSizeOnPage(sizes, kMpPageCount + 1, 11, 1, beyond));
}

}  // namespace
