// Copying results as CAD text from the result and sum boxes of the two bar pages,
// read back from the clipboard, and the sum box's pop-up menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "copy/CadCopy.h"
#include "grid/CellGrid.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Stands on the clipboard before a test acts, so a copy that should not happen shows up as a
// change of this text, which an empty clipboard could not show as surely.
const QString kUntouched = QStringLiteral("held before");

class CopyTest : public ::testing::Test {
protected:
    // The clipboard is set after the window opens, so the starting text is in place whatever
    // opening the window did to it.
    void SetUp() override {
        window = openWindow();
        QApplication::clipboard()->setText(kUntouched);
    }
    static QString clipboard() { return QApplication::clipboard()->text(); }
    // QTest wraps the C key in a press and a release of Ctrl, so this sequence ends with the same
    // Ctrl release that releaseCtrl sends alone.
    static void pressCtrlC(QLineEdit* box) { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); }
    static void releaseCtrl(QLineEdit* box) { QTest::keyRelease(box, Qt::Key_Control); }
    // The beam bar sum box after clicking 2φ10 and 2φ8.
    QLineEdit* beamSumOfTwoPicks() {
        // The row picks the diameter and the column the count: row 3 is φ10, row 2 is φ8, column 2
        // is two bars. The order of the clicks is the order of the terms, and the tests' selection
        // offsets depend on it.
        BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
        click(Cell(page->grid(), 3, 2));
        click(Cell(page->grid(), 2, 2));
        return page->sumBox();
    }
    // Goes through the toolbar so that the slab page is the one showing before a test moves or
    // clicks over its cells.
    SlabBarPage* openSlabPage() {
        pressToolbarButton(*window, PageId::SlabBars);
        return window->page<SlabBarPage>(PageId::SlabBars);
    }
    // Null when no pop-up is open, and also when the open one is not a QMenu.
    static QMenu* visiblePopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    std::unique_ptr<MainWindow> window;
};

// With the rule by diameter, φ before 10 and before 8 both become %%130 and the size follows
// directly, so 2φ10 gives 2%%13010.
TEST_F(CopyTest, CtrlCOnTheWholeBeamSumGivesItsCadText) {
    QLineEdit* box = beamSumOfTwoPicks();
    ASSERT_EQ(box->text(), QStringLiteral("2φ10 + 2φ8 = 258"));
    box->selectAll();
    pressCtrlC(box);
    EXPECT_EQ(clipboard(), QStringLiteral("2%%13010 + 2%%1308 = 258"));
}

TEST_F(CopyTest, ReleasingCtrlAloneCopiesThePartSelected) {
    QLineEdit* box = beamSumOfTwoPicks();
    // Offsets count characters of "2φ10 + 2φ8 = 258": 0 to 3 is 2φ10, 7 to 9 is 2φ8, and 11 to 15
    // is = 258. A φ with no size after it stays as it is.
    const struct {
        int start, length;
        const char* expected;
    } selections[] = {
        {0, 4, "2%%13010"},
        {7, 3, "2%%1308"},
        {0, 2, "2φ"},      // ends right after the φ
        {11, 5, "= 258"},  // no φ at all
    };
    // Neighbouring rows expect different texts, so a release that copied nothing would leave the
    // previous row's text and fail here.
    for (const auto& s : selections) {
        box->setSelection(s.start, s.length);
        releaseCtrl(box);
        EXPECT_EQ(clipboard(), QString::fromUtf8(s.expected)) << s.start << "+" << s.length;
    }
}

TEST_F(CopyTest, NothingSelectedOrAnotherKeyLeavesTheClipboardAlone) {
    QLineEdit* box = beamSumOfTwoPicks();
    box->deselect();
    releaseCtrl(box);
    EXPECT_EQ(clipboard(), kUntouched);

    // The whole text is selected now, so there is something to copy and the key alone decides that
    // nothing is.
    box->selectAll();
    QTest::keyRelease(box, Qt::Key_Shift);
    QTest::keyClick(box, Qt::Key_C);
    EXPECT_EQ(clipboard(), kUntouched);
}

