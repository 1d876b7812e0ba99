// The two pages of section tables, beam ratio and stirrups, worked from the keyboard in
// the real window: the current cell is lit and explained as the pointer's would be, and
// Alt with an arrow key works the paging arrows of either direction.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "app/MainWindow.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "grid/Twips.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/SectionTablePage.h"
#include "pages/TwoWayPaging.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// A key pressed in the table and the cell it makes current, with the tool tip shown.
struct Move {
    Qt::Key key;
    int row, column;
    const char* toolTip;
};

// The cell (1, 1) once both directions show their second page.
struct CornerCell {
    const char* text;
    QColor foreground, background;
    const char* toolTip;
};

struct SectionPageCase {
    const char* name;
    PageId id;
    SectionTablePage* (*page)(const MainWindow& window);
    // The header texts of every page of sizes, the same both ways.
    std::vector<QStringList> sizePages;
    std::vector<Move> moves;  // from the first cell, of the default table
    CornerCell onSecondPages;
};

const SectionPageCase kSectionPages[] = {
    {"BeamRatio",
     PageId::BeamRatio,
     [](const MainWindow& window) -> SectionTablePage* { return window.page<BeamRatioPage>(PageId::BeamRatio); },
     {{"150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650"},
      {"700", "750", "800", "900", "1000", "1100", "1200", "1300", "1400", "1500", "1600"},
      {"1700", "1800", "1900", "2000", "2100", "2200", "2300", "2400", "2500", "2600", "2700"}},
     // 2φ8 + 2φ8 = 201.06 mm², cover 30.
     {{Qt::Key_Right, 1, 2, "150X200时配筋率是0.79%"},
      {Qt::Key_Down, 2, 2, "200X200时配筋率是0.59%"},
      {Qt::Key_Left, 2, 1, "200X150时配筋率是0.84%"},
      {Qt::Key_Left, 2, 1, "200X150时配筋率是0.84%"},  // the header column is never current
      {Qt::Key_Up, 1, 1, "150X150时配筋率是1.12%"},
      {Qt::Key_Up, 1, 1, "150X150时配筋率是1.12%"}},  // nor the header row
     // b 700, h 700: 201.06 over 700 x 670 is 0.04 %; a dash cell stays dark red when lit.
     {"-", kTextBlack, kDarkRed, "配筋率小于0.2%"}},
    {"Stirrups",
     PageId::Stirrups,
     [](const MainWindow& window) -> SectionTablePage* { return window.page<StirrupPage>(PageId::Stirrups); },
     {{"300", "350", "400", "450", "500", "550", "600", "650", "700", "750"},
      {"800", "900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700"}},
     // 3 legs each way, φ8 at 75, cover 30.
     {{Qt::Key_Down, 2, 1, "配箍率等于1.531"},
      {Qt::Key_Right, 2, 2, "配箍率等于1.387"},
      {Qt::Key_Up, 1, 2, "配箍率等于1.531"},
      {Qt::Key_Up, 1, 2, "配箍率等于1.531"},  // the header row is never current
      {Qt::Key_Left, 1, 1, "配箍率等于1.676"},
      {Qt::Key_Left, 1, 1, "配箍率等于1.676"}},  // nor the header column
     // b 800, h 800: 3 legs 740 mm long over 800 apart, more than 300.
     {"0.543", kMaroon, kHoverBlue, "肢距大于300"}},
};

// The highlighted arrow's tool tip: its text and the key that works it.
QString withKey(const char* text, QKeyCombination key) {
    return QString::fromUtf8(text) + QStringLiteral(" (") + QKeySequence(key).toString(QKeySequence::NativeText) + u')';
}

// One direction of the paging: its arrows back and forward with their tool tips and keys.
struct Direction {
    const char* name;
    bool across;
    const char* backText;
    const char* forwardText;
    QKeyCombination backKey, forwardKey;
};

const Direction kAcross{"across", true, "前一页", "后一页", Qt::ALT | Qt::Key_Left, Qt::ALT | Qt::Key_Right};
const Direction kDown{"down", false, "上一页", "下一页", Qt::ALT | Qt::Key_Up, Qt::ALT | Qt::Key_Down};

