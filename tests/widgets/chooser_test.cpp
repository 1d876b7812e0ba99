// The bar chooser page in the real window, typed into and picked from as a user does:
// the answer tables with their ranks, pages and reason lines after every keystroke,
// the beam's width, position, layers, cover and stirrups, the slab's thickness, the
// paging arrows and keys, the one lit row of the two tables and what explains it, the
// CAD copies of a row and of the result box, the keyboard's way through the page, and
// the inputs kept for the next run.
//
// The answers are worked out by hand. A beam term n φ d has the area n · π d² / 4 made
// whole (π = 3.14159265, halves to even), an arrangement the sum of its terms. The
// beam's bars are offered in 12, 14, 16, 18, 20, 22, 25, 28, 32, 36 and 40 mm; the
// bars between the larger ones at the corners are of one of the two next smaller
// diameters, and an odd number of larger bars (one in the middle) takes no even total.
// The bars stand e = max(c + stirrup, D) from each face, D the larger diameter, so one
// layer of N bars needs 2 e + Σ n d + (N − 1) · s, with the larger bar's clear spacing
// s: max(25, D) at the bottom, max(30, 1.5 D) at the top. Two layers of one diameter
// need the width of the outer one, at the face, and never have an odd number inside
// over an even number outside. That width is compared with the beam's as it is and
// shown raised to a whole mm. A slab's area per metre is 1000 / s · π d² / 4 made whole.
// The excess is (area − needed) / needed in per cent to one decimal, halves to even.
// With c = 20 and stirrups φ8, as they start, e = 28 for bars up to 28 mm.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "app/MainWindow.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

constexpr int kAnswerRows = 10;

// Entries of the selectors: 位置 上部, 下部; 排数 一排, 两排; 保护层厚度 15, 20, 25, 30,
// 35, 40, 45, 50; 箍筋直径 6, 8, 10, 12.
constexpr int kTop = 0;
constexpr int kTwoLayers = 1;
constexpr int kCover35 = 4;
constexpr int kCover50 = 7;
constexpr int kStirrup10 = 2;
constexpr int kStirrup12 = 3;

// 1520 mm² at the bottom of a 250 beam, c = 20, φ8 stirrups: 17 arrangements reach the
// area and fit, by area:
//   4φ22 = 4 · 380.13 = 1520.53 → 1521, 56 + 88 + 3 · 25 = 219 wide, 1 / 1520 = 0.07 % over;
//   2φ32 = 2 · 804.25 = 1608.50 → 1608 (1608.495), e = 32: 64 + 64 + 32 = 160;
//   2φ25 + 2φ20 = 981.75 → 982 + 628.32 → 628 = 1610, 56 + 50 + 40 + 3 · 25 = 221;
//   2φ28 + 1φ22 = 1231.50 → 1232 + 380 = 1612, 56 + 56 + 22 + 2 · 28 = 190;
//   2φ28 + 1φ25 = 1232 + 491 = 1723, 56 + 56 + 25 + 2 · 28 = 193;
//   2φ25 + 2φ22 = 982 + 760 = 1742, 56 + 50 + 44 + 3 · 25 = 225;
//   3φ28 = 1847.26 → 1847, 56 + 84 + 2 · 28 = 196;
//   4φ25 = 1963.50 → 1963 (1963.495), 56 + 100 + 3 · 25 = 231;
//   2φ28 + 2φ22 = 1232 + 760 = 1992, 56 + 56 + 44 + 3 · 28 = 240;
//   2φ36 = 2035.75 → 2036, e = 36: 72 + 72 + 36 = 180.
// Not among them: 3φ25 + 1φ20 (1473 + 314 = 1787: three larger bars, one of them in the
// middle, leave one smaller bar no place that is symmetric), anything of 30 mm; 5φ20
// (1571) would need 56 + 100 + 4 · 25 = 256, 2φ22 + 3φ18 (760 + 763 = 1523) 56 + 44 + 54
// + 4 · 25 = 254.
const QStringList kBeam1520Page1 = {
    "1 | 4φ22 | 1521 | +0.1% | 219",         "2 | 2φ32 | 1608 | +5.8% | 160",
    "3 | 2φ25 + 2φ20 | 1610 | +5.9% | 221",  "4 | 2φ28 + 1φ22 | 1612 | +6.1% | 190",
    "5 | 2φ28 + 1φ25 | 1723 | +13.4% | 193", "6 | 2φ25 + 2φ22 | 1742 | +14.6% | 225",
    "7 | 3φ28 | 1847 | +21.5% | 196",        "8 | 4φ25 | 1963 | +29.1% | 231",
    "9 | 2φ28 + 2φ22 | 1992 | +31.1% | 240", "10 | 2φ36 | 2036 | +33.9% | 180",
};
// The last page: seven answers, and three rows that show nothing.
//   2φ32 + 1φ25 = 1608 + 491 = 2099, 579 / 1520 = 38.09 %, 64 + 64 + 25 + 2 · 32 = 217;
//   2φ28 + 2φ25 = 1232 + 982 = 2214, 56 + 56 + 50 + 3 · 28 = 246;
//   2φ32 + 1φ28 = 1608 + 616 = 2224, 64 + 64 + 28 + 2 · 32 = 220;
//   3φ32 = 2412.74 → 2413, 893 / 1520 = 58.75 %: the half goes to the even 58.8; 64 + 96 + 64 = 224;
//   2φ40 = 2513.27 → 2513, e = 40: 80 + 80 + 40 = 200, just in;
//   2φ36 + 1φ28 = 2036 + 616 = 2652, 72 + 72 + 28 + 2 · 36 = 244;
//   2φ36 + 1φ32 = 2036 + 804 = 2840, 72 + 72 + 32 + 2 · 36 = 248.
// 3φ36 (3054) would need 72 + 108 + 2 · 36 = 252.
const QStringList kBeam1520Page2 =
    QStringList{
        "11 | 2φ32 + 1φ25 | 2099 | +38.1% | 217", "12 | 2φ28 + 2φ25 | 2214 | +45.7% | 246",
        "13 | 2φ32 + 1φ28 | 2224 | +46.3% | 220", "14 | 3φ32 | 2413 | +58.8% | 224",
        "15 | 2φ40 | 2513 | +65.3% | 200",        "16 | 2φ36 + 1φ28 | 2652 | +74.5% | 244",
        "17 | 2φ36 + 1φ32 | 2840 | +86.8% | 248",
    } +
    QStringList(3, QString());

// 1520 mm² per metre in a slab of 120: φ14@100 = 10 · 153.94 = 1539.38 → 1539, 19 / 1520
// = 1.25 % over, whose half goes to the even 1.2; φ16@130 = 1000 / 130 · 201.06 = 1546.63
// → 1547; φ20@200 = 5 · 314.16 = 1570.80 → 1571; φ18@160 = 6.25 · 254.47 = 1590.43 → 1590.
const QStringList kSlab1520Top = {
    "1 | φ14@100 | 1539 | +1.2%",
    "2 | φ16@130 | 1547 | +1.8%",
    "3 | φ20@200 | 1571 | +3.4%",
    "4 | φ18@160 | 1590 | +4.6%",
};

