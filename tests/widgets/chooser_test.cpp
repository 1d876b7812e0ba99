// The bar chooser page in the real window, typed into and picked from as a user does:
// the answer tables with their ranks, pages and reason lines after every keystroke,
// the beam width, position and cover, the paging arrows and their keys, the result box
// and its CAD copy, the keyboard when the page is shown, and the inputs kept for the
// next run.
//
// The answers are worked out by hand. A beam term n φ d has the area n · π d² / 4 made
// whole (π = 3.14159265), an arrangement the sum of its terms; its least width in one
// layer is 2 c + Σ n d + (n − 1) · s, made whole (halves to even) and raised to a
// multiple of 10, with the larger bar's clear spacing s: max(25, d) at the bottom,
// max(30, 1.5 d) at the top. A slab's area per metre is 1000 / s · π d² / 4 made whole.
// The excess is (area − needed) / needed in per cent to one decimal, halves to even.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>

#include "app/MainWindow.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "support/CellDriver.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

constexpr int kAnswerRows = 10;

// Entries of the selectors: 位置 上部, 下部; 保护层厚度 15, 20, 25, 30, 35, 40, 45, 50, ...
constexpr int kTop = 0;
constexpr int kCover35 = 4;
constexpr int kCover50 = 7;

// 1520 mm² at the bottom of a 250 beam with 30 cover: 24 arrangements reach the area and
// fit, by area:
//   4φ22 = 4 · 380.13 = 1520.53 → 1521, width 60 + 88 + 3 · 25 = 223 → 230, excess 1 / 1520 = 0.07 %;
//   2φ32 = 2 · 804.248 = 1608.495 → 1608, width 60 + 64 + 32 = 156 → 160;
//   2φ25 + 2φ20 = 981.75 → 982 + 628.32 → 628 = 1610, width 60 + 50 + 40 + 3 · 25 = 225 → 230;
//   2φ28 + 1φ22 = 1231.50 → 1232 + 380 = 1612, width 60 + 56 + 22 + 2 · 28 = 194 → 200;
// 5φ20 (1571) would need 60 + 100 + 4 · 25 = 260, 2φ22 + 3φ18 (1523) 60 + 44 + 54 + 4 · 25 = 258.
const QStringList kBeam1520Page1 = {
    "1 | 4φ22 | 1521 | +0.1% | 230",         "2 | 2φ32 | 1608 | +5.8% | 160",
    "3 | 2φ25 + 2φ20 | 1610 | +5.9% | 230",  "4 | 2φ28 + 1φ22 | 1612 | +6.1% | 200",
    "5 | 2φ28 + 1φ25 | 1723 | +13.4% | 200", "6 | 2φ25 + 2φ22 | 1742 | +14.6% | 230",
    "7 | 3φ25 + 1φ20 | 1787 | +17.6% | 230", "8 | 3φ28 | 1847 | +21.5% | 200",
    "9 | 3φ25 + 1φ22 | 1853 | +21.9% | 240", "10 | 2φ30 + 1φ25 | 1905 | +25.3% | 210",
};
// 3φ32 = 2412.74 → 2413 is 893 / 1520 = 58.75 % over: the half goes to the even 58.8.
const QStringList kBeam1520Page2 = {
    "11 | 4φ25 | 1963 | +29.1% | 240",        "12 | 2φ28 + 2φ22 | 1992 | +31.1% | 250",
    "13 | 2φ30 + 1φ28 | 2030 | +33.6% | 210", "14 | 2φ36 | 2036 | +33.9% | 170",
    "15 | 3φ30 | 2121 | +39.5% | 210",        "16 | 2φ28 + 2φ25 | 2214 | +45.7% | 250",
    "17 | 2φ32 + 1φ28 | 2224 | +46.3% | 220", "18 | 3φ28 + 1φ22 | 2227 | +46.5% | 250",
    "19 | 2φ32 + 1φ30 | 2315 | +52.3% | 220", "20 | 3φ32 | 2413 | +58.8% | 220",
};
// The last page: four answers, and six rows that show nothing.
const QStringList kBeam1520Page3 =
    QStringList{
        "21 | 2φ40 | 2513 | +65.3% | 180",
        "22 | 2φ36 + 1φ30 | 2743 | +80.5% | 240",
        "23 | 2φ36 + 1φ32 | 2840 | +86.8% | 240",
        "24 | 3φ36 | 3054 | +100.9% | 240",
    } +
    QStringList(6, QString());