class SectionPageKeyboardTest : public ::testing::TestWithParam<SectionPageCase> {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, GetParam().id);
        page = GetParam().page(*window);
        grid = page->grid();
        view = grid->view();
    }

    Cell cell(int r, int c) const { return Cell(grid, r, c); }
    QColor background(int r, int c) const { return cell(r, c).background(); }
    int pageCount() const { return static_cast<int>(GetParam().sizePages.size()); }
    QStringList headers(bool across) const {
        QStringList texts;
        for (int slot = 1; slot <= GetParam().sizePages[0].size(); ++slot)
            texts << (across ? cell(0, slot) : cell(slot, 0)).text();
        return texts;
    }
    int pageOf(const Direction& d) const { return d.across ? page->paging()->columnPage() : page->paging()->rowPage(); }
    PagingArrow* arrow(const Direction& d, int index) const {
        return d.across ? page->paging()->columnArrow(index) : page->paging()->rowArrow(index);
    }
    void press(QKeyCombination key) const { QTest::keyClick(view, key.key(), key.keyboardModifiers()); }
    void moveOverFrameBackground() const {
        const QPoint free = twipsRect(7000, 3780, 15, 15).topLeft();  // between the grid and the arrows
        ASSERT_EQ(page->frame()->childAt(free), nullptr);
        moveOver(page->frame(), free);
    }
    // The pointer lights the arrow and its tool tip names its key.
    void expectKeyInToolTip(PagingArrow* a, const char* text, QKeyCombination key) const {
        moveOver(a);
        ASSERT_TRUE(a->isHighlighted()) << text;
        EXPECT_EQ(a->toolTip(), withKey(text, key));
        moveOverFrameBackground();
    }
    // A key worked the arrow to page `expected` of the direction: the other direction
    // stays where it was, and the arrow stays lit while it leads somewhere, its key in
    // its tool tip, and shows its greyed picture at once where it does not.
    void expectPagedBy(const Direction& d, PagingArrow* a, const char* text, QKeyCombination key, int expected,
                       int otherPage) const {
        SCOPED_TRACE(testing::Message() << d.name << " to page " << expected);
        EXPECT_EQ(pageOf(d), expected);
        EXPECT_EQ(d.across ? page->paging()->rowPage() : page->paging()->columnPage(), otherPage);
        EXPECT_EQ(headers(d.across), GetParam().sizePages[static_cast<std::size_t>(expected - 1)]);
        EXPECT_EQ(a->isUsable(), a->isHighlighted());
        if (a->isHighlighted()) {
            EXPECT_EQ(a->toolTip(), withKey(text, key));
        }
    }
    // Forward to the last page, where the key does nothing more, and back to the first.
    void pageToTheEndAndBack(const Direction& d, int otherPage) const {
        for (int p = 2; p <= pageCount(); ++p) {
            press(d.forwardKey);
            expectPagedBy(d, arrow(d, 1), d.forwardText, d.forwardKey, p, otherPage);
            EXPECT_EQ(arrow(d, 1)->isUsable(), p < pageCount());
        }
        press(d.forwardKey);  // greyed: nothing happens
        EXPECT_EQ(pageOf(d), pageCount());
        for (int p = pageCount() - 1; p >= 1; --p) {
            press(d.backKey);
            expectPagedBy(d, arrow(d, 0), d.backText, d.backKey, p, otherPage);
            EXPECT_EQ(arrow(d, 0)->isUsable(), p > 1);
        }
        press(d.backKey);  // greyed: nothing happens
        EXPECT_EQ(pageOf(d), 1);
    }

    std::unique_ptr<MainWindow> window;
    SectionTablePage* page = nullptr;
    CellGrid* grid = nullptr;
    QTableView* view = nullptr;
};

TEST_P(SectionPageKeyboardTest, TheKeyboardMovesTheLitCellAndPagesBothWays) {
    view->setFocus(Qt::TabFocusReason);  // reached by Tab: the first cell is current
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(grid->hovered(), (CellPos{1, 1}));
    EXPECT_EQ(background(1, 1), kHoverBlue);
    EXPECT_EQ(background(0, 1), kHoverBlue);
    EXPECT_EQ(background(1, 0), kHoverBlue);

    CellPos before{1, 1};
    for (const Move& m : GetParam().moves) {
        SCOPED_TRACE(testing::Message() << "cell (" << m.row << ", " << m.column << ")");
        QTest::keyClick(view, m.key);
        EXPECT_EQ(grid->hovered(), (CellPos{m.row, m.column}));
        EXPECT_EQ(background(m.row, m.column), kHoverBlue);
        EXPECT_EQ(background(0, m.column), kHoverBlue);
        EXPECT_EQ(background(m.row, 0), kHoverBlue);
        if (before != CellPos{m.row, m.column}) {
            EXPECT_EQ(background(before.row, before.column), kDataWhite);
            if (before.column != m.column) {
                EXPECT_EQ(background(0, before.column), kHeaderYellow);
            }
            if (before.row != m.row) {
                EXPECT_EQ(background(before.row, 0), kHeaderYellow);
            }
        }
        before = {m.row, m.column};
        ASSERT_TRUE(QToolTip::isVisible());
        const QString shown = QToolTip::text();
        EXPECT_EQ(shown.toStdString(), m.toolTip);
        EXPECT_EQ(shown, toolTipShownAt(cell(m.row, m.column)));
    }

    // The forward arrows name their keys on page 1; each direction pages on its own.
    expectKeyInToolTip(arrow(kAcross, 1), kAcross.forwardText, kAcross.forwardKey);
    expectKeyInToolTip(arrow(kDown, 1), kDown.forwardText, kDown.forwardKey);
    pageToTheEndAndBack(kAcross, 1);
    pageToTheEndAndBack(kDown, 1);

    // Both second pages; the pair across keeps its highlight while the widths page.
    press(kAcross.forwardKey);
    expectPagedBy(kAcross, arrow(kAcross, 1), kAcross.forwardText, kAcross.forwardKey, 2, 1);
    const bool acrossLit = arrow(kAcross, 1)->isHighlighted();
    press(kDown.forwardKey);
    expectPagedBy(kDown, arrow(kDown, 1), kDown.forwardText, kDown.forwardKey, 2, 2);
    EXPECT_EQ(arrow(kAcross, 1)->isHighlighted(), acrossLit);
    // The current cell stays lit on the new pages, explaining its new value.
    const CornerCell& corner = GetParam().onSecondPages;
    EXPECT_EQ(cell(1, 1).text().toStdString(), corner.text);
    EXPECT_EQ(cell(1, 1).foreground(), corner.foreground);
    EXPECT_EQ(background(1, 1), corner.background);
    EXPECT_EQ(background(0, 1), kHoverBlue);
    EXPECT_EQ(background(1, 0), kHoverBlue);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), corner.toolTip);

    // The back arrows, usable now, name their keys too.
    expectKeyInToolTip(arrow(kAcross, 0), kAcross.backText, kAcross.backKey);
    expectKeyInToolTip(arrow(kDown, 0), kDown.backText, kDown.backKey);
}

INSTANTIATE_TEST_SUITE_P(Pages, SectionPageKeyboardTest, ::testing::ValuesIn(kSectionPages),
                         [](const ::testing::TestParamInfo<SectionPageCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
