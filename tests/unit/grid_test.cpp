// Cell geometry, the section size sequence and the two selection selection.

#include <gtest/gtest.h>

#include "grid/GridLayout.h"
#include "grid/SectionSizes.h"
#include "grid/Twips.h"
#include "grid/TwoSlotSelection.h"

using namespace vz;

namespace {

TEST(GridLayout, BeamBarGridComesOutAsDesigned) {
    // 16 rows and 11 columns in the 8175 x 5415 frame with 615 twips kept free below.
    const CellSize size = StandardCellSize(5415, 8175, 16, 11, 615);
    EXPECT_EQ(size.height, 307);
    EXPECT_EQ(size.width, 770);

    const int headerLefts[] = {560, 1300, 2040, 2780, 3520, 4260, 5000, 5740, 6480, 7220};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(StandardCellBox(0, c, size), (TwipsBox{headerLefts[c - 1], 120, 770, 300})) << c;
    }
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(StandardCellBox(r, 0, size), (TwipsBox{60, 420 + 277 * (r - 1), 500, 307})) << r;
    }
    EXPECT_EQ(StandardCellBox(1, 0, size).top, 420);
    EXPECT_EQ(StandardCellBox(15, 0, size).top, 4298);
    const TwipsBox last = StandardCellBox(15, 10, size);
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
        const CellSize size = StandardCellSize(5415, 8175, p.rows, p.columns, p.reserved);
        EXPECT_EQ(size.height, p.height) << p.rows << "x" << p.columns;
        EXPECT_EQ(size.width, p.width) << p.rows << "x" << p.columns;
    }
}

TEST(Twips, NeighbouringCellsShareTheirEdgesInPixels) {
    const CellSize size{307, 770};
    for (int c = 1; c < 10; ++c) {
        const TwipsBox a = StandardCellBox(1, c, size);
        const TwipsBox b = StandardCellBox(1, c + 1, size);
        const QRect ra = TwipsRect(a.left, a.top, a.width, a.height);
        const QRect rb = TwipsRect(b.left, b.top, b.width, b.height);
        // The 30-twip overlap is exactly two pixels.
        EXPECT_EQ(ra.right() + 1 - rb.left(), 2) << c;
    }
    EXPECT_EQ(TwipsRect(0, 0, 8310, 6075).size(), QSize(554, 405));
}

TEST(SectionSizes, StepFiftyBelowEightHundredThenOneHundred) {
    const std::vector<double> beams = SectionSizes(150, 2800);
    ASSERT_EQ(beams.size(), 33u);
    EXPECT_EQ(beams.front(), 150);
    EXPECT_EQ(beams[13], 800);
    EXPECT_EQ(beams[14], 900);
    EXPECT_EQ(beams.back(), 2700);

    const std::vector<double> columns = SectionSizes(300, 2000);
    ASSERT_EQ(columns.size(), 22u);
    EXPECT_EQ(columns[10], 800);
    EXPECT_EQ(columns[11], 900);
    EXPECT_EQ(columns.back(), 1900);
    EXPECT_TRUE(SectionSizes(150, 150).empty());
}

TEST(SectionSizes, PagesShowConsecutiveRunsAndStopAtTheEnd) {
    const std::vector<double> sizes = SectionSizes(150, 2800);
    const struct {
        int page, slot;
        double size;
    } shown[] = {{1, 1, 150}, {1, 11, 650}, {2, 1, 700}, {2, 4, 900}, {2, 11, 1600}, {3, 1, 1700}, {3, 11, 2700}};
    for (const auto& s : shown) {
        double size = 0;
        ASSERT_TRUE(SectionSizeOnPage(sizes, s.page, 11, s.slot, size));
        EXPECT_EQ(size, s.size) << "page " << s.page << " slot " << s.slot;
    }
    double untouched = -1;
    EXPECT_FALSE(SectionSizeOnPage(sizes, 4, 11, 1, untouched));
    EXPECT_FALSE(SectionSizeOnPage(sizes, 0, 11, 1, untouched));
    EXPECT_EQ(untouched, -1);
}

TEST(TwoSlotSelection, ANewPickPushesTheOlderOutAndTakingBackEmptiesSlotZero) {
    TwoSlotSelection selection;
    const SlotKey a{4, 8}, b{3, 10}, c{1, 1};
    EXPECT_TRUE(selection.pick(a).isEmpty());
    EXPECT_TRUE(selection.pick(b).isEmpty());
    EXPECT_EQ(selection.slot(0), a);
    EXPECT_EQ(selection.slot(1), b);
    EXPECT_EQ(selection.pick(c), a);  // the older one drops out
    EXPECT_EQ(selection.slot(0), b);
    EXPECT_EQ(selection.slot(1), c);

    selection.takeBack(c);  // the newer one: the older moves to slot 1
    EXPECT_TRUE(selection.slot(0).isEmpty());
    EXPECT_EQ(selection.slot(1), b);
    selection.pick(a);
    selection.takeBack(b);  // the older one
    EXPECT_TRUE(selection.slot(0).isEmpty());
    EXPECT_EQ(selection.slot(1), a);
    selection.takeBack(SlotKey{9, 9});  // not held: nothing changes
    EXPECT_EQ(selection.slot(1), a);
    selection.takeBack(a);
    EXPECT_TRUE(selection.slot(0).isEmpty());
    EXPECT_TRUE(selection.slot(1).isEmpty());
}

}  // namespace
