// Anchorage and lap lengths by code edition, steel grade, diameter, concrete grade,
// seismic grade and lap share, and the layout of the two tables.
//
// The expected lengths of the tables of cases were worked out apart from the program,
// in exact decimal arithmetic, and none of them lies near a half; the cases that do
// lie on a half have a test of their own.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "numbers/NumbersAndLists.h"

#include "anchorage/AnchorageLogic.h"

namespace vz {
void PrintTo(const anchorage::Lengths& l, std::ostream* os) {
    *os << l.anchorage << (l.anchorageAtMinimum ? " (minimum)" : "") << "/" << l.lap
        << (l.lapAtMinimum ? " (minimum)" : "");
}
void PrintTo(const CellView& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << "\" colour " << static_cast<int>(c.foreground) << " tip \""
        << c.toolTip.toStdString() << '"';
}
void PrintTo(anchorage::Edition e, std::ostream* os) {
    *os << (e == anchorage::Edition::Gb2010 ? "GB 50010-2010" : "GB 50010-2002");
}
void PrintTo(anchorage::LapShare s, std::ostream* os) {
    *os << "lap share " << static_cast<int>(s);
}
}  // namespace vz

using namespace vz;

namespace {

constexpr std::array<int, 13> kDiameters = {10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40};
constexpr int kC15 = 0, kC20 = 1, kC25 = 2, kC30 = 3, kC35 = 4, kC40 = 5, kC45 = 6, kC50 = 7, kC55 = 8, kC60 = 9,
              kC80 = 13;
constexpr int kGradeOne = 0, kGradeTwo = 1, kGradeThree = 2, kGradeFour = 3;
constexpr int kNothingSelected = -1;
constexpr int kHPB235 = 1, kHRB335 = 2, kHRB400 = 3, kRRB400 = 4;
constexpr int kHPB300 = 1, kHRB500 = 4;  // the rows of GB 50010-2010 that differ from 2002
constexpr anchorage::Edition kGb2002 = anchorage::Edition::Gb2002, kGb2010 = anchorage::Edition::Gb2010;
constexpr std::array<anchorage::LapShare, 3> kLapShares = {anchorage::LapShare::UpTo25, anchorage::LapShare::Half,
                                                           anchorage::LapShare::Full};

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

using TableRow = std::array<int, 13>;

TableRow anchorageRow(int row, int concrete, int seismic) {
    TableRow lengths{};
    for (size_t j = 0; j < kDiameters.size(); ++j) {
        lengths[j] = anchorage::anchorageLengths(row, kDiameters[j], concrete, seismic).anchorage;
    }
    return lengths;
}

TableRow lapRow(int row, int concrete, int seismic) {
    TableRow lengths{};
    for (size_t j = 0; j < kDiameters.size(); ++j) {
        lengths[j] = anchorage::anchorageLengths(row, kDiameters[j], concrete, seismic).lap;
    }
    return lengths;
}

TEST(AnchorageAnchorageLengths, DefaultTablesForC30AndSeismicGradeOne) {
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
        EXPECT_EQ(anchorageRow(r.row, kC30, kGradeOne), r.anchorage) << "row " << r.row;
        EXPECT_EQ(lapRow(r.row, kC30, kGradeOne), r.lap) << "row " << r.row;
    }
}

TEST(AnchorageAnchorageLengths, LapLengthComesFromTheUnroundedAnchorageLength) {
    // la = 337.76...: 1.2 x 337.76... = 405.31..., where 1.2 x 338 would give 406.
    EXPECT_EQ(anchorage::anchorageLengths(kHRB335, 10, kC30, kGradeOne), (anchorage::Lengths{338, 405}));
}

TEST(AnchorageAnchorageLengths, RibbedBarsThickerThan25mmGetTheFactor) {
    const struct {
        int row, d;
        anchorage::Lengths expected;
    } cases[] = {
        // clang-format off
        {kHRB335, 25, {844, 1013}},
        {kHRB335, 28, {1040, 1248}},
        {kHRB400, 25, {1013, 1216}},
        {kHRB400, 28, {1248, 1498}},
        {kRRB400, 28, {1248, 1498}},
        {kHPB235, 25, {676, 811}},  // plain bars: no step
        {kHPB235, 28, {757, 908}},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(anchorage::anchorageLengths(c.row, c.d, kC30, kGradeOne), c.expected)
            << "row " << c.row << ", " << c.d;
    }
}

