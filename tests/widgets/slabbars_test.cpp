// The slab bar page in the real window: the table, hover, picks and taking them back,
// Enter on a cell, the custom area, rebuilds and the table that cannot be made.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Rows of some diameters and columns of some spacings.
constexpr int kRow6 = 1, kRow8 = 2, kRow10 = 3, kRow12 = 4, kRow16 = 6, kRow18 = 7, kRow25 = 10;
constexpr int kCol50 = 1, kCol75 = 2, kCol100 = 3, kCol150 = 5, kCol200 = 6, kCol300 = 8;

using Marks = std::vector<std::pair<int, int>>;

class SlabBarPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        page = window->page<SlabBarPage>(PageId::SlabBars);
        grid = page->grid();
        pressToolbarButton(*window, PageId::SlabBars);
    }
    Cell cell(int r, int c) const { return Cell(grid, r, c); }
    QColor background(int r, int c) const { return cell(r, c).background(); }
    Marks marks() const { return markedCells(grid); }
    QString sum() const { return page->sumBox()->text(); }
    QString area() const { return page->areaBox()->text(); }
    QComboBox* spacing() const { return page->spacingSelector(); }
    void clickCell(int r, int c) { click(cell(r, c)); }
    // The user types into the spacing box, replacing its text, without pressing Enter:
    // key by key, and what is not on the keyboard (full-width digits) as an input
    // method commits it.
    void typeSpacing(const QString& text) {
        spacing()->lineEdit()->clear();
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(spacing(), ch.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(ch);
                QCoreApplication::sendEvent(spacing()->lineEdit(), &commit);
            }
        }
    }
    void releaseEnterInSpacing() { QTest::keyClick(spacing(), Qt::Key_Return); }
    QStringList itemsOf(const QComboBox* combo) const {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }

    std::unique_ptr<MainWindow> window;
    SlabBarPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(SlabBarPageTest, BuildsSpacingsAcrossAndDiametersDown) {
    EXPECT_EQ(window->currentPage(), PageId::SlabBars);
    EXPECT_TRUE(page->frame()->isVisible());
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 9);
    const QStringList spacings = QStringLiteral("50,75,100,125,150,200,250,300").split(u',');
    const QStringList diameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25").split(u',');
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(cell(0, c).text(), spacings[c - 1]);
        EXPECT_EQ(background(0, c), kHeaderYellow);
    }
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(cell(r, 0).text(), diameters[r - 1]);
        EXPECT_EQ(background(r, 0), kHeaderYellow);
    }
    // The corner picture is painted in cell (0, 0), at (60, 120) twips, 500 x 300.
    EXPECT_EQ(grid->rowLabel(), QStringLiteral("φ"));
    EXPECT_EQ(grid->columnLabel(), QStringLiteral("@"));
    EXPECT_EQ(cell(0, 0).geometry(), QRect(4, 8, 33, 20));
    EXPECT_EQ(background(0, 0), kHeaderYellow);
}