// A row's explanation, "bars = area  超配excess  梁宽≥width  as=depth  weight", tells the
// depth of the bars' centroid from the face, Σ n d² · (e + d / 2) / Σ n d² made whole, and
// the weight of a metre of the bars, from the bar standard's kilograms per metre: φ12
// 0.888, φ20 2.47, φ22 2.98, φ25 3.85, φ28 4.83, φ32 6.31, φ36 7.99.
//   4φ22: 28 + 11 = 39, 4 · 2.98 = 11.92;
//   2φ32: 32 + 16 = 48, 2 · 6.31 = 12.62;
//   2φ25 + 2φ20: (1250 · 40.5 + 800 · 38) / 2050 = 39.52 → 40, 7.70 + 4.94 = 12.64;
//   2φ28 + 1φ22: (1568 · 42 + 484 · 39) / 2052 = 41.29 → 41, 9.66 + 2.98 = 12.64;
//   2φ28 + 2φ22: (1568 · 42 + 968 · 39) / 2536 = 40.85 → 41, 9.66 + 5.96 = 15.62;
//   2φ36: 36 + 18 = 54, 15.98;
//   2φ28 + 2φ25: (1568 · 42 + 1250 · 40.5) / 2818 = 41.33 → 41, 9.66 + 7.70 = 17.36;
//   2φ32 + 1φ25: (2048 · 48 + 625 · 44.5) / 2673 = 47.18 → 47, 12.62 + 3.85 = 16.47;
//   2φ32 + 1φ28: (2048 · 48 + 784 · 46) / 2832 = 47.45 → 47, 12.62 + 4.83 = 17.45.
const QString kExplained4x22 = QStringLiteral("4φ22 = 1521  超配0.1%  梁宽≥219  as=39  11.92kg/m");
const QString kExplained2x32 = QStringLiteral("2φ32 = 1608  超配5.8%  梁宽≥160  as=48  12.62kg/m");
const QString kExplained2x25And2x20 = QStringLiteral("2φ25 + 2φ20 = 1610  超配5.9%  梁宽≥221  as=40  12.64kg/m");
const QString kExplained2x28And1x22 = QStringLiteral("2φ28 + 1φ22 = 1612  超配6.1%  梁宽≥190  as=41  12.64kg/m");
const QString kExplained2x28And2x22 = QStringLiteral("2φ28 + 2φ22 = 1992  超配31.1%  梁宽≥240  as=41  15.62kg/m");
const QString kExplained2x36 = QStringLiteral("2φ36 = 2036  超配33.9%  梁宽≥180  as=54  15.98kg/m");
const QString kExplained2x28And2x25 = QStringLiteral("2φ28 + 2φ25 = 2214  超配45.7%  梁宽≥246  as=41  17.36kg/m");
const QString kExplained2x32And1x25 = QStringLiteral("2φ32 + 1φ25 = 2099  超配38.1%  梁宽≥217  as=47  16.47kg/m");
const QString kExplained2x32And1x28 = QStringLiteral("2φ32 + 1φ28 = 2224  超配46.3%  梁宽≥220  as=47  17.45kg/m");
// 500 mm² per metre: φ8@100 = 10 · 50.27 = 502.65 → 503, 10 · 0.395 = 3.95 kg/m²;
// φ10@150 = 1000 / 150 · 78.54 = 523.60 → 524, 24 / 500 = 4.8 %, 0.617 / 0.15 = 4.11 kg/m².
const QString kExplainedSlab8At100 = QStringLiteral("φ8@100 = 503  超配0.6%  3.95kg/m²");
const QString kExplainedSlab10At150 = QStringLiteral("φ10@150 = 524  超配4.8%  4.11kg/m²");

class ChooserPageTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open() {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
        pressToolbarButton(*window, PageId::Chooser);
        page = window->page<ChooserPage>(PageId::Chooser);
        ASSERT_NE(page, nullptr);
        beam = page->beamTable();
        slab = page->slabTable();
    }

    // Characters typed into the box where the cursor stands: those on the keyboard key
    // by key, the others (full-width digits, φ) as an input method commits them.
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
    static QString rankInRow1(const AnswerTable* table) { return Cell(table->grid(), 1, 0).text(); }
    // The reason line as it reads, its lines joined.
    static QString reason(const AnswerTable* table) { return table->reasonLine()->text().remove(u'\n'); }
    static bool reasonShown(const AnswerTable* table) { return table->reasonLine()->isVisible(); }
    // The lit rows of a table: those whose rank shows the hover colour.
    static QList<int> litRows(const AnswerTable* table) {
        QList<int> lit;
        for (int r = 1; r <= kAnswerRows; ++r) {
            if (Cell(table->grid(), r, 0).background() == kHoverBlue) lit << r;
        }
        return lit;
    }
    // The arrows' state pictures, back then forward: "leftGreyed rightUsable" on the first of pages.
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

// The text of the tool tip that shows when the pointer rests on the widget.
QString toolTipShownOn(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(ChooserPageTest, StartsWithItsDefaultsAndEmptyTables) {
    EXPECT_EQ(page->beamAreaBox()->text(), QString());
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("250"));
    EXPECT_EQ(page->positionSelector()->currentText(), QStringLiteral("下部"));
    EXPECT_EQ(page->layersSelector()->currentText(), QStringLiteral("一排"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("20"));
    EXPECT_EQ(page->stirrupSelector()->currentText(), QStringLiteral("8"));
    EXPECT_EQ(page->slabAreaBox()->text(), QString());
    EXPECT_EQ(page->slabThicknessBox()->text(), QStringLiteral("120"));
    for (const AnswerTable* table : {beam, slab}) {
        EXPECT_EQ(rows(table), empty());
        EXPECT_EQ(reason(table), QString());
        EXPECT_FALSE(reasonShown(table));
        EXPECT_EQ(arrows(table), QStringLiteral("leftGreyed rightGreyed"));
    }
    EXPECT_EQ(result(), QString());
}

TEST_F(ChooserPageTest, TheSelectorsOfferTheirEntriesAndTheCoverSaysWhatItIs) {
    const auto entries = [](const QComboBox* selector) {
        QStringList texts;
        for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
        return texts.join(u',');
    };
    EXPECT_EQ(entries(page->positionSelector()), QStringLiteral("上部,下部"));
    EXPECT_EQ(entries(page->layersSelector()), QStringLiteral("一排,两排"));
    EXPECT_EQ(entries(page->coverSelector()), QStringLiteral("15,20,25,30,35,40,45,50"));
    EXPECT_EQ(entries(page->stirrupSelector()), QStringLiteral("6,8,10,12"));
    EXPECT_EQ(toolTipShownOn(page->coverSelector()),
              QStringLiteral("保护层厚度c：最外层钢筋（箍筋）外边缘至混凝土表面的距离（GB 50010-2010 "
                             "8.2.1；一类环境梁20，C25及以下加5）"));
}

TEST_F(ChooserPageTest, TheAreaAtTheBottomOfA250BeamGivesTheTenBestArrangements) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rowText(beam, 0), QStringLiteral(" | 配筋 | 面积 | 超配 | 梁宽"));
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(reason(beam), QString());
    EXPECT_FALSE(reasonShown(beam));
    EXPECT_EQ(arrows(beam), QStringLiteral("leftGreyed rightUsable"));
    // The slab part has its own area, not typed yet.
    EXPECT_EQ(rowText(slab, 0), QStringLiteral(" | 配筋 | 每米面积 | 超配"));
    EXPECT_EQ(rows(slab), empty());

    type(page->slabAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rows(slab).mid(0, 4), kSlab1520Top);
    EXPECT_EQ(reason(slab), QString());
    EXPECT_EQ(rows(beam), kBeam1520Page1);
}

TEST_F(ChooserPageTest, EveryKeystrokeAnswersAtOnce) {
    // 2φ12 = 2 · 113.10 = 226.19 → 226, the least area of all, 56 + 24 + 25 = 105 wide.
    // A text that is no number yet, "1," among them, says so under the table.
    QLineEdit* area = page->beamAreaBox();
    const struct {
        const char* key;  // a character typed, or "⌫" for Backspace
        const char* text;
        const char* first;
        const char* reason;
    } steps[] = {
        {"1", "1", "1 | 2φ12 | 226 | +22500.0% | 105", ""},
        {"5", "15", "1 | 2φ12 | 226 | +1406.7% | 105", ""},  // 211 / 15
        {"2", "152", "1 | 2φ12 | 226 | +48.7% | 105", ""},   // 74 / 152
        {"0", "1520", "1 | 4φ22 | 1521 | +0.1% | 219", ""},
        {"⌫", "152", "1 | 2φ12 | 226 | +48.7% | 105", ""},
        {"⌫", "15", "1 | 2φ12 | 226 | +1406.7% | 105", ""},
        {"⌫", "1", "1 | 2φ12 | 226 | +22500.0% | 105", ""},
        {",", "1,", "", "无法识别的数字：1,"},
        {"5", "1,5", "", "无法识别的数字：1,5"},
        {"2", "1,52", "", "无法识别的数字：1,52"},
        {"0", "1,520", "1 | 4φ22 | 1521 | +0.1% | 219", ""},
        {"⌫", "1,52", "", "无法识别的数字：1,52"},
        {"⌫", "1,5", "", "无法识别的数字：1,5"},
        {"⌫", "1,", "", "无法识别的数字：1,"},
        {"⌫", "1", "1 | 2φ12 | 226 | +22500.0% | 105", ""},
        {"⌫", "", "", ""},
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
        EXPECT_EQ(reason(beam), QString::fromUtf8(s.reason)) << s.text;
        EXPECT_EQ(reasonShown(beam), *s.reason != '\0') << s.text;
    }
    EXPECT_EQ(rows(beam), empty());
    EXPECT_EQ(arrows(beam), QStringLiteral("leftGreyed rightGreyed"));
}

// A number as it is typed, pasted from a spreadsheet or an analysis printout, or
// committed by a Chinese input method in full-width mode reads as the number it shows.
struct TypedArea {
    const char* name;
    const char* typed;
};

const TypedArea kTypedAreas[] = {
    {"FullWidth", "１５２０"},      {"PartlyFullWidth", "15２0"},
    {"WithItsUnit", "1520mm²"},     {"WithAFraction", "1520.0"},
    {"GroupedByAComma", "1,520"},   {"GroupedByASpace", "1 520"},
    {"WithAnExponent", "1.52E+03"}, {"FullWidthGroupedByAComma", "１，５２０"},
    {"WithBlanksAround", " 1520 "},
};