TEST(AnchorageAnchorageLengths, ConcreteFromC40OnAndSeismicGradesOneAndTwoGiveOneTable) {
    for (int row = kHPB235; row <= kRRB400; ++row) {
        for (int seismic = kGradeOne; seismic <= kGradeFour; ++seismic) {
            for (int concrete = kC40 + 1; concrete <= kC80; ++concrete) {
                EXPECT_EQ(anchorageRow(row, concrete, seismic), anchorageRow(row, kC40, seismic)) << concrete;
                EXPECT_EQ(lapRow(row, concrete, seismic), lapRow(row, kC40, seismic)) << concrete;
            }
        }
        for (int concrete = kC15; concrete <= kC80; ++concrete) {
            EXPECT_EQ(anchorageRow(row, concrete, kGradeTwo), anchorageRow(row, concrete, kGradeOne)) << concrete;
            EXPECT_EQ(lapRow(row, concrete, kGradeTwo), lapRow(row, concrete, kGradeOne)) << concrete;
        }
    }
    // The table they share is not the C35 one.
    EXPECT_EQ(anchorage::anchorageLengths(kHRB335, 10, kC40, kGradeOne), (anchorage::Lengths{282, 339}));
    EXPECT_EQ(anchorage::anchorageLengths(kHRB335, 28, kC40 - 1, kGradeTwo), (anchorage::Lengths{948, 1137}));
}

