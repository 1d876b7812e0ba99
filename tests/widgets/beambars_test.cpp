// The beam bar page in the real window: hover, tool tips, picks, paging, rebuilds
// and the failure to create cells.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolBar>

#include "app/frmTextGrid.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/CornerPicture.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Table rows of some diameters.
constexpr int kRow6 = 1, kRow8 = 2, kRow10 = 3, kRow20 = 8, kRow25 = 10, kRow40 = 15;

class BeamBarPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenWindow();
        page = window->beamBarPage();
        grid = page->grid();
    }
    QLineEdit* cell(int r, int c) const { return grid->cell(r, c); }
    QColor background(int r, int c) const { return CellGrid::background(cell(r, c)); }
    QString sum() const { return page->sumBox()->text(); }
    void clickCell(int r, int c) { Click(cell(r, c)); }
    QStringList rowTexts(int r) const {
        QStringList texts;
        for (int c = 1; c <= 10; ++c) texts << cell(r, c)->text();
        return texts;
    }

    std::unique_ptr<frmTextGrid> window;
    BeamBarPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(BeamBarPageTest, StartsWithDiametersDownAndCountsAcross) {
    EXPECT_EQ(grid->rows(), 16);
    EXPECT_EQ(grid->columns(), 11);
    EXPECT_EQ(grid->cellCount(), 176);
    const char* diameters[] = {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40"};
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(cell(r, 0)->text(), QString::fromLatin1(diameters[r - 1]));
        EXPECT_EQ(background(r, 0), colours::kHeader);
    }
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(cell(0, c)->text(), QString::number(c));
    EXPECT_EQ(cell(1, 1)->text(), QStringLiteral("28"));
    EXPECT_EQ(cell(15, 10)->text(), QStringLiteral("12566"));
    EXPECT_EQ(background(5, 5), colours::kData);
    EXPECT_EQ(page->coverSelector()->count(), 14);
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(grid->corner()->rowLabel(), QStringLiteral("φ"));
    EXPECT_EQ(grid->corner()->columnLabel(), QStringLiteral("n"));
    EXPECT_EQ(grid->corner()->geometry(), grid->templateCell()->geometry());
}

TEST_F(BeamBarPageTest, CellsAreLaidOutInTwips) {
    // Header lefts 560 + 740 k, header tops 420 + 277 k; 15 twips a pixel.
    EXPECT_EQ(cell(0, 1)->geometry(), QRect(37, 8, 52, 20));
    EXPECT_EQ(cell(1, 0)->geometry(), QRect(4, 28, 33, 20));
    const QRect last = cell(15, 10)->geometry();
    EXPECT_EQ(last.right() + 1, 533);   // 7990 twips
    EXPECT_EQ(last.bottom() + 1, 307);  // 4605 twips
    EXPECT_TRUE(cell(3, 3)->isReadOnly());
    EXPECT_EQ(cell(3, 3)->alignment(), Qt::AlignCenter);
}

TEST_F(BeamBarPageTest, HoverHighlightsTheCellAndItsHeadersUntilAnotherDataCell) {
    MoveOver(cell(kRow20, 4));
    EXPECT_EQ(background(kRow20, 4), colours::kHover);
    EXPECT_EQ(background(0, 4), colours::kHover);
    EXPECT_EQ(background(kRow20, 0), colours::kHover);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(cell(kRow20, 4)->toolTip(), QStringLiteral("4φ20 = 1257  230/220"));

    // Onto a header, the corner and the frame: the highlight stays.
    MoveOver(cell(0, 7));
    MoveOver(grid->templateCell());
    MoveOver(page->frame(), QPoint(2, 2));
    EXPECT_EQ(background(kRow20, 4), colours::kHover);
    EXPECT_EQ(background(0, 7), colours::kHeader);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("4φ20 = 1257"));

    // Along the same row: the old cell and column header go back, the row header stays lit.
    MoveOver(cell(kRow20, 5));
    EXPECT_EQ(background(kRow20, 4), colours::kData);
    EXPECT_EQ(background(0, 4), colours::kHeader);
    EXPECT_EQ(background(kRow20, 0), colours::kHover);
    EXPECT_EQ(background(kRow20, 5), colours::kHover);
    EXPECT_EQ(background(0, 5), colours::kHover);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("5φ20 = 1571"));
}

