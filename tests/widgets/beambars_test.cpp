// The beam bar page in the real window: hover, tool tips, picks and taking them back,
// paging, the keyboard, rebuilds and the table that cannot be made.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Table rows of some diameters.
constexpr int kRow6 = 1, kRow8 = 2, kRow10 = 3, kRow16 = 6, kRow20 = 8, kRow25 = 10, kRow40 = 15;

using Marks = std::vector<std::pair<int, int>>;

// Every test starts with its own window, so picks and page changes made by one test cannot reach
// the next. The plain pointers page and grid come out of window and must not be used once it is
// gone.
class BeamBarPageTest : public ::testing::Test {
protected:
    // No toolbar button is pressed here: the tests rely on the beam bar page being built and
    // current as soon as the window opens.
    void SetUp() override {
        window = openWindow();
        page = window->page<BeamBarPage>(PageId::BeamBars);
        grid = page->grid();
    }
    // Row 0 holds the bar counts and column 0 the diameters, so data cells run from (1, 1) to (15,
    // 10). The same position means another count on the second page: column 4 is 4 bars on the
    // first and 14 on the second.
    Cell cell(int r, int c) const { return Cell(grid, r, c); }
    QColor background(int r, int c) const { return cell(r, c).background(); }
    // The sum box follows the picks, while the result box below follows the hovered or current
    // cell. A move must change only the latter.
    QString sum() const { return page->sumBox()->text(); }
    QString result() const { return page->resultBox()->text(); }
    // The list comes in table order, not in the order of picking: with 2φ16 picked before 3φ8, the
    // row of φ8 still comes first. Expected values must be written that way.
    Marks marks() const { return markedCells(grid); }
    void clickCell(int r, int c) { click(cell(r, c)); }
    // Keys go to the table itself, and what they do depends on its current cell, so a test sets
    // that cell before it counts steps.
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKeyInTable(grid, key, modifiers); }
    // The table's first key with no current cell lands on its first cell, 1φ6.
    void startKeyboardAtFirstCell() { pressKey(Qt::Key_Home, Qt::ControlModifier); }
    // One press moves one cell, so from row 1 seven presses of Down reach row 8, the row of φ20.
    void pressKeyTimes(int key, int times) {
        for (int i = 0; i < times; ++i) pressKey(key);
    }
    // The pointer is brought onto the arrow before the click, as a user would do it. Index 0 pages
    // back and index 1 pages forward.
    void clickArrow(int index) {
        moveOver(page->arrow(index));
        click(page->arrow(index));
    }

    std::unique_ptr<MainWindow> window;
    BeamBarPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(BeamBarPageTest, StartsWithDiametersDownAndCountsAcross) {
    // One header row and 15 diameters make 16 rows; one header column and 10 counts make 11
    // columns.
    EXPECT_EQ(grid->rows(), 16);
    EXPECT_EQ(grid->columns(), 11);
    const char* diameters[] = {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40"};
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(cell(r, 0).text(), QString::fromLatin1(diameters[r - 1]));
        EXPECT_EQ(background(r, 0), kHeaderYellow);
    }
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(cell(0, c).text(), QString::number(c));
    // The first and last data cells fix both ends of the page: 1φ6 is 28.27, shown as 28, and
    // 10φ40 is 12566.37, shown as 12566.
    EXPECT_EQ(cell(1, 1).text(), QStringLiteral("28"));
    EXPECT_EQ(cell(15, 10).text(), QStringLiteral("12566"));
    EXPECT_EQ(background(5, 5), kDataWhite);
    EXPECT_EQ(page->coverSelector()->count(), 14);
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    // The corner picture is painted in cell (0, 0), at (60, 120) twips, 500 x 300.
    EXPECT_EQ(grid->rowLabel(), QStringLiteral("φ"));
    EXPECT_EQ(grid->columnLabel(), QStringLiteral("n"));
    // The edges are converted, not the size: 60 and 120 twips give 4 and 8 px, and the next column
    // at 560 and row at 420 give 37 and 28. That leaves 37 - 4 = 33 wide and 28 - 8 = 20 high.
    EXPECT_EQ(cell(0, 0).geometry(), QRect(4, 8, 33, 20));
    EXPECT_EQ(background(0, 0), kHeaderYellow);
}