// 1520 mm² per metre: φ14@100 = 10 · 153.94 = 1539.38 → 1539, 19 / 1520 = 1.25 % over,
// whose half goes to the even 1.2; φ16@130 = 1000 / 130 · 201.06 = 1546.63 → 1547;
// φ20@200 = 5 · 314.16 = 1570.80 → 1571; φ18@160 = 6.25 · 254.47 = 1590.43 → 1590.
const QStringList kSlab1520Top = {
    "1 | φ14@100 | 1539 | +1.2%",
    "2 | φ16@130 | 1547 | +1.8%",
    "3 | φ20@200 | 1571 | +3.4%",
    "4 | φ18@160 | 1590 | +4.6%",
};

class ChooserPageTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open() {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
        pressToolbarButton(*window, PageId::Chooser);
        page = dynamic_cast<ChooserPage*>(window->page(PageId::Chooser));
        ASSERT_NE(page, nullptr);
        beam = page->beamTable();
        slab = page->slabTable();
    }

    // Characters typed into the box where the cursor stands: those on the keyboard key
    // by key, the others (full-width digits) as an input method commits them.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(box, ch.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(ch);
                QCoreApplication::sendEvent(box, &commit);
            }
        }
    }
    // The box's text selected and typed over; an empty text deletes it.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        type(box, text);
    }
    static void backspace(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Backspace); }

    // A pick as the user makes it from the keyboard: the list opened, the entry reached
    // with the arrow keys and taken with Enter.
    static void pickFromList(QComboBox* selector, int index) {
        selector->setFocus(Qt::TabFocusReason);
        QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = selector->view();
        ASSERT_TRUE(list->isVisible());
        for (int at = list->currentIndex().row(); at < index; ++at) QTest::keyClick(list, Qt::Key_Down);
        for (int at = list->currentIndex().row(); at > index; --at) QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
    }

    // A row as it reads: its rank and cells, "" for a row with nothing in it.
    static QString rowText(const AnswerTable* table, int row) {
        QStringList cells;
        bool shown = false;
        for (int c = 0; c < table->grid()->columns(); ++c) {
            cells << Cell(table->grid(), row, c).text();
            shown = shown || !cells.back().isEmpty();
        }
        return shown ? cells.join(QStringLiteral(" | ")) : QString();
    }
    static QStringList rows(const AnswerTable* table) {
        QStringList shown;
        for (int r = 1; r <= kAnswerRows; ++r) shown << rowText(table, r);
        return shown;
    }
    static QString firstRow(const AnswerTable* table) { return rowText(table, 1); }
    static QString reason(const AnswerTable* table) { return table->reasonLine()->text(); }
    // The arrows' state pictures, back then forward: "zuod youe" on the first of pages.
    static QString arrows(const AnswerTable* table) {
        return table->arrow(0)->pictureKey() + u' ' + table->arrow(1)->pictureKey();
    }
    static void clickArrow(const AnswerTable* table, int index) {
        moveOver(table->arrow(index));
        click(table->arrow(index));
    }
    QString result() const { return page->resultBox()->text(); }

    std::unique_ptr<MainWindow> window;
    ChooserPage* page = nullptr;
    AnswerTable* beam = nullptr;
    AnswerTable* slab = nullptr;
};

// A table that shows nothing.
QStringList empty() {
    return QStringList(kAnswerRows, QString());
}

TEST_F(ChooserPageTest, StartsWithItsDefaultsAndEmptyTables) {
    EXPECT_EQ(page->beamAreaBox()->text(), QString());
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("250"));
    EXPECT_EQ(page->positionSelector()->currentText(), QStringLiteral("下部"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(page->slabAreaBox()->text(), QString());
    for (const AnswerTable* table : {beam, slab}) {
        EXPECT_EQ(rows(table), empty());
        EXPECT_EQ(reason(table), QString());
        EXPECT_EQ(arrows(table), QStringLiteral("zuod youd"));
    }
    EXPECT_EQ(result(), QString());
}

TEST_F(ChooserPageTest, TheAreaAtTheBottomOfA250BeamGivesTheTenBestArrangements) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rowText(beam, 0), QStringLiteral(" | 配筋 | 面积 | 超配 | 梁宽"));
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(reason(beam), QString());
    EXPECT_EQ(arrows(beam), QStringLiteral("zuod youe"));
    // The slab part has its own area, not typed yet.
    EXPECT_EQ(rowText(slab, 0), QStringLiteral(" | 配筋 | 每米面积 | 超配"));
    EXPECT_EQ(rows(slab), empty());

    type(page->slabAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rows(slab).mid(0, 4), kSlab1520Top);
    EXPECT_EQ(reason(slab), QString());
    EXPECT_EQ(rows(beam), kBeam1520Page1);
}

