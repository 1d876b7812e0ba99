// The bar symbol rule of CAD copies: chosen in the context menu of any result or sum
// box of the bar pages, followed by every CAD copy (whole text or Ctrl release), shown
// checked in every box's menu, and kept for the next run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

const char* const kRuleItems[] = {"mnuCadSymbolByDiameter", "mnuCadSymbolHpb300", "mnuCadSymbolHrb335",
                                  "mnuCadSymbolHrb400"};

QMenu* symbolMenu(QLineEdit* box) {
    return box->findChild<QMenu*>(QStringLiteral("mnuCadSymbol"));
}
// Null when the box has no symbol menu or the menu has no such item. Callers use the result
// unchecked, so each name passed in must belong to an existing item.
QAction* ruleItem(QLineEdit* box, const char* name) {
    QMenu* menu = symbolMenu(box);
    return menu == nullptr ? nullptr : menu->findChild<QAction*>(QString::fromLatin1(name));
}
// The rule whose item the box's symbol menu shows checked when it opens ("" for none).
QString checkedRule(QLineEdit* box) {
    QMenu* menu = symbolMenu(box);
    // Gives the signal that Qt sends just before a menu opens, without popping it up, so check
    // marks set by a handler at that moment are current when read.
    emit menu->aboutToShow();
    // Stops at the first checked item, so a second checked one would go unnoticed.
    for (const char* name : kRuleItems) {
        if (ruleItem(box, name)->isChecked()) return QString::fromLatin1(name);
    }
    return QString();
}
QString clipboard() {
    return QApplication::clipboard()->text();
}

class CadSymbolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a store that keeps no rule.
        keptStore().remove(QStringLiteral("copy"));
        // Opened only after the removal, so the window cannot start with a rule left by an earlier
        // test.
        open();
    }
    // Also called after window.reset() to play the next run: the page pointers belong to the old
    // window and must be fetched again.
    void open() {
        window = openWindow();
        beam = window->page<BeamBarPage>(PageId::BeamBars);
        slab = window->page<SlabBarPage>(PageId::SlabBars);
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }
    std::vector<QLineEdit*> boxes() const {
        return {beam->resultBox(), beam->sumBox(), slab->resultBox(), slab->sumBox()};
    }
    // The beam bar sum box after clicking 4φ20.
    QLineEdit* beamSumOf4Phi20() {
        // The area is 4 · 314.16 = 1256.64, shown as 1257. The check is an EXPECT because gtest's
        // ASSERT macros need a function that returns void.
        click(Cell(beam->grid(), 8, 4));
        EXPECT_EQ(beam->sumBox()->text(), QStringLiteral("4φ20 = 1257"));
        return beam->sumBox();
    }
    static void copyAsCad(QLineEdit* box) { box->findChild<QAction*>(QStringLiteral("mnuCadCopy"))->trigger(); }

    // Owns the pages below: beam, slab and any box taken from them dangle after a reset until
    // open() runs again.
    std::unique_ptr<MainWindow> window;
    BeamBarPage* beam = nullptr;
    SlabBarPage* slab = nullptr;
};