class TypedAreaTest : public ChooserPageTest, public ::testing::WithParamInterface<TypedArea> {};

TEST_P(TypedAreaTest, ReadsAsTheNumberItShows) {
    const QString typed = QString::fromUtf8(GetParam().typed);
    type(page->beamAreaBox(), typed);
    type(page->slabAreaBox(), typed);
    EXPECT_EQ(page->beamAreaBox()->text(), typed);
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(rows(slab).mid(0, 4), kSlab1520Top);
    for (const AnswerTable* table : {beam, slab}) {
        EXPECT_EQ(reason(table), QString());
        EXPECT_FALSE(reasonShown(table));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedAreaTest, ::testing::ValuesIn(kTypedAreas), vz::testing::RowName());

// The line under a table says why it shows nothing. Each case replaces what answered
// before: 1520 in both areas, a beam of 250, a slab of 120.
struct EmptyTableCase {
    const char* name;
    bool slabPart;
    const char* areaTyped;
    const char* otherTyped;  // over the beam width or the slab thickness; nullptr: it stays
    const char* reason;      // "": the line is hidden
};

const EmptyTableCase kEmptyTables[] = {
    {"BeamAreaDeleted", false, "", nullptr, ""},
    {"BeamAreaBlank", false, "  ", nullptr, ""},
    {"BeamAreaNotANumber", false, "abc", nullptr, "无法识别的数字：abc"},
    {"BeamAreaAFraction", false, "1520/2", nullptr, "无法识别的数字：1520/2"},
    {"BeamAreaGroupOfTwo", false, "1,52", nullptr, "无法识别的数字：1,52"},
    {"BeamAreaSplitBySpace", false, "15 20", nullptr, "无法识别的数字：15 20"},
    // Read without the blanks around it and cut to its first twelve characters.
    {"BeamAreaLongText", false, "  As=1520mm2 (bottom)", nullptr, "无法识别的数字：As=1520mm2 (…"},
    {"BeamAreaZero", false, "0", nullptr, "请输入所需面积"},
    {"BeamAreaNegative", false, "-5", nullptr, "请输入所需面积"},
    // The most one layer of a 250 beam takes: 2φ36 + 1φ32 = 2840 in 248 (above); 3φ36
    // needs 252, 2φ40 + 1φ36 80 + 80 + 36 + 2 · 40 = 276. Two layers take 4φ40 = 4 ·
    // 1256.64 = 5026.55 → 5027 in 200, which reaches 5000 but not 6000.
    {"BeamAreaBeyondOneLayer", false, "5000", nullptr, "无满足要求的配筋：梁宽250时一排最多可配2840，可选两排"},
    {"BeamAreaBeyondTwoLayers", false, "6000", nullptr, "无满足要求的配筋：梁宽250时一排最多可配2840"},
    // Two of the thinnest bars need 56 + 24 + 25 = 105.
    {"BeamTooNarrowForTwoBars", false, "1520", "100", "无满足要求的配筋：梁宽100时一排放不下2φ12"},
    {"BeamWidthDeleted", false, "1520", "", "请输入梁宽"},
    {"BeamWidthBlank", false, "1520", " ", "请输入梁宽"},
    {"BeamWidthZero", false, "1520", "0", "请输入梁宽"},
    {"BeamWidthNotANumber", false, "1520", "b", "无法识别的数字：b"},
    // Checked first, the area decides the reason when neither box reads.
    {"BothBeamBoxesNotNumbers", false, "abc", "b", "无法识别的数字：abc"},
    {"SlabAreaDeleted", true, "", nullptr, ""},
    {"SlabAreaNotANumber", true, "φ8", nullptr, "无法识别的数字：φ8"},
    {"SlabAreaZero", true, "0", nullptr, "请输入所需面积"},
    // φ25@70 = 1000 / 70 · 490.87 = 7012.43 → 7012, the most of any slab arrangement.
    {"SlabAreaBeyondEveryArrangement", true, "7013", nullptr, "无满足要求的配筋：每米最多可配7012"},
    {"SlabThicknessDeleted", true, "1520", "", "请输入板厚"},
    {"SlabThicknessNegative", true, "1520", "-120", "请输入板厚"},
    {"SlabThicknessNotANumber", true, "1520", "12O", "无法识别的数字：12O"},
};

// The reason line breaks its text only after a "，" or a "：".
void expectBreaksOnlyAfterPunctuation(const QString& text) {
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        ASSERT_GT(at, 0) << text.toStdString();
        EXPECT_TRUE(text.at(at - 1) == u'，' || text.at(at - 1) == u'：') << text.toStdString();
    }
}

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
    if (c.otherTyped != nullptr) {
        retype(c.slabPart ? page->slabThicknessBox() : page->beamWidthBox(), QString::fromUtf8(c.otherTyped));
    }
    EXPECT_EQ(rows(table), empty());
    EXPECT_EQ(reason(table), QString::fromUtf8(c.reason));
    EXPECT_EQ(reasonShown(table), *c.reason != '\0');
    expectBreaksOnlyAfterPunctuation(table->reasonLine()->text());
    EXPECT_EQ(arrows(table), QStringLiteral("leftGreyed rightGreyed"));
    // The other part keeps its answers.
    EXPECT_FALSE(firstRow(other).isEmpty());
    EXPECT_EQ(reason(other), QString());
    EXPECT_FALSE(reasonShown(other));
}

INSTANTIATE_TEST_SUITE_P(Reasons, EmptyTableTest, ::testing::ValuesIn(kEmptyTables), vz::testing::RowName());

