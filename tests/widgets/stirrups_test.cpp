// The stirrup ratio page in the real window: build, layout, selectors, two-way
// paging, hover and the result box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "app/MainWindow.h"
#include "grid/CellGrid.h"
#include "grid/Twips.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "stirrups/StirrupLogic.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// The highlighted arrow's tool tip: its text and the key that works it.
QString withKey(const char* text, QKeyCombination key) {
    return QString::fromUtf8(text) + QStringLiteral(" (") + QKeySequence(key).toString(QKeySequence::NativeText) + u')';
}

const QStringList kFirstPageSizes = {"300", "350", "400", "450", "500", "550", "600", "650", "700", "750"};
const QStringList kSecondPageSizes = {"800", "900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700"};

// The page's default selectors: 3 legs each way, φ8 at 75, cover 30.
constexpr stirrups::Arrangement kDefaults{3, 3, 8, 75, 30};

class StirrupPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, PageId::Stirrups);
        page = window->page<StirrupPage>(PageId::Stirrups);
        grid = page->grid();
    }

    Cell cell(int r, int c) const { return Cell(grid, r, c); }
    QColor background(int r, int c) const { return cell(r, c).background(); }
    QColor foreground(int r, int c) const { return cell(r, c).foreground(); }

    QStringList headerRow() const {
        QStringList texts;
        for (int c = 1; c <= 10; ++c) texts << cell(0, c).text();
        return texts;
    }
    QStringList headerColumn() const {
        QStringList texts;
        for (int r = 1; r <= 10; ++r) texts << cell(r, 0).text();
        return texts;
    }
    QStringList allCellTexts() const {
        QStringList texts;
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 10; ++c) texts << cell(r, c).text();
        }
        return texts;
    }

    // A data cell against its printed form: "0.83*" maroon, "-" below the minimum
    // ("-*" with maroon text).
    void expectCell(int r, int c, const char* printed) const {
        QString text = QString::fromLatin1(printed);
        const bool maroon = text.endsWith(u'*');
        if (maroon) text.chop(1);
        const Cell x = cell(r, c);
        const std::string where = "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
        EXPECT_EQ(x.text(), text) << where;
        EXPECT_EQ(x.foreground(), maroon ? kMaroon : kTextBlack) << where;
        if (text == QStringLiteral("-")) {
            EXPECT_EQ(x.background(), kDarkRed) << where;
            EXPECT_EQ(x.toolTip(), QStringLiteral("配箍率小于0.4%")) << where;
        } else {
            EXPECT_EQ(x.background(), kDataWhite) << where;
            EXPECT_EQ(x.toolTip(), maroon ? QStringLiteral("肢距大于300") : QStringLiteral("配箍率等于") + text)
                << where;
        }
    }
    // Every data cell shows what the logic gives for its row's width b and column's height
    // h and the arrangement; the logic's own values are pinned by its unit tests.
    void expectCellsOf(const stirrups::Arrangement& arrangement) const {
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 10; ++c) {
                const int b = cell(r, 0).text().toInt();
                const int h = cell(0, c).text().toInt();
                const CellView expected = stirrups::cell(b, h, arrangement);
                const Cell x = cell(r, c);
                SCOPED_TRACE(testing::Message() << "b " << b << ", h " << h);
                EXPECT_EQ(x.text(), expected.text);
                EXPECT_EQ(x.background(), expectedColour(expected.background));
                EXPECT_EQ(x.foreground(), expectedColour(expected.foreground));
                EXPECT_EQ(x.toolTip(), expected.toolTip);
            }
        }
    }
    void expectDefaultSelectors() const {
        EXPECT_EQ(page->legsAcrossBSelector()->currentText(), QStringLiteral("3"));
        EXPECT_EQ(page->legsAcrossHSelector()->currentText(), QStringLiteral("3"));
        EXPECT_EQ(page->diameterSelector()->currentText(), QStringLiteral("8"));
        EXPECT_EQ(page->spacingSelector()->currentText(), QStringLiteral("75"));
        EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    }
    void expectArrowPictures(const char* back, const char* forward, const char* up, const char* down) const {
        EXPECT_EQ(page->paging()->columnArrow(0)->pictureKey(), QString::fromLatin1(back));
        EXPECT_EQ(page->paging()->columnArrow(1)->pictureKey(), QString::fromLatin1(forward));
        EXPECT_EQ(page->paging()->rowArrow(0)->pictureKey(), QString::fromLatin1(up));
        EXPECT_EQ(page->paging()->rowArrow(1)->pictureKey(), QString::fromLatin1(down));
    }
    // Moves the pointer onto the arrow, then clicks its highlighted look.
    static void clickArrow(PagingArrow* arrow) {
        moveOver(arrow);
        click(arrow);
    }
    void moveOverFrameBackground() const {
        const QPoint free = twipsRect(7000, 3780, 15, 15).topLeft();  // between the grid and the arrows
        ASSERT_EQ(page->frame()->childAt(free), nullptr);
        moveOver(page->frame(), free);
    }

    std::unique_ptr<MainWindow> window;
    StirrupPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(StirrupPageTest, BuildsTheDefaultTable) {
    EXPECT_EQ(window->currentPage(), PageId::Stirrups);
    EXPECT_TRUE(page->frame()->isVisible());
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 11);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(background(0, k), kHeaderYellow);
        EXPECT_EQ(background(k, 0), kHeaderYellow);
    }
    expectDefaultSelectors();
    expectCellsOf(kDefaults);
    EXPECT_EQ(grid->rowLabel(), QStringLiteral("b"));
    EXPECT_EQ(grid->columnLabel(), QStringLiteral("h"));
    EXPECT_EQ(background(0, 0), kHeaderYellow);
    expectArrowPictures("leftGreyed", "rightUsable", "upGreyed", "downUsable");
    EXPECT_EQ(page->paging()->columnPage(), 1);
    EXPECT_EQ(page->paging()->rowPage(), 1);
}