TEST_F(CadSymbolTest, EveryBoxOffersTheRulesWithTheDiameterRuleChecked) {
    const char* const texts[] = {"按直径 (%%130 / %%131)", "HPB300 %%130", "HRB335 %%131", "HRB400 %%132"};
    for (QLineEdit* box : boxes()) {
        QMenu* menu = symbolMenu(box);
        ASSERT_NE(menu, nullptr) << box->objectName().toStdString();
        // Must hold before the loop, which indexes both the actions and the four texts.
        ASSERT_EQ(menu->actions().size(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->actions()[i]->text(), QString::fromUtf8(texts[i]));
        EXPECT_EQ(checkedRule(box), QStringLiteral("mnuCadSymbolByDiameter"));
        ASSERT_NE(box->findChild<QAction*>(QStringLiteral("mnuCadCopy")), nullptr);
        EXPECT_EQ(box->findChild<QAction*>(QStringLiteral("mnuCadCopy"))->text(), QStringLiteral("复制为CAD文字"));
    }
}

TEST_F(CadSymbolTest, TheContextMenuOfAResultBoxKeepsItsOwnItemsAndAddsTheCadOnes) {
    QLineEdit* box = slab->resultBox();
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    // Qt's own items carry their keys after a tab.
    for (QAction* item : menu->actions()) texts << item->text().section(u'\t', 0, 0);
    // The texts are already copied out, so nothing below needs the menu even if closing it deletes
    // it.
    menu->close();
    EXPECT_TRUE(texts.contains(QStringLiteral("复制(&C)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("全选")));
    EXPECT_TRUE(texts.contains(QStringLiteral("复制为CAD文字")));
    EXPECT_TRUE(texts.contains(QStringLiteral("CAD符号")));
}

struct RuleCase {
    const char* name;
    const char* item;
    const char* beamSum;  // 4φ20 = 1257
    const char* slabSum;  // φ8 @ 200 + φ12 @ 100 = 1382
};

// In "%%1308" the code %%130 is followed by the diameter 8, in "%%13112" %%131 by 12. ByDiameter
// and Hrb335 give the same beam sum; only the φ8 term of the slab sum tells them apart.
const RuleCase kRules[] = {
    {"ByDiameter", "mnuCadSymbolByDiameter", "4%%13120 = 1257", "%%1308 @ 200 + %%13112 @ 100 = 1382"},
    {"Hpb300", "mnuCadSymbolHpb300", "4%%13020 = 1257", "%%1308 @ 200 + %%13012 @ 100 = 1382"},
    {"Hrb335", "mnuCadSymbolHrb335", "4%%13120 = 1257", "%%1318 @ 200 + %%13112 @ 100 = 1382"},
    {"Hrb400", "mnuCadSymbolHrb400", "4%%13220 = 1257", "%%1328 @ 200 + %%13212 @ 100 = 1382"},
};

class CadSymbolRuleTest : public CadSymbolTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CadSymbolRuleTest, TheRuleChosenInOneBoxHoldsForEveryCopy) {
    const RuleCase& rule = GetParam();
    // Chosen in the slab result box's menu: the beam sum box follows it.
    ruleItem(slab->resultBox(), rule.item)->trigger();
    QLineEdit* sum = beamSumOf4Phi20();
    copyAsCad(sum);
    EXPECT_EQ(clipboard(), QString::fromUtf8(rule.beamSum));

    pressToolbarButton(*window, PageId::SlabBars);
    // The two clicks add up to φ8 @ 200 + φ12 @ 100: 251 + 1131 = 1382.
    click(Cell(slab->grid(), 2, 6));
    click(Cell(slab->grid(), 4, 3));
    slab->sumBox()->selectAll();
    // The second way to copy: releasing Ctrl over a selection. The clipboard still holds the beam
    // sum, so a copy that did nothing would fail the next check.
    QTest::keyRelease(slab->sumBox(), Qt::Key_Control);
    EXPECT_EQ(clipboard(), QString::fromUtf8(rule.slabSum));

    for (QLineEdit* box : boxes()) EXPECT_EQ(checkedRule(box), QString::fromLatin1(rule.item));
}

INSTANTIATE_TEST_SUITE_P(Rules, CadSymbolRuleTest, ::testing::ValuesIn(kRules), vz::testing::RowName());

TEST_F(CadSymbolTest, CopyAsCadTextTakesTheWholeTextWhateverIsSelected) {
    QLineEdit* sum = beamSumOf4Phi20();
    // Selects just the "4", so a copy limited to the selection would differ from the expected
    // text.
    sum->setSelection(0, 1);
    copyAsCad(sum);
    EXPECT_EQ(clipboard(), QStringLiteral("4%%13120 = 1257"));
    // An empty box leaves the clipboard alone.
    ASSERT_TRUE(slab->resultBox()->text().isEmpty());
    // Replaces the sum copied above, so that the last check compares with a known text.
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    copyAsCad(slab->resultBox());
    EXPECT_EQ(clipboard(), QStringLiteral("held before"));
}

TEST_F(CadSymbolTest, TheRuleIsKeptForTheNextRun) {
    ruleItem(beam->sumBox(), "mnuCadSymbolHrb400")->trigger();
    // Destroys the old window first; the assignment in open() alone would build the new one while
    // the old still exists.
    window.reset();
    open();
    for (QLineEdit* box : boxes()) EXPECT_EQ(checkedRule(box), QStringLiteral("mnuCadSymbolHrb400"));
    QLineEdit* sum = beamSumOf4Phi20();
    sum->selectAll();
    QTest::keyRelease(sum, Qt::Key_Control);
    EXPECT_EQ(clipboard(), QStringLiteral("4%%13220 = 1257"));

    // The starting rule has to be stored like any other choice, or the HRB400 rule kept earlier
    // would come back in the third window.
    ruleItem(beam->resultBox(), "mnuCadSymbolByDiameter")->trigger();
    window.reset();
    open();
    EXPECT_EQ(checkedRule(slab->sumBox()), QStringLiteral("mnuCadSymbolByDiameter"));
}

}  // namespace
