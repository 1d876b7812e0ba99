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

QString anchorageText(const MainWindow& w, CellPos cell) {
    const AnchoragePage* page = w.page<AnchoragePage>(PageId::Anchorage);
    return QStringLiteral("锚固长度: %1  搭接长度: %2")
        .arg(page->anchorageTable()->text(cell), page->lapTable()->text(cell));
}

QString stirrupText(const MainWindow& w, CellPos cell) {
    return w.page<StirrupPage>(PageId::Stirrups)->grid()->text(cell);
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

void pickIn(QComboBox* combo, int index) {
    pick(combo, index);
}

CellGrid* anchorageTable(const MainWindow& w) {
    return w.page<AnchoragePage>(PageId::Anchorage)->anchorageTable();
}
CellGrid* lapTable(const MainWindow& w) {
    return w.page<AnchoragePage>(PageId::Anchorage)->lapTable();
}
CellGrid* stirrupTable(const MainWindow& w) {
    return w.page<StirrupPage>(PageId::Stirrups)->grid();
}
QLineEdit* anchorageBox(const MainWindow& w) {
    return w.page<AnchoragePage>(PageId::Anchorage)->resultBox();
}
QLineEdit* stirrupBox(const MainWindow& w) {
    return w.page<StirrupPage>(PageId::Stirrups)->resultBox();
}

constexpr CellPos kHrb400At20{3, 6};
constexpr CellPos kB400H500{3, 5};

const Change kChanges[] = {
    {"AnchorageConcrete", PageId::Anchorage, anchorageTable, anchorageBox, false, kHrb400At20,
     [](MainWindow& w) { pickIn(w.page<AnchoragePage>(PageId::Anchorage)->concreteSelector(), 5); }, anchorageText},
    {"AnchorageSeismicGrade", PageId::Anchorage, anchorageTable, anchorageBox, false, kHrb400At20,
     [](MainWindow& w) { pickIn(w.page<AnchoragePage>(PageId::Anchorage)->seismicSelector(), 3); }, anchorageText},
    {"AnchorageEdition", PageId::Anchorage, anchorageTable, anchorageBox, false, CellPos{1, 6},
     [](MainWindow& w) { pickIn(w.page<AnchoragePage>(PageId::Anchorage)->editionSelector(), 1); }, anchorageText},
    {"AnchorageLapShare", PageId::Anchorage, anchorageTable, anchorageBox, false, kHrb400At20,
     [](MainWindow& w) { pickIn(w.page<AnchoragePage>(PageId::Anchorage)->lapShareSelector(), 2); }, anchorageText},
    {"LapTableConcrete", PageId::Anchorage, lapTable, anchorageBox, false, kHrb400At20,
     [](MainWindow& w) { pickIn(w.page<AnchoragePage>(PageId::Anchorage)->concreteSelector(), 0); }, anchorageText},
    {"StirrupLegsAcrossB", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) { pickIn(w.page<StirrupPage>(PageId::Stirrups)->legsAcrossBSelector(), 3); }, stirrupText},
    {"StirrupLegsAcrossH", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) { pickIn(w.page<StirrupPage>(PageId::Stirrups)->legsAcrossHSelector(), 0); }, stirrupText},
    {"StirrupDiameter", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) { pickIn(w.page<StirrupPage>(PageId::Stirrups)->diameterSelector(), 3); }, stirrupText},
    {"StirrupSpacing", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) { pickIn(w.page<StirrupPage>(PageId::Stirrups)->spacingSelector(), 2); }, stirrupText},
    {"StirrupCover", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) { pickIn(w.page<StirrupPage>(PageId::Stirrups)->coverSelector(), 0); }, stirrupText},
    {"StirrupPageTurn", PageId::Stirrups, stirrupTable, stirrupBox, true, kB400H500,
     [](MainWindow& w) {
         PagingArrow* forward = w.page<StirrupPage>(PageId::Stirrups)->paging()->columnArrow(1);
         moveOver(forward);
         click(forward);
     },
     stirrupText},
};