TEST_F(BeamBarPageTest, CellsAreLaidOutInTwips) {
    // Boxes 770 x 307 twips at lefts 560 + 740 k and tops 420 + 277 k; 15 twips a pixel.
    // A cell shows up to where the next one starts: column 1 from 560 to 1300 twips
    // (37 to 87 px), row 1 from 420 to 697 (28 to 46 px); the last ones keep their box.
    EXPECT_EQ(cell(0, 1).geometry(), QRect(37, 8, 50, 20));
    // The left edge is 60 / 15 = 4 and the next column starts at 37, so 33 px show. Downwards it
    // is 46 - 28 = 18, less than the full box because the next row covers the overlap.
    EXPECT_EQ(cell(1, 0).geometry(), QRect(4, 28, 33, 18));
    const QRect last = cell(15, 10).geometry();
    // QRect::right() and bottom() name the last pixel inside the rectangle, so 1 is added to get
    // the outer edge. The last left is 560 + 9 x 740 = 7220, plus 770 is 7990, and 7990 / 15 =
    // 532.7 rounds to 533.
    EXPECT_EQ(last.right() + 1, 533);   // 7990 twips
    EXPECT_EQ(last.bottom() + 1, 307);  // 4605 twips
    const QModelIndex index = grid->model()->index(3, 3);
    EXPECT_FALSE(grid->model()->flags(index) & Qt::ItemIsEditable);
    EXPECT_EQ(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST_F(BeamBarPageTest, HoverHighlightsTheCellAndItsHeadersUntilAnotherDataCell) {
    // 4 x 314.16 = 1256.64 gives the 1257. The result box shows the area alone; the tool tip adds
    // the two figures that depend on the selected cover.
    moveOver(cell(kRow20, 4));
    EXPECT_EQ(background(kRow20, 4), kHoverBlue);
    EXPECT_EQ(background(0, 4), kHoverBlue);
    EXPECT_EQ(background(kRow20, 0), kHoverBlue);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(cell(kRow20, 4).toolTip(), QStringLiteral("4φ20 = 1257  230/220"));

    // Onto a header, the corner and the frame: the highlight stays.
    moveOver(cell(0, 7));
    moveOver(cell(0, 0));
    moveOver(page->frame(), QPoint(2, 2));
    EXPECT_EQ(background(kRow20, 4), kHoverBlue);
    // A header under the pointer does not light up by itself; it is lit only as the header of a
    // hovered data cell.
    EXPECT_EQ(background(0, 7), kHeaderYellow);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("4φ20 = 1257"));

    // Along the same row: the old cell and column header go back, the row header stays lit.
    moveOver(cell(kRow20, 5));
    EXPECT_EQ(background(kRow20, 4), kDataWhite);
    EXPECT_EQ(background(0, 4), kHeaderYellow);
    EXPECT_EQ(background(kRow20, 0), kHoverBlue);
    EXPECT_EQ(background(kRow20, 5), kHoverBlue);
    EXPECT_EQ(background(0, 5), kHoverBlue);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("5φ20 = 1571"));
}

TEST_F(BeamBarPageTest, ToolTipUsesTheCoverSelectedAtTheMoment) {
    // The tool tip is empty until the cell is hovered, so its text is made at that time and not
    // when the table is built.
    EXPECT_TRUE(cell(kRow25, 3).toolTip().isEmpty());
    pick(page->coverSelector(), 2);                             // 25
    EXPECT_EQ(cell(kRow25, 3).text(), QStringLiteral("1473"));  // the table does not change
    // The move has to come after the new cover is picked, since the text is worked out with the
    // cover selected when the cell is hovered.
    moveOver(cell(kRow25, 3));
    EXPECT_EQ(cell(kRow25, 3).toolTip(), QStringLiteral("3φ25 = 1473  200/180"));
}

