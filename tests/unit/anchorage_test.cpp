// Anchorage and lap lengths by steel grade, diameter, concrete grade and seismic
// grade, and the layout of the two tables.

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "anchorage/MgLogic.h"

namespace vz {
void PrintTo(const TwipsBox& b, std::ostream* os) {
    *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}
void PrintTo(const MgLengths& l, std::ostream* os) { *os << l.anchorage << "/" << l.lap; }
}  // namespace vz

using namespace vz;

namespace {

constexpr std::array<int, 13> kDiameters = {10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40};
constexpr int kC15 = 0, kC20 = 1, kC30 = 3, kC40 = 5, kC80 = 13;
constexpr int kGradeOne = 0, kGradeTwo = 1, kGradeFour = 3;
constexpr int kNothingSelected = -1;
constexpr int kHPB235 = 1, kHRB335 = 2, kHRB400 = 3, kRRB400 = 4;

using TableRow = std::array<int, 13>;

TableRow AnchorageRow(int row, int concrete, int seismic) {
    TableRow lengths{};
    for (size_t j = 0; j < kDiameters.size(); ++j) {
        lengths[j] = MgAnchorageLengths(row, kDiameters[j], concrete, seismic).anchorage;
    }
    return lengths;
}

TableRow LapRow(int row, int concrete, int seismic) {
    TableRow lengths{};
    for (size_t j = 0; j < kDiameters.size(); ++j) {
        lengths[j] = MgAnchorageLengths(row, kDiameters[j], concrete, seismic).lap;
    }
    return lengths;
}

TEST(MgAnchorageLengths, DefaultTablesForC30AndSeismicGradeOne) {
    const TableRow hpb235Anchorage = {270, 324, 378, 432, 486, 540, 594, 676, 757, 811, 865, 973, 1081};
    const TableRow hpb235Lap = {324, 389, 454, 519, 584, 649, 713, 811, 908, 973, 1038, 1167, 1297};
    const TableRow hrb335Anchorage = {338, 405, 473, 540, 608, 676, 743, 844, 1040, 1115, 1189, 1338, 1486};
    const TableRow hrb335Lap = {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783};
    const TableRow hrb400Anchorage = hrb335Lap;  // the same numbers, as printed in the table
    const TableRow hrb400Lap = {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140};
    const struct {
        int row;
        const TableRow& anchorage;
        const TableRow& lap;
    } rows[] = {
        {kHPB235, hpb235Anchorage, hpb235Lap},
        {kHRB335, hrb335Anchorage, hrb335Lap},
        {kHRB400, hrb400Anchorage, hrb400Lap},
        {kRRB400, hrb400Anchorage, hrb400Lap},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(AnchorageRow(r.row, kC30, kGradeOne), r.anchorage) << "row " << r.row;
        EXPECT_EQ(LapRow(r.row, kC30, kGradeOne), r.lap) << "row " << r.row;
    }
}

TEST(MgAnchorageLengths, LapLengthComesFromTheUnroundedAnchorageLength) {
    // la = 337.76...: 1.2 x 337.76... = 405.31..., where 1.2 x 338 would give 406.
    EXPECT_EQ(MgAnchorageLengths(kHRB335, 10, kC30, kGradeOne), (MgLengths{338, 405}));
}

TEST(MgAnchorageLengths, RibbedBarsThickerThan25mmGetTheFactor) {
    const struct {
        int row, d;
        MgLengths expected;
    } cases[] = {
        {kHRB335, 25, {844, 1013}},  {kHRB335, 28, {1040, 1248}}, {kHRB400, 25, {1013, 1216}},
        {kHRB400, 28, {1248, 1498}}, {kRRB400, 28, {1248, 1498}}, {kHPB235, 25, {676, 811}},  // plain bars: no step
        {kHPB235, 28, {757, 908}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MgAnchorageLengths(c.row, c.d, kC30, kGradeOne), c.expected) << "row " << c.row << ", " << c.d;
    }
}

TEST(MgAnchorageLengths, ConcreteFromC40OnAndSeismicGradesOneAndTwoGiveOneTable) {
    for (int row = kHPB235; row <= kRRB400; ++row) {
        for (int seismic = kGradeOne; seismic <= kGradeFour; ++seismic) {
            for (int concrete = kC40 + 1; concrete <= kC80; ++concrete) {
                EXPECT_EQ(AnchorageRow(row, concrete, seismic), AnchorageRow(row, kC40, seismic)) << concrete;
                EXPECT_EQ(LapRow(row, concrete, seismic), LapRow(row, kC40, seismic)) << concrete;
            }
        }
        for (int concrete = kC15; concrete <= kC80; ++concrete) {
            EXPECT_EQ(AnchorageRow(row, concrete, kGradeTwo), AnchorageRow(row, concrete, kGradeOne)) << concrete;
            EXPECT_EQ(LapRow(row, concrete, kGradeTwo), LapRow(row, concrete, kGradeOne)) << concrete;
        }
    }
    // The table they share is not the C35 one.
    EXPECT_EQ(MgAnchorageLengths(kHRB335, 10, kC40, kGradeOne), (MgLengths{282, 339}));
    EXPECT_EQ(MgAnchorageLengths(kHRB335, 28, kC40 - 1, kGradeTwo), (MgLengths{948, 1137}));
}

TEST(MgAnchorageLengths, OtherGradesIncludingTheExtremes) {
    const struct {
        int row, d, concrete, seismic;
        MgLengths expected;
    } cases[] = {
        {kHPB235, 10, kC80, kGradeFour, {196, 236}},  // short lengths are shown as computed
        {kHRB400, 40, kC15, kGradeFour, {2437, 2924}},
        {kHRB400, 40, kC15, kGradeOne, {2802, 3363}},
        {kHPB235, 22, 2, 2, {611, 733}},  // C25, grade three
        {kRRB400, 36, kC20, kGradeFour, {1814, 2177}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MgAnchorageLengths(c.row, c.d, c.concrete, c.seismic), c.expected)
            << "row " << c.row << ", " << c.d << " mm, concrete " << c.concrete << ", seismic " << c.seismic;
    }
}

TEST(MgAnchorageLengths, NothingSelectedReadsAsTheFirstEntry) {
    EXPECT_EQ(MgAnchorageLengths(kHRB400, 40, kNothingSelected, kGradeFour), (MgLengths{2437, 2924}));  // C15
    EXPECT_EQ(MgAnchorageLengths(kHRB335, 10, kC30, kNothingSelected), (MgLengths{338, 405}));          // grade one
    EXPECT_EQ(MgAnchorageLengths(kHRB400, 40, kNothingSelected, kNothingSelected), (MgLengths{2802, 3363}));
}

TEST(MgAnchorageLengths, ProductInTheDocumentedOrderRoundedHalvesToEven) {
    // HRB335, C20, grade one: in this order 35 mm gives exactly 1690.5 and 65 mm exactly
    // 3139.5, while 45 mm gives the double just below 2173.5.
    const struct {
        int d;
        MgLengths expected;
    } cases[] = {
        {35, {1690, 2029}},
        {65, {3140, 3767}},
        {45, {2173, 2608}},
    };
    for (const auto& c : cases) EXPECT_EQ(MgAnchorageLengths(kHRB335, c.d, kC20, kGradeOne), c.expected) << c.d;
}

TEST(MgAnchorageLengths, DiameterWithoutNumberGivesZero) {
    EXPECT_EQ(MgAnchorageLengths(kHRB335, 0, kC30, kGradeOne), (MgLengths{0, 0}));
}

TEST(MgResultText, AnchorageLengthFirstThenLapLength) {
    EXPECT_EQ(MgResultText(QStringLiteral("1040"), QStringLiteral("1248")),
              QStringLiteral("锚固长度: 1040  搭接长度: 1248"));
    EXPECT_EQ(MgResultText(QString(), QString()), QStringLiteral("锚固长度:   搭接长度: "));
}

TEST(MgLayout, TwoTablesOfFiveRowsAndFourteenColumnsStacked) {
    const int width = MgColumnWidth(8175, 14);
    EXPECT_EQ(width, 565);
    const TwipsBox anchorage{60, 495, 900, 300};
    const TwipsBox lap{60, 2625, 900, 300};
    const struct {
        const TwipsBox& corner;
        int row, column;
        TwipsBox expected;
    } cases[] = {
        {anchorage, 0, 1, {960, 495, 565, 300}},   // first diameter touches the grade column
        {anchorage, 0, 2, {1495, 495, 565, 300}},  // further columns overlap by 30
        {anchorage, 1, 0, {60, 795, 900, 300}},    {anchorage, 2, 0, {60, 1065, 900, 300}},
        {anchorage, 2, 9, {5240, 1065, 565, 300}}, {anchorage, 4, 13, {7380, 1605, 565, 300}},  // ends at 7945 and 1905
        {lap, 0, 13, {7380, 2625, 565, 300}},      {lap, 4, 0, {60, 3735, 900, 300}},
        {lap, 4, 13, {7380, 3735, 565, 300}},  // ends at 4035
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MgCellBox(c.row, c.column, c.corner, width), c.expected) << c.row << "," << c.column;
    }
}

}  // namespace