TEST_F(ChooserPageTest, AReasonGivesWayToAnswersAgain) {
    type(page->beamAreaBox(), QStringLiteral("5000"));
    ASSERT_FALSE(reason(beam).isEmpty());
    ASSERT_TRUE(reasonShown(beam));
    retype(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(reason(beam), QString());
    EXPECT_FALSE(reasonShown(beam));
    EXPECT_EQ(rows(beam), kBeam1520Page1);
}

// The longest reason takes two lines beside the arrows: broken after its "：" or its
// "，", never inside a number or a word.
TEST_F(ChooserPageTest, TheReasonLineBreaksOnlyAfterPunctuation) {
    // 3500 at the top of a 300 beam: one layer takes at most 3φ36 = 3 · 1017.88 =
    // 3053.63 → 3054 in 72 + 108 + 2 · 54 = 288; two layers take 6φ28 = 3695 (below).
    type(page->beamAreaBox(), QStringLiteral("3500"));
    retype(page->beamWidthBox(), QStringLiteral("300"));
    pickFromList(page->positionSelector(), kTop);
    const QString shown = beam->reasonLine()->text();
    EXPECT_EQ(reason(beam), QStringLiteral("无满足要求的配筋：梁宽300时一排最多可配3054，可选两排"));
    EXPECT_TRUE(reasonShown(beam));
    ASSERT_TRUE(shown.contains(u'\n')) << shown.toStdString();
    expectBreaksOnlyAfterPunctuation(shown);
    // Each line fits the width of the reason line.
    for (const QString& line : shown.split(u'\n'))
        EXPECT_LE(beam->reasonLine()->fontMetrics().horizontalAdvance(line), beam->reasonLine()->width())
            << line.toStdString();
}

// The beam's other inputs, each picked or typed as the user does, over 1520 mm² at the
// bottom of a 250 beam in one layer, c = 20 and φ8.
struct BeamCase {
    const char* name;
    const char* area = "1520";
    const char* width = nullptr;  // typed over 250
    int position = -1;            // picked; -1 leaves 下部
    int layers = -1;              // picked; -1 leaves 一排
    int cover = -1;               // picked; -1 leaves 20
    int stirrup = -1;             // picked; -1 leaves 8
    QStringList page1;
    const char* reason = "";
};

const BeamCase kBeams[] = {
    // 4φ22 needs 219, 2φ25 + 2φ20 221: neither fits in 200; 2φ40 needs 200 and fits.
    {.name = "Width200",
     .width = "200",
     .page1 = {"1 | 2φ32 | 1608 | +5.8% | 160", "2 | 2φ28 + 1φ22 | 1612 | +6.1% | 190",
               "3 | 2φ28 + 1φ25 | 1723 | +13.4% | 193", "4 | 3φ28 | 1847 | +21.5% | 196",
               "5 | 2φ36 | 2036 | +33.9% | 180", "6 | 2φ40 | 2513 | +65.3% | 200", "", "", "", ""}},
    // Wide enough for the thinner bars:
    //   2φ22 + 3φ18 = 760 + 763 = 1523, 56 + 44 + 54 + 4 · 25 = 254;
    //   6φ18 = 1526.81 → 1527, 56 + 108 + 5 · 25 = 289;
    //   3φ16 + 6φ14 = 603 + 924 = 1527 in 56 + 48 + 84 + 8 · 25 = 388, after the fewer bars;
    //   6φ16 + 3φ12 = 1206 + 339 = 1545, 388;  3φ18 + 4φ16 = 763 + 804 = 1567, 56 + 54 + 64 + 6 · 25 = 324;
    //   5φ20 = 1570.80 → 1571, 256;  4φ16 + 5φ14 = 804 + 770 = 1574, 56 + 64 + 70 + 8 · 25 = 390;
    //   5φ18 + 2φ14 = 1272 + 308 = 1580, 324;  2φ18 + 7φ14 = 509 + 1078 = 1587, 390.
    {.name = "Width400",
     .width = "400",
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 219", "2 | 2φ22 + 3φ18 | 1523 | +0.2% | 254", "3 | 6φ18 | 1527 | +0.5% | 289",
               "4 | 3φ16 + 6φ14 | 1527 | +0.5% | 388", "5 | 6φ16 + 3φ12 | 1545 | +1.6% | 388",
               "6 | 3φ18 + 4φ16 | 1567 | +3.1% | 324", "7 | 5φ20 | 1571 | +3.4% | 256",
               "8 | 4φ16 + 5φ14 | 1574 | +3.6% | 390", "9 | 5φ18 + 2φ14 | 1580 | +3.9% | 324",
               "10 | 2φ18 + 7φ14 | 1587 | +4.4% | 390"}},
    // At the top the bars lie max(30, 1.5 d) apart: 4φ22 56 + 88 + 3 · 33 = 243; 2φ32
    // 64 + 64 + 48 = 176; 2φ28 + 1φ22 56 + 56 + 22 + 2 · 42 = 218; 2φ28 + 1φ25 221; 3φ28
    // 56 + 84 + 84 = 224; 2φ36 72 + 72 + 54 = 198; 2φ32 + 1φ25 64 + 64 + 25 + 96 = 249;
    // 2φ40 80 + 80 + 60 = 220. 2φ25 + 2φ20 would need 56 + 50 + 40 + 3 · 37.5 = 258.5,
    // 2φ32 + 1φ28 64 + 64 + 28 + 96 = 252.
    {.name = "Top",
     .position = kTop,
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 243", "2 | 2φ32 | 1608 | +5.8% | 176", "3 | 2φ28 + 1φ22 | 1612 | +6.1% | 218",
               "4 | 2φ28 + 1φ25 | 1723 | +13.4% | 221", "5 | 3φ28 | 1847 | +21.5% | 224",
               "6 | 2φ36 | 2036 | +33.9% | 198", "7 | 2φ32 + 1φ25 | 2099 | +38.1% | 249",
               "8 | 2φ40 | 2513 | +65.3% | 220", "", ""}},
    // The width is compared as it is: 2φ25 + 2φ20 at 258.5 stays out of a 258 beam and
    // goes into one of 258.5, shown as 259. 2φ32 + 1φ28 252 and 3φ32 64 + 96 + 96 = 256
    // fit both.
    {.name = "Top258",
     .width = "258",
     .position = kTop,
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 243", "2 | 2φ32 | 1608 | +5.8% | 176", "3 | 2φ28 + 1φ22 | 1612 | +6.1% | 218",
               "4 | 2φ28 + 1φ25 | 1723 | +13.4% | 221", "5 | 3φ28 | 1847 | +21.5% | 224",
               "6 | 2φ36 | 2036 | +33.9% | 198", "7 | 2φ32 + 1φ25 | 2099 | +38.1% | 249",
               "8 | 2φ32 + 1φ28 | 2224 | +46.3% | 252", "9 | 3φ32 | 2413 | +58.8% | 256",
               "10 | 2φ40 | 2513 | +65.3% | 220"}},
    {.name = "Top258AndAHalf",
     .width = "258.5",
     .position = kTop,
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 243", "2 | 2φ32 | 1608 | +5.8% | 176", "3 | 2φ25 + 2φ20 | 1610 | +5.9% | 259",
               "4 | 2φ28 + 1φ22 | 1612 | +6.1% | 218", "5 | 2φ28 + 1φ25 | 1723 | +13.4% | 221",
               "6 | 3φ28 | 1847 | +21.5% | 224", "7 | 2φ36 | 2036 | +33.9% | 198",
               "8 | 2φ32 + 1φ25 | 2099 | +38.1% | 249", "9 | 2φ32 + 1φ28 | 2224 | +46.3% | 252",
               "10 | 3φ32 | 2413 | +58.8% | 256"}},
    // c = 35 puts every bar e = 43 from the face, even the 40 mm ones: 4φ22 86 + 88 + 75
    // = 249; 2φ32 86 + 64 + 32 = 182; 2φ28 + 1φ22 86 + 56 + 22 + 56 = 220; 2φ36 86 + 72 +
    // 36 = 194; 2φ32 + 1φ28 86 + 64 + 28 + 64 = 242; 3φ32 86 + 96 + 64 = 246; 2φ40 86 +
    // 80 + 40 = 206. 2φ25 + 2φ20 needs 86 + 90 + 75 = 251.
    {.name = "Cover35",
     .cover = kCover35,
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 249", "2 | 2φ32 | 1608 | +5.8% | 182", "3 | 2φ28 + 1φ22 | 1612 | +6.1% | 220",
               "4 | 2φ28 + 1φ25 | 1723 | +13.4% | 223", "5 | 3φ28 | 1847 | +21.5% | 226",
               "6 | 2φ36 | 2036 | +33.9% | 194", "7 | 2φ32 + 1φ25 | 2099 | +38.1% | 239",
               "8 | 2φ32 + 1φ28 | 2224 | +46.3% | 242", "9 | 3φ32 | 2413 | +58.8% | 246",
               "10 | 2φ40 | 2513 | +65.3% | 206"}},
    // φ12 stirrups: e = max(32, d) adds 8 to the widths of bars up to 28 mm (4φ22 227,
    // 2φ25 + 2φ20 229), none to those of 32 mm and more (2φ32 160, 2φ36 180).
    {.name = "Stirrup12",
     .stirrup = kStirrup12,
     .page1 = {"1 | 4φ22 | 1521 | +0.1% | 227", "2 | 2φ32 | 1608 | +5.8% | 160", "3 | 2φ25 + 2φ20 | 1610 | +5.9% | 229",
               "4 | 2φ28 + 1φ22 | 1612 | +6.1% | 198", "5 | 2φ28 + 1φ25 | 1723 | +13.4% | 201",
               "6 | 2φ25 + 2φ22 | 1742 | +14.6% | 233", "7 | 3φ28 | 1847 | +21.5% | 204",
               "8 | 4φ25 | 1963 | +29.1% | 239", "9 | 2φ28 + 2φ22 | 1992 | +31.1% | 248",
               "10 | 2φ36 | 2036 | +33.9% | 180"}},
    // 3000 at the top of a 300 beam in two layers, the outer layer at the face and the
    // counts from the upper layer to the lower:
    //   8φ22 = 8 · 380.13 = 3041.06 → 3041, 41 / 3000 = 1.37 %: 5 outside 56 + 110 + 4 · 33
    //   = 298, before 4 outside 56 + 88 + 3 · 33 = 243;
    //   5φ28 = 3078.76 → 3079, 3 outside 56 + 84 + 2 · 42 = 224;
    //   10φ20 = 3141.59 → 3142, 5 outside 56 + 100 + 4 · 30 = 276;
    //   4φ32 = 3216.99 → 3217, 2 outside 64 + 64 + 48 = 176;
    //   9φ22 = 3421.19 → 3421, 5 outside 298;  6φ28 = 3694.51 → 3695, 4 outside 56 + 112 +
    //   3 · 42 = 294, 3 outside 224;  10φ22 = 3801.33 → 3801, 298;
    //   8φ25 = 3926.99 → 3927, 4 outside 56 + 100 + 3 · 37.5 = 268.5, shown 269.
    // 12φ18 (3054) needs 6 outside 56 + 108 + 5 · 30 = 314; 7φ25 (3436) 4 outside and 3
    // inside has an odd number over an even one, 5 outside needs 56 + 125 + 4 · 37.5 = 331.
    {.name = "TopTwoLayers300",
     .area = "3000",
     .width = "300",
     .position = kTop,
     .layers = kTwoLayers,
     .page1 = {"1 | 8φ22 5/3 | 3041 | +1.4% | 298", "2 | 8φ22 4/4 | 3041 | +1.4% | 243",
               "3 | 5φ28 3/2 | 3079 | +2.6% | 224", "4 | 10φ20 5/5 | 3142 | +4.7% | 276",
               "5 | 4φ32 2/2 | 3217 | +7.2% | 176", "6 | 9φ22 5/4 | 3421 | +14.0% | 298",
               "7 | 6φ28 4/2 | 3695 | +23.2% | 294", "8 | 6φ28 3/3 | 3695 | +23.2% | 224",
               "9 | 10φ22 5/5 | 3801 | +26.7% | 298", "10 | 8φ25 4/4 | 3927 | +30.9% | 269"}},
    // At the bottom the outer layer is the lower one: 8φ22 5 outside 56 + 110 + 4 · 25 =
    // 266, 4 outside 219; 12φ18 6 outside 56 + 108 + 5 · 25 = 289; 5φ28 56 + 84 + 56 = 196;
    // 10φ20 56 + 100 + 100 = 256; 4φ32 160; 9φ22 266; 7φ25 = 3436.12 → 3436, 436 / 3000 =
    // 14.53 %, 5 outside 56 + 125 + 100 = 281; 6φ28 4 outside 56 + 112 + 84 = 252, 3 outside 196.
    {.name = "BottomTwoLayers300",
     .area = "3000",
     .width = "300",
     .layers = kTwoLayers,
     .page1 = {"1 | 8φ22 3/5 | 3041 | +1.4% | 266", "2 | 8φ22 4/4 | 3041 | +1.4% | 219",
               "3 | 12φ18 6/6 | 3054 | +1.8% | 289", "4 | 5φ28 2/3 | 3079 | +2.6% | 196",
               "5 | 10φ20 5/5 | 3142 | +4.7% | 256", "6 | 4φ32 2/2 | 3217 | +7.2% | 160",
               "7 | 9φ22 4/5 | 3421 | +14.0% | 266", "8 | 7φ25 2/5 | 3436 | +14.5% | 281",
               "9 | 6φ28 2/4 | 3695 | +23.2% | 252", "10 | 6φ28 3/3 | 3695 | +23.2% | 196"}},
    // In one layer the top of that beam takes 3φ36 alone: 3054, 54 / 3000 = 1.8 %, in 72 +
    // 108 + 2 · 54 = 288; 2φ40 + 1φ36 would need 80 + 80 + 36 + 2 · 60 = 316.
    {.name = "TopOneLayer300",
     .area = "3000",
     .width = "300",
     .position = kTop,
     .page1 = {"1 | 3φ36 | 3054 | +1.8% | 288", "", "", "", "", "", "", "", "", ""}},
    {.name = "TopOneLayer300Short",
     .area = "3500",
     .width = "300",
     .position = kTop,
     .page1 = {"", "", "", "", "", "", "", "", "", ""},
     .reason = "无满足要求的配筋：梁宽300时一排最多可配3054，可选两排"},
    // Two layers reach it: 6φ28 195 / 3500 = 5.57 %; 10φ22 301 / 3500 = 8.6 %; 8φ25 12.2 %;
    // 5φ32 = 4021.24 → 4021, 3 outside e = 32: 64 + 96 + 2 · 48 = 256; 4φ36 = 4071.50 →
    // 4072, 72 + 72 + 54 = 198; 6φ32 = 4825.49 → 4825, 256; 8φ28 = 4926.02 → 4926, 294;
    // 4φ40 = 5027, e = 40: 80 + 80 + 60 = 220; 5φ36 = 5089.38 → 5089, 72 + 108 + 108 =
    // 288. 7φ28 (4310) fits in 294 with 4 outside, but not with 3 inside.
    {.name = "TopTwoLayers300Reaching",
     .area = "3500",
     .width = "300",
     .position = kTop,
     .layers = kTwoLayers,
     .page1 = {"1 | 6φ28 4/2 | 3695 | +5.6% | 294", "2 | 6φ28 3/3 | 3695 | +5.6% | 224",
               "3 | 10φ22 5/5 | 3801 | +8.6% | 298", "4 | 8φ25 4/4 | 3927 | +12.2% | 269",
               "5 | 5φ32 3/2 | 4021 | +14.9% | 256", "6 | 4φ36 2/2 | 4072 | +16.3% | 198",
               "7 | 6φ32 3/3 | 4825 | +37.9% | 256", "8 | 8φ28 4/4 | 4926 | +40.7% | 294",
               "9 | 4φ40 2/2 | 5027 | +43.6% | 220", "10 | 5φ36 3/2 | 5089 | +45.4% | 288"}},
    // The most two layers take in 250: 4φ40 = 5027 (above); 6φ36 needs 3 outside, 252.
    {.name = "TwoLayersBeyondTheWidth",
     .area = "6000",
     .layers = kTwoLayers,
     .page1 = {"", "", "", "", "", "", "", "", "", ""},
     .reason = "无满足要求的配筋：梁宽250时两排最多可配5027"},
    {.name = "TwoLayersTooNarrow",
     .width = "100",
     .layers = kTwoLayers,
     .page1 = {"", "", "", "", "", "", "", "", "", ""},
     .reason = "无满足要求的配筋：梁宽100时两排放不下4φ12"},
};

