// A result box never shows a value that its table no longer shows: each kind of pick,
// page turn and rebuild, made while a cell is explained, and the box read against the
// cell as it is afterwards.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// What the box of a page should say for a cell, from what the page's tables show.
using ExpectedText = std::function<QString(const MainWindow&, CellPos)>;

QString AnchorageText(const MainWindow& w, CellPos cell) {
    const AnchoragePage* page = w.anchoragePage();
    return QStringLiteral("锚固长度: %1  搭接长度: %2")
        .arg(page->anchorageTable()->text(cell), page->lapTable()->text(cell));
}

QString StirrupText(const MainWindow& w, CellPos cell) {
    return w.stirrupPage()->grid()->text(cell);
}

struct Change {
    const char* name;
    PageId page;
    // The table whose cell is explained, and how: a hover, or a click (the stirrup page).
    std::function<CellGrid*(const MainWindow&)> table;
    std::function<QLineEdit*(const MainWindow&)> box;
    bool byClick;
    CellPos cell;
    // What the user does while the cell is explained.
    std::function<void(MainWindow&)> act;
    ExpectedText expected;
};

void PickIn(QComboBox* combo, int index) {
    Pick(combo, index);
}

CellGrid* AnchorageTable(const MainWindow& w) {
    return w.anchoragePage()->anchorageTable();
}
CellGrid* LapTable(const MainWindow& w) {
    return w.anchoragePage()->lapTable();
}
CellGrid* StirrupTable(const MainWindow& w) {
    return w.stirrupPage()->grid();
}
QLineEdit* AnchorageBox(const MainWindow& w) {
    return w.anchoragePage()->resultBox();
}
QLineEdit* StirrupBox(const MainWindow& w) {
    return w.stirrupPage()->resultBox();
}

constexpr CellPos kHrb400At20{3, 6};
constexpr CellPos kB400H500{3, 5};

const Change kChanges[] = {
    {"AnchorageConcrete", PageId::Anchorage, AnchorageTable, AnchorageBox, false, kHrb400At20,
     [](MainWindow& w) { PickIn(w.anchoragePage()->concreteSelector(), 5); }, AnchorageText},
    {"AnchorageSeismicGrade", PageId::Anchorage, AnchorageTable, AnchorageBox, false, kHrb400At20,
     [](MainWindow& w) { PickIn(w.anchoragePage()->seismicSelector(), 3); }, AnchorageText},
    {"AnchorageEdition", PageId::Anchorage, AnchorageTable, AnchorageBox, false, CellPos{1, 6},
     [](MainWindow& w) { PickIn(w.anchoragePage()->editionSelector(), 1); }, AnchorageText},
    {"AnchorageLapShare", PageId::Anchorage, AnchorageTable, AnchorageBox, false, kHrb400At20,
     [](MainWindow& w) { PickIn(w.anchoragePage()->lapShareSelector(), 2); }, AnchorageText},
    {"LapTableConcrete", PageId::Anchorage, LapTable, AnchorageBox, false, kHrb400At20,
     [](MainWindow& w) { PickIn(w.anchoragePage()->concreteSelector(), 0); }, AnchorageText},
    {"StirrupLegsAcrossB", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) { PickIn(w.stirrupPage()->legsAcrossBSelector(), 3); }, StirrupText},
    {"StirrupLegsAcrossH", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) { PickIn(w.stirrupPage()->legsAcrossHSelector(), 0); }, StirrupText},
    {"StirrupDiameter", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) { PickIn(w.stirrupPage()->diameterSelector(), 3); }, StirrupText},
    {"StirrupSpacing", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) { PickIn(w.stirrupPage()->spacingSelector(), 2); }, StirrupText},
    {"StirrupCover", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) { PickIn(w.stirrupPage()->coverSelector(), 0); }, StirrupText},
    {"StirrupPageTurn", PageId::Stirrups, StirrupTable, StirrupBox, true, kB400H500,
     [](MainWindow& w) {
         PagingArrow* forward = w.stirrupPage()->paging()->columnArrow(1);
         MoveOver(forward);
         Click(forward);
     },
     StirrupText},
};