TEST_F(ChooserPageTest, EveryKeystrokeAnswersAtOnce) {
    // 2φ12 = 2 · 113.10 = 226.19 → 226, the least area of all, 60 + 24 + 25 = 109 → 110 wide.
    QLineEdit* area = page->beamAreaBox();
    const struct {
        const char* key;  // a character typed, or "⌫" for Backspace
        const char* text;
        const char* first;
    } steps[] = {
        {"1", "1", "1 | 2φ12 | 226 | +22500.0% | 110"},
        {"5", "15", "1 | 2φ12 | 226 | +1406.7% | 110"},  // 211 / 15
        {"2", "152", "1 | 2φ12 | 226 | +48.7% | 110"},   // 74 / 152
        {"0", "1520", "1 | 4φ22 | 1521 | +0.1% | 230"},
        {"⌫", "152", "1 | 2φ12 | 226 | +48.7% | 110"},
        {"⌫", "15", "1 | 2φ12 | 226 | +1406.7% | 110"},
        {"⌫", "1", "1 | 2φ12 | 226 | +22500.0% | 110"},
        {"⌫", "", ""},
    };
    for (const auto& s : steps) {
        const QString key = QString::fromUtf8(s.key);
        if (key == QStringLiteral("⌫")) {
            backspace(area);
        } else {
            type(area, key);
        }
        ASSERT_EQ(area->text(), QString::fromUtf8(s.text));
        EXPECT_EQ(firstRow(beam), QString::fromUtf8(s.first)) << s.text;
        EXPECT_EQ(reason(beam), QString()) << s.text;
    }
    EXPECT_EQ(rows(beam), empty());
    EXPECT_EQ(arrows(beam), QStringLiteral("zuod youd"));
}

// What a Chinese input method commits in full-width mode reads as the digits it shows.
struct TypedArea {
    const char* name;
    const char* typed;
};

const TypedArea kTypedAreas[] = {
    {"FullWidth", "１５２０"},
    {"PartlyFullWidth", "15２0"},
    {"WithItsUnit", "1520mm²"},
    {"WithAFraction", "1520.0"},
};

class TypedAreaTest : public ChooserPageTest, public ::testing::WithParamInterface<TypedArea> {};

TEST_P(TypedAreaTest, ReadsAsTheNumberItStartsWith) {
    const QString typed = QString::fromUtf8(GetParam().typed);
    type(page->beamAreaBox(), typed);
    type(page->slabAreaBox(), typed);
    EXPECT_EQ(page->beamAreaBox()->text(), typed);
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(rows(slab).mid(0, 4), kSlab1520Top);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedAreaTest, ::testing::ValuesIn(kTypedAreas), vz::testing::RowName());

// The line under a table says why it shows nothing. Each case replaces what answered
// before: 1520 in both areas, a beam of 250.
struct EmptyTableCase {
    const char* name;
    bool slabPart;
    const char* areaTyped;
    const char* widthTyped;  // nullptr: 250 stays
    const char* reason;
};

const EmptyTableCase kEmptyTables[] = {
    {"BeamAreaDeleted", false, "", nullptr, ""},
    {"BeamAreaNotANumber", false, "abc", nullptr, "请输入所需面积"},
    {"BeamAreaZero", false, "0", nullptr, "请输入所需面积"},
    {"BeamAreaNegative", false, "-5", nullptr, "请输入所需面积"},
    {"BeamAreaBlank", false, "  ", nullptr, ""},
    // The most one layer of a 250 beam takes: 3φ36 = 3 · 1017.88 = 3053.63 → 3054 in
    // 60 + 108 + 2 · 36 = 240; 3φ40 would need 60 + 120 + 80 = 260, 2φ40 + 1φ36 256 → 260.
    {"BeamAreaBeyondTheWidth", false, "5000", nullptr, "无满足要求的配筋：梁宽250时一排最多可配3054"},
    // Two of the thinnest bars need 60 + 24 + 25 = 109 → 110.
    {"BeamTooNarrowForTwoBars", false, "1520", "100", "无满足要求的配筋：梁宽100时一排放不下2φ12"},
    {"BeamWidthDeleted", false, "1520", "", "请输入梁宽"},
    {"BeamWidthNotANumber", false, "1520", "b", "请输入梁宽"},
    // Checked first, the area decides the reason when neither box reads.
    {"BothBeamBoxesNotNumbers", false, "abc", "b", "请输入所需面积"},
    {"SlabAreaDeleted", true, "", nullptr, ""},
    {"SlabAreaNotANumber", true, "φ8", nullptr, "请输入所需面积"},
    // φ25@70 = 1000 / 70 · 490.87 = 7012.43 → 7012, the most of any slab arrangement.
    {"SlabAreaBeyondEveryArrangement", true, "7013", nullptr, "无满足要求的配筋：每米最多可配7012"},
};