TEST_F(BeamBarPageTest, ClicksBuildTheSumOfUpToTwoSelections) {
    int sumsWritten = 0;
    // The handler counts how often a sum is written, which the text in the box alone could not
    // show.
    page->setSumWrittenHandler([&] { ++sumsWritten; });
    const struct {
        int row, column;
        const char* sum;
    } steps[] = {
        {kRow20, 4, "4φ20 = 1257"},
        {kRow25, 3, "4φ20 + 3φ25 = 2730"},
        {kRow6, 1, "3φ25 + 1φ6 = 1501"},  // the 4φ20 selection drops out
        {kRow25, 3, "1φ6 = 28"},          // taking back the older one
        {kRow6, 1, ""},
    };
    // The steps build on each other, so their order matters. The sum adds the rounded areas: 4φ20
    // and 3φ25 give 1257 + 1473 = 2730, although the exact areas add up to 2729.26.
    for (const auto& s : steps) {
        clickCell(s.row, s.column);
        EXPECT_EQ(sum(), QString::fromUtf8(s.sum)) << s.row << "," << s.column;
    }
    EXPECT_EQ(sumsWritten, 4);  // the click that empties the sum leaves the beam ratio source alone
    // With every pick taken back or dropped out, no mark may be left anywhere, including on the
    // 4φ20 that was pushed out without a second click.
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_FALSE(cell(r, c).isMarked()) << r << "," << c;
    }
}

TEST_F(BeamBarPageTest, MarksShowExactlyTheSelectionsHeld) {
    clickCell(kRow20, 4);
    clickCell(kRow25, 3);
    clickCell(kRow6, 1);
    // At most two picks are held, so the third click drops the oldest. Its mark must go with it,
    // or the table would show a pick that the sum no longer contains.
    EXPECT_FALSE(cell(kRow20, 4).isMarked());
    EXPECT_TRUE(cell(kRow25, 3).isMarked());
    EXPECT_TRUE(cell(kRow6, 1).isMarked());
    // A marked cell is bold and dark red, and a dropped one loses the bold text again.
    EXPECT_TRUE(cell(kRow6, 1).bold());
    EXPECT_EQ(cell(kRow6, 1).foreground(), kDarkRed);
    EXPECT_FALSE(cell(kRow20, 4).bold());
}

TEST_F(BeamBarPageTest, SameDiameterStaysTwoTermsAndHeadersIgnoreClicks) {
    clickCell(kRow20, 2);
    clickCell(kRow20, 3);
    // Two picks of one diameter are not merged into 5φ20. The difference shows in the number too:
    // 628 + 942 = 1570, while 5φ20 as one term is 1571.
    EXPECT_EQ(sum(), QStringLiteral("2φ20 + 3φ20 = 1570"));
    // The three clicks cover a column header, a row header and the corner. None may add a term or
    // push out a held one.
    clickCell(0, 5);
    clickCell(kRow8, 0);
    click(cell(0, 0));
    EXPECT_EQ(sum(), QStringLiteral("2φ20 + 3φ20 = 1570"));
}