TEST_F(SlabBarPageTest, CellsShowTheAreaPerMetre) {
    const struct {
        int r, c;
        const char* text;
    } cells[] = {
        {kRow8, kCol200, "251"}, {kRow6, kCol300, "94"},   {kRow25, kCol50, "9817"}, {kRow18, kCol100, "2545"},
        {kRow6, kCol50, "565"},  {kRow12, kCol200, "565"}, {kRow8, kCol75, "670"},   {kRow16, kCol300, "670"},
    };
    for (const auto& c : cells) EXPECT_EQ(cell(c.r, c.c).text(), QString::fromLatin1(c.text)) << c.r << "," << c.c;
    EXPECT_EQ(background(5, 5), kDataWhite);
    EXPECT_EQ(cell(5, 5).foreground(), kTextBlack);
    const QModelIndex index = grid->model()->index(5, 5);
    EXPECT_FALSE(grid->model()->flags(index) & Qt::ItemIsEditable);
    EXPECT_EQ(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_TRUE(cell(5, 5).toolTip().isEmpty());
}

TEST_F(SlabBarPageTest, CellsAreLaidOutInTwips) {
    // Rows 307 high from 420 in steps of 277, columns 959 wide from 560 in steps of 929;
    // 15 twips a pixel, edges to the nearest pixel. A cell shows up to where the next
    // one starts; the last row and column keep their whole box.
    // Column edges 60, 560, 1489, 2418, 3347 ... 7063 | 8022 twips: 4, 37, 99, 161, 223 ... 471 | 535 px.
    // Row edges 120, 420, 697, 974 ... 2913 | 3220 twips: 8, 28, 46, 65 ... 194 | 215 px.
    EXPECT_EQ(cell(0, 1).geometry(), QRect(37, 8, 62, 20));
    EXPECT_EQ(cell(1, 0).geometry(), QRect(4, 28, 33, 18));
    EXPECT_EQ(cell(1, 1).geometry(), QRect(37, 28, 62, 18));
    EXPECT_EQ(cell(2, 3).geometry(), QRect(161, 46, 62, 19));
    EXPECT_EQ(cell(10, 8).geometry(), QRect(471, 194, 64, 21));
    EXPECT_EQ(cell(10, 0).geometry(), QRect(4, 194, 33, 21));
    EXPECT_EQ(cell(0, 8).geometry(), QRect(471, 8, 64, 20));
}

TEST_F(SlabBarPageTest, SelectorsOfTheCustomFrameStartAtTheSecondEntry) {
    QComboBox* diameter = page->diameterSelector();
    EXPECT_EQ(itemsOf(diameter), QStringLiteral("6,8,10,12,14,16,18,20,22,25").split(u','));
    EXPECT_EQ(itemsOf(spacing()), QStringLiteral("50,75,100,125,150,200,250,300").split(u','));
    EXPECT_EQ(diameter->currentText(), QStringLiteral("8"));
    EXPECT_EQ(spacing()->currentText(), QStringLiteral("75"));
    EXPECT_FALSE(diameter->isEditable());
    EXPECT_TRUE(spacing()->isEditable());
    EXPECT_EQ(diameter->toolTip(), QStringLiteral("输入查询的钢筋直径"));
    EXPECT_EQ(area(), QStringLiteral("670"));
    EXPECT_TRUE(page->areaBox()->isReadOnly());
}

TEST_F(SlabBarPageTest, HoverHighlightsTheCellAndItsHeadersAndExplainsIt) {
    moveOver(cell(kRow8, kCol200));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ8 @ 200 = 251"));
    EXPECT_EQ(background(kRow8, kCol200), kHoverBlue);
    EXPECT_EQ(background(0, kCol200), kHoverBlue);
    EXPECT_EQ(background(kRow8, 0), kHoverBlue);

    // Headers and the corner change nothing, not even the last highlight.
    moveOver(cell(0, 3));
    moveOver(cell(5, 0));
    moveOver(cell(0, 0));
    EXPECT_EQ(background(kRow8, kCol200), kHoverBlue);
    EXPECT_EQ(background(0, 3), kHeaderYellow);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ8 @ 200 = 251"));

    moveOver(cell(kRow10, kCol150));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ10 @ 150 = 524"));
    EXPECT_EQ(background(kRow8, kCol200), kDataWhite);
    EXPECT_EQ(background(0, kCol200), kHeaderYellow);
    EXPECT_EQ(background(kRow8, 0), kHeaderYellow);
    EXPECT_EQ(background(kRow10, kCol150), kHoverBlue);
    EXPECT_EQ(background(0, kCol150), kHoverBlue);
    EXPECT_EQ(background(kRow10, 0), kHoverBlue);
    EXPECT_EQ(grid->hovered(), (CellPos{kRow10, kCol150}));
}

TEST_F(SlabBarPageTest, PicksBuildTheSumOfUpToTwoCells) {
    const struct {
        int r, c;
        const char* sum;
    } steps[] = {
        {kRow8, kCol200, "φ8 @ 200 = 251"},
        {kRow10, kCol150, "φ8 @ 200 + φ10 @ 150 = 775"},
        {kRow12, kCol100, "φ10 @ 150 + φ12 @ 100 = 1655"},  // the 8 mm pick drops out
        {kRow10, kCol150, "φ12 @ 100 = 1131"},              // taking back the older one
        {kRow12, kCol100, ""},
    };
    for (const auto& s : steps) {
        clickCell(s.r, s.c);
        EXPECT_EQ(sum(), QString::fromUtf8(s.sum)) << s.r << "," << s.c;
    }
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 8; ++c) EXPECT_FALSE(cell(r, c).isMarked()) << r << "," << c;
    }
}

