// Getting around the window without the pointer, and the pointer's clicks: page keys,
// Tab in reading order on every page and under either check of the "校核:" selector,
// Shift+Tab into a table, a press and release on two cells, and the accessible table's
// current cell.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "grid/GridView.h"
#include "pages/PageFrame.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// The objectNames of the widgets, "" for none.
QStringList objectNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets) names << (widget != nullptr ? widget->objectName() : QString());
    return names;
}

// From the first widget of the order, Tab goes through the rest and back to the first,
// and Shift+Tab the same way back.
void expectTabGoesRoundInOrder(QWidget* window, const QStringList& order) {
    QWidget* first = window->findChild<QWidget*>(order.front());
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QStringList forward = objectNames(walkFocus(window, order.size(), TabWay::Forward));
    EXPECT_EQ(forward, order.mid(1) + QStringList{order.front()});

    const QStringList back = objectNames(walkFocus(window, order.size(), TabWay::Backward));
    const QStringList reversed(order.rbegin(), order.rend());
    EXPECT_EQ(back, reversed);
}

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    void press(QKeyCombination key) { pressKey(window.get(), key); }
    void show(PageId page) { pressToolbarButton(*window, page); }

    std::unique_ptr<MainWindow> window;
};

// A page's number and the page at a place of the toolbar, counted round from the end.
PageId pageAt(int place) {
    return static_cast<PageId>((place + kPageCount) % kPageCount);
}
int placeOf(PageId page) {
    return static_cast<int>(page);
}

// Each page from the last to the first, so that no key shows the page after the one shown.
TEST_F(NavigationTest, CtrlAndANumberShowThePagesInToolbarOrder) {
    for (int place = kPageCount - 1; place >= 0; --place) {
        const PageRow& p = pageRow(pageAt(place));
        press(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + place));
        EXPECT_EQ(window->currentPage(), p.id) << p.id;
        EXPECT_TRUE(window->page(p.id)->frame()->isVisible()) << p.id;
        EXPECT_EQ(window->button(p.id)->toolTip(), QString::fromUtf8(p.toolTip));
    }
}

// Forward round all the pages and on to the second, then back three pages past the first.
TEST_F(NavigationTest, CtrlTabGoesRoundThePagesBothWays) {
    for (int place = 1; place <= kPageCount + 1; ++place) {
        press(Qt::CTRL | Qt::Key_Tab);
        EXPECT_EQ(window->currentPage(), pageAt(place)) << place;
    }
    for (int back = 1; back <= 3; ++back) {
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
        EXPECT_EQ(window->currentPage(), pageAt(placeOf(PageId::BeamRatio) - back)) << back;
    }
}