TEST_F(StirrupPageTest, CellsAreLaidOutInTwips) {
    // Data rows 345 high at 420, 735, ... 3255; columns 770 wide at 560, 1300, ... 7220;
    // the header column 500 wide at 60, the header row 300 high at 120. A cell shows up
    // to where the next one starts, the last ones to their end (7990, 3600). The edges
    // in pixels, the nearest to twips / 15:
    const int columnEdges[] = {4, 37, 87, 136, 185, 235, 284, 333, 383, 432, 481, 533};
    const int rowEdges[] = {8, 28, 49, 70, 91, 112, 133, 154, 175, 196, 217, 240};
    for (int r = 0; r <= 10; ++r) {
        for (int c = 0; c <= 10; ++c) {
            const QRect expected(QPoint(columnEdges[c], rowEdges[r]),
                                 QPoint(columnEdges[c + 1] - 1, rowEdges[r + 1] - 1));
            EXPECT_EQ(cell(r, c).geometry(), expected) << r << ", " << c;
        }
    }
    EXPECT_EQ(cell(0, 0).geometry(), QRect(4, 8, 33, 20));        // the corner picture: 60, 120 to 560, 420
    EXPECT_EQ(cell(10, 10).geometry(), QRect(481, 217, 52, 23));  // its whole box: 7220, 3255, 770 x 345
    const QModelIndex data = grid->model()->index(4, 4);
    EXPECT_FALSE(grid->model()->flags(data) & Qt::ItemIsEditable);
    EXPECT_EQ(grid->model()->data(data, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    EXPECT_EQ(page->parameterFrame()->title(), QStringLiteral("当前配筋:"));
    EXPECT_EQ(page->parameterFrame()->geometry(), twipsRect(120, 3960, 6435, 1335));
    EXPECT_EQ(page->resultBox()->geometry(), twipsRect(5400, 832, 855, 300));
    EXPECT_TRUE(page->resultBox()->isReadOnly());
    EXPECT_EQ(page->paging()->columnArrow(0)->geometry(), twipsRect(6915, 4560, 380, 200));
    EXPECT_EQ(page->paging()->columnArrow(1)->geometry(), twipsRect(7575, 4560, 380, 200));
    EXPECT_EQ(page->paging()->rowArrow(0)->geometry(), twipsRect(7335, 4155, 200, 380));
    EXPECT_EQ(page->paging()->rowArrow(1)->geometry(), twipsRect(7335, 4800, 200, 380));
}

TEST_F(StirrupPageTest, SelectorsOfferTheirEntriesUnderTheirLabels) {
    QStringList captions;
    for (const QLabel* label : page->parameterFrame()->findChildren<QLabel*>()) {
        captions << label->text();
        EXPECT_TRUE(label->font().bold()) << label->text().toStdString();
    }
    EXPECT_EQ(captions, QStringList({"肢数b:", "肢数h: ", "箍筋直径:", "箍筋间距:", "保护层厚度:", "查询结果(%):"}));

    auto entries = [](const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    };
    QStringList legs;
    for (int n = 2; n <= 20; ++n) legs << QString::number(n);
    EXPECT_EQ(entries(page->legsAcrossBSelector()), legs);
    EXPECT_EQ(entries(page->legsAcrossHSelector()), legs);
    EXPECT_EQ(entries(page->diameterSelector()),
              QStringList({"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40"}));
    EXPECT_EQ(entries(page->spacingSelector()), QStringList({"50", "75", "100", "125", "150", "200", "250", "300"}));
    EXPECT_EQ(entries(page->coverSelector()).size(), 14);
    EXPECT_EQ(entries(page->coverSelector()).front(), QStringLiteral("15"));
    EXPECT_EQ(entries(page->coverSelector()).back(), QStringLiteral("80"));
    EXPECT_FALSE(page->coverSelector()->isEditable());
}

TEST_F(StirrupPageTest, EachSelectorRecomputesEveryCellAndKeepsThePages) {
    clickArrow(page->paging()->columnArrow(1));  // heights 800 .. 1700, widths 300 .. 750
    const struct {
        QComboBox* selector;
        int position;
        const char* b300h800;
        const char* b500h1300;
        const char* b750h1700;
    } picks[] = {
        {page->legsAcrossBSelector(), 3, "1.668*", "0.924*", "0.608*"},  // nb 5
        {page->legsAcrossHSelector(), 4, "1.94", "1.086", "0.731*"},     // nh 6
        {page->diameterSelector(), 2, "3.031", "1.697", "1.142*"},       // d 10
        {page->spacingSelector(), 2, "2.273", "1.273", "0.856*"},        // s 100
        {page->coverSelector(), 5, "2.439", "1.321", "0.877*"},          // c 40
    };
    for (const auto& picked : picks) {
        const QStringList before = allCellTexts();
        pick(picked.selector, picked.position);
        const QStringList after = allCellTexts();
        for (int i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "cell " << i << " not recomputed";
        expectCell(1, 1, picked.b300h800);
        expectCell(5, 6, picked.b500h1300);
        expectCell(10, 10, picked.b750h1700);
        EXPECT_EQ(headerRow(), kSecondPageSizes);
        EXPECT_EQ(headerColumn(), kFirstPageSizes);
        expectArrowPictures("leftUsable", "rightGreyed", "upGreyed", "downUsable");
    }
}

TEST_F(StirrupPageTest, ColumnsPageForwardAndBackWhileTheRowsStay) {
    moveOver(page->paging()->columnArrow(0));  // greyed on the first page: no reaction
    EXPECT_FALSE(page->paging()->columnArrow(0)->isHighlighted());
    EXPECT_TRUE(page->paging()->columnArrow(0)->toolTip().isEmpty());

    moveOver(page->paging()->columnArrow(1));
    ASSERT_TRUE(page->paging()->columnArrow(1)->isHighlighted());
    EXPECT_EQ(page->paging()->columnArrow(1)->toolTip(), withKey("后一页", Qt::ALT | Qt::Key_Right));
    click(page->paging()->columnArrow(1));
    EXPECT_EQ(page->paging()->columnPage(), 2);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    EXPECT_FALSE(page->paging()->columnArrow(1)->isHighlighted());  // the last page: its highlight goes at once
    expectArrowPictures("leftUsable", "rightGreyed", "upGreyed", "downUsable");
    expectCell(1, 1, "1.109*");  // b 300, h 800
    expectCell(1, 6, "1*");      // b 300, h 1300: 0.9999...

    moveOver(page->paging()->columnArrow(0));
    EXPECT_EQ(page->paging()->columnArrow(0)->toolTip(), withKey("前一页", Qt::ALT | Qt::Key_Left));
    click(page->paging()->columnArrow(0));
    EXPECT_EQ(page->paging()->columnPage(), 1);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectArrowPictures("leftGreyed", "rightUsable", "upGreyed", "downUsable");
    expectCellsOf(kDefaults);
}

TEST_F(StirrupPageTest, RowsPageDownAndUpWhileTheColumnsStay) {
    clickArrow(page->paging()->columnArrow(1));
    moveOver(page->paging()->rowArrow(1));
    EXPECT_EQ(page->paging()->rowArrow(1)->toolTip(), withKey("下一页", Qt::ALT | Qt::Key_Down));
    click(page->paging()->rowArrow(1));
    EXPECT_EQ(page->paging()->rowPage(), 2);
    EXPECT_EQ(page->paging()->columnPage(), 2);
    EXPECT_EQ(headerColumn(), kSecondPageSizes);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    expectArrowPictures("leftUsable", "rightGreyed", "upUsable", "downGreyed");
    // Both second pages: every leg spacing is at least 370, so all text is maroon.
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(foreground(r, c), kMaroon) << r << ", " << c;
    }
    expectCell(1, 1, "0.543*");  // b 800, h 800
    expectCell(9, 1, "0.402*");  // b 1600, h 800
    expectCell(10, 1, "-*");     // b 1700, h 800
    expectCell(10, 10, "-*");    // b 1700, h 1700

    moveOver(page->paging()->rowArrow(0));
    EXPECT_EQ(page->paging()->rowArrow(0)->toolTip(), withKey("上一页", Qt::ALT | Qt::Key_Up));
    click(page->paging()->rowArrow(0));
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    expectArrowPictures("leftUsable", "rightGreyed", "upGreyed", "downUsable");
    expectCell(1, 1, "1.109*");
}

TEST_F(StirrupPageTest, TheFrameResetsAllFourArrowsAndEachPairKeepsToItself) {
    moveOver(page->paging()->columnArrow(1));
    moveOver(page->paging()->rowArrow(1));
    EXPECT_TRUE(page->paging()->columnArrow(1)->isHighlighted());  // the other pair is not touched
    EXPECT_TRUE(page->paging()->rowArrow(1)->isHighlighted());
    moveOver(page->paging()->rowArrow(0));  // greyed: changes nothing
    EXPECT_TRUE(page->paging()->rowArrow(1)->isHighlighted());

    moveOverFrameBackground();
    EXPECT_FALSE(page->paging()->columnArrow(1)->isHighlighted());
    EXPECT_FALSE(page->paging()->rowArrow(1)->isHighlighted());
    expectArrowPictures("leftGreyed", "rightUsable", "upGreyed", "downUsable");
}

TEST_F(StirrupPageTest, HoverHighlightsTheCellAndItsHeadersButLeavesDashCellsDarkRed) {
    clickArrow(page->paging()->columnArrow(1));
    clickArrow(page->paging()->rowArrow(1));
    moveOver(cell(2, 3));
    EXPECT_EQ(background(2, 3), kHoverBlue);
    EXPECT_EQ(background(0, 3), kHoverBlue);
    EXPECT_EQ(background(2, 0), kHoverBlue);

    moveOver(cell(10, 1));  // "-"
    EXPECT_EQ(background(10, 1), kDarkRed);
    EXPECT_EQ(background(0, 1), kHoverBlue);
    EXPECT_EQ(background(10, 0), kHoverBlue);
    EXPECT_EQ(background(2, 3), kDataWhite);
    EXPECT_EQ(background(0, 3), kHeaderYellow);
    EXPECT_EQ(background(2, 0), kHeaderYellow);
    EXPECT_EQ(grid->hovered(), (CellPos{10, 1}));

    moveOver(cell(0, 5));  // a header keeps the last highlight
    EXPECT_EQ(background(0, 1), kHoverBlue);
    moveOver(cell(1, 1));
    EXPECT_EQ(background(10, 1), kDarkRed);
    EXPECT_EQ(background(10, 0), kHeaderYellow);
    EXPECT_EQ(background(1, 1), kHoverBlue);
}

TEST_F(StirrupPageTest, TheResultBoxShowsTheClickedCellWhileItIsLit) {
    click(cell(0, 4));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("450"));
    click(cell(7, 0));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("600"));
    click(cell(5, 5));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("0.914"));

    // The clicked cell stays lit while the arrows work: the box follows its new value.
    pick(page->diameterSelector(), 0);
    EXPECT_EQ(page->resultBox()->text(), cell(5, 5).text());
    EXPECT_NE(page->resultBox()->text(), QStringLiteral("0.914"));
    clickArrow(page->paging()->columnArrow(1));
    EXPECT_EQ(cell(0, 5).text(), QStringLiteral("1200"));
    EXPECT_EQ(page->resultBox()->text(), cell(5, 5).text());

    pick(page->diameterSelector(), 1);
    clickArrow(page->paging()->rowArrow(1));
    click(cell(10, 1));  // b 1700, h 800
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("-"));
    // Another cell lit, then a pick: the box explained a cell that is no longer lit.
    moveOver(cell(9, 1));
    pick(page->spacingSelector(), 2);
    EXPECT_EQ(page->resultBox()->text(), QString());

    // A header clicked is not lit; a refill takes it out of the box too.
    click(cell(0, 2));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("900"));
    pick(page->spacingSelector(), 1);
    EXPECT_EQ(page->resultBox()->text(), QString());

    click(cell(10, 1));
    pressToolbarButton(*window, PageId::Stirrups);
    EXPECT_EQ(page->resultBox()->text(), QString());
}