TEST_F(CopyTest, TheBeamResultBoxCopiesToo) {
    BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
    // Hovering is enough to fill the result box; no click is needed. Row 8, column 4 is four bars
    // of 20: 4 x 314.16 = 1257.
    moveOver(Cell(page->grid(), 8, 4));
    QLineEdit* box = page->resultBox();
    ASSERT_EQ(box->text(), QStringLiteral("4φ20 = 1257"));
    box->selectAll();
    pressCtrlC(box);
    EXPECT_EQ(clipboard(), QStringLiteral("4%%13120 = 1257"));
}

TEST_F(CopyTest, TheSlabBoxesCopyTheirSelection) {
    // In the slab table the row is the diameter and the column the spacing: row 2, column 6 is φ8
    // at 200, 50.27 x 1000 / 200 = 251.
    SlabBarPage* page = openSlabPage();
    moveOver(Cell(page->grid(), 2, 6));
    page->resultBox()->selectAll();
    pressCtrlC(page->resultBox());
    EXPECT_EQ(clipboard(), QStringLiteral("%%1308 @ 200 = 251"));

    // φ12 at 100 adds 1131 to the 251, giving 1382. The diameters take different codes within one
    // copy: %%130 for 8, %%131 for 12.
    click(Cell(page->grid(), 2, 6));
    click(Cell(page->grid(), 4, 3));
    QLineEdit* sum = page->sumBox();
    ASSERT_EQ(sum->text(), QStringLiteral("φ8 @ 200 + φ12 @ 100 = 1382"));
    sum->selectAll();
    releaseCtrl(sum);
    EXPECT_EQ(clipboard(), QStringLiteral("%%1308 @ 200 + %%13112 @ 100 = 1382"));
}

TEST_F(CopyTest, OtherButtonsOnTheBeamSumOpenTheCopyMenu) {
    QLineEdit* box = beamSumOfTwoPicks();
    auto* menu = box->findChild<QMenu*>(QStringLiteral("mnuCopy"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("复制"));
    // The menu's own two items come first; the CAD entries follow them.
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("拷贝(&C)"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("格式拷贝(S)"));

    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    EXPECT_FALSE(menu->isVisible());

    // No release is sent: the menu has to be open on the press itself. It is closed before the
    // next button, or the second check would pass on the menu left from the first.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(box, button, Qt::NoModifier, box->rect().center());
        EXPECT_TRUE(menu->isVisible()) << button;
        EXPECT_EQ(visiblePopup(), menu);
        menu->close();
    }
}