class EmptyTableTest : public ChooserPageTest, public ::testing::WithParamInterface<EmptyTableCase> {};

TEST_P(EmptyTableTest, SaysWhyUnderTheTable) {
    const EmptyTableCase& c = GetParam();
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("1520"));
    ASSERT_FALSE(firstRow(beam).isEmpty());
    ASSERT_FALSE(firstRow(slab).isEmpty());

    const AnswerTable* table = c.slabPart ? slab : beam;
    const AnswerTable* other = c.slabPart ? beam : slab;
    retype(c.slabPart ? page->slabAreaBox() : page->beamAreaBox(), QString::fromUtf8(c.areaTyped));
    if (c.widthTyped != nullptr) retype(page->beamWidthBox(), QString::fromUtf8(c.widthTyped));
    EXPECT_EQ(rows(table), empty());
    EXPECT_EQ(reason(table), QString::fromUtf8(c.reason));
    EXPECT_EQ(arrows(table), QStringLiteral("zuod youd"));
    // The other part keeps its answers.
    EXPECT_FALSE(firstRow(other).isEmpty());
    EXPECT_EQ(reason(other), QString());
}

INSTANTIATE_TEST_SUITE_P(Reasons, EmptyTableTest, ::testing::ValuesIn(kEmptyTables), vz::testing::RowName());