TEST_F(StirrupPageTest, ChoosingThePageAgainRestoresDefaultsAndFirstPages) {
    pick(page->legsAcrossBSelector(), 5);
    pick(page->spacingSelector(), 7);
    pick(page->coverSelector(), 0);
    clickArrow(page->paging()->columnArrow(1));
    clickArrow(page->paging()->rowArrow(1));

    const qsizetype widgets = window->findChildren<QWidget*>().size();
    pressToolbarButton(*window, PageId::Stirrups);
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 11);
    expectDefaultSelectors();
    EXPECT_EQ(page->paging()->columnPage(), 1);
    EXPECT_EQ(page->paging()->rowPage(), 1);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectArrowPictures("leftGreyed", "rightUsable", "upGreyed", "downUsable");
    expectCellsOf(kDefaults);

    clickArrow(page->paging()->rowArrow(1));
    pressToolbarButton(*window, PageId::BeamBars);
    pressToolbarButton(*window, PageId::Stirrups);
    EXPECT_EQ(window->findChildren<QWidget*>().size(), widgets);  // no table made or removed
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 11);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectCellsOf(kDefaults);
}

// The 0.4 % minimum and the 300 mm leg spacing limit at their exact value and on both
// sides, on the first page, each with one selector moved off the defaults (3 and 3
// legs, 8 mm, 75 mm, cover 30). The rows were found by trying every entry of each list
// over both pages of sections. At the minimum the unrounded ratio lies just below 0.4,
// so only the rounded ratio decides; the leg spacings are (h - 2c) / 2 and (b - 2c) / 2.
struct LimitCase {
    const char* name;
    int legsB, legsH, diameter, spacing, cover;
    int row, column;      // b = 50 row + 250, h = 50 column + 250
    const char* printed;  // as expectCell reads it
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const LimitCase kLimitCases[] = {
    {"RatioJustBelowMinimum", 3, 3, 8, 150, 30, 5, 8, "-"},        // b 500, h 650: 0.39887
    {"RatioRoundsToMinimum", 3, 3, 8, 200, 30, 2, 7, "0.4"},       // b 350, h 600: 0.39962
    {"RatioJustAboveMinimum", 3, 3, 6, 75, 30, 7, 8, "0.401"},     // b 600, h 650: 0.40113
    {"LegsAlongHJustUnderLimit", 3, 3, 8, 75, 55, 1, 9, "1.399"},  // b 300, h 700: 295 and 95 apart
    {"LegsAlongHAtLimit", 3, 3, 8, 75, 50, 1, 9, "1.34"},          // 300 and 100
    {"LegsAlongHJustOverLimit", 3, 3, 8, 75, 45, 1, 9, "1.287*"},  // 305 and 105
    {"LegsAlongBJustUnderLimit", 3, 3, 8, 75, 55, 9, 1, "1.399"},  // b 700, h 300: 95 and 295 apart
    {"LegsAlongBAtLimit", 3, 3, 8, 75, 50, 9, 1, "1.34"},          // 100 and 300
    {"LegsAlongBJustOverLimit", 3, 3, 8, 75, 45, 9, 1, "1.287*"},  // 105 and 305
    {"LegsBothWaysAtLimit", 3, 3, 8, 75, 50, 9, 9, "0.67"},        // b 700, h 700: 300 and 300
};

class StirrupLimitTest : public StirrupPageTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    // A user's pick of the entry that reads `value`.
    static void pickEntry(QComboBox* selector, int value) {
        const int position = selector->findText(QString::number(value));
        ASSERT_GE(position, 0) << value;
        pick(selector, position);
    }
};

TEST_P(StirrupLimitTest, TheCellShowsWhichSideOfTheLimitItIsOn) {
    const LimitCase& c = GetParam();
    pickEntry(page->legsAcrossBSelector(), c.legsB);
    pickEntry(page->legsAcrossHSelector(), c.legsH);
    pickEntry(page->diameterSelector(), c.diameter);
    pickEntry(page->spacingSelector(), c.spacing);
    pickEntry(page->coverSelector(), c.cover);
    expectCell(c.row, c.column, c.printed);
    EXPECT_EQ(toolTipShownAt(cell(c.row, c.column)), cell(c.row, c.column).toolTip());
}

INSTANTIATE_TEST_SUITE_P(Limits, StirrupLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(StirrupPageTest, PickedLegCountsGoToTheirOwnDirection) {
    pick(page->legsAcrossBSelector(), 2);  // 4 legs across b
    expectCellsOf(stirrups::Arrangement{4, 3, 8, 75, 30});
    pick(page->legsAcrossHSelector(), 3);  // 5 legs across h
    expectCellsOf(stirrups::Arrangement{4, 5, 8, 75, 30});
}

}  // namespace
