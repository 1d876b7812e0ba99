// The window worked with the keyboard alone: Tab reaches a table, the arrow keys move
// its current cell, which lights up and is explained as under the pointer, Enter and
// Space pick on the bar pages, and the sum leaves as CAD text. The drop-down lists keep
// their own keys before the paging keys of their page.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/TwoWayPaging.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
        page = window->page<BeamBarPage>(PageId::BeamBars);
        grid = page->grid();
    }
    bool tabTo(QWidget* target) { return test::tabTo(window.get(), target); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        pressKey(window.get(), QKeyCombination(modifiers, static_cast<Qt::Key>(k)));
    }

    std::unique_ptr<MainWindow> window;
    BeamBarPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(KeyboardTest, TwoArrangementsPickedAndTheirSumCopiedAsCadTextWithKeysAlone) {
    // The table has the keyboard when the window opens; the first arrow key comes onto
    // its first cell.
    EXPECT_EQ(QApplication::focusWidget(), grid->view());
    key(Qt::Key_Down);
    EXPECT_EQ(grid->hovered(), (CellPos{1, 1}));
    ASSERT_TRUE(tabTo(page->coverSelector()));
    ASSERT_TRUE(tabTo(grid->view()));
    // Reached by Tab, the table goes on from its current cell: 1 bar of 6 mm.
    EXPECT_EQ(grid->hovered(), (CellPos{1, 1}));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("1φ6 = 28"));

    for (int i = 0; i < 7; ++i) key(Qt::Key_Down);   // 20 mm
    for (int i = 0; i < 3; ++i) key(Qt::Key_Right);  // 4 bars
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("4φ20 = 1257"));
    EXPECT_EQ(Cell(grid, 8, 4).background(), kHoverBlue);
    EXPECT_EQ(Cell(grid, 0, 4).background(), kHoverBlue);
    EXPECT_EQ(Cell(grid, 8, 0).background(), kHoverBlue);
    key(Qt::Key_Return);
    key(Qt::Key_Down);
    key(Qt::Key_Down);  // 25 mm
    key(Qt::Key_Left);  // 3 bars
    key(Qt::Key_Space);
    EXPECT_EQ(page->sumBox()->text(), QStringLiteral("4φ20 + 3φ25 = 2730"));
    EXPECT_TRUE(Cell(grid, 8, 4).isMarked());
    EXPECT_TRUE(Cell(grid, 10, 3).isMarked());

    ASSERT_TRUE(tabTo(page->sumBox()));
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(page->sumBox(), Qt::Key_Control);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4%%13120 + 3%%13125 = 2730"));
}

TEST_F(KeyboardTest, MovesStayInsideTheDataCells) {
    grid->view()->setFocus(Qt::TabFocusReason);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        CellPos to;
    } steps[] = {
        // clang-format off
        {Qt::Key_Up, Qt::NoModifier, {1, 1}},  // never onto the headers
        {Qt::Key_Left, Qt::NoModifier, {1, 1}},
        {Qt::Key_End, Qt::NoModifier, {1, 10}},
        {Qt::Key_Right, Qt::NoModifier, {1, 10}},
        {Qt::Key_PageDown, Qt::NoModifier, {15, 10}},
        {Qt::Key_Down, Qt::NoModifier, {15, 10}},
        {Qt::Key_Home, Qt::NoModifier, {15, 1}},
        {Qt::Key_PageUp, Qt::NoModifier, {1, 1}},
        {Qt::Key_End, Qt::ControlModifier, {15, 10}},
        {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        // clang-format on
    };
    for (const auto& s : steps) {
        pressKeyInTable(grid, s.key, s.modifiers);
        EXPECT_EQ(grid->hovered(), s.to) << QKeySequence(s.key | s.modifiers.toInt()).toString().toStdString();
    }
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("1φ6 = 28"));
}

TEST_F(KeyboardTest, CtrlCCopiesTheCurrentCellsText) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    grid->view()->setFocus(Qt::TabFocusReason);
    pressKeyInTable(grid, Qt::Key_PageDown);  // 40 mm, 1 bar
    pressKeyInTable(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1257"));
}

TEST_F(KeyboardTest, PointerAndKeyboardShareOneCurrentCell) {
    moveOver(Cell(grid, 8, 4));
    grid->view()->setFocus(Qt::OtherFocusReason);
    pressKeyInTable(grid, Qt::Key_Right);
    EXPECT_EQ(grid->hovered(), (CellPos{8, 5}));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("5φ20 = 1571"));
    EXPECT_EQ(Cell(grid, 8, 4).background(), kDataWhite);
    EXPECT_EQ(Cell(grid, 0, 4).background(), kHeaderYellow);
}