class BeamCaseTest : public ChooserPageTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(BeamCaseTest, TheWidthPositionLayersCoverAndStirrupsDecideTheArrangements) {
    const BeamCase& c = GetParam();
    type(page->beamAreaBox(), QString::fromUtf8(c.area));
    if (c.width != nullptr) retype(page->beamWidthBox(), QString::fromUtf8(c.width));
    if (c.position >= 0) pickFromList(page->positionSelector(), c.position);
    if (c.layers >= 0) pickFromList(page->layersSelector(), c.layers);
    if (c.cover >= 0) pickFromList(page->coverSelector(), c.cover);
    if (c.stirrup >= 0) pickFromList(page->stirrupSelector(), c.stirrup);
    EXPECT_EQ(rows(beam), c.page1);
    EXPECT_EQ(reason(beam), QString::fromUtf8(c.reason));
    EXPECT_EQ(reasonShown(beam), *c.reason != '\0');
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamCaseTest, ::testing::ValuesIn(kBeams), vz::testing::RowName());

// The slab's spacings: 70 to 200, 75, 125 and 175 among them; in a slab thicker than
// 150 on to 250 as far as 1.5 times the thickness.
struct SlabCase {
    const char* name;
    const char* area;
    const char* thickness;  // typed over 120
    QStringList top;
};

const SlabCase kSlabs[] = {
    // φ10@200 = 5 · 78.54 = 392.70 → 393, 3 / 390 = 0.77 %; φ8@125 = 8 · 50.27 = 402.12 →
    // 402; φ6@70 = 1000 / 70 · 28.27 = 403.90 → 404; φ10@190 = 413.36 → 413; φ8@120 =
    // 418.88 → 419, 29 / 390 = 7.44 %.
    {"Area390",
     "390",
     nullptr,
     {"1 | φ10@200 | 393 | +0.8%", "2 | φ8@125 | 402 | +3.1%", "3 | φ6@70 | 404 | +3.6%", "4 | φ10@190 | 413 | +5.9%",
      "5 | φ8@120 | 419 | +7.4%"}},
    // φ16@200 = 5 · 201.06 = 1005.31 → 1005; φ14@150 = 1000 / 150 · 153.94 = 1026.25 → 1026;
    // φ18@250 = 4 · 254.47 = 1017.88 → 1018, in a slab of 200 (1.5 · 200 = 300 ≥ 250).
    {"Area1000Thickness120", "1000", nullptr, {"1 | φ16@200 | 1005 | +0.5%", "2 | φ14@150 | 1026 | +2.6%"}},
    {"Area1000Thickness200", "1000", "200", {"1 | φ16@200 | 1005 | +0.5%", "2 | φ18@250 | 1018 | +1.8%"}},
    // φ16@240 = 1000 / 240 · 201.06 = 837.76 → 838 where 240 ≤ 1.5 t: at 160, not at 159
    // (238.5); φ14@180 = 1000 / 180 · 153.94 = 855.21 → 855, 17 / 838 = 2.03 %.
    {"Area838Thickness159", "838", "159", {"1 | φ14@180 | 855 | +2.0%"}},
    {"Area838Thickness160", "838", "160", {"1 | φ16@240 | 838 | +0.0%", "2 | φ14@180 | 855 | +2.0%"}},
    // A slab of 150 is not thicker than 150: φ16@225 = 1000 / 225 · 201.06 = 893.61 → 894
    // only in one of 151 (226.5); φ12@125 = 8 · 113.10 = 904.78 → 905, 11 / 894 = 1.23 %.
    {"Area894Thickness150", "894", "150", {"1 | φ12@125 | 905 | +1.2%"}},
    {"Area894Thickness151", "894", "151", {"1 | φ16@225 | 894 | +0.0%", "2 | φ12@125 | 905 | +1.2%"}},
};

class SlabCaseTest : public ChooserPageTest, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(SlabCaseTest, TheThicknessDecidesTheSpacings) {
    const SlabCase& c = GetParam();
    if (c.thickness != nullptr) retype(page->slabThicknessBox(), QString::fromUtf8(c.thickness));
    type(page->slabAreaBox(), QString::fromUtf8(c.area));
    EXPECT_EQ(rows(slab).mid(0, c.top.size()), c.top);
    EXPECT_EQ(reason(slab), QString());
    EXPECT_FALSE(reasonShown(slab));
}