TEST(AnchorageAnchorageLengths, OtherGradesIncludingTheExtremes) {
    const struct {
        int row, d, concrete, seismic;
        anchorage::Lengths expected;
    } cases[] = {
        // 196.5 by the rule: the least length of 250 mm sets it, and 1.2 x 250 the lap.
        {kHPB235, 10, kC80, kGradeFour, {250, 300, true, false}},
        {kHRB400, 40, kC15, kGradeFour, {2437, 2924}},
        {kHRB400, 40, kC15, kGradeOne, {2802, 3363}},
        {kHPB235, 22, 2, 2, {611, 733}},  // C25, grade three
        {kRRB400, 36, kC20, kGradeFour, {1814, 2177}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(anchorage::anchorageLengths(c.row, c.d, c.concrete, c.seismic), c.expected)
            << "row " << c.row << ", " << c.d << " mm, concrete " << c.concrete << ", seismic " << c.seismic;
    }
}

TEST(AnchorageAnchorageLengths, NothingSelectedReadsAsTheFirstEntry) {
    EXPECT_EQ(anchorage::anchorageLengths(kHRB400, 40, kNothingSelected, kGradeFour),
              (anchorage::Lengths{2437, 2924}));  // C15
    EXPECT_EQ(anchorage::anchorageLengths(kHRB335, 10, kC30, kNothingSelected),
              (anchorage::Lengths{338, 405}));  // grade one
    EXPECT_EQ(anchorage::anchorageLengths(kHRB400, 40, kNothingSelected, kNothingSelected),
              (anchorage::Lengths{2802, 3363}));
}

TEST(AnchorageAnchorageLengths, ProductMultipliedLeftToRightRoundsHalvesToEven) {
    // HRB335, C20, grade one: in this order 35 mm gives exactly 1690.5 and 65 mm exactly
    // 3139.5, while 45 mm gives the double just below 2173.5.
    const struct {
        int d;
        anchorage::Lengths expected;
    } cases[] = {
        {35, {1690, 2029}},
        {65, {3140, 3767}},
        {45, {2173, 2608}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(anchorage::anchorageLengths(kHRB335, c.d, kC20, kGradeOne), c.expected) << c.d;
}

TEST(AnchorageAnchorageLengths, DiameterWithoutNumberGivesZero) {
    EXPECT_EQ(anchorage::anchorageLengths(kHRB335, 0, kC30, kGradeOne), (anchorage::Lengths{0, 0}));
}

// One table row under one edition, concrete grade and seismic grade: the anchorage
// lengths, which no lap share changes, and the lap lengths of each lap share.
struct TableRowCase {
    const char* name;
    struct {
        anchorage::Edition edition;
        int concrete, seismic, row;
    } of;
    TableRow anchorage, lapUpTo25, lapHalf, lapFull;
};

class AnchorageTableRows : public testing::TestWithParam<TableRowCase> {};

TEST_P(AnchorageTableRows, AnchorageAndLapLengthsOfEveryDiameter) {
    const TableRowCase& c = GetParam();
    const std::array<const TableRow*, 3> laps = {&c.lapUpTo25, &c.lapHalf, &c.lapFull};
    const anchorage::RowFactors factors = anchorage::factorsOfRow(c.of.row, c.of.concrete, c.of.seismic, c.of.edition);
    for (size_t s = 0; s < kLapShares.size(); ++s) {
        TableRow anchorage{}, lap{};
        for (size_t j = 0; j < kDiameters.size(); ++j) {
            const anchorage::Lengths lengths = anchorage::lengthsOf(factors, kDiameters[j], kLapShares[s]);
            anchorage[j] = lengths.anchorage;
            lap[j] = lengths.lap;
        }
        EXPECT_EQ(anchorage, c.anchorage) << "lap share " << s;
        EXPECT_EQ(lap, *laps[s]) << "lap share " << s;
    }
}

// Rows 1 .. 4 at C30 and seismic grade one are the tables the page opens with; the
// 2002 ones with "≤25%" are those of DefaultTablesForC30AndSeismicGradeOne. In the
// rows below them the 10 mm bars meet a minimum (the Minima rows of AnchorageBars have them one by one).
const TableRowCase kTableRowCases[] = {
    {"Gb2002_C30_GradeOne_HPB235",
     {kGb2002, kC30, kGradeOne, kHPB235},
     {270, 324, 378, 432, 486, 540, 594, 676, 757, 811, 865, 973, 1081},
     {324, 389, 454, 519, 584, 649, 713, 811, 908, 973, 1038, 1167, 1297},
     {378, 454, 530, 605, 681, 757, 832, 946, 1059, 1135, 1211, 1362, 1513},
     {432, 519, 605, 692, 778, 865, 951, 1081, 1211, 1297, 1383, 1556, 1729}},
    {"Gb2002_C30_GradeOne_HRB335",
     {kGb2002, kC30, kGradeOne, kHRB335},
     {338, 405, 473, 540, 608, 676, 743, 844, 1040, 1115, 1189, 1338, 1486},
     {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
     {473, 567, 662, 757, 851, 946, 1040, 1182, 1456, 1560, 1664, 1873, 2081},
     {540, 649, 757, 865, 973, 1081, 1189, 1351, 1664, 1783, 1902, 2140, 2378}},
    {"Gb2002_C30_GradeOne_HRB400",
     {kGb2002, kC30, kGradeOne, kHRB400},
     {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
     {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
     {567, 681, 794, 908, 1021, 1135, 1248, 1419, 1748, 1873, 1997, 2247, 2497},
     {649, 778, 908, 1038, 1167, 1297, 1427, 1621, 1997, 2140, 2283, 2568, 2853}},
    {"Gb2002_C30_GradeOne_RRB400",
     {kGb2002, kC30, kGradeOne, kRRB400},
     {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
     {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
     {567, 681, 794, 908, 1021, 1135, 1248, 1419, 1748, 1873, 1997, 2247, 2497},
     {649, 778, 908, 1038, 1167, 1297, 1427, 1621, 1997, 2140, 2283, 2568, 2853}},
    {"Gb2010_C30_GradeOne_HPB300",
     {kGb2010, kC30, kGradeOne, kHPB300},
     {347, 417, 486, 556, 625, 695, 764, 869, 973, 1042, 1112, 1251, 1390},
     {417, 500, 584, 667, 750, 834, 917, 1042, 1167, 1251, 1334, 1501, 1668},
     {486, 584, 681, 778, 875, 973, 1070, 1216, 1362, 1459, 1556, 1751, 1946},
     {556, 667, 778, 889, 1001, 1112, 1223, 1390, 1556, 1668, 1779, 2001, 2223}},
    {"Gb2010_C30_GradeOne_HRB335",
     {kGb2010, kC30, kGradeOne, kHRB335},
     {338, 405, 473, 540, 608, 676, 743, 844, 1040, 1115, 1189, 1338, 1486},
     {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
     {473, 567, 662, 757, 851, 946, 1040, 1182, 1456, 1560, 1664, 1873, 2081},
     {540, 649, 757, 865, 973, 1081, 1189, 1351, 1664, 1783, 1902, 2140, 2378}},
    {"Gb2010_C30_GradeOne_HRB400",
     {kGb2010, kC30, kGradeOne, kHRB400},
     {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
     {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
     {567, 681, 794, 908, 1021, 1135, 1248, 1419, 1748, 1873, 1997, 2247, 2497},
     {649, 778, 908, 1038, 1167, 1297, 1427, 1621, 1997, 2140, 2283, 2568, 2853}},
    {"Gb2010_C30_GradeOne_HRB500",
     {kGb2010, kC30, kGradeOne, kHRB500},
     {490, 588, 686, 784, 882, 980, 1077, 1224, 1508, 1616, 1724, 1939, 2155},
     {588, 705, 823, 940, 1058, 1175, 1293, 1469, 1810, 1939, 2069, 2327, 2586},
     {686, 823, 960, 1097, 1234, 1371, 1508, 1714, 2112, 2263, 2414, 2715, 3017},
     {784, 940, 1097, 1254, 1410, 1567, 1724, 1959, 2414, 2586, 2758, 3103, 3448}},
    {"Gb2010_C50_GradeThree_HPB300",
     {kGb2010, kC50, kGradeThree, kHPB300},
     {240, 288, 336, 384, 432, 480, 528, 600, 672, 720, 768, 864, 960},
     {300, 346, 403, 461, 518, 576, 634, 720, 806, 864, 922, 1037, 1152},
     {336, 403, 470, 538, 605, 672, 739, 840, 941, 1008, 1075, 1210, 1344},
     {384, 461, 538, 614, 691, 768, 845, 960, 1075, 1152, 1229, 1382, 1536}},
    {"Gb2010_C50_GradeFour_HRB500",
     {kGb2010, kC50, kGradeFour, kHRB500},
     {322, 387, 451, 516, 580, 644, 709, 806, 992, 1063, 1134, 1276, 1418},
     {387, 464, 541, 619, 696, 773, 851, 967, 1191, 1276, 1361, 1531, 1701},
     {451, 541, 632, 722, 812, 902, 992, 1128, 1389, 1489, 1588, 1786, 1985},
     {516, 619, 722, 825, 928, 1031, 1134, 1289, 1588, 1701, 1815, 2042, 2268}},
    {"Gb2010_C80_GradeFour_HRB400",
     {kGb2010, kC80, kGradeFour, kHRB400},
     {247, 296, 346, 395, 445, 494, 544, 618, 761, 815, 870, 978, 1087},
     {300, 356, 415, 474, 534, 593, 652, 741, 913, 978, 1044, 1174, 1304},
     {346, 415, 484, 553, 623, 692, 761, 865, 1065, 1141, 1218, 1370, 1522},
     {395, 474, 553, 632, 712, 791, 870, 988, 1218, 1304, 1391, 1565, 1739}},
    {"Gb2010_C15_GradeTwo_HRB500",
     {kGb2010, kC15, kGradeTwo, kHRB500},
     {770, 924, 1077, 1231, 1385, 1539, 1693, 1924, 2370, 2540, 2709, 3048, 3386},
     {924, 1108, 1293, 1478, 1662, 1847, 2032, 2309, 2844, 3048, 3251, 3657, 4064},
     {1077, 1293, 1508, 1724, 1939, 2155, 2370, 2694, 3319, 3556, 3793, 4267, 4741},
     {1231, 1478, 1724, 1970, 2216, 2463, 2709, 3078, 3793, 4064, 4334, 4876, 5418}},
    {"Gb2002_C80_GradeFour_HRB335",
     {kGb2002, kC80, kGradeFour, kHRB335},
     {250, 295, 344, 393, 442, 491, 540, 614, 756, 811, 865, 973, 1081},
     {300, 354, 413, 472, 531, 589, 648, 737, 908, 973, 1037, 1167, 1297},
     {350, 413, 481, 550, 619, 688, 756, 860, 1059, 1135, 1210, 1362, 1513},
     {400, 472, 550, 629, 707, 786, 865, 982, 1210, 1297, 1383, 1556, 1729}},
};

INSTANTIATE_TEST_SUITE_P(BothEditions, AnchorageTableRows, testing::ValuesIn(kTableRowCases), caseName<TableRowCase>);

// HRB400 has the same α and fy in both editions, so its lengths show where ft differs:
// 2002 holds the C40 value from C40 on, 2010 rises to C60 and holds that from C60 on.
struct ConcreteCase {
    const char* name;
    int concrete;
    anchorage::Lengths gb2002, gb2010;
};

class AnchorageConcreteGrades : public testing::TestWithParam<ConcreteCase> {};

TEST_P(AnchorageConcreteGrades, Hrb400Of20mmAtSeismicGradeFour) {
    const ConcreteCase& c = GetParam();
    EXPECT_EQ(anchorage::anchorageLengths(kHRB400, 20, c.concrete, kGradeFour, kGb2002), c.gb2002);
    EXPECT_EQ(anchorage::anchorageLengths(kHRB400, 20, c.concrete, kGradeFour, kGb2010), c.gb2010);
}

const ConcreteCase kConcreteCases[] = {
    // clang-format off
    {"C15", 0, {1108, 1329}, {1108, 1329}},
    {"C20", 1, {916, 1100}, {916, 1100}},
    {"C25", 2, {794, 952}, {794, 952}},
    {"C30", 3, {705, 846}, {705, 846}},
    {"C35", 4, {642, 770}, {642, 770}},
    {"C40", 5, {589, 707}, {589, 707}},
    {"C45", 6, {589, 707}, {560, 672}},
    {"C50", 7, {589, 707}, {533, 640}},
    {"C55", 8, {589, 707}, {514, 617}},
    {"C60", 9, {589, 707}, {494, 593}},
    {"C65", 10, {589, 707}, {494, 593}},
    {"C70", 11, {589, 707}, {494, 593}},
    {"C75", 12, {589, 707}, {494, 593}},
    {"C80", 13, {589, 707}, {494, 593}},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(EveryEntry, AnchorageConcreteGrades, testing::ValuesIn(kConcreteCases),
                         caseName<ConcreteCase>);

// The detailing atlas of the 2010 code gives the basic length lab = α · fy / ft · d in
// whole multiples of d. The 25 mm bar is the thickest without ζa, so its whole
// millimetres give lab / d most finely; at seismic grade four ζaE is 1.
struct AtlasCase {
    const char* name;
    int row;
    int concreteFrom, concreteTo;  // entries that share the atlas figure (≥C60: C60 .. C80)
    int labInD;
};

class AnchorageAtlas2010 : public testing::TestWithParam<AtlasCase> {};

TEST_P(AnchorageAtlas2010, BasicLengthAgreesWithTheAtlasWithinOneD) {
    const AtlasCase& c = GetParam();
    constexpr int kDiameter = 25;
    for (int concrete = c.concreteFrom; concrete <= c.concreteTo; ++concrete) {
        const double labInD =
            anchorage::anchorageLengths(c.row, kDiameter, concrete, kGradeFour, kGb2010).anchorage / double(kDiameter);
        EXPECT_LT(std::abs(labInD - c.labInD), 1.0) << "concrete entry " << concrete << ": " << labInD << "d";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PublishedFigures, AnchorageAtlas2010,
    testing::Values<AtlasCase>(
        AtlasCase{"HPB300_C20", kHPB300, kC20, kC20, 39},
        AtlasCase{"HPB300_C25", kHPB300, kC25, kC25, 34},
        AtlasCase{"HPB300_C30", kHPB300, kC30, kC30, 30},
        AtlasCase{"HPB300_C35", kHPB300, kC35, kC35, 28},
        AtlasCase{"HPB300_C40", kHPB300, kC40, kC40, 25},
        AtlasCase{"HPB300_C45", kHPB300, kC45, kC45, 24},
        AtlasCase{"HPB300_C50", kHPB300, kC50, kC50, 23},
        AtlasCase{"HPB300_C55", kHPB300, kC55, kC55, 22},
        AtlasCase{"HPB300_C60AndAbove", kHPB300, kC60, kC80, 21},
        AtlasCase{"HRB400_C25", kHRB400, kC25, kC25, 40},
        AtlasCase{"HRB400_C30", kHRB400, kC30, kC30, 35},
        AtlasCase{"HRB400_C35", kHRB400, kC35, kC35, 32},
        AtlasCase{"HRB400_C40", kHRB400, kC40, kC40, 29},
        AtlasCase{"HRB400_C45", kHRB400, kC45, kC45, 28},
        AtlasCase{"HRB400_C50", kHRB400, kC50, kC50, 27},
        AtlasCase{"HRB400_C55", kHRB400, kC55, kC55, 26},
        AtlasCase{"HRB400_C60AndAbove", kHRB400, kC60, kC80, 25},
        AtlasCase{"HRB500_C25", kHRB500, kC25, kC25, 48},
        AtlasCase{"HRB500_C30", kHRB500, kC30, kC30, 43},
        AtlasCase{"HRB500_C35", kHRB500, kC35, kC35, 39},
        AtlasCase{"HRB500_C40", kHRB500, kC40, kC40, 36},
        AtlasCase{"HRB500_C45", kHRB500, kC45, kC45, 34},
        AtlasCase{"HRB500_C50", kHRB500, kC50, kC50, 32},
        AtlasCase{"HRB500_C55", kHRB500, kC55, kC55, 31},
        AtlasCase{"HRB500_C60AndAbove", kHRB500, kC60, kC80, 30}),
    caseName<AtlasCase>);
// clang-format on

// Single bars: the extremes of both editions and the lap shares, nothing selected, and
// the exact halves, whose whole number depends on the double the product order gives.
struct BarCase {
    const char* name;
    struct {
        anchorage::Edition edition;
        anchorage::LapShare lapShare;
        int row, d, concrete, seismic;
    } of;
    anchorage::Lengths expected;
};

class AnchorageBars : public testing::TestWithParam<BarCase> {};

TEST_P(AnchorageBars, Lengths) {
    const auto& [name, of, expected] = GetParam();
    EXPECT_EQ(anchorage::anchorageLengths(of.row, of.d, of.concrete, of.seismic, of.edition, of.lapShare), expected);
}

const BarCase kBarCases[] = {
    {"Gb2002_HRB400_40mm_C15_GradeFour_Full",
     {kGb2002, anchorage::LapShare::Full, kHRB400, 40, kC15, kGradeFour},
     {2437, 3899}},
    {"Gb2010_HPB300_40mm_C15_GradeOne_Full",
     {kGb2010, anchorage::LapShare::Full, kHPB300, 40, kC15, kGradeOne},
     {2184, 3494}},
    // Nothing selected reads as C15 and seismic grade one.
    {"Gb2010_HRB500_40mm_NothingSelected",
     {kGb2010, anchorage::LapShare::UpTo25, kHRB500, 40, kNothingSelected, kNothingSelected},
     {3386, 4064}},
    // 710.5 exactly, as a double too: to the even 710 (la = ζa · lab would give 711).
    {"Gb2010_HRB500_20mm_C45_GradeThree_HalfToEven",
     {kGb2010, anchorage::LapShare::UpTo25, kHRB500, 20, kC45, kGradeThree},
     {710, 853}},
    // 652.5 in decimals, the double just above it: 653.
    {"Gb2010_HRB500_20mm_C55_GradeThree_HalfJustAbove",
     {kGb2010, anchorage::LapShare::UpTo25, kHRB500, 20, kC55, kGradeThree},
     {653, 783}},
    // Lap 1.4 × 616.07… = 862.5 in decimals, the double just below it: 862.
    {"Gb2010_HRB335_25mm_C55_GradeOne_Half_LapJustBelowHalf",
     {kGb2010, anchorage::LapShare::Half, kHRB335, 25, kC55, kGradeOne},
     {616, 862}},
};

INSTANTIATE_TEST_SUITE_P(BothEditions, AnchorageBars, testing::ValuesIn(kBarCases), caseName<BarCase>);

TEST(AnchorageEditions, BarsWhoseFactorsBothEditionsShareGetTheSameLengths) {
    // HRB335 and HRB400 up to C40, at any diameter, seismic grade and lap share,
    // including the exact halves (HRB335, C20, 35 mm: 1690.5), wherever the rule and
    // not one of the editions' different minima sets the lengths.
    int compared = 0;
    for (int row : {kHRB335, kHRB400}) {
        for (int concrete = kC15; concrete <= kC40; ++concrete) {
            for (int seismic = kGradeOne; seismic <= kGradeFour; ++seismic) {
                for (anchorage::LapShare share : kLapShares) {
                    for (int d = 1; d <= 100; ++d) {
                        const auto gb2010 = anchorage::anchorageLengths(row, d, concrete, seismic, kGb2010, share);
                        const auto gb2002 = anchorage::anchorageLengths(row, d, concrete, seismic, kGb2002, share);
                        if (gb2002.anchorageAtMinimum || gb2002.lapAtMinimum || gb2010.anchorageAtMinimum ||
                            gb2010.lapAtMinimum)
                            continue;
                        ++compared;
                        ASSERT_EQ(gb2010, gb2002)
                            << "row " << row << ", " << d << " mm, concrete " << concrete << ", seismic " << seismic;
                    }
                }
            }
        }
    }
    // 2 rows x 6 grades x 4 seismic grades x 3 shares x 100 diameters, less the short bars.
    EXPECT_GT(compared, 12000);
}

TEST(AnchorageEditions, RowTextsOfEachEdition) {
    EXPECT_EQ(listItems(anchorage::rowList(kGb2002)), QStringList({"HPB235", "HRB335", "HRB400", "RRB400"}));
    EXPECT_EQ(listItems(anchorage::rowList(kGb2010)), QStringList({"HPB300", "HRB335", "HRB400", "HRB500"}));
}

// A selector entry, the text it shows and what it stands for.
struct EditionEntryCase {
    const char* name;
    int position;
    QString text;  // "" where the selector shows no such entry
    anchorage::Edition edition;
};

class AnchorageEditionEntries : public testing::TestWithParam<EditionEntryCase> {};

TEST_P(AnchorageEditionEntries, PositionTextAndEdition) {
    const EditionEntryCase& c = GetParam();
    EXPECT_EQ(listItemAt(anchorage::kEditionList, c.position + 1, QStringLiteral(",")), c.text);
    EXPECT_EQ(anchorage::editionAt(c.position), c.edition);
}

INSTANTIATE_TEST_SUITE_P(Selector, AnchorageEditionEntries,
                         testing::Values(EditionEntryCase{"First", 0, QStringLiteral("GB 50010-2002"), kGb2002},
                                         EditionEntryCase{"Second", 1, QStringLiteral("GB 50010-2010"), kGb2010},
                                         EditionEntryCase{"NothingSelected", kNothingSelected, QString(), kGb2002},
                                         EditionEntryCase{"PastTheEntries", 2, QString(), kGb2002}),
                         caseName<EditionEntryCase>);

struct LapShareEntryCase {
    const char* name;
    int position;
    QString text;
    anchorage::LapShare lapShare;
    double lapFactor;
};

class AnchorageLapShareEntries : public testing::TestWithParam<LapShareEntryCase> {};

TEST_P(AnchorageLapShareEntries, PositionTextShareAndFactor) {
    const LapShareEntryCase& c = GetParam();
    EXPECT_EQ(listItemAt(anchorage::kLapShareList, c.position + 1, QStringLiteral(",")), c.text);
    EXPECT_EQ(anchorage::lapShareAt(c.position), c.lapShare);
    EXPECT_EQ(anchorage::lapFactor(anchorage::lapShareAt(c.position)), c.lapFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Selector, AnchorageLapShareEntries,
    testing::Values(LapShareEntryCase{"First", 0, QStringLiteral("≤25%"), anchorage::LapShare::UpTo25, 1.2},
                    LapShareEntryCase{"Second", 1, QStringLiteral("50%"), anchorage::LapShare::Half, 1.4},
                    LapShareEntryCase{"Third", 2, QStringLiteral("100%"), anchorage::LapShare::Full, 1.6},
                    LapShareEntryCase{"NothingSelected", kNothingSelected, QString(), anchorage::LapShare::UpTo25, 1.2},
                    LapShareEntryCase{"PastTheEntries", 3, QString(), anchorage::LapShare::UpTo25, 1.2}),
    caseName<LapShareEntryCase>);

// The least lengths of the codes, on both sides of each. 2002: no length shown is
// under 250 mm, seismic factor included; 2010: la = max(ζa · lab, 200) before ζaE.
// Every lap is at least 300 mm, from the unrounded anchorage length. Under 2002 the
// lap minimum never governs: la ≥ 250 and ζl ≥ 1.2.
constexpr anchorage::LapShare kUpTo25 = anchorage::LapShare::UpTo25, kHalfShare = anchorage::LapShare::Half;

const BarCase kMinimumCases[] = {
    // 0.16 x 210 / 1.71 = 19.649 d: 196.5 at 10 mm, 235.8 at 12 mm, 255.4 at 13 mm.
    {"Gb2002_HPB235_10mm_C40_GradeFour", {kGb2002, kUpTo25, kHPB235, 10, kC40, kGradeFour}, {250, 300, true, false}},
    {"Gb2002_HPB235_12mm_C40_GradeFour", {kGb2002, kUpTo25, kHPB235, 12, kC40, kGradeFour}, {250, 300, true, false}},
    {"Gb2002_HPB235_13mm_C40_GradeFour", {kGb2002, kUpTo25, kHPB235, 13, kC40, kGradeFour}, {255, 307}},
    // 1.15 x 235.8 = 271.2 is no longer short; 1.15 x 196.5 = 226.0 is held to 250, not 1.15 x 250.
    {"Gb2002_HPB235_12mm_C40_GradeOne", {kGb2002, kUpTo25, kHPB235, 12, kC40, kGradeOne}, {271, 325}},
    {"Gb2002_HPB235_10mm_C40_GradeOne", {kGb2002, kUpTo25, kHPB235, 10, kC40, kGradeOne}, {250, 300, true, false}},
    {"Gb2002_HPB235_10mm_C40_GradeOne_Half", {kGb2002, kHalfShare, kHPB235, 10, kC40, kGradeOne}, {250, 350, true}},
    // 2010, C60 (ft 2.04): HRB335 0.14 x 300 / 2.04 = 20.588 d, 185.3 at 9 mm, 205.9 at 10 mm.
    {"Gb2010_HRB335_9mm_C60_GradeFour", {kGb2010, kUpTo25, kHRB335, 9, kC60, kGradeFour}, {200, 300, true, true}},
    {"Gb2010_HRB335_10mm_C60_GradeFour", {kGb2010, kUpTo25, kHRB335, 10, kC60, kGradeFour}, {206, 300, false, true}},
    // ζaE on the least length: 1.15 x 200 = 230; 1.15 x 205.9 = 236.8 and its lap 284.1.
    {"Gb2010_HRB335_9mm_C60_GradeOne", {kGb2010, kUpTo25, kHRB335, 9, kC60, kGradeOne}, {230, 300, true, true}},
    {"Gb2010_HRB335_10mm_C60_GradeOne", {kGb2010, kUpTo25, kHRB335, 10, kC60, kGradeOne}, {237, 300, false, true}},
    // The lap of 300 on both sides: HRB400 24.706 d gives 1.2 x 247.1 = 296.5 and 1.2 x 271.8 = 326.1;
    // HPB300 21.176 d gives 1.4 x 211.8 = 296.5 and 1.4 x 232.9 = 326.1.
    {"Gb2010_HRB400_10mm_C60_GradeFour", {kGb2010, kUpTo25, kHRB400, 10, kC60, kGradeFour}, {247, 300, false, true}},
    {"Gb2010_HRB400_11mm_C60_GradeFour", {kGb2010, kUpTo25, kHRB400, 11, kC60, kGradeFour}, {272, 326}},
    {"Gb2010_HPB300_10mm_C60_GradeFour_Half",
     {kGb2010, kHalfShare, kHPB300, 10, kC60, kGradeFour},
     {212, 300, false, true}},
    {"Gb2010_HPB300_11mm_C60_GradeFour_Half", {kGb2010, kHalfShare, kHPB300, 11, kC60, kGradeFour}, {233, 326}},
    // 0.14 x 435 / 2.04 x 10 = 298.5: HRB500's lap, 358.2, needs no minimum.
    {"Gb2010_HRB500_10mm_C60_GradeFour", {kGb2010, kUpTo25, kHRB500, 10, kC60, kGradeFour}, {299, 358}},
};

INSTANTIATE_TEST_SUITE_P(Minima, AnchorageBars, testing::ValuesIn(kMinimumCases), caseName<BarCase>);

// A cell that a minimum sets is in dark blue and its tool tip gives the computed
// length and the minimum; a computed one is black without a tool tip.
struct MinimumCellCase {
    const char* name;
    struct {
        anchorage::Edition edition;
        int row, d, concrete, seismic;
    } of;
    CellView anchorage, lap;
};

class AnchorageMinimumCells : public testing::TestWithParam<MinimumCellCase> {};

TEST_P(AnchorageMinimumCells, ColourAndToolTip) {
    const MinimumCellCase& c = GetParam();
    const anchorage::RowFactors factors = anchorage::factorsOfRow(c.of.row, c.of.concrete, c.of.seismic, c.of.edition);
    EXPECT_EQ(anchorage::anchorageCell(factors, c.of.d, kUpTo25), c.anchorage);
    EXPECT_EQ(anchorage::lapCell(factors, c.of.d, kUpTo25), c.lap);
}

CellView atMinimum(const char* text, const char* toolTip) {
    return {QString::fromUtf8(text), CellColour::White, CellColour::DarkBlue, QString::fromUtf8(toolTip)};
}

const MinimumCellCase kMinimumCellCases[] = {
    // 196.5 and 1.2 x 196.5 = 235.8 by the rule.
    {"Gb2002_AnchorageMinimumSetsBoth",
     {kGb2002, kHPB235, 10, kC40, kGradeFour},
     atMinimum("250", "计算值196，小于最小锚固长度250，取250"),
     atMinimum("300", "计算值236，按最小锚固长度250取300")},
    // 1.15 x 185.3 = 213.1 and 1.2 x 213.1 = 255.7 by the rule.
    {"Gb2010_BothMinima",
     {kGb2010, kHRB335, 9, kC60, kGradeOne},
     atMinimum("230", "计算值213，小于最小锚固长度1.15×200=230，取230"),
     atMinimum("300", "计算值256，小于最小搭接长度300，取300")},
    {"Gb2010_LapMinimumOnly",
     {kGb2010, kHRB400, 10, kC60, kGradeFour},
     plainCell(QStringLiteral("247")),
     atMinimum("300", "计算值296，小于最小搭接长度300，取300")},
    {"Gb2002_Computed", {kGb2002, kHRB335, 10, kC30, kGradeOne}, plainCell("338"), plainCell("405")},
};

INSTANTIATE_TEST_SUITE_P(BothEditions, AnchorageMinimumCells, testing::ValuesIn(kMinimumCellCases),
                         caseName<MinimumCellCase>);

TEST(AnchorageResultText, AnchorageLengthFirstThenLapLength) {
    EXPECT_EQ(anchorage::resultText(QStringLiteral("1040"), QStringLiteral("1248")),
              QStringLiteral("锚固长度: 1040  搭接长度: 1248"));
    EXPECT_EQ(anchorage::resultText(QString(), QString()), QStringLiteral("锚固长度:   搭接长度: "));
}

}  // namespace
