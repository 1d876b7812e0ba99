// Cell indices, cell geometry and the two selection slots.

#include <gtest/gtest.h>

#include "grid/CellIndex.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "grid/TwoSlotSelection.h"

using namespace vz;

namespace {

TEST(CellIndex, ConvertsBetweenIndexAndRowColumn) {
    EXPECT_EQ(cellIndex(2, 3, 11), 25);
    int row = -7;
    int column = -7;
    EXPECT_TRUE(cellRowCol(25, 11, row, column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    row = column = -7;
    EXPECT_FALSE(cellRowCol(25, 0, row, column));
    EXPECT_EQ(row, -7);
    EXPECT_EQ(column, -7);
    EXPECT_TRUE(cellRowCol(0, 11, row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
}

// The expected boxes are written out as literals rather than computed, so a change to the size or
// the placement formula shows up here. Row 0 and column 0 have fixed extents, 300 high and 500
// wide, and take only their other dimension from the computed size.
TEST(GridLayout, BeamBarCellsAre770By307OverlappingBy30FromTheCorner) {
    // 16 rows and 11 columns in the 8175 x 5415 frame with 615 twips kept free below.
    const CellSize size = standardCellSize(5415, 8175, 16, 11, 615);
    EXPECT_EQ(size.height, 307);
    EXPECT_EQ(size.width, 770);

    // The lefts advance by the width less the overlap, 770 - 30 = 740. The first is 560 because
    // column 0 starts at 60 and is 500 wide, so column 1 begins exactly where column 0 ends,
    // without an overlap.
    const int headerLefts[] = {560, 1300, 2040, 2780, 3520, 4260, 5000, 5740, 6480, 7220};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(standardCellBox(0, c, size), (TwipsBox{headerLefts[c - 1], 120, 770, 300})) << c;
    }
    // Each row 307 high, 30 twips over the one above.
    const int rowTops[] = {420, 697, 974, 1251, 1528, 1805, 2082, 2359, 2636, 2913, 3190, 3467, 3744, 4021, 4298};
    // The tops advance by 307 - 30 = 277 from 420, which is the bottom of the header row (120 +
    // 300). The header row and row 1 therefore meet without overlapping.
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(standardCellBox(r, 0, size), (TwipsBox{60, rowTops[r - 1], 500, 307})) << r;
    }
    // The outermost edges follow from the last offsets: 7220 + 770 = 7990 and 4298 + 307 = 4605.
    // Both stay inside the frame, and the bottom also stays above 5415 - 615 = 4800, where the
    // reserved strip starts.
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
        // The frame's height comes before its width, and likewise rows before columns; swapping
        // either pair still compiles. The width follows the columns alone: 11 columns give 770
        // here and in the 16-row table above, whatever the rows and the reserved height.
        const CellSize size = standardCellSize(5415, 8175, p.rows, p.columns, p.reserved);
        EXPECT_EQ(size.height, p.height) << p.rows << "x" << p.columns;
        EXPECT_EQ(size.width, p.width) << p.rows << "x" << p.columns;
    }
}

// At 15 twips to a pixel most cell edges fall between pixels, so a cell's pixel width can't be
// rounded apart from its position. Column 1 spans 560 to 1330 twips, or 37.33 to 88.67 pixels, and
// column 2 starts at 86.67. Rounding the edges gives 89 - 87 = 2, while a rounded left plus a
// rounded width gives 37 + 51 = 88 and an overlap of only 1.
TEST(Twips, NeighbouringCellsShareTheirEdgesInPixels) {
    const CellSize size{307, 770};
    for (int c = 1; c < 10; ++c) {
        const TwipsBox a = standardCellBox(1, c, size);
        const TwipsBox b = standardCellBox(1, c + 1, size);
        // QRect::right() is left + width - 1, the last pixel inside, hence the + 1 in the check
        // below.
        const QRect ra = twipsRect(a.left, a.top, a.width, a.height);
        const QRect rb = twipsRect(b.left, b.top, b.width, b.height);
        // The 30-twip overlap is exactly two pixels.
        EXPECT_EQ(ra.right() + 1 - rb.left(), 2) << c;
    }
    // A whole number of pixels must convert without loss: 8310 / 15 = 554 and 6075 / 15 = 405.
    EXPECT_EQ(twipsRect(0, 0, 8310, 6075).size(), QSize(554, 405));
}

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