class ResultBoxTest : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, GetParam().page);
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(ResultBoxTest, TheExplainedCellsBoxFollowsItsNewValue) {
    const Change& change = GetParam();
    const Cell cell(change.table(*window), change.cell.row, change.cell.column);
    change.byClick ? click(cell) : moveOver(cell);
    const QString before = change.box(*window)->text();
    ASSERT_EQ(before, change.expected(*window, change.cell));

    change.act(*window);
    EXPECT_NE(change.expected(*window, change.cell), before) << "the change must change the cell";
    EXPECT_EQ(change.box(*window)->text(), change.expected(*window, change.cell));
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, ResultBoxTest, ::testing::ValuesIn(kChanges), vz::testing::RowName());

class ResultBoxWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window = openWindow(); }
    std::unique_ptr<MainWindow> window;
};

TEST_F(ResultBoxWindowTest, ConcreteGradeFortyRewritesTheAnchorageResult) {
    pressToolbarButton(*window, PageId::Anchorage);
    AnchoragePage* page = window->page<AnchoragePage>(PageId::Anchorage);
    moveOver(Cell(page->anchorageTable(), kHrb400At20.row, kHrb400At20.column));
    // Off the cell within the frame: the cell stays lit.
    moveOver(page->frame(), QPoint(5, 5));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 811  搭接长度: 973"));
    pick(page->concreteSelector(), 5);  // C40
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 678  搭接长度: 813"));
}

TEST_F(ResultBoxWindowTest, SpacingHundredRewritesTheStirrupResult) {
    pressToolbarButton(*window, PageId::Stirrups);
    StirrupPage* page = window->page<StirrupPage>(PageId::Stirrups);
    click(Cell(page->grid(), kB400H500.row, kB400H500.column));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("1.048"));
    pick(page->spacingSelector(), 2);  // 100 mm
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("0.786"));
}

TEST_F(ResultBoxWindowTest, ABeamBarPageTurnRewritesTheResultAndANewCoverTheWidths) {
    BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
    const Cell threeOf25(page->grid(), 10, 3);
    moveOver(threeOf25);
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("3φ25 = 1473"));
    const QString widthsAtCover30 = toolTipShownAt(threeOf25);

    pick(page->coverSelector(), 0);
    const QString widthsAfterPick = toolTipShownAt(threeOf25);
    EXPECT_NE(widthsAfterPick, widthsAtCover30);
    // The same as the cell explains when the pointer comes onto it afresh.
    moveOver(Cell(page->grid(), 1, 1));
    moveOver(threeOf25);
    EXPECT_EQ(toolTipShownAt(threeOf25), widthsAfterPick);

    moveOver(page->arrow(1));
    click(page->arrow(1));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("13φ25 = 6381"));
}

TEST_F(ResultBoxWindowTest, ARebuildEmptiesTheBoxesThatExplainedACell) {
    struct Shown {
        PageId page;
        QLineEdit* box;
        std::function<void()> explain;
    };
    const Shown pages[] = {
        {PageId::BeamBars, window->page<BeamBarPage>(PageId::BeamBars)->resultBox(),
         [this] { moveOver(Cell(window->page<BeamBarPage>(PageId::BeamBars)->grid(), 2, 2)); }},
        {PageId::SlabBars, window->page<SlabBarPage>(PageId::SlabBars)->resultBox(),
         [this] { moveOver(Cell(window->page<SlabBarPage>(PageId::SlabBars)->grid(), 2, 2)); }},
        {PageId::Stirrups, window->page<StirrupPage>(PageId::Stirrups)->resultBox(),
         [this] { click(Cell(window->page<StirrupPage>(PageId::Stirrups)->grid(), 2, 2)); }},
        {PageId::Anchorage, window->page<AnchoragePage>(PageId::Anchorage)->resultBox(),
         [this] { moveOver(Cell(window->page<AnchoragePage>(PageId::Anchorage)->lapTable(), 2, 2)); }},
    };
    for (const Shown& shown : pages) {
        pressToolbarButton(*window, shown.page);
        shown.explain();
        EXPECT_FALSE(shown.box->text().isEmpty()) << shown.page;
        pressToolbarButton(*window, shown.page);
        EXPECT_EQ(shown.box->text(), QString()) << shown.page;
    }
}

}  // namespace
