// Cell geometry, the section size sequence and the two selection slots.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "beamratio/BeamRatioLogic.h"
#include "grid/GridLayout.h"
#include "grid/SectionSizes.h"
#include "grid/Twips.h"
#include "grid/TwoSlotSelection.h"
#include "stirrups/StirrupLogic.h"

using namespace vz;

namespace {

TEST(GridLayout, BeamBarCellsAre770By307OverlappingBy30FromTheCorner) {
    // 16 rows and 11 columns in the 8175 x 5415 frame with 615 twips kept free below.
    const CellSize size = standardCellSize(5415, 8175, 16, 11, 615);
    EXPECT_EQ(size.height, 307);
    EXPECT_EQ(size.width, 770);

    const int headerLefts[] = {560, 1300, 2040, 2780, 3520, 4260, 5000, 5740, 6480, 7220};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(standardCellBox(0, c, size), (TwipsBox{headerLefts[c - 1], 120, 770, 300})) << c;
    }
    // Each row 307 high, 30 twips over the one above.
    const int rowTops[] = {420, 697, 974, 1251, 1528, 1805, 2082, 2359, 2636, 2913, 3190, 3467, 3744, 4021, 4298};
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(standardCellBox(r, 0, size), (TwipsBox{60, rowTops[r - 1], 500, 307})) << r;
    }
    const TwipsBox last = standardCellBox(15, 10, size);
    EXPECT_EQ(last.left + last.width, 7990);
    EXPECT_EQ(last.top + last.height, 4605);
}

TEST(GridLayout, EveryPageSizesItsCellsFromTheFrame) {
    const struct {
        int rows, columns, reserved, height, width;
    } pages[] = {
        {12, 12, 1455 + 360, 304, 701},      // beam ratio
        {11, 9, 615 + 975 + 480, 307, 959},  // slab bars: floor(292.5) + 15
        {11, 11, 1335 + 360, 345, 770},      // stirrups
    };
    for (const auto& p : pages) {
        const CellSize size = standardCellSize(5415, 8175, p.rows, p.columns, p.reserved);
        EXPECT_EQ(size.height, p.height) << p.rows << "x" << p.columns;
        EXPECT_EQ(size.width, p.width) << p.rows << "x" << p.columns;
    }
}

TEST(Twips, NeighbouringCellsShareTheirEdgesInPixels) {
    const CellSize size{307, 770};
    for (int c = 1; c < 10; ++c) {
        const TwipsBox a = standardCellBox(1, c, size);
        const TwipsBox b = standardCellBox(1, c + 1, size);
        const QRect ra = twipsRect(a.left, a.top, a.width, a.height);
        const QRect rb = twipsRect(b.left, b.top, b.width, b.height);
        // The 30-twip overlap is exactly two pixels.
        EXPECT_EQ(ra.right() + 1 - rb.left(), 2) << c;
    }
    EXPECT_EQ(twipsRect(0, 0, 8310, 6075).size(), QSize(554, 405));
}

// The two tables that page through section sizes: the beam ratio table with three
// pages of 11, the stirrup table with two pages of 10.
struct SequenceCase {
    const char* name;
    double start, limit;
    std::vector<double> sizes;
};

class SectionSizeSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SectionSizeSequenceTest, StepsFiftyBelowEightHundredThenOneHundredUpToTheLimit) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(sectionSizes(c.start, c.limit), c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SectionSizeSequenceTest,
    ::testing::Values(SequenceCase{"BeamRatio",
                                   beamratio::kSizeStart,
                                   beamratio::kSizeLimit,
                                   {150,  200,  250,  300,  350,  400,  450,  500,  550,  600,  650,
                                    700,  750,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,
                                    1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700}},
                      SequenceCase{"Stirrups",
                                   stirrups::kSizeStart,
                                   stirrups::kSizeLimit,
                                   {300, 350,  400,  450,  500,  550,  600,  650,  700,  750,  800,
                                    900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}},
                      SequenceCase{"EmptyWhenStartIsTheLimit", 150, 150, {}}),
    vz::testing::RowName());