TEST_F(BeamBarPageTest, ArrowsPageBetweenTheCountsAndOnlyUsableOnesReact) {
    PagingArrow* left = page->arrow(0);
    PagingArrow* right = page->arrow(1);
    // The picture key joins the direction and the state, so it tells which arrow can be used: on
    // the first page only the right one.
    EXPECT_EQ(left->pictureKey(), QStringLiteral("leftGreyed"));
    EXPECT_EQ(right->pictureKey(), QStringLiteral("rightUsable"));

    moveOver(left);
    EXPECT_FALSE(left->isHighlighted());
    // -1 means that no arrow is hovered; a greyed arrow under the pointer does not count as one.
    EXPECT_EQ(page->hoverArrow(), -1);
    moveOver(right);
    EXPECT_TRUE(right->isHighlighted());
    EXPECT_EQ(page->hoverArrow(), 1);

    click(right);
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("11"));
    EXPECT_EQ(cell(0, 10).text(), QStringLiteral("20"));
    // The second page continues the counts without a gap: 11φ40 is 11 x 1256.64 = 13823 and 20φ40
    // is 25133.
    EXPECT_EQ(cell(kRow40, 1).text(), QStringLiteral("13823"));
    EXPECT_EQ(cell(kRow40, 10).text(), QStringLiteral("25133"));
    EXPECT_EQ(cell(kRow6, 1).text(), QStringLiteral("311"));
    EXPECT_EQ(cell(kRow6, 10).text(), QStringLiteral("565"));
    EXPECT_EQ(left->pictureKey(), QStringLiteral("leftUsable"));
    EXPECT_EQ(right->pictureKey(), QStringLiteral("rightGreyed"));
    EXPECT_FALSE(right->isHighlighted());  // greyed now: its state picture shows

    moveOver(right);
    EXPECT_FALSE(right->isHighlighted());
    moveOver(left);
    EXPECT_TRUE(left->isHighlighted());
    click(left);
    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("1"));
    EXPECT_EQ(cell(kRow40, 10).text(), QStringLiteral("12566"));
}

TEST_F(BeamBarPageTest, TheFrameAndTheToolbarTakeTheArrowHighlightAway) {
    PagingArrow* right = page->arrow(1);
    moveOver(right);
    // The highlight has to be there first; otherwise the check that it goes away would pass
    // without proving anything.
    ASSERT_TRUE(right->isHighlighted());
    // The highlighted arrow names its key as Qt writes it on this desktop.
    EXPECT_EQ(right->toolTip(), QStringLiteral("后一页 (Alt+右方向)"));  // the key named in Qt's Chinese
    moveOver(page->frame(), QPoint(2, 2));
    EXPECT_FALSE(right->isHighlighted());
    EXPECT_TRUE(right->isVisible());

    moveOver(right);
    ASSERT_TRUE(right->isHighlighted());
    // The toolbar lies outside the page, so this leaves the arrow by another way than the move
    // onto the page frame.
    moveOver(window->toolbar(), QPoint(300, 5));
    EXPECT_FALSE(right->isHighlighted());
    EXPECT_TRUE(right->isVisible());  // its place is never left empty
}

// A pick is known by its count and diameter, not by its place in the table. Paging therefore
// changes which cells are marked but not the sum.
TEST_F(BeamBarPageTest, MarksFollowTheSelectionsAcrossPages) {
    clickCell(kRow20, 4);
    clickArrow(1);
    EXPECT_FALSE(cell(kRow20, 4).isMarked());  // now 14φ20
    clickCell(kRow20, 4);
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 14φ20 = 5655"));
    EXPECT_TRUE(cell(kRow20, 4).isMarked());

    clickArrow(0);
    EXPECT_TRUE(cell(kRow20, 4).isMarked());  // 4φ20 again
    // This takes back the older pick, 4φ20, from its own page. The newer 14φ20 stays in the sum
    // although no cell on this page shows it.
    clickCell(kRow20, 4);
    EXPECT_EQ(sum(), QStringLiteral("14φ20 = 4398"));
    EXPECT_FALSE(cell(kRow20, 4).isMarked());

    clickArrow(1);
    EXPECT_TRUE(cell(kRow20, 4).isMarked());
    clickCell(kRow20, 3);
    EXPECT_EQ(sum(), QStringLiteral("14φ20 + 13φ20 = 8482"));
}

