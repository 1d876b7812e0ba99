// The picked sum of a table whose picks are not all on the page shown, as the beam
// bar page pages its bar counts: a pick that drops out while another page is shown
// takes no mark off the cell at its place there.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "grid/CellGrid.h"
#include "pages/PickedSum.h"

using namespace vz;

namespace {

// A pick of a table shown one page at a time.
struct PagedPick {
    int page = 0;
    int row = 0;
    int column = 0;
    bool operator==(const PagedPick&) const = default;
};

class PickedSumTest : public ::testing::Test {
protected:
    PickedSumTest() {
        grid.build(3, 3);
        auto pickAt = [this](CellPos cell) { return PagedPick{shownPage, cell.row, cell.column}; };
        auto cellOf = [this](const PagedPick& pick) {
            return pick.page == shownPage ? std::optional<CellPos>({pick.row, pick.column}) : std::nullopt;
        };
        auto sumOf = [](const std::vector<PagedPick>& picks) {
            QStringList terms;
            for (const PagedPick& p : picks) terms << QStringLiteral("%1:%2:%3").arg(p.page).arg(p.row).arg(p.column);
            return terms.join(QStringLiteral(" + "));
        };
        sum.emplace(grid, sumBox, PickedSum<PagedPick>::Mapping{pickAt, cellOf, sumOf});
    }

    void click(int row, int column) { emit grid.cellClicked(CellPos{row, column}); }
    void turnTo(int page) {
        shownPage = page;
        grid.clearMarks();
        sum->markPicks();
    }

    QWidget frame;
    CellGrid grid{&frame, QStringLiteral("r"), QStringLiteral("c"), QStringLiteral("table")};
    QLineEdit sumBox{&frame};
    int shownPage = 1;
    std::optional<PickedSum<PagedPick>> sum;
};

TEST_F(PickedSumTest, APickDroppingOutOffThePageShownLeavesTheMarksThere) {
    click(1, 1);
    turnTo(2);
    click(1, 1);  // the same place on the other page: a pick of its own
    EXPECT_EQ(sumBox.text(), QStringLiteral("1:1:1 + 2:1:1"));

    click(2, 2);  // the pick of page 1 drops out
    EXPECT_EQ(sumBox.text(), QStringLiteral("2:1:1 + 2:2:2"));
    EXPECT_TRUE(grid.isMarked({1, 1}));
    EXPECT_TRUE(grid.isMarked({2, 2}));

    turnTo(1);
    EXPECT_FALSE(grid.isMarked({1, 1}));
}

}  // namespace