// The keyboard leaves with the page: Qt finds no control to hand it to while the page
// hides, and a key pressed after the switch must not reach the hidden page's controls.
TEST_F(NavigationTest, NoKeyReachesThePageLeft) {
    QComboBox* cover = window->page<BeamBarPage>(PageId::BeamBars)->coverSelector();
    const struct {
        const char* how;
        std::function<void()> leave;
    } switches[] = {
        {"its key", [this] { press(Qt::CTRL | Qt::Key_3); }},
        {"the next page's key", [this] { press(Qt::CTRL | Qt::Key_Tab); }},
        {"a toolbar button", [this] { show(PageId::Stirrups); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.how);
        show(PageId::BeamBars);
        cover->setFocus(Qt::TabFocusReason);
        s.leave();
        ASSERT_FALSE(cover->isVisible());
        EXPECT_TRUE(focused() == nullptr || focused()->isVisible());
        press(Qt::Key_Down);
        EXPECT_EQ(cover->currentText(), QStringLiteral("30"));
    }
}

// Ctrl+Shift+Tab as the platforms give it. X11 (also under XWayland), Wayland and
// Windows deliver Key_Backtab with Ctrl+Shift held; their key maps then match it to the
// shortcuts as the key's own symbol, Tab with Ctrl+Shift. The offscreen platform matches
// an event as it comes, and so the second row sends what those key maps match. One page
// a press also shows that no second shortcut takes it: of two, Qt fires neither.
struct PreviousPageKey {
    const char* name;
    Qt::Key key;
};

const PreviousPageKey kPreviousPageKeys[] = {
    {"AsDelivered", Qt::Key_Backtab},
    {"AsTheKeyMapsMatchIt", Qt::Key_Tab},
};

class PreviousPageKeyTest : public NavigationTest, public ::testing::WithParamInterface<PreviousPageKey> {};

TEST_P(PreviousPageKeyTest, StepsOnePageBackRoundTheToolbar) {
    // From the first page round to the last and on back two more.
    for (int back = 1; back <= 3; ++back) {
        press(Qt::CTRL | Qt::SHIFT | GetParam().key);
        EXPECT_EQ(window->currentPage(), pageAt(-back)) << back;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlatform, PreviousPageKeyTest, ::testing::ValuesIn(kPreviousPageKeys),
                         vz::testing::RowName());

TEST_F(NavigationTest, TabGoesOnceRoundEachPageInReadingOrder) {
    const struct {
        PageId page;
        QStringList order;
    } pages[] = {
        {PageId::BeamBars, QStringList{"txtMb", "txtMbJieguo", "txtMbMianji", "cboMbBaoHuCeng"}},
        {PageId::BeamRatio, QStringList{"txtMp", "cboMpJiaohe", "cboMpNum(0)", "cboMpNum(1)", "txtMpArea",
                                        "cboMpDia(0)", "cboMpDia(1)", "cboMpBaoHuCeng"}},
        {PageId::SlabBars, QStringList{"txtMs", "txtMsJieguo", "txtMsMianji", "cboMsDia", "cboMsSpace", "txtMsArea"}},
        {PageId::Stirrups, QStringList{"txtMt", "cboMtJiaohe", "cboMtZhiNumb", "cboMtGujingDia", "cboMtBaoHuCeng",
                                       "cboMtZhiNumh", "cboMtSpace", "txtMtResult"}},
        {PageId::Anchorage,
         QStringList{"txtMg", "txtDj", "cboMgGuifan", "cboMgJietou", "cboMgConcrete", "cboMgKangzhen", "txtMgJieguo"}},
        // Part by part: the beam inputs row by row and the beam table, the slab inputs and
        // the slab table, then the result box.
        {PageId::Chooser,
         QStringList{"txtPjMianji", "txtPjLiangKuan", "cboPjWeiZhi", "cboPjPaiShu", "cboPjBaoHuCeng", "cboPjGujingDia",
                     "txtPjLiang", "txtPjBanMianji", "txtPjBanHou", "txtPjBan", "txtPjJieguo"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        show(p.page);
        expectTabGoesRoundInOrder(window.get(), p.order);
    }
}

// The beam ratio and stirrup pages after the user's picks of the "校核:" selector, each
// line of an order one row of the page. Under the code's check the grades stand in two
// rows between the table and the lower frame (four selectors fit in the first at the
// tests' fonts); the fixed check picked back leaves the check alone in its row.
struct CheckedTabOrder {
    const char* name;
    PageId page;
    const char* checkSelector;
    std::vector<int> picks;  // of the check, in turn
    QStringList order;
};

void PrintTo(const CheckedTabOrder& row, std::ostream* os) {
    *os << row.name;
}

// clang-format off
const CheckedTabOrder kCheckedTabOrders[] = {
    {"BeamRatioCodeCheck", PageId::BeamRatio, "cboMpJiaohe", {1}, {
        "txtMp",
        "cboMpJiaohe", "cboMpConcrete", "cboMpGangjin", "cboMpKangzhen",
        "cboMpWeizhi",
        "cboMpNum(0)", "cboMpNum(1)", "txtMpArea",
        "cboMpDia(0)", "cboMpDia(1)", "cboMpBaoHuCeng"}},
    {"BeamRatioFixedCheckAgain", PageId::BeamRatio, "cboMpJiaohe", {1, 0}, {
        "txtMp",
        "cboMpJiaohe",
        "cboMpNum(0)", "cboMpNum(1)", "txtMpArea",
        "cboMpDia(0)", "cboMpDia(1)", "cboMpBaoHuCeng"}},
    {"StirrupsCodeCheck", PageId::Stirrups, "cboMtJiaohe", {1}, {
        "txtMt",
        "cboMtJiaohe", "cboMtConcrete", "cboMtGujin", "cboMtKangzhen",
        "cboMtZhouyabi", "cboMtXingshi",
        "cboMtZhiNumb", "cboMtGujingDia", "cboMtBaoHuCeng",
        "cboMtZhiNumh", "cboMtSpace", "txtMtResult"}},
    {"StirrupsFixedCheckAgain", PageId::Stirrups, "cboMtJiaohe", {1, 0}, {
        "txtMt",
        "cboMtJiaohe",
        "cboMtZhiNumb", "cboMtGujingDia", "cboMtBaoHuCeng",
        "cboMtZhiNumh", "cboMtSpace", "txtMtResult"}},
};
// clang-format on

class CheckedTabOrderTest : public NavigationTest, public ::testing::WithParamInterface<CheckedTabOrder> {};

TEST_P(CheckedTabOrderTest, TabGoesOnceRoundThePageInReadingOrder) {
    const CheckedTabOrder& row = GetParam();
    show(row.page);
    auto* check = window->findChild<QComboBox*>(QString::fromLatin1(row.checkSelector));
    ASSERT_NE(check, nullptr);
    for (int entry : row.picks) pick(check, entry);
    expectTabGoesRoundInOrder(window.get(), row.order);
}

INSTANTIATE_TEST_SUITE_P(CheckedPages, CheckedTabOrderTest, ::testing::ValuesIn(kCheckedTabOrders),
                         vz::testing::RowName());

TEST_F(NavigationTest, ShiftTabIntoATableComesOntoItsFirstCellWithTheFocusCue) {
    BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
    CellGrid* grid = page->grid();
    page->resultBox()->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(grid->hovered().isValid());
    walkFocus(window.get(), 1, TabWay::Backward);
    ASSERT_EQ(focused(), grid->view());
    EXPECT_EQ(grid->hovered(), (CellPos{1, 1}));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("1φ6 = 28"));
    EXPECT_TRUE(static_cast<GridView*>(grid->view())->showsFocusCue());
}

TEST_F(NavigationTest, APressOnOneCellAndAReleaseOnAnotherPicksNothing) {
    const struct {
        PageId page;
        CellGrid* grid;
        QLineEdit* sum;
    } pages[] = {
        {PageId::BeamBars, window->page<BeamBarPage>(PageId::BeamBars)->grid(),
         window->page<BeamBarPage>(PageId::BeamBars)->sumBox()},
        {PageId::SlabBars, window->page<SlabBarPage>(PageId::SlabBars)->grid(),
         window->page<SlabBarPage>(PageId::SlabBars)->sumBox()},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        show(p.page);
        QWidget* viewport = p.grid->view()->viewport();
        const Cell pressed(p.grid, 2, 2);
        const Cell released(p.grid, 3, 4);
        moveOver(pressed);
        QTest::mousePress(viewport, Qt::LeftButton, {}, pressed.centre());
        QMouseEvent drag(QEvent::MouseMove, QPointF(released.centre()),
                         viewport->mapToGlobal(QPointF(released.centre())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &drag);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, released.centre());
        EXPECT_TRUE(markedCells(p.grid).empty());
        EXPECT_EQ(p.sum->text(), QString());
        // A press and release on one cell still picks it.
        click(released);
        EXPECT_EQ(markedCells(p.grid), (std::vector<std::pair<int, int>>{{3, 4}}));
    }
}

// The row and column of the cell the accessible table reports as its current one.
CellPos accessibleCurrentCell(const CellGrid* grid) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->view());
    QAccessibleInterface* current = table != nullptr ? table->focusChild() : nullptr;
    QAccessibleTableCellInterface* cell = current != nullptr ? current->tableCellInterface() : nullptr;
    return cell != nullptr ? CellPos{cell->rowIndex(), cell->columnIndex()} : CellPos{};
}

TEST_F(NavigationTest, TheAccessibleCurrentCellFollowsTheLitCell) {
    show(PageId::Anchorage);
    AnchoragePage* page = window->page<AnchoragePage>(PageId::Anchorage);
    CellGrid* grid = page->anchorageTable();
    grid->view()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(accessibleCurrentCell(grid), (CellPos{1, 1}));
    pressKeyInTable(grid, Qt::Key_Right);
    pressKeyInTable(grid, Qt::Key_Down);
    EXPECT_EQ(accessibleCurrentCell(grid), (CellPos{2, 2}));
    moveOver(Cell(grid, 4, 7));
    EXPECT_EQ(accessibleCurrentCell(grid), (CellPos{4, 7}));
    // The pointer also lights cells of a table that does not have the keyboard.
    moveOver(Cell(page->lapTable(), 3, 9));
    EXPECT_EQ(accessibleCurrentCell(page->lapTable()), (CellPos{3, 9}));
}

}  // namespace