TEST_F(ChooserPageTest, AReasonGivesWayToAnswersAgain) {
    type(page->beamAreaBox(), QStringLiteral("5000"));
    ASSERT_FALSE(reason(beam).isEmpty());
    retype(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(reason(beam), QString());
    EXPECT_EQ(rows(beam), kBeam1520Page1);
}

// A 300 top beam with 35 cover takes 2φ22 + 3φ18 = 760 + 763 = 1523 in
// 70 + 44 + 54 + 4 · 33 = 300, 5φ20 = 1571 in 70 + 100 + 4 · 30 = 290.
const QStringList kBeam1520Top300Cover35 = {
    "1 | 4φ22 | 1521 | +0.1% | 260",         "2 | 2φ22 + 3φ18 | 1523 | +0.2% | 300",
    "3 | 5φ20 | 1571 | +3.4% | 290",         "4 | 2φ32 | 1608 | +5.8% | 190",
    "5 | 2φ25 + 2φ20 | 1610 | +5.9% | 280",  "6 | 2φ28 + 1φ22 | 1612 | +6.1% | 240",
    "7 | 2φ28 + 1φ25 | 1723 | +13.4% | 240", "8 | 2φ25 + 2φ22 | 1742 | +14.6% | 280",
    "9 | 3φ25 + 1φ20 | 1787 | +17.6% | 280", "10 | 3φ28 | 1847 | +21.5% | 240",
};

// 1520 mm² in other beams, each picked or typed as the user does.
struct BeamCase {
    const char* name;
    const char* width;  // typed over 250
    int position;       // picked, -1 for 下部 as it starts
    int cover;          // picked, -1 for 30 as it starts
    QStringList page1;
};

const BeamCase kBeams[] = {
    // 4φ22 needs 230 and 2φ25 + 2φ20 230: neither fits in 200.
    {"Width200",
     "200",
     -1,
     -1,
     {"1 | 2φ32 | 1608 | +5.8% | 160", "2 | 2φ28 + 1φ22 | 1612 | +6.1% | 200", "3 | 2φ28 + 1φ25 | 1723 | +13.4% | 200",
      "4 | 3φ28 | 1847 | +21.5% | 200", "5 | 2φ36 | 2036 | +33.9% | 170", "6 | 2φ40 | 2513 | +65.3% | 180", "", "", "",
      ""}},
    // At the top the bars lie max(30, 1.5 d) apart: 4φ22 60 + 88 + 3 · 33 = 247 → 250;
    // 2φ25 + 2φ20 60 + 90 + 3 · 37.5 = 262.5 → 262 → 270 no longer fits, nor do 2φ25 + 2φ22
    // and 3φ25 + 1φ20 (270); 2φ28 + 1φ22 60 + 78 + 2 · 42 = 222 → 230.
    {"Top",
     nullptr,
     kTop,
     -1,
     {"1 | 4φ22 | 1521 | +0.1% | 250", "2 | 2φ32 | 1608 | +5.8% | 180", "3 | 2φ28 + 1φ22 | 1612 | +6.1% | 230",
      "4 | 2φ28 + 1φ25 | 1723 | +13.4% | 230", "5 | 3φ28 | 1847 | +21.5% | 230",
      "6 | 2φ30 + 1φ25 | 1905 | +25.3% | 240", "7 | 2φ30 + 1φ28 | 2030 | +33.6% | 240",
      "8 | 2φ36 | 2036 | +33.9% | 190", "9 | 3φ30 | 2121 | +39.5% | 240", "10 | 2φ32 + 1φ28 | 2224 | +46.3% | 250"}},
    // 50 cover adds 40 to every width: 4φ22 263 → 270 goes, 2φ32 196 → 200.
    {"Cover50",
     nullptr,
     -1,
     kCover50,
     {"1 | 2φ32 | 1608 | +5.8% | 200", "2 | 2φ28 + 1φ22 | 1612 | +6.1% | 240", "3 | 2φ28 + 1φ25 | 1723 | +13.4% | 240",
      "4 | 3φ28 | 1847 | +21.5% | 240", "5 | 2φ30 + 1φ25 | 1905 | +25.3% | 250",
      "6 | 2φ30 + 1φ28 | 2030 | +33.6% | 250", "7 | 2φ36 | 2036 | +33.9% | 210", "8 | 3φ30 | 2121 | +39.5% | 250",
      "9 | 2φ40 | 2513 | +65.3% | 220", ""}},
    {"Width300TopCover35", "300", kTop, kCover35, kBeam1520Top300Cover35},
};

class BeamCaseTest : public ChooserPageTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamCaseTest, TheWidthPositionAndCoverDecideTheArrangements) {
    const BeamCase& c = GetParam();
    type(page->beamAreaBox(), QStringLiteral("1520"));
    ASSERT_EQ(rows(beam), kBeam1520Page1);
    if (c.width != nullptr) retype(page->beamWidthBox(), QString::fromUtf8(c.width));
    if (c.position >= 0) pickFromList(page->positionSelector(), c.position);
    if (c.cover >= 0) pickFromList(page->coverSelector(), c.cover);
    EXPECT_EQ(rows(beam), c.page1);
    EXPECT_EQ(reason(beam), QString());
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamCaseTest, ::testing::ValuesIn(kBeams), vz::testing::RowName());

TEST_F(ChooserPageTest, TheArrowsPageTenAtATimeAndGreyAtTheEnds) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(arrows(beam), QStringLiteral("zuod youe"));
    moveOver(beam->arrow(0));
    EXPECT_FALSE(beam->arrow(0)->isHighlighted());  // greyed: nothing before the first page
    click(beam->arrow(0));
    EXPECT_EQ(rows(beam), kBeam1520Page1);

    clickArrow(beam, 1);
    EXPECT_EQ(rows(beam), kBeam1520Page2);
    EXPECT_EQ(arrows(beam), QStringLiteral("zuoe youe"));
    clickArrow(beam, 1);
    EXPECT_EQ(rows(beam), kBeam1520Page3);
    EXPECT_EQ(arrows(beam), QStringLiteral("zuoe youd"));
    EXPECT_FALSE(beam->arrow(1)->isHighlighted());
    click(beam->arrow(1));
    EXPECT_EQ(rows(beam), kBeam1520Page3);

    clickArrow(beam, 0);
    EXPECT_EQ(rows(beam), kBeam1520Page2);
    // A new answer starts again from its first page.
    type(page->beamAreaBox(), QStringLiteral("0"));
    retype(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(arrows(beam), QStringLiteral("zuod youe"));
}