INSTANTIATE_TEST_SUITE_P(Slabs, SlabCaseTest, ::testing::ValuesIn(kSlabs), vz::testing::RowName());

TEST_F(ChooserPageTest, TheArrowsPageTenAtATimeAndGreyAtTheEnds) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(arrows(beam), QStringLiteral("leftGreyed rightUsable"));
    moveOver(beam->arrow(0));
    EXPECT_FALSE(beam->arrow(0)->isHighlighted());  // greyed: nothing before the first page
    click(beam->arrow(0));
    EXPECT_EQ(rows(beam), kBeam1520Page1);

    clickArrow(beam, 1);
    EXPECT_EQ(rows(beam), kBeam1520Page2);
    EXPECT_EQ(arrows(beam), QStringLiteral("leftUsable rightGreyed"));
    EXPECT_FALSE(beam->arrow(1)->isHighlighted());
    click(beam->arrow(1));
    EXPECT_EQ(rows(beam), kBeam1520Page2);

    clickArrow(beam, 0);
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(arrows(beam), QStringLiteral("leftGreyed rightUsable"));
    // A new answer starts again from its first page.
    clickArrow(beam, 1);
    ASSERT_EQ(rows(beam), kBeam1520Page2);
    type(page->beamAreaBox(), QStringLiteral("0"));
    retype(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(rows(beam), kBeam1520Page1);
    EXPECT_EQ(arrows(beam), QStringLiteral("leftGreyed rightUsable"));
}

// 500 mm² per metre: 135 slab arrangements, fourteen pages; 1520 at the bottom of the
// 250 beam: two pages (above). Rank 11 of the slab is φ12@175 = 1000 / 175 · 113.10 =
// 646.27 → 646, 146 / 500 = 29.2 % over.
TEST_F(ChooserPageTest, AltArrowsPageTheTableOfThePartWithTheKeyboard) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    const QString slabRank1 = QStringLiteral("1 | φ8@100 | 503 | +0.6%");
    const QString slabRank11 = QStringLiteral("11 | φ12@175 | 646 | +29.2%");
    ASSERT_EQ(firstRow(slab), slabRank1);
    const struct {
        const char* where;
        QWidget* keyboard;
        Qt::Key key;
        const char* beamFirst;
        const char* slabFirst;
    } steps[] = {
        {"需要面积", page->beamAreaBox(), Qt::Key_Right, "11", "1"},
        {"保护层厚度", page->coverSelector(), Qt::Key_Right, "11", "1"},  // no third page
        {"位置", page->positionSelector(), Qt::Key_Left, "1", "1"},
        {"箍筋直径", page->stirrupSelector(), Qt::Key_Right, "11", "1"},
        {"排数", page->layersSelector(), Qt::Key_Left, "1", "1"},
        {"梁宽", page->beamWidthBox(), Qt::Key_Left, "1", "1"},  // no page before the first
        {"每米需要面积", page->slabAreaBox(), Qt::Key_Right, "1", "11"},
        {"板厚", page->slabThicknessBox(), Qt::Key_Right, "1", "21"},
        {"板配筋方案", slab->grid()->view(), Qt::Key_Left, "1", "11"},
        {"梁配筋方案", beam->grid()->view(), Qt::Key_Right, "11", "11"},
    };
    for (const auto& s : steps) {
        s.keyboard->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(s.keyboard->hasFocus()) << s.where;
        pressKey(window.get(), Qt::ALT | s.key);
        EXPECT_EQ(rankInRow1(beam), QString::fromUtf8(s.beamFirst)) << s.where;
        EXPECT_EQ(rankInRow1(slab), QString::fromUtf8(s.slabFirst)) << s.where;
    }
    EXPECT_EQ(firstRow(slab), slabRank11);
    EXPECT_EQ(arrows(slab), QStringLiteral("leftUsable rightUsable"));
    // The arrows name the keys in their tool tips.
    moveOver(slab->arrow(1));
    EXPECT_EQ(slab->arrow(1)->toolTip(), QStringLiteral("后一页 (Alt+右方向)"));
}

TEST_F(ChooserPageTest, TheRowUnderThePointerOrTheKeyboardIsExplained) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    moveOver(Cell(beam->grid(), 1, 3));
    EXPECT_EQ(result(), kExplained4x22);
    moveOver(Cell(beam->grid(), 3, 1));
    EXPECT_EQ(result(), kExplained2x25And2x20);
    // Headers explain nothing and leave the last row explained.
    moveOver(Cell(beam->grid(), 5, 0));
    moveOver(Cell(beam->grid(), 0, 2));
    EXPECT_EQ(result(), kExplained2x25And2x20);
    moveOver(Cell(slab->grid(), 2, 1));
    EXPECT_EQ(result(), kExplainedSlab10At150);

    // The keyboard goes from the lit row; Ctrl+Home to the first cell, then down the rows.
    pressKeyInTable(slab->grid(), Qt::Key_Up);
    EXPECT_EQ(result(), kExplainedSlab8At100);
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(result(), kExplained4x22);
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(result(), kExplained2x32);
    pressKeyInTable(beam->grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(result(), kExplained4x22);
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(beam->grid()->hovered(), (CellPos{2, 1}));
    EXPECT_EQ(result(), kExplained2x32);
    // A page turn under the lit row: the box explains what the row shows now.
    pressKeyInTable(beam->grid(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(result(), kExplained2x28And2x25);
    pressKeyInTable(beam->grid(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(result(), kExplained2x32);
}

// Each data cell's tool tip explains its row; a row without an answer has none.
TEST_F(ChooserPageTest, EveryCellOfARowExplainsItInItsToolTip) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(toolTipShownAt(Cell(beam->grid(), 1, column)), kExplained4x22) << column;
        EXPECT_EQ(toolTipShownAt(Cell(beam->grid(), 4, column)), kExplained2x28And1x22) << column;
    }
    EXPECT_EQ(toolTipShownAt(Cell(slab->grid(), 2, 3)), kExplainedSlab10At150);
    clickArrow(beam, 1);
    EXPECT_EQ(toolTipShownAt(Cell(beam->grid(), 1, 2)), kExplained2x32And1x25);
    EXPECT_EQ(Cell(beam->grid(), 10, 2).toolTip(), QString());
}

// One row of the two tables is lit at a time, by the pointer or by the keyboard; a
// table the keyboard leaves is lit no more.
TEST_F(ChooserPageTest, OneRowOfTheTwoTablesIsLitAtATime) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    const struct {
        const char* what;
        std::function<void()> act;
        QList<int> beamLit, slabLit;
    } steps[] = {
        {"the pointer on beam row 2", [this] { moveOver(Cell(beam->grid(), 2, 1)); }, {2}, {}},
        {"the pointer on slab row 3", [this] { moveOver(Cell(slab->grid(), 3, 2)); }, {}, {3}},
        // Into the beam table by the keyboard, which starts at its first cell.
        {"Down in the beam table", [this] { pressKeyInTable(beam->grid(), Qt::Key_Down); }, {1}, {}},
        // The keyboard stays in the beam table while the pointer lights a slab row.
        {"the pointer on slab row 5", [this] { moveOver(Cell(slab->grid(), 5, 1)); }, {}, {5}},
        // Its row unlit, the beam table's keyboard starts again at the first cell.
        {"Down again in the beam table", [this] { pressKeyInTable(beam->grid(), Qt::Key_Down); }, {1}, {}},
        {"Down once more in the beam table", [this] { pressKeyInTable(beam->grid(), Qt::Key_Down); }, {2}, {}},
        {"Tab out of the beam table", [this] { pressKey(window.get(), Qt::Key_Tab); }, {}, {}},
        {"the pointer on beam row 4", [this] { moveOver(Cell(beam->grid(), 4, 3)); }, {4}, {}},
        {"Down in the slab table", [this] { pressKeyInTable(slab->grid(), Qt::Key_Down); }, {}, {1}},
        {"the keyboard to 板厚", [this] { page->slabThicknessBox()->setFocus(Qt::MouseFocusReason); }, {}, {}},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(litRows(beam), s.beamLit) << s.what;
        EXPECT_EQ(litRows(slab), s.slabLit) << s.what;
    }
}

// Down on the last row and PgDn go on to the next page of answers, Up on the first row
// and PgUp back to the one before; past the last page and before the first they stay.
TEST_F(ChooserPageTest, TheKeysGoOnPastThePageShown) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    moveOver(Cell(beam->grid(), 10, 1));
    ASSERT_EQ(result(), kExplained2x36);
    const struct {
        const char* what;
        QKeyCombination keys;
        const char* rank1;  // the rank in row 1: the page shown
        int litRow;
        QString explained;
    } steps[] = {
        {"Down on row 10", Qt::Key_Down, "11", 1, kExplained2x32And1x25},
        {"Up on row 1", Qt::Key_Up, "1", 10, kExplained2x36},
        {"Up on row 10", Qt::Key_Up, "1", 9, kExplained2x28And2x22},
        {"Ctrl+Home", Qt::CTRL | Qt::Key_Home, "1", 1, kExplained4x22},
        {"Up on row 1 of the first page", Qt::Key_Up, "1", 1, kExplained4x22},
        {"PgUp on the first page", Qt::Key_PageUp, "1", 1, kExplained4x22},
        {"Down", Qt::Key_Down, "1", 2, kExplained2x32},
        {"Down", Qt::Key_Down, "1", 3, kExplained2x25And2x20},
        // The row stays: rank 13 in row 3.
        {"PgDn on row 3", Qt::Key_PageDown, "11", 3, kExplained2x32And1x28},
        {"PgUp on row 3", Qt::Key_PageUp, "1", 3, kExplained2x25And2x20},
    };
    for (const auto& s : steps) {
        pressKeyInTable(beam->grid(), s.keys.key(), s.keys.keyboardModifiers());
        EXPECT_EQ(rankInRow1(beam), QString::fromUtf8(s.rank1)) << s.what;
        EXPECT_EQ(litRows(beam), QList<int>{s.litRow}) << s.what;
        EXPECT_EQ(result(), s.explained) << s.what;
    }
    // On the last page PgDn and Down on row 10 (which shows nothing there) stay on it.
    pressKeyInTable(beam->grid(), Qt::Key_PageDown);
    ASSERT_EQ(rows(beam), kBeam1520Page2);
    pressKeyInTable(beam->grid(), Qt::Key_PageDown);
    EXPECT_EQ(rows(beam), kBeam1520Page2);
    moveOver(Cell(beam->grid(), 10, 1));
    pressKeyInTable(beam->grid(), Qt::Key_Down);
    EXPECT_EQ(rows(beam), kBeam1520Page2);
    EXPECT_EQ(litRows(beam), QList<int>{10});
    EXPECT_EQ(arrows(beam), QStringLiteral("leftUsable rightGreyed"));
}