// What the current cell looks like on the screen.
QImage picture(const Cell& cell) {
    return cellPicture(cell).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(KeyboardTest, TheCurrentCellShowsAFocusCueWhileTheKeyboardWorksTheTable) {
    pressKeyInTable(grid, Qt::Key_Home);
    pressKeyInTable(grid, Qt::Key_Right);
    const Cell current(grid, 1, 2);
    ASSERT_EQ(grid->hovered(), current.pos());
    const QImage withCue = picture(current);

    // The pointer takes over: the same cell, lit, without the cue.
    click(current);
    EXPECT_EQ(grid->hovered(), current.pos());
    const QImage withoutCue = picture(current);
    EXPECT_NE(withCue, withoutCue);

    // The keys bring the cue back (on the cell the click marked); out of the table it goes.
    pressKeyInTable(grid, Qt::Key_Left);
    pressKeyInTable(grid, Qt::Key_Right);
    EXPECT_NE(picture(current), withoutCue);
    page->sumBox()->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(grid->view()->hasFocus());
    EXPECT_EQ(picture(current), withoutCue);
}

// The pages whose table Alt+↑ and Alt+↓ page, with their code check picked so that
// every selector of the page shows.
struct PagedPage {
    const char* name;
    PageId id;
    CellGrid* (*grid)(MainWindow&);
    TwoWayPaging* (*paging)(MainWindow&);
    const char* check;
};

const PagedPage kPagedPages[] = {
    {"BeamRatio", PageId::BeamRatio, [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->grid(); },
     [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->paging(); }, "cboMpJiaohe"},
    {"Stirrups", PageId::Stirrups, [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->grid(); },
     [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->paging(); }, "cboMtJiaohe"},
};

class SelectorKeysTest : public ::testing::TestWithParam<PagedPage> {
protected:
    void SetUp() override {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
        pressToolbarButton(*window, GetParam().id);
        pick(window->findChild<QComboBox*>(QString::fromLatin1(GetParam().check)), 1);
        paging = GetParam().paging(*window);
        // From the table Alt+↓ pages down, and from the second page a page back would show too.
        QTableView* table = GetParam().grid(*window)->view();
        table->setFocus(Qt::TabFocusReason);
        pressKey(window.get(), Qt::ALT | Qt::Key_Down);
        ASSERT_EQ(paging->rowPage(), 2);
    }
    // The selectors the page shows.
    QList<QComboBox*> selectors() const {
        QList<QComboBox*> shown;
        for (QComboBox* combo : window->page(GetParam().id)->frame()->findChildren<QComboBox*>()) {
            if (combo->isVisible()) shown << combo;
        }
        return shown;
    }
    void key(QKeyCombination k) { pressKey(window.get(), k); }

    std::unique_ptr<MainWindow> window;
    TwoWayPaging* paging = nullptr;
};

// Alt with an arrow key, and with an arrow of the numeric keypad (Num Lock off), whose
// key events carry the keypad modifier too.
const struct AltArrows {
    const char* name;
    Qt::KeyboardModifiers modifiers;
} kAltArrows[] = {{"arrow keys", Qt::AltModifier}, {"keypad", Qt::AltModifier | Qt::KeypadModifier}};

TEST_P(SelectorKeysTest, AltDownOpensTheListOfEverySelectorAndPagesNothing) {
    const QList<QComboBox*> shown = selectors();
    ASSERT_GE(shown.size(), 5);
    for (const AltArrows& arrows : kAltArrows) {
        for (QComboBox* combo : shown) {
            SCOPED_TRACE(combo->objectName().toStdString() + " from the " + arrows.name);
            combo->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(combo->hasFocus());
            key(QKeyCombination(arrows.modifiers, Qt::Key_Down));
            EXPECT_TRUE(combo->view()->isVisible());
            EXPECT_EQ(paging->rowPage(), 2);
            combo->hidePopup();
        }
    }
}

TEST_P(SelectorKeysTest, AltUpSelectsTheEntryAboveAndPagesNothing) {
    QComboBox* combo = selectors().back();
    const int last = combo->count() - 1;
    ASSERT_GE(last, 1);
    for (const AltArrows& arrows : kAltArrows) {
        SCOPED_TRACE(combo->objectName().toStdString() + " from the " + arrows.name);
        combo->setCurrentIndex(last);
        combo->setFocus(Qt::TabFocusReason);
        key(QKeyCombination(arrows.modifiers, Qt::Key_Up));
        EXPECT_EQ(combo->currentIndex(), last - 1);
        EXPECT_EQ(paging->rowPage(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(PagesPagedBothWays, SelectorKeysTest, ::testing::ValuesIn(kPagedPages),
                         vz::testing::RowName());

}  // namespace