TEST_F(BeamBarPageTest, ARebuildKeepsTheSumAndMarksItsSelectionsAgain) {
    clickCell(kRow10, 2);
    clickCell(kRow8, 2);
    // Page and cover are moved away from their starting values so that the rebuild has something
    // to reset. Only the picks are meant to survive it.
    clickArrow(1);
    pick(page->coverSelector(), 5);
    pressToolbarButton(*window, PageId::SlabBars);
    pressToolbarButton(*window, PageId::BeamBars);

    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("1"));
    EXPECT_EQ(page->arrow(0)->pictureKey(), QStringLiteral("leftGreyed"));
    EXPECT_EQ(page->arrow(1)->pictureKey(), QStringLiteral("rightUsable"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(sum(), QStringLiteral("2φ10 + 2φ8 = 258"));
    EXPECT_TRUE(cell(kRow10, 2).isMarked());
    EXPECT_TRUE(cell(kRow8, 2).isMarked());

    clickCell(kRow10, 2);  // a kept selection is taken back, not added twice
    EXPECT_EQ(sum(), QStringLiteral("2φ8 = 101"));
}

TEST_F(BeamBarPageTest, ATableThatCannotBeMadeEndsTheProgramWithAMessage) {
    // The table needs 16 x 11 = 176 cells, so a limit of 40 makes the build fail. Pressing the
    // button of the page already shown is enough to start that build.
    GridModelTestAccess::setCellLimit(*grid, 40);
    const MessageBoxSeen box = acceptMessageBoxDuring([&] { pressToolbarButton(*window, PageId::BeamBars); });

    EXPECT_EQ(box.title, QStringLiteral("钢筋面积查询"));
    EXPECT_EQ(box.text, QStringLiteral("对不起!你运行的程序太多，请先关闭再运行"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // The page is hidden after the failed build, while the toolbar stays enabled.
    EXPECT_FALSE(page->frame()->isVisible());
    EXPECT_TRUE(window->toolbar()->isEnabled());
}

// Areas below are n x 3.14159265 x d² / 4, worked out by hand and rounded to whole mm².

TEST_F(BeamBarPageTest, CountTenEndsTheFirstPageAndCountElevenStartsTheSecond) {
    ASSERT_EQ(cell(0, 10).text(), QStringLiteral("10"));
    EXPECT_EQ(cell(kRow20, 10).text(), QStringLiteral("3142"));  // 3141.59
    clickCell(kRow20, 10);
    EXPECT_EQ(sum(), QStringLiteral("10φ20 = 3142"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 10}}));

    clickArrow(1);  // the column of 10φ20 now shows 20φ20
    ASSERT_EQ(cell(0, 1).text(), QStringLiteral("11"));
    EXPECT_EQ(cell(kRow20, 1).text(), QStringLiteral("3456"));  // 3455.75
    EXPECT_EQ(sum(), QStringLiteral("10φ20 = 3142"));
    // The pick is still held in the sum, but no cell of this page stands for 10φ20, so nothing is
    // marked.
    EXPECT_EQ(marks(), Marks{});

    clickCell(kRow20, 1);
    // Again rounded terms are added: 3142 + 3456 = 6598, where the exact areas would give 6597.35.
    EXPECT_EQ(sum(), QStringLiteral("10φ20 + 11φ20 = 6598"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 1}}));

    clickArrow(0);  // the column of 11φ20 now shows 1φ20
    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(sum(), QStringLiteral("10φ20 + 11φ20 = 6598"));
    // Of the two picks held, each page marks only the one it shows: column 10 here, column 1 on
    // the second page.
    EXPECT_EQ(marks(), (Marks{{kRow20, 10}}));

    clickArrow(1);
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(sum(), QStringLiteral("10φ20 + 11φ20 = 6598"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 1}}));

    clickCell(kRow20, 1);  // 11φ20 taken back on its own page
    EXPECT_EQ(sum(), QStringLiteral("10φ20 = 3142"));
    EXPECT_EQ(marks(), Marks{});
    clickArrow(0);
    EXPECT_EQ(marks(), (Marks{{kRow20, 10}}));
}