// 拷贝 copies what the box shows (its selection when there is one), 格式拷贝 the whole
// text as CAD text by the rule in force; each closes the menu and leaves the box alone.
TEST_F(CopyTest, TheCopyMenusOwnItemsCopyTheText) {
    QLineEdit* box = beamSumOfTwoPicks();
    auto* menu = box->findChild<QMenu*>(QStringLiteral("mnuCopy"));
    ASSERT_NE(menu, nullptr);
    // The box holds 16 characters, so 0 and 16 select it all, and 7 and 3 select 2φ8. That part
    // narrows mnuOrdinCopy but not mnuFormatCopy. Under Hrb400 both sizes take %%132.
    const struct {
        const char* item;
        int selectionStart, selectionLength;  // length 0: nothing selected
        bool byGrade400;
        const char* expected;
    } cases[] = {
        {"mnuOrdinCopy", 0, 0, false, "2φ10 + 2φ8 = 258"},
        {"mnuOrdinCopy", 0, 16, false, "2φ10 + 2φ8 = 258"},
        {"mnuOrdinCopy", 7, 3, false, "2φ8"},
        {"mnuFormatCopy", 0, 0, false, "2%%13010 + 2%%1308 = 258"},
        {"mnuFormatCopy", 7, 3, false, "2%%13010 + 2%%1308 = 258"},
        {"mnuFormatCopy", 0, 0, true, "2%%13210 + 2%%1328 = 258"},
    };
    // The menu opens on the press of either button, which leaves the selection as it was.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.item << " from " << c.selectionStart << " after button " << button);
            // Chosen anew for each case, since the table's last row leaves Hrb400 in force when
            // the second button's round begins.
            window->cadSymbol()->choose(c.byGrade400 ? CadSymbol::Hrb400 : CadSymbol::ByDiameter);
            auto* item = menu->findChild<QAction*>(QString::fromLatin1(c.item));
            ASSERT_NE(item, nullptr);
            // Several cases in a row expect the same text, so without this reset a copy that did
            // nothing could pass on the previous result.
            QApplication::clipboard()->setText(kUntouched);
            box->setSelection(c.selectionStart, c.selectionLength);
            QTest::mousePress(box, button, Qt::NoModifier, box->rect().center());
            ASSERT_TRUE(menu->isVisible());
            // Clicks the item where the menu draws it, so the menu's own mouse handling runs the
            // action and closes the menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
            EXPECT_FALSE(menu->isVisible());
            EXPECT_EQ(clipboard(), QString::fromUtf8(c.expected));
            EXPECT_EQ(box->text(), QStringLiteral("2φ10 + 2φ8 = 258"));
        }
    }
    // The last case ends with Hrb400 chosen, so the rule is put back.
    window->cadSymbol()->choose(CadSymbol::ByDiameter);
}

// The menu key asks for a context menu from the keyboard: the copy menu opens over the
// box. A context menu asked for by the mouse opens nothing more, the press having opened
// the copy menu already.
TEST_F(CopyTest, TheMenuKeyOpensTheCopyMenuOverTheBeamSum) {
    QLineEdit* box = beamSumOfTwoPicks();
    auto* menu = box->findChild<QMenu*>(QStringLiteral("mnuCopy"));
    ASSERT_NE(menu, nullptr);
    const QPoint centre = box->rect().center();
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &byKeyboard);
    EXPECT_EQ(visiblePopup(), menu);
    EXPECT_TRUE(menu->geometry().contains(box->mapToGlobal(centre)));
    menu->close();

    // Sent without a mouse press before it, so any pop-up seen here, the line edit's standard menu
    // included, would come from this event.
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &byMouse);
    EXPECT_EQ(visiblePopup(), nullptr);
}

TEST_F(CopyTest, TheCopyMenuOfAnEmptyBoxLeavesTheClipboardAlone) {
    // Nothing has been clicked in the table, so the sum box is still empty.
    QLineEdit* box = window->page<BeamBarPage>(PageId::BeamBars)->sumBox();
    ASSERT_EQ(box->text(), QString());
    auto* menu = box->findChild<QMenu*>(QStringLiteral("mnuCopy"));
    ASSERT_NE(menu, nullptr);
    for (const char* name : {"mnuOrdinCopy", "mnuFormatCopy"}) {
        // Triggers the action directly, without opening the menu, so the check is on the action
        // alone.
        menu->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        EXPECT_EQ(clipboard(), kUntouched) << name;
    }
}

TEST_F(CopyTest, NoOtherBoxHasTheCopyMenu) {
    SlabBarPage* slab = window->page<SlabBarPage>(PageId::SlabBars);
    BeamBarPage* beam = window->page<BeamBarPage>(PageId::BeamBars);
    for (QLineEdit* box : {beam->resultBox(), slab->resultBox(), slab->sumBox()}) {
        EXPECT_EQ(box->findChild<QMenu*>(QStringLiteral("mnuCopy")), nullptr);
    }
    QTest::mousePress(beam->resultBox(), Qt::RightButton, Qt::NoModifier, beam->resultBox()->rect().center());
    EXPECT_EQ(visiblePopup(), nullptr);
}

}  // namespace