// 500 mm² per metre: 111 slab arrangements, twelve pages. Rank 11 is φ12@170 =
// 1000 / 170 · 113.10 = 665.28 → 665, 165 / 500 = 33 % over.
TEST_F(ChooserPageTest, AltArrowsPageTheTableOfThePartWithTheKeyboard) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    const QString slabRank1 = QStringLiteral("1 | φ8@100 | 503 | +0.6%");
    const QString slabRank11 = QStringLiteral("11 | φ12@170 | 665 | +33.0%");
    ASSERT_EQ(firstRow(slab), slabRank1);
    const struct {
        const char* where;
        QWidget* keyboard;
        Qt::Key key;
        const char* beamFirst;
        const char* slabFirst;
    } steps[] = {
        {"需要面积", page->beamAreaBox(), Qt::Key_Right, "11", "1"},
        {"保护层厚度", page->coverSelector(), Qt::Key_Right, "21", "1"},
        {"位置", page->positionSelector(), Qt::Key_Right, "21", "1"},  // no fourth page
        {"梁宽", page->beamWidthBox(), Qt::Key_Left, "11", "1"},
        {"每米需要面积", page->slabAreaBox(), Qt::Key_Right, "11", "11"},
        {"板配筋方案", slab->grid()->view(), Qt::Key_Left, "11", "1"},
        {"梁配筋方案", beam->grid()->view(), Qt::Key_Left, "1", "1"},
        {"梁配筋方案 again", beam->grid()->view(), Qt::Key_Left, "1", "1"},  // no page before the first
    };
    for (const auto& s : steps) {
        s.keyboard->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(s.keyboard->hasFocus()) << s.where;
        pressKey(window.get(), Qt::ALT | s.key);
        EXPECT_EQ(Cell(beam->grid(), 1, 0).text(), QString::fromUtf8(s.beamFirst)) << s.where;
        EXPECT_EQ(Cell(slab->grid(), 1, 0).text(), QString::fromUtf8(s.slabFirst)) << s.where;
    }
    slab->grid()->view()->setFocus(Qt::TabFocusReason);
    pressKey(window.get(), Qt::ALT | Qt::Key_Right);
    EXPECT_EQ(firstRow(slab), slabRank11);
    EXPECT_EQ(arrows(slab), QStringLiteral("zuoe youe"));
    // The arrows name the keys in their tool tips.
    moveOver(slab->arrow(1));
    EXPECT_EQ(slab->arrow(1)->toolTip(), QStringLiteral("后一页 (Alt+右方向)"));
}