TEST_F(ChooserPageTest, AnEditUnderTheLitRowRewritesItsExplanation) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    moveOver(Cell(beam->grid(), 1, 1));
    ASSERT_EQ(result(), kExplained4x22);
    // 2φ12 = 226, 74 / 152 = 48.7 %, e = 28: 56 + 24 + 25 = 105, as 28 + 6 = 34,
    // 2 · 0.888 = 1.776 → 1.78 kg/m.
    backspace(page->beamAreaBox());
    EXPECT_EQ(result(), QStringLiteral("2φ12 = 226  超配48.7%  梁宽≥105  as=34  1.78kg/m"));
    pickFromList(page->coverSelector(), kCover50);  // e = 58: 116 + 24 + 25 = 165, as 64
    EXPECT_EQ(result(), QStringLiteral("2φ12 = 226  超配48.7%  梁宽≥165  as=64  1.78kg/m"));
    pickFromList(page->stirrupSelector(), kStirrup12);  // e = 62: 124 + 24 + 25 = 173, as 68
    EXPECT_EQ(result(), QStringLiteral("2φ12 = 226  超配48.7%  梁宽≥173  as=68  1.78kg/m"));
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
        {"a pick of 排数", [this] { pickFromList(page->layersSelector(), kTwoLayers); }, 1, 0},
        {"a pick of 保护层厚度", [this] { pickFromList(page->coverSelector(), kCover35); }, 1, 0},
        {"a pick of 箍筋直径", [this] { pickFromList(page->stirrupSelector(), kStirrup10); }, 1, 0},
        {"a key in 每米需要面积", [this] { type(page->slabAreaBox(), QStringLiteral("5")); }, 0, 1},
        {"a key in 板厚", [this] { type(page->slabThicknessBox(), QStringLiteral("0")); }, 0, 1},
        {"a page turn", [this] { clickArrow(beam, 1); }, 1, 0},
        {"PgDn in the beam table",
         [this] {
             moveOver(Cell(beam->grid(), 2, 1));
             pressKeyInTable(beam->grid(), Qt::Key_PageDown);
         },
         1, 0},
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
    EXPECT_EQ(clipboard(), QStringLiteral("2%%13125 + 2%%13120 = 1610  超配5.9%  梁宽≥221  as=40  12.64kg/m"));
    moveOver(Cell(slab->grid(), 1, 2));
    releaseCtrlOverAll();
    EXPECT_EQ(clipboard(), QStringLiteral("%%1308@100 = 503  超配0.6%  3.95kg/m²"));

    // The box's menu has the CAD items of the bar pages' boxes; its rule holds for the
    // next copy.
    ASSERT_NE(box()->findChild<QMenu*>(QStringLiteral("mnuCadSymbol")), nullptr);
    ASSERT_NE(item("mnuCadSymbolHrb400"), nullptr);
    item("mnuCadSymbolHrb400")->trigger();
    releaseCtrlOverAll();
    EXPECT_EQ(clipboard(), QStringLiteral("%%1328@100 = 503  超配0.6%  3.95kg/m²"));
    moveOver(Cell(beam->grid(), 1, 1));
    ASSERT_NE(item("mnuCadCopy"), nullptr);
    box()->setSelection(0, 2);
    item("mnuCadCopy")->trigger();  // the whole text, whatever is selected
    EXPECT_EQ(clipboard(), QStringLiteral("4%%13222 = 1521  超配0.1%  梁宽≥219  as=39  11.92kg/m"));
}

TEST_F(ChooserCadCopyTest, AnEmptyBoxLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    moveOver(Cell(beam->grid(), 1, 1));  // no answer in the row
    ASSERT_EQ(result(), QString());
    releaseCtrlOverAll();
    item("mnuCadCopy")->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("held before"));
}

// Ctrl+C on any cell of a row puts that row's bars alone on the clipboard as a drawing's
// text writes them, by the diameter: %%130 for 6 to 10 mm, %%131 for 12 mm and more.
struct RowCopyCase {
    const char* name;
    bool slabPart;
    const char* area;
    const char* width = nullptr;  // typed over 250
    int position = -1;            // picked; -1 leaves 下部
    int layers = -1;              // picked; -1 leaves 一排
    int row = 1;
    int column = 1;
    const char* copied = "";  // "": the clipboard keeps what it held
};

const RowCopyCase kRowCopies[] = {
    {.name = "BeamBarsOfOneDiameter", .slabPart = false, .area = "1520", .column = 1, .copied = "4%%13122"},
    {.name = "BeamBarsOfTwoDiameters",
     .slabPart = false,
     .area = "1520",
     .row = 4,
     .column = 3,
     .copied = "2%%13128+1%%13122"},
    {.name = "TheThinnestBeamBars", .slabPart = false, .area = "1", .column = 4, .copied = "2%%13112"},
    {.name = "TopBarsInTwoLayers",
     .slabPart = false,
     .area = "3000",
     .width = "300",
     .position = kTop,
     .layers = kTwoLayers,
     .column = 2,
     .copied = "8%%13122 5/3"},
    {.name = "BottomBarsInTwoLayers",
     .slabPart = false,
     .area = "3000",
     .width = "300",
     .layers = kTwoLayers,
     .column = 2,
     .copied = "8%%13122 3/5"},
    {.name = "ARowWithoutAnAnswer", .slabPart = false, .area = "3000", .width = "300", .position = kTop, .row = 2},
    {.name = "SlabBarsOf10", .slabPart = true, .area = "500", .row = 2, .column = 1, .copied = "%%13010@150"},
    // φ12@200 = 5 · 113.10 = 565.49 → 565, rank 5 for 500.
    {.name = "SlabBarsOf12", .slabPart = true, .area = "500", .row = 5, .column = 3, .copied = "%%13112@200"},
};

class RowCopyTest : public ChooserCadCopyTest, public ::testing::WithParamInterface<RowCopyCase> {};

TEST_P(RowCopyTest, CtrlCCopiesTheBarsOfTheRow) {
    const RowCopyCase& c = GetParam();
    type(c.slabPart ? page->slabAreaBox() : page->beamAreaBox(), QString::fromUtf8(c.area));
    if (c.width != nullptr) retype(page->beamWidthBox(), QString::fromUtf8(c.width));
    if (c.position >= 0) pickFromList(page->positionSelector(), c.position);
    if (c.layers >= 0) pickFromList(page->layersSelector(), c.layers);
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    const CellGrid* grid = (c.slabPart ? slab : beam)->grid();
    moveOver(Cell(grid, c.row, c.column));
    pressKeyInTable(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), *c.copied == '\0' ? QStringLiteral("held before") : QString::fromUtf8(c.copied));
}

INSTANTIATE_TEST_SUITE_P(Rows, RowCopyTest, ::testing::ValuesIn(kRowCopies), vz::testing::RowName());