TEST_F(SlabBarPageTest, MarksShowExactlyThePicksHeld) {
    clickCell(kRow8, kCol200);
    clickCell(kRow10, kCol150);
    clickCell(kRow12, kCol100);
    EXPECT_FALSE(cell(kRow8, kCol200).isMarked());
    EXPECT_FALSE(cell(kRow8, kCol200).bold());
    for (const auto& [r, c] : {std::pair{kRow10, kCol150}, std::pair{kRow12, kCol100}}) {
        EXPECT_EQ(cell(r, c).foreground(), kDarkRed);
        EXPECT_TRUE(cell(r, c).bold());
    }
    // The box explains the cell the pointer came onto; the picks add nothing to it.
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ12 @ 100 = 1131"));
}

TEST_F(SlabBarPageTest, ClicksOnHeadersAndTheCornerChangeNothing) {
    clickCell(kRow8, kCol200);
    clickCell(0, kCol150);
    clickCell(kRow10, 0);
    click(cell(0, 0));
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 = 251"));
    EXPECT_FALSE(cell(0, kCol150).isMarked());
    clickCell(kRow10, kCol150);
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 + φ10 @ 150 = 775"));
}

TEST_F(SlabBarPageTest, PicksInTheCustomFrameGiveTheArea) {
    pick(page->diameterSelector(), 2);  // 10
    EXPECT_EQ(area(), QStringLiteral("1047"));
    pick(spacing(), 4);  // 150
    EXPECT_EQ(area(), QStringLiteral("524"));
}