TEST_F(BeamBarPageTest, TakingBackTheNewerPickAndThenTheOlderEmptiesTheSum) {
    const struct {
        // The label is printed when a check fails, as several steps click the same cell and its
        // position would not tell them apart.
        const char* step;
        int row, column;
        const char* sum;
        Marks marks;
    } steps[] = {
        {"pick 3φ8", kRow8, 3, "3φ8 = 151", {{kRow8, 3}}},                        // 150.80
        {"pick 2φ16", kRow16, 2, "3φ8 + 2φ16 = 553", {{kRow8, 3}, {kRow16, 2}}},  // 402.12
        {"take back the newer", kRow16, 2, "3φ8 = 151", {{kRow8, 3}}},
        {"take back the older", kRow8, 3, "", {}},
        {"pick again after both went", kRow16, 2, "2φ16 = 402", {{kRow16, 2}}},
        {"pick 3φ8 again", kRow8, 3, "2φ16 + 3φ8 = 553", {{kRow8, 3}, {kRow16, 2}}},
        {"take back the newer again", kRow8, 3, "2φ16 = 402", {{kRow16, 2}}},
        {"a new pick joins the one kept", kRow6, 1, "2φ16 + 1φ6 = 430", {{kRow6, 1}, {kRow16, 2}}},  // 28.27
    };
    // Each step starts from the picks the one before left. After both are gone, 2φ16 is picked
    // first and so leads the sum, yet its mark is listed after that of 3φ8.
    for (const auto& s : steps) {
        clickCell(s.row, s.column);
        EXPECT_EQ(sum(), QString::fromUtf8(s.sum)) << s.step;
        EXPECT_EQ(marks(), s.marks) << s.step;
    }
}