TEST_F(BeamBarPageTest, ToolTipUsesTheCoverSelectedAtTheMoment) {
    EXPECT_TRUE(cell(kRow25, 3)->toolTip().isEmpty());
    Pick(page->coverSelector(), 2);                              // 25
    EXPECT_EQ(cell(kRow25, 3)->text(), QStringLiteral("1473"));  // the table does not change
    MoveOver(cell(kRow25, 3));
    EXPECT_EQ(cell(kRow25, 3)->toolTip(), QStringLiteral("3φ25 = 1473  200/180"));
}

TEST_F(BeamBarPageTest, ClicksBuildTheSumOfUpToTwoSelections) {
    int sumsWritten = 0;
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
    for (const auto& s : steps) {
        clickCell(s.row, s.column);
        EXPECT_EQ(sum(), QString::fromUtf8(s.sum)) << s.row << "," << s.column;
    }
    EXPECT_EQ(sumsWritten, 4);  // the click that empties the sum leaves the beam ratio source alone
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_FALSE(CellGrid::isMarked(cell(r, c))) << r << "," << c;
    }
}

TEST_F(BeamBarPageTest, MarksShowExactlyTheSelectionsHeld) {
    clickCell(kRow20, 4);
    clickCell(kRow25, 3);
    clickCell(kRow6, 1);
    EXPECT_FALSE(CellGrid::isMarked(cell(kRow20, 4)));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow25, 3)));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow6, 1)));
    EXPECT_TRUE(cell(kRow6, 1)->font().bold());
    EXPECT_EQ(CellGrid::foreground(cell(kRow6, 1)), colours::kDarkRed);
    EXPECT_FALSE(cell(kRow20, 4)->font().bold());
}

TEST_F(BeamBarPageTest, SameDiameterStaysTwoTermsAndHeadersIgnoreClicks) {
    clickCell(kRow20, 2);
    clickCell(kRow20, 3);
    EXPECT_EQ(sum(), QStringLiteral("2φ20 + 3φ20 = 1570"));
    clickCell(0, 5);
    clickCell(kRow8, 0);
    Click(grid->templateCell());
    EXPECT_EQ(sum(), QStringLiteral("2φ20 + 3φ20 = 1570"));
}

TEST_F(BeamBarPageTest, ArrowsPageBetweenTheCountsAndOnlyUsableOnesReact) {
    PagingArrow* left = page->arrow(0);
    PagingArrow* right = page->arrow(1);
    EXPECT_EQ(left->pictureKey(), QStringLiteral("zuod"));
    EXPECT_EQ(right->pictureKey(), QStringLiteral("youe"));

    MoveOver(left);
    EXPECT_FALSE(left->isHighlighted());
    EXPECT_EQ(page->hoverArrow(), -1);
    MoveOver(right);
    EXPECT_TRUE(right->isHighlighted());
    EXPECT_EQ(page->hoverArrow(), 1);

    Click(right);
    EXPECT_TRUE(page->secondPage());
    EXPECT_EQ(cell(0, 1)->text(), QStringLiteral("11"));
    EXPECT_EQ(cell(0, 10)->text(), QStringLiteral("20"));
    EXPECT_EQ(cell(kRow40, 1)->text(), QStringLiteral("13823"));
    EXPECT_EQ(cell(kRow40, 10)->text(), QStringLiteral("25133"));
    EXPECT_EQ(cell(kRow6, 1)->text(), QStringLiteral("311"));
    EXPECT_EQ(cell(kRow6, 10)->text(), QStringLiteral("565"));
    EXPECT_EQ(left->pictureKey(), QStringLiteral("zuoe"));
    EXPECT_EQ(right->pictureKey(), QStringLiteral("youd"));
    EXPECT_FALSE(right->isHighlighted());  // greyed now: its state picture shows

    MoveOver(right);
    EXPECT_FALSE(right->isHighlighted());
    MoveOver(left);
    EXPECT_TRUE(left->isHighlighted());
    Click(left);
    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(cell(kRow40, 10)->text(), QStringLiteral("12566"));
}