class ResultBoxTest : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        window = OpenWindow();
        PressToolbarButton(*window, GetParam().page);
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(ResultBoxTest, TheExplainedCellsBoxFollowsItsNewValue) {
    const Change& change = GetParam();
    const Cell cell(change.table(*window), change.cell.row, change.cell.column);
    change.byClick ? Click(cell) : MoveOver(cell);
    const QString before = change.box(*window)->text();
    ASSERT_EQ(before, change.expected(*window, change.cell));

    change.act(*window);
    EXPECT_NE(change.expected(*window, change.cell), before) << "the change must change the cell";
    EXPECT_EQ(change.box(*window)->text(), change.expected(*window, change.cell));
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, ResultBoxTest, ::testing::ValuesIn(kChanges), vz::testing::RowName());

class ResultBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window = OpenWindow(); }
    std::unique_ptr<MainWindow> window;
};

TEST_F(ResultBoxWindowTest, ConcreteGradeFortyRewritesTheAnchorageResult) {
    PressToolbarButton(*window, PageId::Anchorage);
    AnchoragePage* page = window->anchoragePage();
    MoveOver(Cell(page->anchorageTable(), kHrb400At20.row, kHrb400At20.column));
    // Off the cell within the frame: the cell stays lit.
    MoveOver(page->frame(), QPoint(5, 5));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 811  搭接长度: 973"));
    Pick(page->concreteSelector(), 5);  // C40
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 678  搭接长度: 813"));
}

TEST_F(ResultBoxWindowTest, SpacingHundredRewritesTheStirrupResult) {
    PressToolbarButton(*window, PageId::Stirrups);
    StirrupPage* page = window->stirrupPage();
    Click(Cell(page->grid(), kB400H500.row, kB400H500.column));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("1.048"));
    Pick(page->spacingSelector(), 2);  // 100 mm
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("0.786"));
}

TEST_F(ResultBoxWindowTest, ABeamBarPageTurnRewritesTheResultAndANewCoverTheWidths) {
    BeamBarPage* page = window->beamBarPage();
    const Cell threeOf25(page->grid(), 10, 3);
    MoveOver(threeOf25);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("3φ25 = 1473"));
    const QString widthsAtCover30 = ToolTipShownAt(threeOf25);

    Pick(page->coverSelector(), 0);
    const QString widthsAfterPick = ToolTipShownAt(threeOf25);
    EXPECT_NE(widthsAfterPick, widthsAtCover30);
    // The same as the cell explains when the pointer comes onto it afresh.
    MoveOver(Cell(page->grid(), 1, 1));
    MoveOver(threeOf25);
    EXPECT_EQ(ToolTipShownAt(threeOf25), widthsAfterPick);

    MoveOver(page->arrow(1));
    Click(page->arrow(1));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("13φ25 = 6381"));
}

TEST_F(ResultBoxWindowTest, ARebuildEmptiesTheBoxesThatExplainedACell) {
    struct Shown {
        PageId page;
        QLineEdit* box;
        std::function<void()> explain;
    };
    const Shown pages[] = {
        {PageId::BeamBars, window->beamBarPage()->resultBox(),
         [this] { MoveOver(Cell(window->beamBarPage()->grid(), 2, 2)); }},
        {PageId::SlabBars, window->slabBarPage()->resultBox(),
         [this] { MoveOver(Cell(window->slabBarPage()->grid(), 2, 2)); }},
        {PageId::Stirrups, window->stirrupPage()->resultBox(),
         [this] { Click(Cell(window->stirrupPage()->grid(), 2, 2)); }},
        {PageId::Anchorage, window->anchoragePage()->resultBox(),
         [this] { MoveOver(Cell(window->anchoragePage()->lapTable(), 2, 2)); }},
    };
    for (const Shown& shown : pages) {
        PressToolbarButton(*window, shown.page);
        shown.explain();
        EXPECT_FALSE(shown.box->text().isEmpty()) << shown.page;
        PressToolbarButton(*window, shown.page);
        EXPECT_EQ(shown.box->text(), QString()) << shown.page;
    }
}

}  // namespace