TEST_F(BeamBarPageTest, KeysMoveTheCurrentCellWhichIsExplainedAsAHover) {
    startKeyboardAtFirstCell();
    // Each move starts where the last one ended, beginning at 1φ6, so a row cannot be moved or
    // removed alone. Home, End, PgUp and PgDn keep the other coordinate, and a key that would
    // leave the data cells changes nothing.
    const struct {
        const char* keys;
        int key;
        Qt::KeyboardModifiers modifiers;
        int row, column;
        const char* result;
    } moves[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, kRow8, 1, "1φ8 = 50"},   // 50.27
        {"End", Qt::Key_End, Qt::NoModifier, kRow8, 10, "10φ8 = 503"},  // 502.65
        {"Right past the last column", Qt::Key_Right, Qt::NoModifier, kRow8, 10, "10φ8 = 503"},
        {"PgDn", Qt::Key_PageDown, Qt::NoModifier, kRow40, 10, "10φ40 = 12566"},  // 12566.37
        {"Down past the last row", Qt::Key_Down, Qt::NoModifier, kRow40, 10, "10φ40 = 12566"},
        {"Home", Qt::Key_Home, Qt::NoModifier, kRow40, 1, "1φ40 = 1257"},  // 1256.64
        {"Left past the first column", Qt::Key_Left, Qt::NoModifier, kRow40, 1, "1φ40 = 1257"},
        {"PgUp", Qt::Key_PageUp, Qt::NoModifier, kRow6, 1, "1φ6 = 28"},  // 28.27
        {"Up past the first row", Qt::Key_Up, Qt::NoModifier, kRow6, 1, "1φ6 = 28"},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, kRow40, 10, "10φ40 = 12566"},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, kRow6, 1, "1φ6 = 28"},
        {"Right", Qt::Key_Right, Qt::NoModifier, kRow6, 2, "2φ6 = 57"},  // 56.55
        {"Up", Qt::Key_Up, Qt::NoModifier, kRow6, 2, "2φ6 = 57"},
    };
    for (const auto& m : moves) {
        pressKey(m.key, m.modifiers);
        // The keyboard uses the same hovered cell as the pointer, which is why the result box and
        // the three blue cells follow it without any pointer move.
        EXPECT_EQ(grid->hovered(), (CellPos{m.row, m.column})) << m.keys;
        EXPECT_EQ(result(), QString::fromUtf8(m.result)) << m.keys;
        EXPECT_EQ(background(m.row, m.column), kHoverBlue) << m.keys;
        EXPECT_EQ(background(0, m.column), kHoverBlue) << m.keys;
        EXPECT_EQ(background(m.row, 0), kHoverBlue) << m.keys;
    }
    EXPECT_EQ(background(kRow6, 1), kDataWhite);  // the cell left behind goes back

    // To 4φ20 by the arrow keys alone: the same result and tool tip as under the pointer.
    pressKeyTimes(Qt::Key_Down, 7);
    // The loop ended at 2φ6, row 1 and column 2; seven steps down and two right give row 8 and
    // column 4.
    pressKeyTimes(Qt::Key_Right, 2);
    ASSERT_EQ(grid->hovered(), (CellPos{kRow20, 4}));
    EXPECT_EQ(result(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(cell(kRow20, 4).toolTip(), QStringLiteral("4φ20 = 1257  230/220"));
    EXPECT_TRUE(marks().empty());  // moving picks nothing
    EXPECT_EQ(sum(), QString());
}

TEST_F(BeamBarPageTest, EnterAndSpacePickTheCurrentCellAndCtrlCCopiesIt) {
    startKeyboardAtFirstCell();
    pressKeyTimes(Qt::Key_Down, 7);
    pressKeyTimes(Qt::Key_Right, 3);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(sum(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 4}}));

    // From row 8 two steps down reach row 10, the row of φ25, and one step left goes from 4 bars
    // to 3.
    pressKeyTimes(Qt::Key_Down, 2);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(result(), QStringLiteral("3φ25 = 1473"));  // 1472.62
    pressKey(Qt::Key_Space);
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 3φ25 = 2730"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 4}, {kRow25, 3}}));

    // A known text is put on the clipboard first, so a copy that did nothing would be noticed.
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    pressKey(Qt::Key_C, Qt::ControlModifier);
    // Only the text of the cell is copied, not the whole line "3φ25 = 1473" of the result box.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1473"));
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 3φ25 = 2730"));  // copying picks nothing

    pressKey(Qt::Key_Space);  // a second press takes the pick back, as a second click does
    EXPECT_EQ(sum(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(marks(), (Marks{{kRow20, 4}}));
}

TEST_F(BeamBarPageTest, AltArrowsInTheTableWorkThePagingArrows) {
    startKeyboardAtFirstCell();
    pressKeyTimes(Qt::Key_Down, 7);
    pressKeyTimes(Qt::Key_Right, 3);
    pressKey(Qt::Key_Return);  // 4φ20

    pressKey(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("11"));
    EXPECT_EQ(page->arrow(1)->pictureKey(), QStringLiteral("rightGreyed"));
    // The current cell keeps its place when the page turns, but that place now means 14φ20, so the
    // mark of 4φ20 is not shown.
    EXPECT_EQ(marks(), Marks{});
    pressKey(Qt::Key_Return);  // the current cell is now 14φ20: 4398.23
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 14φ20 = 5655"));

    pressKey(Qt::Key_Right, Qt::AltModifier);  // no page beyond the second
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(marks(), (Marks{{kRow20, 4}}));

    pressKey(Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("1"));
    EXPECT_EQ(page->arrow(0)->pictureKey(), QStringLiteral("leftGreyed"));
    // The mark is in the same place as on the second page but belongs to the other pick: 4φ20
    // here, 14φ20 there.
    EXPECT_EQ(marks(), (Marks{{kRow20, 4}}));
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 14φ20 = 5655"));

    pressKey(Qt::Key_Left, Qt::AltModifier);  // no page before the first
    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("1"));
    pressKey(Qt::Key_Right, Qt::AltModifier);  // one step forward still reaches the second
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(cell(0, 1).text(), QStringLiteral("11"));
}

}  // namespace