TEST_F(ChooserPageTest, TheRowUnderThePointerOrTheKeyboardIsExplained) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("1520"));
    moveOver(Cell(beam->grid(), 1, 3));
    EXPECT_EQ(result(), QStringLiteral("4φ22 = 1521  超配0.1%  梁宽≥230"));
    moveOver(Cell(beam->grid(), 3, 1));
    EXPECT_EQ(result(), QStringLiteral("2φ25 + 2φ20 = 1610  超配5.9%  梁宽≥230"));
    // Headers explain nothing and leave the last row explained.
    moveOver(Cell(beam->grid(), 5, 0));
    moveOver(Cell(beam->grid(), 0, 2));
    EXPECT_EQ(result(), QStringLiteral("2φ25 + 2φ20 = 1610  超配5.9%  梁宽≥230"));
    moveOver(Cell(slab->grid(), 1, 1));
    EXPECT_EQ(result(), QStringLiteral("φ14@100 = 1539  超配1.2%"));

    // The keyboard goes from the lit row; Ctrl+Home to the first cell, then down the rows.
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(result(), QStringLiteral("2φ28 + 1φ22 = 1612  超配6.1%  梁宽≥200"));
    pressKeyInTable(beam->grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(result(), QStringLiteral("4φ22 = 1521  超配0.1%  梁宽≥230"));
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(beam->grid()->hovered(), (CellPos{2, 1}));
    EXPECT_EQ(result(), QStringLiteral("2φ32 = 1608  超配5.8%  梁宽≥160"));
    pressKeyInTable(beam->grid(), Qt::Key_PageDown);
    EXPECT_EQ(result(), QStringLiteral("2φ30 + 1φ25 = 1905  超配25.3%  梁宽≥210"));
    // A page turn under the lit row: the box explains what the row shows now.
    pressKeyInTable(beam->grid(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(result(), QStringLiteral("3φ32 = 2413  超配58.8%  梁宽≥220"));
    pressKeyInTable(beam->grid(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(result(), QString());  // row 10 of the last page shows nothing
    pressKeyInTable(beam->grid(), Qt::Key_PageUp);
    EXPECT_EQ(result(), QStringLiteral("2φ40 = 2513  超配65.3%  梁宽≥180"));
}

TEST_F(ChooserPageTest, AnEditUnderTheLitRowRewritesItsExplanation) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    moveOver(Cell(beam->grid(), 1, 1));
    ASSERT_EQ(result(), QStringLiteral("4φ22 = 1521  超配0.1%  梁宽≥230"));
    backspace(page->beamAreaBox());
    EXPECT_EQ(result(), QStringLiteral("2φ12 = 226  超配48.7%  梁宽≥110"));
    pickFromList(page->coverSelector(), kCover50);  // 2φ12: 100 + 24 + 25 = 149 → 150
    EXPECT_EQ(result(), QStringLiteral("2φ12 = 226  超配48.7%  梁宽≥150"));
    retype(page->beamAreaBox(), QStringLiteral("abc"));
    EXPECT_EQ(result(), QString());
}

// One edit answers its own part's table once and leaves the other part's alone.
TEST_F(ChooserPageTest, AnEditFillsTheTableOfItsPartOnce) {
    const struct {
        const char* what;
        std::function<void()> edit;
        int beamRefills, slabRefills;
    } edits[] = {
        {"a key in 需要面积", [this] { type(page->beamAreaBox(), QStringLiteral("1")); }, 1, 0},
        {"Backspace in 需要面积", [this] { backspace(page->beamAreaBox()); }, 1, 0},
        {"a key in 梁宽", [this] { type(page->beamWidthBox(), QStringLiteral("0")); }, 1, 0},
        {"a pick of 位置", [this] { pickFromList(page->positionSelector(), kTop); }, 1, 0},
        {"a pick of 保护层厚度", [this] { pickFromList(page->coverSelector(), kCover35); }, 1, 0},
        {"a key in 每米需要面积", [this] { type(page->slabAreaBox(), QStringLiteral("5")); }, 0, 1},
        {"a page turn", [this] { clickArrow(beam, 1); }, 1, 0},
    };
    type(page->beamAreaBox(), QStringLiteral("152"));
    for (const auto& e : edits) {
        QSignalSpy beamRefills(beam->grid(), &CellGrid::refilled);
        QSignalSpy slabRefills(slab->grid(), &CellGrid::refilled);
        e.edit();
        EXPECT_EQ(beamRefills.count(), e.beamRefills) << e.what;
        EXPECT_EQ(slabRefills.count(), e.slabRefills) << e.what;
    }
}

class ChooserCadCopyTest : public ChooserPageTest {
protected:
    QLineEdit* box() const { return page->resultBox(); }
    QAction* item(const char* name) const { return box()->findChild<QAction*>(QString::fromLatin1(name)); }
    static QString clipboard() { return QApplication::clipboard()->text(); }
    void releaseCtrlOverAll() {
        box()->selectAll();
        QTest::keyRelease(box(), Qt::Key_Control);
    }
};

TEST_F(ChooserCadCopyTest, ReleasingCtrlInTheResultBoxCopiesItAsCadText) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    moveOver(Cell(beam->grid(), 3, 2));
    releaseCtrlOverAll();
    // By the diameter: 12 mm and more %%131, 6 to 10 mm %%130.
    EXPECT_EQ(clipboard(), QStringLiteral("2%%13125 + 2%%13120 = 1610  超配5.9%  梁宽≥230"));
    moveOver(Cell(slab->grid(), 1, 2));
    releaseCtrlOverAll();
    EXPECT_EQ(clipboard(), QStringLiteral("%%1308@100 = 503  超配0.6%"));

    // The box's menu has the CAD items of the bar pages' boxes; its rule holds for the
    // next copy.
    ASSERT_NE(box()->findChild<QMenu*>(QStringLiteral("mnuCadSymbol")), nullptr);
    ASSERT_NE(item("mnuCadSymbolHrb400"), nullptr);
    item("mnuCadSymbolHrb400")->trigger();
    releaseCtrlOverAll();
    EXPECT_EQ(clipboard(), QStringLiteral("%%1328@100 = 503  超配0.6%"));
    moveOver(Cell(beam->grid(), 1, 1));
    ASSERT_NE(item("mnuCadCopy"), nullptr);
    box()->setSelection(0, 2);
    item("mnuCadCopy")->trigger();  // the whole text, whatever is selected
    EXPECT_EQ(clipboard(), QStringLiteral("4%%13222 = 1521  超配0.1%  梁宽≥230"));
}

TEST_F(ChooserCadCopyTest, AnEmptyBoxLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    moveOver(Cell(beam->grid(), 1, 1));  // no answer in the row
    ASSERT_EQ(result(), QString());
    releaseCtrlOverAll();
    item("mnuCadCopy")->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("held before"));
}

TEST_F(ChooserPageTest, ShownThePagePutsTheKeyboardInTheAreaBox) {
    // Shown from another page, by its key, with the keyboard in a selector there.
    pressKey(window.get(), Qt::CTRL | Qt::Key_1);
    auto* beamBarCover = window->findChild<QComboBox*>(QStringLiteral("cboMbBaoHuCeng"));
    ASSERT_NE(beamBarCover, nullptr);
    beamBarCover->setFocus(Qt::TabFocusReason);
    pressKey(window.get(), Qt::CTRL | Qt::Key_6);
    ASSERT_EQ(window->currentPage(), PageId::Chooser);
    EXPECT_EQ(QApplication::focusWidget(), page->beamAreaBox());
    // What is typed next goes there and is answered.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_2, Qt::Key_0}) pressKey(window.get(), key);
    EXPECT_EQ(page->beamAreaBox()->text(), QStringLiteral("1520"));
    EXPECT_EQ(rows(beam), kBeam1520Page1);

    // Shown again while the keyboard is on one of its controls: it stays there.
    for (QWidget* control :
         std::initializer_list<QWidget*>{page->slabAreaBox(), page->coverSelector(), slab->grid()->view()}) {
        control->setFocus(Qt::TabFocusReason);
        pressToolbarButton(*window, PageId::Chooser);
        EXPECT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
    }

    // From the toolbar button of another page too.
    pressToolbarButton(*window, PageId::SlabBars);
    pressToolbarButton(*window, PageId::Chooser);
    EXPECT_EQ(QApplication::focusWidget(), page->beamAreaBox());
}

TEST_F(ChooserPageTest, ATableThatCannotBeMadeEndsTheProgramWithAMessage) {
    pressToolbarButton(*window, PageId::BeamBars);
    GridModelTestAccess::setCellLimit(*slab->grid(), 30);
    const MessageBoxSeen box = acceptMessageBoxDuring([&] { pressToolbarButton(*window, PageId::Chooser); });
    EXPECT_EQ(box.title, QStringLiteral("钢筋面积查询"));
    EXPECT_EQ(box.text, QStringLiteral("对不起!你运行的程序太多，请先关闭再运行"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(page->frame()->isVisible());
}

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varavezu"),
                     QStringLiteral("Varavezu"));
}

TEST_F(ChooserPageTest, TheInputsAreKeptForTheNextRun) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    retype(page->beamWidthBox(), QStringLiteral("300"));
    pickFromList(page->positionSelector(), kTop);
    pickFromList(page->coverSelector(), kCover35);
    type(page->slabAreaBox(), QStringLiteral("５00"));
    EXPECT_EQ(store().value(QStringLiteral("chooser/beamArea")).toString(), QStringLiteral("1520"));
    EXPECT_EQ(store().value(QStringLiteral("chooser/beamWidth")).toString(), QStringLiteral("300"));
    EXPECT_EQ(store().value(QStringLiteral("chooser/slabArea")).toString(), QStringLiteral("５00"));

    window.reset();
    open();
    EXPECT_EQ(page->beamAreaBox()->text(), QStringLiteral("1520"));
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("300"));
    EXPECT_EQ(page->positionSelector()->currentText(), QStringLiteral("上部"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("35"));
    EXPECT_EQ(page->slabAreaBox()->text(), QStringLiteral("５00"));
    // Answered from them as soon as the page shows.
    EXPECT_EQ(rows(beam), kBeam1520Top300Cover35);
    EXPECT_EQ(firstRow(slab), QStringLiteral("1 | φ8@100 | 503 | +0.6%"));

    // An emptied box is kept empty, and a typed width as typed.
    retype(page->beamAreaBox(), QString());
    retype(page->beamWidthBox(), QStringLiteral("25O"));
    window.reset();
    open();
    EXPECT_EQ(page->beamAreaBox()->text(), QString());
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("25O"));
    EXPECT_EQ(rows(beam), empty());
}

}  // namespace