// The table's context menu copies the lit row as CAD text, as Ctrl+C does, by the rule
// chosen in the result box's menu; it cannot for a row without an answer.
TEST_F(ChooserCadCopyTest, TheTableMenuCopiesTheLitRowAsCadText) {
    type(page->beamAreaBox(), QStringLiteral("1520"));
    type(page->slabAreaBox(), QStringLiteral("500"));
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    // The menu opened over a cell, with the pointer there, or where the keyboard is.
    const auto openMenu = [](const CellGrid* grid, CellPos at) {
        const QPoint point = Cell(grid, at.row, at.column).centre();
        QContextMenuEvent press(QContextMenuEvent::Mouse, point, grid->view()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(grid->view()->viewport(), &press);
        return grid->view()->findChild<QMenu*>(QStringLiteral("mnuTable"));
    };
    const auto copyItem = [](const QMenu* menu) { return menu->findChild<QAction*>(QStringLiteral("mnuCopyRowCad")); };
    const auto choose = [](QMenu* menu, QAction* item) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    };

    moveOver(Cell(beam->grid(), 4, 2));
    QMenu* menu = openMenu(beam->grid(), {4, 2});
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    QAction* copy = copyItem(menu);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("复制为CAD文字"));
    EXPECT_TRUE(copy->isEnabled());
    choose(menu, copy);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(clipboard(), QStringLiteral("2%%13128+1%%13122"));

    // The slab row the keyboard lit, by the rule of HRB400 bars.
    item("mnuCadSymbolHrb400")->trigger();
    pressKeyInTable(slab->grid(), Qt::Key_Down);
    pressKeyInTable(slab->grid(), Qt::Key_Down);
    ASSERT_EQ(litRows(slab), QList<int>{2});
    menu = openMenu(slab->grid(), {2, 1});
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(copyItem(menu)->isEnabled());
    choose(menu, copyItem(menu));
    EXPECT_EQ(clipboard(), QStringLiteral("%%13210@150"));

    // A row without an answer: the item cannot be chosen, and the clipboard keeps its text.
    clickArrow(beam, 1);
    moveOver(Cell(beam->grid(), 9, 1));
    menu = openMenu(beam->grid(), {9, 1});
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(copyItem(menu)->isEnabled());
    choose(menu, copyItem(menu));
    menu->close();
    EXPECT_EQ(clipboard(), QStringLiteral("%%13210@150"));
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
    for (QWidget* control : std::initializer_list<QWidget*>{page->slabAreaBox(), page->coverSelector(),
                                                            page->stirrupSelector(), slab->grid()->view()}) {
        control->setFocus(Qt::TabFocusReason);
        pressToolbarButton(*window, PageId::Chooser);
        EXPECT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
    }

    // From the toolbar button of another page too.
    pressToolbarButton(*window, PageId::SlabBars);
    pressToolbarButton(*window, PageId::Chooser);
    EXPECT_EQ(QApplication::focusWidget(), page->beamAreaBox());
}

// Tab goes through the beam's inputs as they read, then its table, the slab's inputs
// and table, and last the result box.
TEST_F(ChooserPageTest, TabGoesThroughEachPartThenTheResult) {
    page->beamAreaBox()->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (const QWidget* widget : walkFocus(window.get(), 10))
        reached << (widget != nullptr ? widget->objectName() : QStringLiteral("(none)"));
    EXPECT_EQ(reached, (QStringList{"txtPjLiangKuan", "cboPjWeiZhi", "cboPjPaiShu", "cboPjBaoHuCeng", "cboPjGujingDia",
                                    "txtPjLiang", "txtPjBanMianji", "txtPjBanHou", "txtPjBan", "txtPjJieguo"}));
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

QString kept(const char* key) {
    return keptStore().value(QString::fromLatin1(key)).toString();
}

TEST_F(ChooserPageTest, TheInputsAreKeptForTheNextRun) {
    type(page->beamAreaBox(), QStringLiteral("3,000"));
    retype(page->beamWidthBox(), QStringLiteral("300"));
    pickFromList(page->positionSelector(), kTop);
    pickFromList(page->layersSelector(), kTwoLayers);
    pickFromList(page->coverSelector(), kCover35);
    pickFromList(page->stirrupSelector(), kStirrup10);
    type(page->slabAreaBox(), QStringLiteral("５00"));
    retype(page->slabThicknessBox(), QStringLiteral("200"));
    EXPECT_EQ(kept("chooser/beamArea"), QStringLiteral("3,000"));
    EXPECT_EQ(kept("chooser/beamWidth"), QStringLiteral("300"));
    EXPECT_EQ(kept("chooser/position"), QStringLiteral("上部"));
    EXPECT_EQ(kept("chooser/layers"), QStringLiteral("两排"));
    EXPECT_EQ(kept("chooser/stirrupCover"), QStringLiteral("35"));
    EXPECT_EQ(kept("chooser/stirrup"), QStringLiteral("10"));
    EXPECT_EQ(kept("chooser/slabArea"), QStringLiteral("５00"));
    EXPECT_EQ(kept("chooser/slabThickness"), QStringLiteral("200"));

    window.reset();
    open();
    EXPECT_EQ(page->beamAreaBox()->text(), QStringLiteral("3,000"));
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("300"));
    EXPECT_EQ(page->positionSelector()->currentText(), QStringLiteral("上部"));
    EXPECT_EQ(page->layersSelector()->currentText(), QStringLiteral("两排"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("35"));
    EXPECT_EQ(page->stirrupSelector()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(page->slabAreaBox()->text(), QStringLiteral("５00"));
    EXPECT_EQ(page->slabThicknessBox()->text(), QStringLiteral("200"));
    // Answered from them as soon as the page shows. With c = 35 and φ10 the bars stand
    // e = 45 from the face: 8φ22 takes 4 outside at the top in 90 + 88 + 3 · 33 = 277, 5
    // outside would need 90 + 110 + 4 · 33 = 332. A slab of 200 takes φ12@225 = 1000 /
    // 225 · 113.10 = 502.65 → 503, before φ8@100 of the same area at a narrower spacing.
    EXPECT_EQ(firstRow(beam), QStringLiteral("1 | 8φ22 4/4 | 3041 | +1.4% | 277"));
    EXPECT_EQ(firstRow(slab), QStringLiteral("1 | φ12@225 | 503 | +0.6%"));

    // An emptied box is kept empty, and a typed width as typed.
    retype(page->beamAreaBox(), QString());
    retype(page->beamWidthBox(), QStringLiteral("25O"));
    window.reset();
    open();
    EXPECT_EQ(page->beamAreaBox()->text(), QString());
    EXPECT_EQ(page->beamWidthBox()->text(), QStringLiteral("25O"));
    EXPECT_EQ(rows(beam), empty());
    EXPECT_FALSE(reasonShown(beam));
}

// A settings file from before the cover was taken to the stirrups holds the cover to the
// main bars as a position into 15, 20, ..., 80 under chooser/cover. Read as the cover to
// the stirrups it would put the bars too close to the face: the page starts at 20.
// The widths follow the cover: 4φ22 at the bottom of a 250 beam needs 2 e + 88 + 3 · 25,
// 2 · 28 + 163 = 219 at c = 20, 2 · 43 + 163 = 249 at c = 35.
struct KeptCoverCase {
    const char* name;
    const char* key;
    QVariant value;
    const char* shown;
    const char* first;  // the first row for 1520 mm²
};

const char* const kFirstAtCover20 = "1 | 4φ22 | 1521 | +0.1% | 219";
const KeptCoverCase kKeptCovers[] = {
    {"OldCoverAtTheFirstPosition", "chooser/cover", 0, "20", kFirstAtCover20},  // "15" there
    {"OldCoverAt35", "chooser/cover", 4, "20", kFirstAtCover20},
    {"OldCoverAt50", "chooser/cover", 7, "20", kFirstAtCover20},
    {"OldCoverAt80", "chooser/cover", 13, "20", kFirstAtCover20},
    // The cover kept by its entry, as the page keeps it now.
    {"StirrupCover35", "chooser/stirrupCover", QStringLiteral("35"), "35", "1 | 4φ22 | 1521 | +0.1% | 249"},
    {"StirrupCoverNoLongerOffered", "chooser/stirrupCover", QStringLiteral("80"), "20", kFirstAtCover20},
};

class KeptCoverTest : public ChooserPageTest, public ::testing::WithParamInterface<KeptCoverCase> {
protected:
    void SetUp() override {
        keptStore().setValue(QString::fromLatin1(GetParam().key), GetParam().value);
        open();
    }
};

TEST_P(KeptCoverTest, TheCoverComesFromItsOwnKey) {
    EXPECT_EQ(page->coverSelector()->currentText(), QString::fromUtf8(GetParam().shown));
    type(page->beamAreaBox(), QStringLiteral("1520"));
    EXPECT_EQ(firstRow(beam), QString::fromUtf8(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Covers, KeptCoverTest, ::testing::ValuesIn(kKeptCovers), vz::testing::RowName());

}  // namespace
