// The main window: toolbar, pin, frames and the page switch, driven as a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <vector>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "slabbars/SlabBarPage.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Each test opens a window of its own with openWindow(), presses or picks through the driver
// helpers, and reads the outcome back from the widgets and from the QWindow behind them, so no
// test relies on what another left. The checks go from the state at opening, through the pin and
// the page switches, to closing and the objectNames. Loops over the pages run from 0 to kPageCount
// - 1 and turn the index into a PageId by a plain cast, which holds only while the ids are
// consecutive from 0 in toolbar order.
PageId pageAt(int i) {
    return static_cast<PageId>(i);
}

TEST(MainWindow, HasItsCaptionFixedSizeAndNoMaximiseButton) {
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Varavezu"));
    EXPECT_EQ(w->size(), QSize(554, 405));
    // The size hints that the platform hands on to the window manager: the size, both.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    // An ASSERT, because the lines below dereference the handle; a widget has one only once its
    // native window is created.
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->minimumSize(), w->size());
    EXPECT_EQ(w->windowHandle()->maximumSize(), w->size());
    // No maximise button, and on Windows a frame that does not size (no WS_THICKFRAME).
    for (Qt::WindowFlags flags : {w->windowFlags(), w->windowHandle()->flags()}) {
        // Checked on the widget and on its QWindow: the first holds what was asked for, the second
        // what the platform plugin works from.
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    }
    EXPECT_FALSE(w->windowIcon().isNull());
}