TEST_F(SlabBarPageTest, TheAreaFollowsTheTypedSpacingAtEveryEdit) {
    pick(page->diameterSelector(), 2);  // 10
    pick(spacing(), 4);                 // 150
    const struct {
        const char* typed;
        const char* area;
    } cases[] = {
        {"0", ""},   {"150mm", "524"},  {"-50", ""},    {"112.5", "698"},
        {"abc", ""}, {"１５０", "524"}, {"75", "1047"}, {"1２0", "654"},
    };
    for (const auto& c : cases) {
        typeSpacing(QString::fromUtf8(c.typed));
        EXPECT_EQ(area(), QString::fromUtf8(c.area)) << c.typed << " as typed";
        releaseEnterInSpacing();
        EXPECT_EQ(area(), QString::fromUtf8(c.area)) << c.typed << " after Enter";
    }
    // Every keystroke counts, a deleted one too.
    typeSpacing(QStringLiteral("1"));
    EXPECT_EQ(area(), QStringLiteral("78540"));
    QTest::keyClick(spacing(), Qt::Key_5);
    EXPECT_EQ(area(), QStringLiteral("5236"));
    QTest::keyClick(spacing(), Qt::Key_Backspace);
    EXPECT_EQ(area(), QStringLiteral("78540"));
    // The keypad's Enter counts as well.
    typeSpacing(QStringLiteral("50"));
    QTest::keyClick(spacing(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(area(), QStringLiteral("1571"));
    // Enter neither adds the typed text to the list nor picks an entry.
    EXPECT_EQ(spacing()->count(), 8);
    EXPECT_EQ(spacing()->currentText(), QStringLiteral("50"));
}

// A spacing typed after one that counted: the area belongs to the new one, whether the
// box is left by Tab, by a click elsewhere or stays focused.
TEST_F(SlabBarPageTest, ASecondTypedSpacingReplacesTheFirstArea) {
    const struct {
        const char* first;
        const char* firstArea;
        const char* second;
        const char* secondArea;
    } cases[] = {{"100", "503", "175", "287"}, {"150mm", "335", "130", "387"}};  // φ8
    for (const auto& c : cases) {
        spacing()->setFocus();
        typeSpacing(QString::fromUtf8(c.first));
        releaseEnterInSpacing();
        EXPECT_EQ(area(), QString::fromUtf8(c.firstArea)) << c.first;
        typeSpacing(QString::fromUtf8(c.second));
        QTest::keyClick(spacing(), Qt::Key_Tab);
        EXPECT_EQ(area(), QString::fromUtf8(c.secondArea)) << c.second << " after Tab";
    }
}

TEST_F(SlabBarPageTest, APickOrAPointerMoveOverTheFrameReadsTheTypedSpacing) {
    pick(page->diameterSelector(), 2);  // 10
    pick(spacing(), 4);                 // 150: 524
    typeSpacing(QStringLiteral("0"));
    EXPECT_EQ(area(), QString());
    moveOver(page->frame(), QPoint(2, 2));
    EXPECT_EQ(area(), QString());

    typeSpacing(QStringLiteral("150"));
    pick(page->diameterSelector(), 3);  // 12, read with the typed spacing
    EXPECT_EQ(area(), QStringLiteral("754"));
    moveOver(page->frame(), QPoint(2, 2));
    EXPECT_EQ(area(), QStringLiteral("754"));
}

TEST_F(SlabBarPageTest, ARebuildResetsTheCustomFrameAndMarksTheKeptPicksAgain) {
    clickCell(kRow8, kCol200);
    clickCell(kRow10, kCol150);
    moveOver(cell(kRow25, kCol50));
    pick(page->diameterSelector(), 9);
    typeSpacing(QStringLiteral("112.5"));
    releaseEnterInSpacing();
    pressToolbarButton(*window, PageId::BeamBars);
    pressToolbarButton(*window, PageId::SlabBars);

    EXPECT_EQ(cell(kRow8, kCol200).text(), QStringLiteral("251"));
    EXPECT_EQ(page->diameterSelector()->currentText(), QStringLiteral("8"));
    EXPECT_EQ(spacing()->currentText(), QStringLiteral("75"));
    EXPECT_EQ(area(), QStringLiteral("670"));
    // The rebuilt table has no lit cell for the result box to explain; the sum is kept.
    EXPECT_EQ(page->resultBox()->text(), QString());
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 + φ10 @ 150 = 775"));
    EXPECT_TRUE(cell(kRow8, kCol200).isMarked());
    EXPECT_TRUE(cell(kRow10, kCol150).isMarked());

    clickCell(kRow8, kCol200);  // a kept pick is taken back, not added twice
    EXPECT_EQ(sum(), QStringLiteral("φ10 @ 150 = 524"));
}

TEST_F(SlabBarPageTest, ChoosingThePageAgainWhileShownGivesTheSameTable) {
    const QTableView* view = grid->view();
    const qsizetype widgets = window->findChildren<QWidget*>().size();
    pressToolbarButton(*window, PageId::SlabBars);
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 9);
    EXPECT_EQ(grid->view(), view);
    EXPECT_EQ(window->findChildren<QWidget*>().size(), widgets);  // nothing made or removed
    EXPECT_EQ(cell(kRow25, kCol50).text(), QStringLiteral("9817"));
    EXPECT_EQ(cell(kRow6, kCol300).text(), QStringLiteral("94"));
    EXPECT_TRUE(page->frame()->isVisible());
}

TEST_F(SlabBarPageTest, ATableThatCannotBeMadeEndsTheProgramWithAMessage) {
    pick(page->diameterSelector(), 9);  // 25 at 75: 6545
    pressToolbarButton(*window, PageId::BeamBars);
    GridModelTestAccess::setCellLimit(*grid, 30);
    const MessageBoxSeen box = acceptMessageBoxDuring([&] { pressToolbarButton(*window, PageId::SlabBars); });

    EXPECT_EQ(box.title, QStringLiteral("钢筋面积查询"));
    EXPECT_EQ(box.text, QStringLiteral("对不起!你运行的程序太多，请先关闭再运行"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(page->frame()->isVisible());
    // The build stopped where the table failed, before the selectors were reset.
    EXPECT_EQ(page->diameterSelector()->currentText(), QStringLiteral("25"));
    EXPECT_EQ(area(), QStringLiteral("6545"));
}

// Areas per metre below are 1000 / s x 3.14159265 x d² / 4, worked out by hand and
// rounded to whole mm².

TEST_F(SlabBarPageTest, TakingBackTheNewerPickAndThenTheOlderEmptiesTheSum) {
    const struct {
        const char* step;
        int r, c;
        const char* sum;
        Marks marks;
    } steps[] = {
        {"pick φ10 @ 200", kRow10, kCol200, "φ10 @ 200 = 393", {{kRow10, kCol200}}},  // 392.70
        {"pick φ12 @ 150",
         kRow12,
         kCol150,
         "φ10 @ 200 + φ12 @ 150 = 1147",  // 753.98
         {{kRow10, kCol200}, {kRow12, kCol150}}},
        {"take back the newer", kRow12, kCol150, "φ10 @ 200 = 393", {{kRow10, kCol200}}},
        {"take back the older", kRow10, kCol200, "", {}},
        {"pick again after both went", kRow12, kCol150, "φ12 @ 150 = 754", {{kRow12, kCol150}}},
        {"pick φ10 @ 200 again",
         kRow10,
         kCol200,
         "φ12 @ 150 + φ10 @ 200 = 1147",
         {{kRow10, kCol200}, {kRow12, kCol150}}},
        {"take back the newer again", kRow10, kCol200, "φ12 @ 150 = 754", {{kRow12, kCol150}}},
        {"a new pick joins the one kept",
         kRow8,
         kCol200,
         "φ12 @ 150 + φ8 @ 200 = 1005",  // 251.33
         {{kRow8, kCol200}, {kRow12, kCol150}}},
    };
    for (const auto& s : steps) {
        clickCell(s.r, s.c);
        EXPECT_EQ(sum(), QString::fromUtf8(s.sum)) << s.step;
        EXPECT_EQ(marks(), s.marks) << s.step;
    }
}

TEST_F(SlabBarPageTest, EnterOnTheCurrentCellDoesWhatAClickDoes) {
    // The first key lands on the first cell, φ6 @ 50: then down to φ8, to the end of the
    // row (@ 300), back to @ 200.
    for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_End, Qt::Key_Left, Qt::Key_Left}) pressKeyInTable(grid, key);
    ASSERT_EQ(grid->hovered(), (CellPos{kRow8, kCol200}));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ8 @ 200 = 251"));  // 251.33

    pressKeyInTable(grid, Qt::Key_Return);
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 = 251"));
    EXPECT_EQ(marks(), (Marks{{kRow8, kCol200}}));

    pressKeyInTable(grid, Qt::Key_Down);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("φ10 @ 200 = 393"));
    pressKeyInTable(grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 + φ10 @ 200 = 644"));
    EXPECT_EQ(marks(), (Marks{{kRow8, kCol200}, {kRow10, kCol200}}));

    pressKeyInTable(grid, Qt::Key_Return);  // on a marked cell: taken back
    EXPECT_EQ(sum(), QStringLiteral("φ8 @ 200 = 251"));
    EXPECT_EQ(marks(), (Marks{{kRow8, kCol200}}));
}

}  // namespace