// The sizes one header page shows in its slots 1 .. perPage; slots past the end of the
// sequence report false and leave the size alone.
struct HeaderPageCase {
    const char* name;
    double start, limit;
    int perPage, page;
    std::vector<double> shown;
};

class SectionSizeOnPageTest : public ::testing::TestWithParam<HeaderPageCase> {};

TEST_P(SectionSizeOnPageTest, ShowsItsRunOfTheSequenceAndNothingPastTheEnd) {
    const HeaderPageCase& c = GetParam();
    const std::vector<double> sizes = sectionSizes(c.start, c.limit);
    for (int slot = 1; slot <= c.perPage; ++slot) {
        double size = -1;
        const bool shown = sectionSizeOnPage(sizes, c.page, c.perPage, slot, size);
        if (slot <= static_cast<int>(c.shown.size())) {
            EXPECT_TRUE(shown) << "slot " << slot;
            EXPECT_EQ(size, c.shown[slot - 1]) << "slot " << slot;
        } else {
            EXPECT_FALSE(shown) << "slot " << slot;
            EXPECT_EQ(size, -1) << "slot " << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SectionSizeOnPageTest,
    ::testing::Values(HeaderPageCase{"BeamRatioPage0", beamratio::kSizeStart, beamratio::kSizeLimit, 11, 0, {}},
                      HeaderPageCase{"BeamRatioPage1",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     1,
                                     {150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650}},
                      HeaderPageCase{"BeamRatioPage2",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     2,
                                     {700, 750, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600}},
                      HeaderPageCase{"BeamRatioPage3",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     beamratio::kSizePageCount,
                                     {1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700}},
                      HeaderPageCase{"BeamRatioPastTheLastPage",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     beamratio::kSizePageCount + 1,
                                     {}},
                      HeaderPageCase{"StirrupPage1",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     1,
                                     {300, 350, 400, 450, 500, 550, 600, 650, 700, 750}},
                      HeaderPageCase{"StirrupPage2",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     stirrups::kSizePageCount,
                                     {800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}},
                      // Generated but never reached: the arrows stop at page 2.
                      HeaderPageCase{"StirrupPastTheLastPage",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     stirrups::kSizePageCount + 1,
                                     {1800, 1900}}),
    vz::testing::RowName());

// A pick as a page names it: a cell of its table.
struct TablePick {
    int row = 0;
    int column = 0;
    bool operator==(const TablePick&) const = default;
};

TEST(TwoSlotSelection, ANewPickPushesTheOlderOutAndTakingBackEmptiesSlotZero) {
    TwoSlotSelection<TablePick> selection;
    const TablePick a{4, 8}, b{3, 10}, c{1, 1};
    EXPECT_TRUE(selection.isEmpty(selection.pick(a)));
    EXPECT_TRUE(selection.isEmpty(selection.pick(b)));
    EXPECT_EQ(selection.slot(0), a);
    EXPECT_EQ(selection.slot(1), b);
    EXPECT_EQ(selection.pick(c), a);  // the older one drops out
    EXPECT_EQ(selection.slot(0), b);
    EXPECT_EQ(selection.slot(1), c);

    selection.takeBack(c);  // the newer one: the older moves to slot 1
    EXPECT_TRUE(selection.isEmpty(selection.slot(0)));
    EXPECT_EQ(selection.slot(1), b);
    selection.pick(a);
    selection.takeBack(b);  // the older one
    EXPECT_TRUE(selection.isEmpty(selection.slot(0)));
    EXPECT_EQ(selection.slot(1), a);
    selection.takeBack(TablePick{9, 9});  // not held: nothing changes
    EXPECT_EQ(selection.slot(1), a);
    selection.takeBack(a);
    EXPECT_TRUE(selection.isEmpty(selection.slot(0)));
    EXPECT_TRUE(selection.isEmpty(selection.slot(1)));
}

}  // namespace
