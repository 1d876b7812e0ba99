// The stirrup ratio cells: ratio, rounding, the 0.4 % minimum and the leg spacing rule.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "NamedCases.h"
#include "numbers/NumbersAndLists.h"
#include "stirrups/StirrupLogic.h"

using namespace vz;

namespace {

constexpr stirrups::Arrangement kDefaults{3, 3, 8, 75, 30};  // nb, nh, d, s, c

stirrups::Arrangement with(int nb, int nh, int d, int s, int c) {
    return {nb, nh, d, s, c};
}

// A cell as the table prints it: a trailing "*" marks maroon text, the legs being further
// apart than allowed; "-" is a ratio below the minimum, on dark red.
struct PrintedCell {
    QString text;
    bool maroon;
    bool belowMinimum;
};

PrintedCell read(const char* printed) {
    const size_t length = std::strlen(printed);
    const bool maroon = length > 0 && printed[length - 1] == '*';
    const QString text = QString::fromLatin1(printed, static_cast<qsizetype>(maroon ? length - 1 : length));
    return {text, maroon, text == QStringLiteral("-")};
}

// The text and colours of a cell, those of either check.
void expectMarks(const CellView& view, const PrintedCell& printed, const std::string& where) {
    EXPECT_EQ(view.text, printed.text) << where;
    EXPECT_EQ(view.background, printed.belowMinimum ? CellColour::DarkRed : CellColour::White) << where;
    EXPECT_EQ(view.foreground, printed.maroon ? CellColour::Maroon : CellColour::Black) << where;
}

// A cell of the fixed check: its marks, and the tool tip that goes with them.
void expectPrintedCell(const CellView& view, const char* printed, const std::string& where) {
    const PrintedCell cell = read(printed);
    expectMarks(view, cell, where);
    const QString toolTip = cell.belowMinimum ? QStringLiteral("配箍率小于0.4%")
                            : cell.maroon     ? QStringLiteral("肢距大于300")
                                              : QStringLiteral("配箍率等于") + cell.text;
    EXPECT_EQ(view.toolTip, toolTip) << where;
}

std::string section(int b, int h) {
    return std::to_string(b) + " x " + std::to_string(h);
}

// The table with the page's default selectors (3 legs each way, φ8 at 75, cover 30),
// one row of a width each, as it was printed.
struct DefaultRow {
    const char* name;
    int b;
    std::vector<std::pair<int, const char*>> cells;  // height, printed cell
};

class StirrupsDefaultTable : public ::testing::TestWithParam<DefaultRow> {};

TEST_P(StirrupsDefaultTable, ShowsThePrintedRatiosAndLegMarks) {
    const DefaultRow& row = GetParam();
    for (const auto& [h, printed] : row.cells)
        expectPrintedCell(stirrups::cell(row.b, h, kDefaults), printed, section(row.b, h));
}

INSTANTIATE_TEST_SUITE_P(Defaults, StirrupsDefaultTable,
                         ::testing::Values(DefaultRow{"FirstPage300",
                                                      300,
                                                      {{300, "1.676"},
                                                       {350, "1.531"},
                                                       {400, "1.429"},
                                                       {450, "1.353"},
                                                       {500, "1.295"},
                                                       {550, "1.248"},
                                                       {600, "1.21"},
                                                       {650, "1.179"},
                                                       {700, "1.152*"},
                                                       {750, "1.129*"}}},
                                           DefaultRow{"FirstPage350",
                                                      350,
                                                      {{300, "1.531"},
                                                       {350, "1.387"},
                                                       {400, "1.285"},
                                                       {450, "1.209"},
                                                       {500, "1.15"},
                                                       {550, "1.104"},
                                                       {600, "1.066"},
                                                       {650, "1.034"},
                                                       {700, "1.007*"},
                                                       {750, "0.985*"}}},
                                           DefaultRow{"FirstPage400",
                                                      400,
                                                      {{300, "1.429"},
                                                       {350, "1.285"},
                                                       {400, "1.183"},
                                                       {450, "1.107"},
                                                       {500, "1.048"},
                                                       {550, "1.002"},
                                                       {600, "0.964"},
                                                       {650, "0.932"},
                                                       {700, "0.906*"},
                                                       {750, "0.883*"}}},
                                           DefaultRow{"FirstPage450",
                                                      450,
                                                      {{300, "1.353"},
                                                       {350, "1.209"},
                                                       {400, "1.107"},
                                                       {450, "1.031"},
                                                       {500, "0.973"},
                                                       {550, "0.926"},
                                                       {600, "0.888"},
                                                       {650, "0.856"},
                                                       {700, "0.83*"},
                                                       {750, "0.807*"}}},
                                           DefaultRow{"FirstPage500",
                                                      500,
                                                      {{300, "1.295"},
                                                       {350, "1.15"},
                                                       {400, "1.048"},
                                                       {450, "0.973"},
                                                       {500, "0.914"},
                                                       {550, "0.867"},
                                                       {600, "0.829"},
                                                       {650, "0.798"},
                                                       {700, "0.771*"},
                                                       {750, "0.748*"}}},
                                           DefaultRow{"FirstPage550",
                                                      550,
                                                      {{300, "1.248"},
                                                       {350, "1.104"},
                                                       {400, "1.002"},
                                                       {450, "0.926"},
                                                       {500, "0.867"},
                                                       {550, "0.821"},
                                                       {600, "0.783"},
                                                       {650, "0.751"},
                                                       {700, "0.724*"},
                                                       {750, "0.702*"}}},
                                           DefaultRow{"FirstPage600",
                                                      600,
                                                      {{300, "1.21"},
                                                       {350, "1.066"},
                                                       {400, "0.964"},
                                                       {450, "0.888"},
                                                       {500, "0.829"},
                                                       {550, "0.783"},
                                                       {600, "0.745"},
                                                       {650, "0.713"},
                                                       {700, "0.686*"},
                                                       {750, "0.664*"}}},
                                           DefaultRow{"FirstPage650",
                                                      650,
                                                      {{300, "1.179"},
                                                       {350, "1.034"},
                                                       {400, "0.932"},
                                                       {450, "0.856"},
                                                       {500, "0.798"},
                                                       {550, "0.751"},
                                                       {600, "0.713"},
                                                       {650, "0.682"},
                                                       {700, "0.655*"},
                                                       {750, "0.632*"}}},
                                           DefaultRow{"FirstPage700",
                                                      700,
                                                      {{300, "1.152*"},
                                                       {350, "1.007*"},
                                                       {400, "0.906*"},
                                                       {450, "0.83*"},
                                                       {500, "0.771*"},
                                                       {550, "0.724*"},
                                                       {600, "0.686*"},
                                                       {650, "0.655*"},
                                                       {700, "0.628*"},
                                                       {750, "0.606*"}}},
                                           DefaultRow{"FirstPage750",
                                                      750,
                                                      {{300, "1.129*"},
                                                       {350, "0.985*"},
                                                       {400, "0.883*"},
                                                       {450, "0.807*"},
                                                       {500, "0.748*"},
                                                       {550, "0.702*"},
                                                       {600, "0.664*"},
                                                       {650, "0.632*"},
                                                       {700, "0.606*"},
                                                       {750, "0.583*"}}},
                                           // 0.99990... at 300 x 1300 rounds up to a whole number; (800 - 60) / 2 = 370
                                           // between the legs at 300 x 800.
                                           DefaultRow{"SecondPage300", 300, {{800, "1.109*"}, {1300, "1*"}}},
                                           DefaultRow{"SecondPage800", 800, {{800, "0.543*"}, {1600, "0.402*"}}},
                                           DefaultRow{"SecondPage1300", 1300, {{900, "0.402*"}}},
                                           DefaultRow{"SecondPage1600", 1600, {{800, "0.402*"}}},
                                           DefaultRow{"SecondPage1700", 1700, {{800, "-*"}, {1700, "-*"}}}),
                         vz::testing::RowName());

// Ratios on and beside the 0.4 % minimum, with the unrounded ratio worked out in Python
// (the same products in the same order, as doubles); the minimum is judged on the ratio
// rounded to three decimals.
struct MinimumCase {
    const char* name;
    int b, h;
    stirrups::Arrangement a;
    double exactRatio;
    const char* printed;
};

class StirrupsMinimum : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(StirrupsMinimum, IsJudgedOnTheRatioRoundedToThreeDecimals) {
    const MinimumCase& c = GetParam();
    EXPECT_NEAR(stirrups::ratio(c.b, c.h, c.a), c.exactRatio, 1e-12) << section(c.b, c.h);
    expectPrintedCell(stirrups::cell(c.b, c.h, c.a), c.printed, section(c.b, c.h));
}

INSTANTIATE_TEST_SUITE_P(
    Picks, StirrupsMinimum,
    ::testing::Values(
        MinimumCase{"FarBelow", 750, 750, with(3, 3, 6, 300, 30), 0.08195459086956523, "-*"},   // legs 345 apart
        MinimumCase{"FarBelowLegsClose", 300, 300, with(2, 2, 6, 300, 30), 0.1570796325, "-"},  // 240 apart
        MinimumCase{"StepBelow", 700, 1600, with(7, 7, 8, 200, 40), 0.3994996425891342, "-"},
        MinimumCase{"StepBelowLegsFarApart", 450, 900, with(2, 2, 6, 50, 15), 0.39927630724137936, "-*"},
        MinimumCase{"BelowRoundsTo0399", 1000, 1500, with(5, 8, 6, 75, 15), 0.39949055284241536, "-"},
        MinimumCase{"BelowRoundsTo0399Again", 800, 1700, with(4, 9, 6, 75, 15), 0.3990084078062058, "-"},
        MinimumCase{"RoundsUpOntoIt", 1300, 1600, with(7, 8, 6, 75, 15), 0.3998877649681529, "0.4"},
        MinimumCase{"RoundsUpOntoItOtherWay", 1400, 1500, with(8, 7, 6, 75, 15), 0.39966037883211686, "0.4"},
        MinimumCase{"RoundsUpOntoItLegsFarApart", 550, 650, with(2, 2, 6, 50, 15), 0.39990993286600496, "0.4*"},
        MinimumCase{"RoundsDownOntoIt", 550, 600, with(9, 13, 6, 300, 30), 0.40000096892857145, "0.4"},
        MinimumCase{"StepAbove", 550, 650, with(20, 2, 6, 300, 20), 0.400500046605593, "0.401*"}),  // legs 610 apart
    vz::testing::RowName());

TEST(StirrupsCell, RoundsTheExactDoubleNotAScaledOne) {
    // Each ratio lies a hair beside a half of the third decimal; multiplying by 1000
    // first would round these the other way.
    const struct {
        int b, h;
        stirrups::Arrangement a;
        const char* text;
    } cases[] = {
        {450, 1300, with(18, 17, 20, 50, 15), "35.339"},   // 35.33850000000000335
        {300, 1300, with(9, 11, 25, 75, 15), "27.485"},    // 27.48549999999999827
        {1300, 450, with(5, 20, 40, 50, 15), "129.575*"},  // 129.5745000000000005, legs 317.5 apart
    };
    for (const auto& c : cases) expectPrintedCell(stirrups::cell(c.b, c.h, c.a), c.text, c.text);
}

// The legs of each direction against the 300 mm limit: hc = h - 2c is spanned by the
// nh legs, bc = b - 2c by the nb legs. Sizes, covers and leg counts are picks the page
// offers; φ8 at 75 throughout. Exactly 300 apart is still within the limit.
struct LegSpacingCase {
    const char* name;
    int b, h, nb, nh, c;
    const char* printed;
};

class StirrupsLegSpacing : public ::testing::TestWithParam<LegSpacingCase> {};

TEST_P(StirrupsLegSpacing, MarksLegsMoreThan300ApartInEitherDirection) {
    const LegSpacingCase& c = GetParam();
    expectPrintedCell(stirrups::cell(c.b, c.h, with(c.nb, c.nh, 8, 75, c.c)), c.printed, section(c.b, c.h));
}

INSTANTIATE_TEST_SUITE_P(
    Picks, StirrupsLegSpacing,
    ::testing::Values(LegSpacingCase{"AlongHBelow", 300, 1600, 2, 6, 55, "0.975"},      // 1490 / 5 = 298, 190 / 1
                      LegSpacingCase{"AlongHExactly300", 300, 350, 2, 2, 25, "0.983"},  // 300 / 1, 250 / 1
                      LegSpacingCase{"AlongHAbove", 300, 1600, 2, 6, 45, "0.905*"},     // 1510 / 5 = 302, 210 / 1
                      LegSpacingCase{"AlongBBelow", 1600, 300, 6, 2, 55, "0.975"},      // 190 / 1, 1490 / 5 = 298
                      LegSpacingCase{"AlongBExactly300", 350, 300, 2, 2, 25, "0.983"},  // 250 / 1, 300 / 1
                      LegSpacingCase{"AlongBAbove", 1600, 300, 6, 2, 45, "0.905*"},     // 210 / 1, 1510 / 5 = 302
                      // No pick lands between 300 and 302 (a search over every size 300-1700, cover
                      // and leg count found 302 and 302.5 the nearest), so a section off the lists
                      // pins the limit closer: 601 / 2 = 300.5.
                      LegSpacingCase{"AlongHHalfPast300OffTheLists", 300, 661, 2, 3, 30, "0.893*"},
                      LegSpacingCase{"AlongBHalfPast300OffTheLists", 661, 300, 3, 2, 30, "0.893*"},
                      // 300 x 800, cover 30: hc = 740, bc = 240.
                      LegSpacingCase{"FourLegsAlongH", 300, 800, 3, 4, 30, "1.2"},        // 740 / 3 = 246.7, 240 / 2
                      LegSpacingCase{"FourLegsAlongB", 300, 800, 4, 3, 30, "1.389*"},     // 740 / 2 = 370
                      LegSpacingCase{"ThreeLegsEachWay", 300, 800, 3, 3, 30, "1.109*"}),  // 740 / 2 = 370
    vz::testing::RowName());

TEST(StirrupsCell, FourLegsEachWayKeepTheFirstPageBlack) {
    // The widest core of the first page is 750 - 60 = 690, 230 between four legs.
    for (int b = 300; b <= 750; b += 50) {
        for (int h = 300; h <= 750; h += 50) {
            const CellView view = stirrups::cell(b, h, with(4, 4, 8, 75, 30));
            EXPECT_EQ(view.foreground, CellColour::Black) << b << " x " << h;
            EXPECT_NE(view.toolTip, QStringLiteral("肢距大于300")) << b << " x " << h;
        }
    }
}

// GB 50010-2010, the confined end of a seismic column: λv · fc / fyv with fc not below
// C35's 16.7, at least 0.8 / 0.6 / 0.4 / 0.4 % (11.4.17); legs at most 200, 250 or 20 d,
// and 300 mm apart (11.4.15).
constexpr int kC30 = 3, kC35 = 4, kC40 = 5, kC50 = 7, kC60 = 9, kC80 = 13;
constexpr int kHPB300 = 0, kHRB335 = 1, kHRB400 = 2, kHRB500 = 3;
constexpr int kGradeOne = 0, kGradeTwo = 1, kGradeThree = 2, kGradeFour = 3;
constexpr int kUpTo03 = 0, kAxial04 = 1, kAxial05 = 2, kAxial07 = 4, kAxial09 = 6, kAxial10 = 7, kAxial105 = 8;
constexpr int kOrdinary = 0, kSpiral = 1;

struct RequirementCase {
    const char* name;
    int concrete, steel, seismic, axial, form, d;
    bool allowed;
    double ratio, legSpacing;
};

class StirrupsCodeRequirement : public ::testing::TestWithParam<RequirementCase> {};

TEST_P(StirrupsCodeRequirement, RatioAndLegSpacing) {
    const RequirementCase& c = GetParam();
    const stirrups::CodeRequirement r = stirrups::codeRequirement(c.concrete, c.steel, c.seismic, c.axial, c.form, c.d);
    EXPECT_EQ(r.allowed, c.allowed);
    if (c.allowed) {
        EXPECT_NEAR(r.ratio, c.ratio, 5e-6);
    }
    EXPECT_EQ(r.legSpacing, c.legSpacing);
}

INSTANTIATE_TEST_SUITE_P(
    Gb2010, StirrupsCodeRequirement,
    ::testing::Values(
        // 0.10 x 16.7 / 360 = 0.464 % (C30's 14.3 raised to 16.7): the least 0.8 % holds.
        RequirementCase{"GradeOne_C30_HRB400", kC30, kHRB400, kGradeOne, kUpTo03, kOrdinary, 8, true, 0.8, 200},
        // 0.23 x 27.5 / 270 = 2.3426 %.
        RequirementCase{"GradeOne_Axial09_C60_HPB300", kC60, kHPB300, kGradeOne, kAxial09, kOrdinary, 8, true, 2.342593,
                        200},
        RequirementCase{"GradeOne_Axial10", kC30, kHRB400, kGradeOne, kAxial10, kOrdinary, 8, false, 0, 200},
        RequirementCase{"GradeOne_Axial105_Spiral", kC30, kHRB400, kGradeOne, kAxial105, kSpiral, 8, false, 0, 200},
        // 0.22 x 23.1 / 300 = 1.694 %; 20 x 14 = 280 > 250.
        RequirementCase{"GradeTwo_Axial105_Spiral_C50_HRB335", kC50, kHRB335, kGradeTwo, kAxial105, kSpiral, 14, true,
                        1.694, 280},
        // 0.19 x 16.7 / 360 = 0.8814 % at C30 and C35 alike, 0.19 x 19.1 / 360 = 1.0081 % at C40; 20 x 12 < 250.
        RequirementCase{"GradeTwo_Axial09_C30_HRB400", kC30, kHRB400, kGradeTwo, kAxial09, kOrdinary, 12, true,
                        0.881389, 250},
        RequirementCase{"GradeTwo_Axial09_C35_HRB400", kC35, kHRB400, kGradeTwo, kAxial09, kOrdinary, 12, true,
                        0.881389, 250},
        RequirementCase{"GradeTwo_Axial09_C40_HRB400", kC40, kHRB400, kGradeTwo, kAxial09, kOrdinary, 12, true,
                        1.008056, 250},
        // 0.09 x 19.1 / 360 = 0.4775 %; at 0.4 and C30, 0.07 x 16.7 / 360 = 0.3247 % gives way to 0.4 %.
        RequirementCase{"GradeThree_Axial05_C40_HRB400", kC40, kHRB400, kGradeThree, kAxial05, kOrdinary, 8, true,
                        0.4775, 250},
        RequirementCase{"GradeThree_Axial04_C30_HRB400", kC30, kHRB400, kGradeThree, kAxial04, kOrdinary, 14, true, 0.4,
                        280},
        // 0.05 x 35.9 / 435 = 0.4126 %; at C30 0.05 x 16.7 / 435 = 0.192 %.
        RequirementCase{"GradeFour_Spiral_C80_HRB500", kC80, kHRB500, kGradeFour, kUpTo03, kSpiral, 8, true, 0.412644,
                        300},
        RequirementCase{"GradeFour_Spiral_C30_HRB500", kC30, kHRB500, kGradeFour, kUpTo03, kSpiral, 8, true, 0.4, 300}),
    vz::testing::RowName());

// fc is taken at C35's 16.7 below C35, and the text says so only there.
struct RequirementTextCase {
    const char* name;
    int concrete;
    const char* text;
};

class StirrupsRequirementText : public ::testing::TestWithParam<RequirementTextCase> {};

TEST_P(StirrupsRequirementText, NamesC35sFcWhereItStandsForALowerConcrete) {
    const RequirementTextCase& c = GetParam();
    const stirrups::CodeRequirement r =
        stirrups::codeRequirement(c.concrete, kHRB400, kGradeOne, kUpTo03, kOrdinary, 8);
    EXPECT_EQ(r.ratioText.toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    GradeOne_HRB400, StirrupsRequirementText,
    ::testing::Values(
        RequirementTextCase{"C30", kC30,
                            "0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%（低于C35按C35的fc=16.7计算），"
                            "一级不小于0.8%）"},
        RequirementTextCase{"C35", kC35, "0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%，一级不小于0.8%）"},
        // 0.1 x 19.1 / 360 = 0.5306 %.
        RequirementTextCase{"C40", kC40, "0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×19.1/360=0.531%，一级不小于0.8%）"}),
    vz::testing::RowName());

// GB 50010-2010 table 11.4.17, λv of a confined column end, written out as the code
// prints it: by seismic grade, stirrup form and axial ratio, "—" where the code allows
// no such axial ratio. Each row is picked the way a user picks it, by the texts the
// selectors show. At C80 with HPB300 stirrups λv · fc / fyv = λv × 35.9 / 270 is above
// the least ratio of every grade (the smallest λv, 0.08, 0.06 and 0.05, give 1.064 %,
// 0.798 % and 0.665 % against 0.8, 0.6 and 0.4 %), so each entry shows in the least ratio.
constexpr std::optional<double> kDash;
constexpr const char* kAxialRatioColumns[9] = {"≤0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.05"};

struct LambdaRow {
    const char* name;
    const char* grade;
    const char* form;
    std::array<std::optional<double>, 9> lambda;  // under kAxialRatioColumns
};

class StirrupsLambdaTable : public ::testing::TestWithParam<LambdaRow> {};

int positionOf(const QString& list, const char* text) {
    return static_cast<int>(listItems(list).indexOf(QString::fromUtf8(text)));
}

TEST_P(StirrupsLambdaTable, EachEntryGivesTheLeastRatioOrNone) {
    const LambdaRow& row = GetParam();
    const int seismic = positionOf(stirrups::kSeismicList, row.grade);
    const int form = positionOf(stirrups::kFormList, row.form);
    ASSERT_GE(seismic, 0) << row.grade;
    ASSERT_GE(form, 0) << row.form;
    for (int column = 0; column < 9; ++column) {
        SCOPED_TRACE(std::string("axial ratio ") + kAxialRatioColumns[column]);
        const int axial = positionOf(stirrups::kAxialRatioList, kAxialRatioColumns[column]);
        ASSERT_GE(axial, 0);
        const std::optional<double> lambda = row.lambda[static_cast<std::size_t>(column)];
        const stirrups::CodeRequirement r = stirrups::codeRequirement(kC80, kHPB300, seismic, axial, form, 8);
        // About 200 %: steel enough for any requirement, so only "not allowed" shows "-".
        const CellView view = stirrups::codeCell(300, 300, with(20, 20, 40, 50, 15), r);
        EXPECT_EQ(r.allowed, lambda.has_value());
        if (lambda) {
            EXPECT_NEAR(r.ratio, *lambda * 35.9 / 270 * 100, 1e-9);
            EXPECT_TRUE(r.ratioText.contains(QStringLiteral("（11.4.17：λv=") + QString::number(*lambda) + u'，'))
                << r.ratioText.toStdString();
            EXPECT_NE(view.text, QStringLiteral("-"));
            EXPECT_TRUE(view.toolTip.endsWith(r.ratioText)) << view.toolTip.toStdString();
        } else {
            EXPECT_EQ(view.text, QStringLiteral("-"));
            EXPECT_EQ(view.background, CellColour::DarkRed);
            EXPECT_EQ(view.toolTip.toStdString(), "一级框架柱的轴压比不应大于0.9（11.4.16），规范不允许此轴压比");
        }
    }
}

#define ORDINARY "普通箍、复合箍"
#define SPIRAL "螺旋箍、复合螺旋箍"

INSTANTIATE_TEST_SUITE_P(
    Gb2010, StirrupsLambdaTable,
    ::testing::Values(
        // clang-format off
        //                                                  ≤0.3  0.4   0.5   0.6   0.7   0.8   0.9   1.0    1.05
        LambdaRow{"GradeOne_Ordinary",   "一级", ORDINARY, {0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, kDash, kDash}},
        LambdaRow{"GradeOne_Spiral",     "一级", SPIRAL,   {0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, kDash, kDash}},
        LambdaRow{"GradeTwo_Ordinary",   "二级", ORDINARY, {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22,  0.24}},
        LambdaRow{"GradeTwo_Spiral",     "二级", SPIRAL,   {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20,  0.22}},
        LambdaRow{"GradeThree_Ordinary", "三级", ORDINARY, {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20,  0.22}},
        LambdaRow{"GradeThree_Spiral",   "三级", SPIRAL,   {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18,  0.20}},
        LambdaRow{"GradeFour_Ordinary",  "四级", ORDINARY, {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20,  0.22}},
        LambdaRow{"GradeFour_Spiral",    "四级", SPIRAL,   {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18,  0.20}}),
    // clang-format on
    vz::testing::RowName());

// Cells of the default arrangement (3 legs each way, φ8 at 75, cover 30) against the
// requirement at C30 with HRB400 stirrups, ordinary hoops, axial ratio ≤0.3 (or 1.0).
struct CodeCellCase {
    const char* name;
    int seismic, axial, b, h;
    const char* text;
    CellColour background, foreground;
    const char* toolTip;
};

class StirrupsCodeCells : public ::testing::TestWithParam<CodeCellCase> {};

TEST_P(StirrupsCodeCells, TextColoursAndToolTip) {
    const CodeCellCase& c = GetParam();
    const CellView view = stirrups::codeCell(
        c.b, c.h, kDefaults, stirrups::codeRequirement(kC30, kHRB400, c.seismic, c.axial, kOrdinary, kDefaults.d));
    EXPECT_EQ(view.text.toStdString(), c.text);
    EXPECT_EQ(view.background, c.background);
    EXPECT_EQ(view.foreground, c.foreground);
    EXPECT_EQ(view.toolTip.toStdString(), c.toolTip);
}

constexpr CellColour W = CellColour::White, K = CellColour::Black, R = CellColour::DarkRed, M = CellColour::Maroon;
#define GRADE_ONE_NEEDS \
    "0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%（低于C35按C35的fc=16.7计算），一级不小于0.8%）"
#define GRADE_TWO_NEEDS \
    "0.6%（11.4.17：λv=0.08，λv·fc/fyv=0.08×16.7/360=0.371%（低于C35按C35的fc=16.7计算），二级不小于0.6%）"

INSTANTIATE_TEST_SUITE_P(
    C30_HRB400, StirrupsCodeCells,
    ::testing::Values(
        CodeCellCase{"GradeOne_300", kGradeOne, kUpTo03, 300, 300, "1.676", W, K,
                     "配箍率等于1.676，要求" GRADE_ONE_NEEDS},
        // Cores of 400 and 410: legs 200 and 205 apart.
        CodeCellCase{"GradeOne_LegsOn200", kGradeOne, kUpTo03, 460, 460, "1.005", W, K,
                     "配箍率等于1.005，要求" GRADE_ONE_NEEDS},
        CodeCellCase{"GradeOne_LegsPast200", kGradeOne, kUpTo03, 470, 470, "0.981", W, M,
                     "肢距大于200（11.4.15，一级）；配箍率等于0.981，要求" GRADE_ONE_NEEDS},
        // 0.821 % and 0.745 % on either side of 0.8 %.
        CodeCellCase{"GradeOne_AboveTheLeast", kGradeOne, kUpTo03, 550, 550, "0.821", W, M,
                     "肢距大于200（11.4.15，一级）；配箍率等于0.821，要求" GRADE_ONE_NEEDS},
        CodeCellCase{"GradeOne_BelowTheLeast", kGradeOne, kUpTo03, 600, 600, "-", R, M,
                     "600X600时ρv是0.745%，小于" GRADE_ONE_NEEDS},
        CodeCellCase{"GradeOne_NoSuchAxialRatio", kGradeOne, kAxial10, 300, 300, "-", R, K,
                     "一级框架柱的轴压比不应大于0.9（11.4.16），规范不允许此轴压比"},
        // Grade two: 250 mm (20 x 8 = 160 is less); cores of 500 and 510.
        CodeCellCase{"GradeTwo_LegsOn250", kGradeTwo, kUpTo03, 560, 560, "0.804", W, K,
                     "配箍率等于0.804，要求" GRADE_TWO_NEEDS},
        CodeCellCase{"GradeTwo_LegsPast250", kGradeTwo, kUpTo03, 570, 570, "0.788", W, M,
                     "肢距大于250（11.4.15，二级，取250与20d的较大值）；配箍率等于0.788，要求" GRADE_TWO_NEEDS},
        // 0.628 % and 0.583 % on either side of 0.6 %.
        CodeCellCase{"GradeTwo_AboveTheLeast", kGradeTwo, kUpTo03, 700, 700, "0.628", W, M,
                     "肢距大于250（11.4.15，二级，取250与20d的较大值）；配箍率等于0.628，要求" GRADE_TWO_NEEDS},
        CodeCellCase{"GradeTwo_BelowTheLeast", kGradeTwo, kUpTo03, 750, 750, "-", R, M,
                     "750X750时ρv是0.583%，小于" GRADE_TWO_NEEDS},
        // Grade four keeps 300 mm and 0.4 %: 345 mm apart at 750.
        CodeCellCase{"GradeFour_750", kGradeFour, kUpTo03, 750, 750, "0.583", W, M,
                     "肢距大于300（11.4.15，四级）；配箍率等于0.583，要求0.4%（11.4.17：λv=0.06，"
                     "λv·fc/fyv=0.06×16.7/360=0.278%（低于C35按C35的fc=16.7计算），四级不小于0.4%）"}),
    vz::testing::RowName());

// The code's check on each limit it draws and a step either side: a ratio equal to the
// least ratio passes, legs exactly as far apart as the grade allows are within it.
// Ordinary hoops throughout, C30 with HRB400 stirrups unless the row names others.
//
// The least ratio is compared with the ratio rounded to three decimals, and the rounding
// lands on the very double of 0.8, 0.6, 0.4 or 0.835 that the requirement holds: 0.8 ..
// 0.4 are the code's own figures, and 100 × 0.15 × 16.7 / 300 rounds to 15, then to
// 250.5 and then to 0.835's double. The unrounded ratios, As1 (nb hc + nh bc) · 100 /
// (hc bc s) with As1 = d² · 3.14159265 / 4, were worked out with the same products in the
// same order as doubles. The leg spacings are whole cores over 3 legs, exact halves: cores
// of 2L - 1, 2L and 2L + 1 give L - 0.5, L and L + 0.5 for the limit L. Sizes and covers
// of the lists make cores of whole tens, and none of those comes within 1.25 mm of a
// limit (1610 / 8 = 201.25 is the nearest past 200), so these rows take sizes off the lists.
struct CodeLimitCase {
    const char* name;
    int concrete, steel, seismic, axial;
    int b, h;
    stirrups::Arrangement a;
    double exactRatio;
    const char* printed;
};

class StirrupsCodeLimits : public ::testing::TestWithParam<CodeLimitCase> {};

TEST_P(StirrupsCodeLimits, PassOnTheLimitAndFailAStepPastIt) {
    const CodeLimitCase& c = GetParam();
    EXPECT_NEAR(stirrups::ratio(c.b, c.h, c.a), c.exactRatio, 1e-12);
    const stirrups::CodeRequirement r =
        stirrups::codeRequirement(c.concrete, c.steel, c.seismic, c.axial, kOrdinary, c.a.d);
    expectMarks(stirrups::codeCell(c.b, c.h, c.a, r), read(c.printed), section(c.b, c.h));
}

INSTANTIATE_TEST_SUITE_P(Gb2010, StirrupsCodeLimits,
                         ::testing::Values(
                             // Grade one, the least 0.8 % (λv · fc / fyv is 0.464 %).
                             CodeLimitCase{"GradeOne_StepBelowTheLeast", kC30, kHRB400, kGradeOne, kUpTo03, 350, 800,
                                           with(7, 7, 8, 200, 20), 0.79899928517826835, "-"},
                             CodeLimitCase{"GradeOne_RoundsUpOntoTheLeast", kC30, kHRB400, kGradeOne, kUpTo03, 600,
                                           1150, with(5, 7, 8, 100, 35), 0.79999745748427686, "0.8"},
                             CodeLimitCase{"GradeOne_RoundsDownOntoTheLeast", kC30, kHRB400, kGradeOne, kUpTo03, 300,
                                           550, with(3, 5, 6, 100, 60), 0.80001022133720934, "0.8"},
                             CodeLimitCase{"GradeOne_StepAboveTheLeast", kC30, kHRB400, kGradeOne, kUpTo03, 400, 800,
                                           with(5, 8, 8, 150, 15), 0.80100136923832921, "0.801"},
                             // Grades two and four, the least 0.6 % and 0.4 %.
                             CodeLimitCase{"GradeTwo_RoundsUpOntoTheLeast", kC30, kHRB400, kGradeTwo, kUpTo03, 400, 750,
                                           with(6, 7, 6, 125, 20), 0.59999994836619719, "0.6"},
                             CodeLimitCase{"GradeFour_RoundsUpOntoTheLeast", kC30, kHRB400, kGradeFour, kUpTo03, 600,
                                           1150, with(5, 7, 8, 200, 35), 0.39999872874213843, "0.4"},
                             // Grade two at axial ratio 0.7 with C35 and HRB335: λv · fc / fyv = 0.15 × 16.7 / 300
                             // = 0.835 % is above the least 0.6 %. Legs 250 or 20 d apart at most.
                             CodeLimitCase{"GradeTwo_StepBelowTheStrengthRatio", kC35, kHRB335, kGradeTwo, kAxial07,
                                           1150, 1450, with(6, 7, 16, 250, 20), 0.83400041336860276, "-"},
                             CodeLimitCase{"GradeTwo_RoundsUpOntoTheStrengthRatio", kC35, kHRB335, kGradeTwo, kAxial07,
                                           550, 1700, with(3, 8, 14, 200, 25), 0.83499724645909112, "0.835"},
                             CodeLimitCase{"GradeTwo_RoundsDownOntoTheStrengthRatio", kC35, kHRB335, kGradeTwo,
                                           kAxial07, 1000, 1450, with(5, 8, 12, 150, 30), 0.83500099149854579, "0.835"},
                             CodeLimitCase{"GradeTwo_StepAboveTheStrengthRatio", kC35, kHRB335, kGradeTwo, kAxial07,
                                           1200, 1500, with(8, 8, 8, 75, 25), 0.8359996273223389, "0.836"},
                             // Legs 200 apart at grade one, along h: 3 legs over cores of 399, 400 and 401.
                             CodeLimitCase{"GradeOne_LegsStepWithin200", kC30, kHRB400, kGradeOne, kUpTo03, 300, 459,
                                           kDefaults, 1.3416726505263159, "1.342"},
                             CodeLimitCase{"GradeOne_LegsOn200", kC30, kHRB400, kGradeOne, kUpTo03, 300, 460, kDefaults,
                                           1.3404128640000001, "1.34"},
                             CodeLimitCase{"GradeOne_LegsStepPast200", kC30, kHRB400, kGradeOne, kUpTo03, 300, 461,
                                           kDefaults, 1.3391593606982546, "1.339*"},
                             // 250 at grade two (20 x 8 = 160 is less), along b.
                             CodeLimitCase{"GradeTwo_LegsStepWithin250", kC30, kHRB400, kGradeTwo, kUpTo03, 559, 300,
                                           kDefaults, 1.2406877586372747, "1.241"},
                             CodeLimitCase{"GradeTwo_LegsOn250", kC30, kHRB400, kGradeTwo, kUpTo03, 560, 300, kDefaults,
                                           1.2398818992000002, "1.24"},
                             CodeLimitCase{"GradeTwo_LegsStepPast250", kC30, kHRB400, kGradeTwo, kUpTo03, 561, 300,
                                           kDefaults, 1.239079256766467, "1.239*"},
                             // 20 d = 280 at grade three with φ14, along h.
                             CodeLimitCase{"GradeThree_LegsStepWithin20d", kC30, kHRB400, kGradeThree, kUpTo03, 300,
                                           619, with(3, 3, 14, 75, 30), 3.6671584329203948, "3.667"},
                             CodeLimitCase{"GradeThree_LegsOn20d", kC30, kHRB400, kGradeThree, kUpTo03, 300, 620,
                                           with(3, 3, 14, 75, 30), 3.6651914250000011, "3.665"},
                             CodeLimitCase{"GradeThree_LegsStepPast20d", kC30, kHRB400, kGradeThree, kUpTo03, 300, 621,
                                           with(3, 3, 14, 75, 30), 3.6632314295855624, "3.663*"},
                             // 300 at grade four, along b.
                             CodeLimitCase{"GradeFour_LegsStepWithin300", kC30, kHRB400, kGradeFour, kUpTo03, 659, 300,
                                           kDefaults, 1.1734206937562606, "1.173"},
                             CodeLimitCase{"GradeFour_LegsOn300", kC30, kHRB400, kGradeFour, kUpTo03, 660, 300,
                                           kDefaults, 1.1728612560000002, "1.173"},
                             CodeLimitCase{"GradeFour_LegsStepPast300", kC30, kHRB400, kGradeFour, kUpTo03, 661, 300,
                                           kDefaults, 1.1723036799334443, "1.172*"}),
                         vz::testing::RowName());

}  // namespace