// Builds the expected row of actions from pageTable() and compares it with the toolbar's own list,
// place by place, so a missing, extra or swapped button fails.
TEST(MainWindow, ToolbarButtonsInOrderWithCaptionsAndToolTips) {
    auto w = openWindow();
    struct Expected {
        const char* caption;
        QAction* button;
        const char* toolTip;
    };
    // Pages in table order, then a row of nulls for the separator, then 退出 with an empty tooltip.
    std::vector<Expected> expected;
    for (const PageRow& row : pageTable()) expected.push_back({row.caption, w->button(row.id), row.toolTip});
    expected.push_back({nullptr, nullptr, nullptr});  // separator
    expected.push_back({"退出", w->exitButton(), ""});
    QList<QAction*> actions = w->toolbar()->actions();
    // removeFirst() must not be called on an empty list, hence the ASSERT before it. With the
    // pin's place gone, index 0 of both lists is the first page.
    ASSERT_FALSE(actions.isEmpty());
    actions.removeFirst();  // the room kept for the pin, at (120, 120) twips on the toolbar
    EXPECT_EQ(w->pin()->parentWidget(), w->toolbar());
    // At 15 twips to the pixel (96 dpi), 120 twips are 8 pixels. QRect's right() is left + width -
    // 1, so the pin ends at 8 + 17 - 1 = 24 and the first button has to start beyond that.
    EXPECT_EQ(w->pin()->geometry(), QRect(8, 8, 17, 17));
    EXPECT_LT(w->pin()->geometry().right(), w->toolbar()->widgetForAction(actions.front())->geometry().left());
    // The loop uses one index for both lists, so unequal lengths have to stop the test here.
    // std::ssize keeps the comparison signed, like qsizetype.
    ASSERT_EQ(actions.size(), std::ssize(expected));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Expected& e = expected[static_cast<std::size_t>(i)];
        // A null caption stands for the separator, which has no button or tooltip to compare.
        if (e.caption == nullptr) {
            EXPECT_TRUE(actions[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(actions[i], e.button);
        // What the button shows: Qt would fall back to the caption for an action.
        EXPECT_EQ(w->toolbar()->widgetForAction(actions[i])->toolTip(), QString::fromUtf8(e.toolTip));
        EXPECT_FALSE(actions[i]->icon().isNull());
    }
}

// Every button, a page's or 退出, fits the window's width: none is pushed into the toolbar's overflow, and
// each shows its symbol and its whole caption.
TEST(MainWindow, EveryToolbarButtonShowsWholeWithinTheWindow) {
    auto w = openWindow();
    int buttons = 0;
    int right = 0;
    for (QAction* action : w->toolbar()->actions()) {
        // The cast gives null for an action whose widget is not a QToolButton; those and
        // separators are left out of the count.
        auto* button = qobject_cast<QToolButton*>(w->toolbar()->widgetForAction(action));
        if (button == nullptr || action->isSeparator()) continue;
        ++buttons;
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_TRUE(button->isVisible());
        // A button's own position is relative to its parent, so it is mapped to the window before
        // being compared with the window's rectangle.
        const QRect onWindow(button->mapTo(w.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(w->rect().contains(onWindow));
        EXPECT_GE(onWindow.left(), right);  // side by side
        right = onWindow.right();
        // The symbol's width plus the caption's advance in the button's own font is the least that
        // shows both side by side; margins may only add to it.
        EXPECT_GE(button->width(),
                  button->iconSize().width() + button->fontMetrics().horizontalAdvance(action->text()));
    }
    // Without the count, a loop that skipped every action would pass: one button for each page and
    // one for 退出.
    EXPECT_EQ(buttons, kPageCount + 1);
}

TEST(MainWindow, StartsOnTheBeamBarPagePinned) {
    auto w = openWindow();
    EXPECT_EQ(w->currentPage(), PageId::BeamBars);
    // Page 0 is the one shown at opening. The frames of the other pages are asked for too, so
    // page() has to answer for pages the user has not visited yet.
    for (int i = 0; i < kPageCount; ++i) EXPECT_EQ(w->page(pageAt(i))->frame()->isVisible(), i == 0) << i;
    // The tag reads "unpin" while the window stays on top and "pin" while it does not; tooltip,
    // box frame and window flag change along with it.
    EXPECT_EQ(w->pin()->tag(), QStringLiteral("unpin"));
    EXPECT_EQ(w->pin()->toolTip(), QStringLiteral("总在最前"));
    EXPECT_EQ(w->pin()->frameShape(), QFrame::Box);
    EXPECT_TRUE(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // The frames sit at (60, 600) twips in the window, 8175 x 5415.
    const QWidget* frame = w->page(PageId::BeamBars)->frame();
    // At 15 twips to the pixel: 60 / 15 = 4, 600 / 15 = 40, 8175 / 15 = 545 and 5415 / 15 = 361.
    EXPECT_EQ(QRect(frame->mapTo(w.get(), QPoint(0, 0)), frame->size()), QRect(4, 40, 545, 361));
}

TEST(MainWindow, PinTogglesOnTopAndBackWhileStayingShown) {
    auto w = openWindow();
    click(w->pin());
    EXPECT_EQ(w->pin()->tag(), QStringLiteral("pin"));
    EXPECT_EQ(w->pin()->toolTip(), QStringLiteral("普通"));
    EXPECT_EQ(w->pin()->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Changing the flags of a shown widget with setWindowFlags() hides it, so a toggle done that
    // way has to show the window again.
    EXPECT_TRUE(w->isVisible());

    click(w->pin());
    EXPECT_EQ(w->pin()->tag(), QStringLiteral("unpin"));
    EXPECT_EQ(w->pin()->toolTip(), QStringLiteral("总在最前"));
    EXPECT_EQ(w->pin()->frameShape(), QFrame::Box);
    EXPECT_TRUE(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
}

// Goes through all ordered pairs of pages, and after each second press checks every frame, so a
// frame left visible under the new one is caught. The toolbar is off during a build and must be on
// again afterwards, or the user could not leave the page.
TEST(MainWindow, EachPageButtonShowsOnlyItsFrameAndEnablesTheToolbarAgain) {
    auto w = openWindow();
    // Visit every page from every page, the page shown included.
    for (int from = 0; from < kPageCount; ++from) {
        for (int to = 0; to < kPageCount; ++to) {
            pressToolbarButton(*w, pageAt(from));
            pressToolbarButton(*w, pageAt(to));
            EXPECT_EQ(w->currentPage(), pageAt(to));
            for (int i = 0; i < kPageCount; ++i) {
                EXPECT_EQ(w->page(pageAt(i))->frame()->isVisible(), i == to) << "from " << from << " to " << to;
            }
            EXPECT_TRUE(w->toolbar()->isEnabled());
        }
    }
}

// Samples the toolbar's state from inside the build: the slot runs directly at each dataChanged of
// the beam bar table, while the page is still being filled. Pressing the button of the page
// already shown is enough, since that rebuilds it.
TEST(MainWindow, ToolbarIsDisabledWhileAPageIsBuilt) {
    auto w = openWindow();
    int changes = 0;
    int changesWhileEnabled = 0;
    QObject::connect(w->page<BeamBarPage>(PageId::BeamBars)->grid()->model(), &QAbstractItemModel::dataChanged, w.get(),
                     [&] {
                         ++changes;
                         changesWhileEnabled += w->toolbar()->isEnabled() ? 1 : 0;
                     });
    pressToolbarButton(*w, PageId::BeamBars);
    // With no change at all the next check would hold without having tested anything.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(changesWhileEnabled, 0);
    EXPECT_TRUE(w->toolbar()->isEnabled());
}

TEST(MainWindow, PageSwitchesMakeAndRemoveNoWidgets) {
    auto w = openWindow();
    CellGrid* grid = w->page<BeamBarPage>(PageId::BeamBars)->grid();
    const QTableView* view = grid->view();
    // A page is made when it is first shown; from then on switches make nothing.
    for (int i = 0; i < kPageCount; ++i) pressToolbarButton(*w, pageAt(i));
    // Counted only after the first round, because making a page adds its widgets; the second round
    // must leave the number as it is.
    const qsizetype widgets = w->findChildren<QWidget*>().size();
    for (int i = 0; i < kPageCount; ++i) pressToolbarButton(*w, pageAt(i));
    pressToolbarButton(*w, PageId::BeamBars);
    EXPECT_EQ(w->findChildren<QWidget*>().size(), widgets);
    // An equal count could also come from one widget deleted and another made, so the table's view
    // is compared by address as well.
    EXPECT_EQ(grid->view(), view);
    EXPECT_EQ(grid->rows(), 16);
    EXPECT_EQ(grid->columns(), 11);
}

// A rebuild puts the selectors back to their defaults: the cover goes from the picked 15 to 30.
TEST(MainWindow, PressingTheShownPageRebuildsIt) {
    auto w = openWindow();
    QComboBox* cover = w->page<BeamBarPage>(PageId::BeamBars)->coverSelector();
    pick(cover, 0);
    // Shows that the pick took effect; had the selector stayed at 30, the last check would pass
    // without any rebuild.
    EXPECT_EQ(cover->currentText(), QStringLiteral("15"));
    pressToolbarButton(*w, PageId::BeamBars);
    EXPECT_EQ(cover->currentText(), QStringLiteral("30"));
}

TEST(MainWindow, ExitClosesTheWindowAtOnce) {
    auto w = openWindow();
    pressExitButton(*w);
    // Read straight after the press, with nothing to confirm in between. The window object has to
    // outlive its closing, as w is still used here.
    EXPECT_FALSE(w->isVisible());
}

// Tests and accessibility tools find the controls by their objectNames.
TEST(MainWindow, ControlsCarryTheirObjectNames) {
    auto w = openWindow();
    for (int i = 0; i < kPageCount; ++i) pressToolbarButton(*w, pageAt(i));  // each page made
    // Grouped by page; a control that is renamed or added to this set has to be changed here too.
    const char* const names[] = {
        "frmTextGrid", "Toolbar1", "picPin", "Fra(0)", "Fra(1)", "Fra(2)", "Fra(3)", "Fra(4)", "Fra(5)",
        // beam bars
        "txtMb", "fraMbJieguo", "txtMbJieguo", "fraMbMianji", "txtMbMianji", "fraMbBaoHuCeng", "cboMbBaoHuCeng",
        "picMbMove(0)", "picMbMove(1)",
        // beam ratio
        "txtMp", "fraMpCurrPeijing", "cboMpNum(0)", "cboMpNum(1)", "cboMpDia(0)", "cboMpDia(1)", "txtMpArea",
        "cboMpBaoHuCeng", "picMpHMove(0)", "picMpHMove(1)", "picMpVMove(0)", "picMpVMove(1)", "cboMpJiaohe",
        "lblMpJiaohe", "cboMpConcrete", "lblMpConcrete", "cboMpGangjin", "lblMpGangjin", "cboMpKangzhen",
        "lblMpKangzhen", "cboMpWeizhi", "lblMpWeizhi",
        // slab bars
        "txtMs", "fraMsJieguo", "txtMsJieguo", "fraMsMianji", "txtMsMianji", "fraMsUserDefine", "lblFai", "cboMsDia",
        "lblAt", "cboMsSpace", "lblArea", "txtMsArea",
        // stirrups
        "txtMt", "fraMtOtherPara", "cboMtZhiNumb", "cboMtZhiNumh", "cboMtGujingDia", "cboMtSpace", "cboMtBaoHuCeng",
        "txtMtResult", "picMtHMove(0)", "picMtHMove(1)", "picMtVMove(0)", "picMtVMove(1)", "cboMtJiaohe", "lblMtJiaohe",
        "cboMtConcrete", "lblMtConcrete", "cboMtGujin", "lblMtGujin", "cboMtKangzhen", "lblMtKangzhen", "cboMtZhouyabi",
        "lblMtZhouyabi", "cboMtXingshi", "lblMtXingshi",
        // anchorage
        "lblMaogu", "lblDajie", "txtMg", "txtDj", "fraMgConcrete", "cboMgConcrete", "fraMgKangZhen", "cboMgKangzhen",
        "Frame2", "txtMgJieguo", "lblMgGuifan", "cboMgGuifan", "lblMgJietou", "cboMgJietou",
        // bar chooser
        "fraPjLiang", "lblPjMianji", "txtPjMianji", "lblPjLiangKuan", "txtPjLiangKuan", "lblPjWeiZhi", "cboPjWeiZhi",
        "lblPjBaoHuCeng", "cboPjBaoHuCeng", "txtPjLiang", "lblPjLiangShuoMing", "picPjLiangMove(0)",
        "picPjLiangMove(1)", "fraPjBan", "lblPjBanMianji", "txtPjBanMianji", "txtPjBan", "lblPjBanShuoMing",
        "picPjBanMove(0)", "picPjBanMove(1)", "fraPjJieguo", "txtPjJieguo"};
    for (const char* name : names) {
        const QString objectName = QString::fromLatin1(name);
        // findChild() searches the descendants and not the window itself, so the window's own
        // name, the first of the list, is compared separately.
        const bool found = objectName == w->objectName() || w->findChild<QWidget*>(objectName) != nullptr;
        EXPECT_TRUE(found) << name;
        // At most one rather than exactly one, since the window's own name has no match among its
        // children. Two widgets of one name would make findChild() return whichever comes first.
        EXPECT_LE(w->findChildren<QWidget*>(objectName).size(), 1) << name;
    }
    // The number in a frame's name is its page's place, counted from 0: slab bars are 2 and the
    // chooser is 5.
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Fra(2)")), w->page<SlabBarPage>(PageId::SlabBars)->frame());
    EXPECT_EQ(w->page(PageId::Anchorage)->frame()->accessibleName(), QStringLiteral("锚固长度"));
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Fra(5)")), w->page(PageId::Chooser)->frame());
    EXPECT_EQ(w->page(PageId::Chooser)->frame()->accessibleName(), QStringLiteral("配筋选择"));
}

}  // namespace