TEST_F(BeamBarPageTest, TheFrameAndTheToolbarTakeTheArrowHighlightAway) {
    PagingArrow* right = page->arrow(1);
    MoveOver(right);
    ASSERT_TRUE(right->isHighlighted());
    EXPECT_EQ(right->toolTip(), QString());  // the beam bar arrows carry no tool tip
    MoveOver(page->frame(), QPoint(2, 2));
    EXPECT_FALSE(right->isHighlighted());
    EXPECT_TRUE(right->isVisible());

    MoveOver(right);
    ASSERT_TRUE(right->isHighlighted());
    MoveOver(window->toolbar(), QPoint(300, 5));
    EXPECT_FALSE(right->isHighlighted());
    EXPECT_TRUE(right->isVisible());  // its place is never left empty
}

TEST_F(BeamBarPageTest, MarksFollowTheSelectionsAcrossPages) {
    clickCell(kRow20, 4);
    MoveOver(page->arrow(1));
    Click(page->arrow(1));
    EXPECT_FALSE(CellGrid::isMarked(cell(kRow20, 4)));  // now 14φ20
    clickCell(kRow20, 4);
    EXPECT_EQ(sum(), QStringLiteral("4φ20 + 14φ20 = 5655"));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow20, 4)));

    MoveOver(page->arrow(0));
    Click(page->arrow(0));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow20, 4)));  // 4φ20 again
    clickCell(kRow20, 4);
    EXPECT_EQ(sum(), QStringLiteral("14φ20 = 4398"));
    EXPECT_FALSE(CellGrid::isMarked(cell(kRow20, 4)));

    MoveOver(page->arrow(1));
    Click(page->arrow(1));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow20, 4)));
    clickCell(kRow20, 3);
    EXPECT_EQ(sum(), QStringLiteral("14φ20 + 13φ20 = 8482"));
}

TEST_F(BeamBarPageTest, ARebuildKeepsTheSumAndMarksItsSelectionsAgain) {
    clickCell(kRow10, 2);
    clickCell(kRow8, 2);
    MoveOver(page->arrow(1));
    Click(page->arrow(1));
    Pick(page->coverSelector(), 5);
    PressToolbarButton(*window, QStringLiteral("ms"));
    PressToolbarButton(*window, QStringLiteral("mb"));

    EXPECT_FALSE(page->secondPage());
    EXPECT_EQ(cell(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(page->arrow(0)->pictureKey(), QStringLiteral("zuod"));
    EXPECT_EQ(page->arrow(1)->pictureKey(), QStringLiteral("youe"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(sum(), QStringLiteral("2φ10 + 2φ8 = 258"));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow10, 2)));
    EXPECT_TRUE(CellGrid::isMarked(cell(kRow8, 2)));

    clickCell(kRow10, 2);  // a kept selection is taken back, not added twice
    EXPECT_EQ(sum(), QStringLiteral("2φ8 = 101"));
}

TEST_F(BeamBarPageTest, CellsThatCannotBeCreatedEndTheProgramWithAMessage) {
    int made = 0;
    grid->setCellFactory(
        [&made](QWidget* parent) -> QLineEdit* { return ++made > 40 ? nullptr : new QLineEdit(parent); });
    const MessageBoxSeen box = AcceptMessageBoxDuring([&] { PressToolbarButton(*window, QStringLiteral("mb")); });

    EXPECT_EQ(box.title, QStringLiteral("钢筋面积查询"));
    EXPECT_EQ(box.text, QStringLiteral("对不起!你运行的程序太多，请先关闭再运行"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(page->frame()->isVisible());
    EXPECT_TRUE(window->toolbar()->isEnabled());
}

}  // namespace
