// The stirrup ratio page in the real window: build, layout, selectors, two-way
// paging, hover and the result box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frmTextGrid.h"
#include "grid/CellGrid.h"
#include "grid/CornerPicture.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "grid/Twips.h"
#include "stirrups/StirrupPage.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

const QColor kWhite{255, 255, 255};
const QColor kBlack{0, 0, 0};
const QColor kHeaderYellow{255, 255, 192};
const QColor kHoverBlue{128, 128, 255};
const QColor kDarkRed{192, 0, 0};
const QColor kMaroon{128, 0, 0};

const QStringList kFirstPageSizes = {"300", "350", "400", "450", "500", "550", "600", "650", "700", "750"};
const QStringList kSecondPageSizes = {"800", "900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700"};

// The table with the default selectors; "*" marks maroon text with the leg tool tip.
const char* const kDefaultTable[10][10] = {
    {"1.676", "1.531", "1.429", "1.353", "1.295", "1.248", "1.21", "1.179", "1.152*", "1.129*"},
    {"1.531", "1.387", "1.285", "1.209", "1.15", "1.104", "1.066", "1.034", "1.007*", "0.985*"},
    {"1.429", "1.285", "1.183", "1.107", "1.048", "1.002", "0.964", "0.932", "0.906*", "0.883*"},
    {"1.353", "1.209", "1.107", "1.031", "0.973", "0.926", "0.888", "0.856", "0.83*", "0.807*"},
    {"1.295", "1.15", "1.048", "0.973", "0.914", "0.867", "0.829", "0.798", "0.771*", "0.748*"},
    {"1.248", "1.104", "1.002", "0.926", "0.867", "0.821", "0.783", "0.751", "0.724*", "0.702*"},
    {"1.21", "1.066", "0.964", "0.888", "0.829", "0.783", "0.745", "0.713", "0.686*", "0.664*"},
    {"1.179", "1.034", "0.932", "0.856", "0.798", "0.751", "0.713", "0.682", "0.655*", "0.632*"},
    {"1.152*", "1.007*", "0.906*", "0.83*", "0.771*", "0.724*", "0.686*", "0.655*", "0.628*", "0.606*"},
    {"1.129*", "0.985*", "0.883*", "0.807*", "0.748*", "0.702*", "0.664*", "0.632*", "0.606*", "0.583*"},
};

class StirrupPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenWindow();
        PressToolbarButton(*window, QStringLiteral("tjpg"));
        page = window->stirrupPage();
        grid = page->grid();
    }

    QLineEdit* cell(int r, int c) const { return grid->cell(r, c); }
    QColor background(int r, int c) const { return CellGrid::background(cell(r, c)); }

    QStringList headerRow() const {
        QStringList texts;
        for (int c = 1; c <= 10; ++c) texts << cell(0, c)->text();
        return texts;
    }
    QStringList headerColumn() const {
        QStringList texts;
        for (int r = 1; r <= 10; ++r) texts << cell(r, 0)->text();
        return texts;
    }
    QStringList allCellTexts() const {
        QStringList texts;
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 10; ++c) texts << cell(r, c)->text();
        }
        return texts;
    }

    // A data cell against its printed form: "0.83*" maroon, "-" below the minimum
    // ("-*" with maroon text).
    void expectCell(int r, int c, const char* printed) const {
        QString text = QString::fromLatin1(printed);
        const bool maroon = text.endsWith(u'*');
        if (maroon) text.chop(1);
        const QLineEdit* x = cell(r, c);
        const std::string where = "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
        EXPECT_EQ(x->text(), text) << where;
        EXPECT_EQ(CellGrid::foreground(x), maroon ? kMaroon : kBlack) << where;
        if (text == QStringLiteral("-")) {
            EXPECT_EQ(CellGrid::background(x), kDarkRed) << where;
            EXPECT_EQ(x->toolTip(), QStringLiteral("配箍率小于0.4%")) << where;
        } else {
            EXPECT_EQ(CellGrid::background(x), kWhite) << where;
            EXPECT_EQ(x->toolTip(), maroon ? QStringLiteral("肢距大于300") : QStringLiteral("配箍率等于") + text)
                << where;
        }
    }
    void expectDefaultTable() const {
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 10; ++c) expectCell(r, c, kDefaultTable[r - 1][c - 1]);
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
        EXPECT_EQ(page->columnArrow(0)->pictureKey(), QString::fromLatin1(back));
        EXPECT_EQ(page->columnArrow(1)->pictureKey(), QString::fromLatin1(forward));
        EXPECT_EQ(page->rowArrow(0)->pictureKey(), QString::fromLatin1(up));
        EXPECT_EQ(page->rowArrow(1)->pictureKey(), QString::fromLatin1(down));
    }
    // Moves the pointer onto the arrow, then clicks its highlighted look.
    static void clickArrow(PagingArrow* arrow) {
        MoveOver(arrow);
        Click(arrow);
    }
    void moveOverFrameBackground() const {
        const QPoint free = TwipsRect(7000, 3780, 15, 15).topLeft();  // between the grid and the arrows
        ASSERT_EQ(page->frame()->childAt(free), nullptr);
        MoveOver(page->frame(), free);
    }

    std::unique_ptr<frmTextGrid> window;
    StirrupPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(StirrupPageTest, BuildsTheDefaultTable) {
    EXPECT_EQ(window->currentPage(), 3);
    EXPECT_TRUE(page->frame()->isVisible());
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->columns(), 11);
    EXPECT_EQ(grid->cellCount(), 121);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(background(0, k), kHeaderYellow);
        EXPECT_EQ(background(k, 0), kHeaderYellow);
    }
    expectDefaultSelectors();
    expectDefaultTable();
    EXPECT_EQ(grid->corner()->rowLabel(), QStringLiteral("b"));
    EXPECT_EQ(grid->corner()->columnLabel(), QStringLiteral("h"));
    EXPECT_EQ(grid->corner()->background(), kHeaderYellow);
    expectArrowPictures("zuod", "youe", "upd", "downe");
    EXPECT_EQ(page->MtColPage(), 1);
    EXPECT_EQ(page->MtRowPage(), 1);
}

TEST_F(StirrupPageTest, CellsAreLaidOutInTwips) {
    // Data rows 345 high at 420, 735, ... 3255; columns 770 wide at 560, 1300, ... 7220.
    for (int r = 0; r <= 10; ++r) {
        for (int c = 0; c <= 10; ++c) {
            const int left = c == 0 ? 60 : 560 + 740 * (c - 1);
            const int top = r == 0 ? 120 : 420 + 315 * (r - 1);
            const QRect expected = TwipsRect(left, top, c == 0 ? 500 : 770, r == 0 ? 300 : 345);
            EXPECT_EQ(cell(r, c)->geometry(), expected) << r << ", " << c;
        }
    }
    EXPECT_EQ(grid->corner()->geometry(), TwipsRect(60, 120, 500, 300));
    EXPECT_EQ(cell(10, 10)->geometry(), TwipsRect(7220, 3255, 770, 345));
    EXPECT_TRUE(cell(4, 4)->isReadOnly());
    EXPECT_EQ(cell(4, 4)->alignment(), Qt::AlignCenter);

    EXPECT_EQ(page->parameterFrame()->title(), QStringLiteral("当前配筋:"));
    EXPECT_EQ(page->parameterFrame()->geometry(), TwipsRect(120, 3960, 6435, 1335));
    EXPECT_EQ(page->resultBox()->geometry(), TwipsRect(5400, 832, 855, 300));
    EXPECT_TRUE(page->resultBox()->isReadOnly());
    EXPECT_EQ(page->columnArrow(0)->geometry(), TwipsRect(6915, 4560, 380, 200));
    EXPECT_EQ(page->columnArrow(1)->geometry(), TwipsRect(7575, 4560, 380, 200));
    EXPECT_EQ(page->rowArrow(0)->geometry(), TwipsRect(7335, 4155, 200, 380));
    EXPECT_EQ(page->rowArrow(1)->geometry(), TwipsRect(7335, 4800, 200, 380));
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
    clickArrow(page->columnArrow(1));  // heights 800 .. 1700, widths 300 .. 750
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
    for (const auto& pick : picks) {
        const QStringList before = allCellTexts();
        Pick(pick.selector, pick.position);
        const QStringList after = allCellTexts();
        for (int i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "cell " << i << " not recomputed";
        expectCell(1, 1, pick.b300h800);
        expectCell(5, 6, pick.b500h1300);
        expectCell(10, 10, pick.b750h1700);
        EXPECT_EQ(headerRow(), kSecondPageSizes);
        EXPECT_EQ(headerColumn(), kFirstPageSizes);
        expectArrowPictures("zuoe", "youd", "upd", "downe");
    }
}

TEST_F(StirrupPageTest, ColumnsPageForwardAndBackWhileTheRowsStay) {
    MoveOver(page->columnArrow(0));  // greyed on the first page: no reaction
    EXPECT_FALSE(page->columnArrow(0)->isHighlighted());
    EXPECT_TRUE(page->columnArrow(0)->toolTip().isEmpty());

    MoveOver(page->columnArrow(1));
    ASSERT_TRUE(page->columnArrow(1)->isHighlighted());
    EXPECT_EQ(page->columnArrow(1)->toolTip(), QStringLiteral("后一页"));
    Click(page->columnArrow(1));
    EXPECT_EQ(page->MtColPage(), 2);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    EXPECT_FALSE(page->columnArrow(1)->isHighlighted());  // the last page: its highlight goes at once
    expectArrowPictures("zuoe", "youd", "upd", "downe");
    expectCell(1, 1, "1.109*");  // b 300, h 800
    expectCell(1, 6, "1*");      // b 300, h 1300: 0.9999...

    MoveOver(page->columnArrow(0));
    EXPECT_EQ(page->columnArrow(0)->toolTip(), QStringLiteral("前一页"));
    Click(page->columnArrow(0));
    EXPECT_EQ(page->MtColPage(), 1);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectArrowPictures("zuod", "youe", "upd", "downe");
    expectDefaultTable();
}

TEST_F(StirrupPageTest, RowsPageDownAndUpWhileTheColumnsStay) {
    clickArrow(page->columnArrow(1));
    MoveOver(page->rowArrow(1));
    EXPECT_EQ(page->rowArrow(1)->toolTip(), QStringLiteral("下一页"));
    Click(page->rowArrow(1));
    EXPECT_EQ(page->MtRowPage(), 2);
    EXPECT_EQ(page->MtColPage(), 2);
    EXPECT_EQ(headerColumn(), kSecondPageSizes);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    expectArrowPictures("zuoe", "youd", "upe", "downd");
    // Both second pages: every leg spacing is at least 370, so all text is maroon.
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(CellGrid::foreground(cell(r, c)), kMaroon) << r << ", " << c;
    }
    expectCell(1, 1, "0.543*");  // b 800, h 800
    expectCell(9, 1, "0.402*");  // b 1600, h 800
    expectCell(10, 1, "-*");     // b 1700, h 800
    expectCell(10, 10, "-*");    // b 1700, h 1700

    MoveOver(page->rowArrow(0));
    EXPECT_EQ(page->rowArrow(0)->toolTip(), QStringLiteral("上一页"));
    Click(page->rowArrow(0));
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    EXPECT_EQ(headerRow(), kSecondPageSizes);
    expectArrowPictures("zuoe", "youd", "upd", "downe");
    expectCell(1, 1, "1.109*");
}

TEST_F(StirrupPageTest, TheFrameResetsAllFourArrowsAndEachPairKeepsToItself) {
    MoveOver(page->columnArrow(1));
    MoveOver(page->rowArrow(1));
    EXPECT_TRUE(page->columnArrow(1)->isHighlighted());  // the other pair is not touched
    EXPECT_TRUE(page->rowArrow(1)->isHighlighted());
    MoveOver(page->rowArrow(0));  // greyed: changes nothing
    EXPECT_TRUE(page->rowArrow(1)->isHighlighted());

    moveOverFrameBackground();
    EXPECT_FALSE(page->columnArrow(1)->isHighlighted());
    EXPECT_FALSE(page->rowArrow(1)->isHighlighted());
    expectArrowPictures("zuod", "youe", "upd", "downe");
}

TEST_F(StirrupPageTest, HoverHighlightsTheCellAndItsHeadersButLeavesDashCellsDarkRed) {
    clickArrow(page->columnArrow(1));
    clickArrow(page->rowArrow(1));
    MoveOver(cell(2, 3));
    EXPECT_EQ(background(2, 3), kHoverBlue);
    EXPECT_EQ(background(0, 3), kHoverBlue);
    EXPECT_EQ(background(2, 0), kHoverBlue);

    MoveOver(cell(10, 1));  // "-"
    EXPECT_EQ(background(10, 1), kDarkRed);
    EXPECT_EQ(background(0, 1), kHoverBlue);
    EXPECT_EQ(background(10, 0), kHoverBlue);
    EXPECT_EQ(background(2, 3), kWhite);
    EXPECT_EQ(background(0, 3), kHeaderYellow);
    EXPECT_EQ(background(2, 0), kHeaderYellow);
    EXPECT_EQ(page->lastCell(), 10 * 11 + 1);

    MoveOver(cell(0, 5));  // a header keeps the last highlight
    EXPECT_EQ(background(0, 1), kHoverBlue);
    MoveOver(cell(1, 1));
    EXPECT_EQ(background(10, 1), kDarkRed);
    EXPECT_EQ(background(10, 0), kHeaderYellow);
    EXPECT_EQ(background(1, 1), kHoverBlue);
}

TEST_F(StirrupPageTest, AClickedCellsTextStaysInTheResultBox) {
    Click(cell(0, 4));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("450"));
    Click(cell(7, 0));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("600"));
    Click(cell(5, 5));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("0.914"));

    Pick(page->diameterSelector(), 0);
    clickArrow(page->columnArrow(1));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("0.914"));

    Pick(page->diameterSelector(), 1);
    clickArrow(page->rowArrow(1));
    Click(cell(10, 1));  // b 1700, h 800
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("-"));
    PressToolbarButton(*window, QStringLiteral("tjpg"));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("-"));
}

TEST_F(StirrupPageTest, ChoosingThePageAgainRestoresDefaultsAndFirstPages) {
    Pick(page->legsAcrossBSelector(), 5);
    Pick(page->spacingSelector(), 7);
    Pick(page->coverSelector(), 0);
    clickArrow(page->columnArrow(1));
    clickArrow(page->rowArrow(1));

    PressToolbarButton(*window, QStringLiteral("tjpg"));
    EXPECT_EQ(grid->cellCount(), 121);
    expectDefaultSelectors();
    EXPECT_EQ(page->MtColPage(), 1);
    EXPECT_EQ(page->MtRowPage(), 1);
    EXPECT_EQ(headerRow(), kFirstPageSizes);
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectArrowPictures("zuod", "youe", "upd", "downe");
    expectDefaultTable();

    clickArrow(page->rowArrow(1));
    PressToolbarButton(*window, QStringLiteral("mb"));
    EXPECT_EQ(grid->cellCount(), 1);
    PressToolbarButton(*window, QStringLiteral("tjpg"));
    EXPECT_EQ(headerColumn(), kFirstPageSizes);
    expectDefaultTable();
}

TEST_F(StirrupPageTest, FourLegsEachWayLeaveNoMaroonOnTheFirstPage) {
    Pick(page->legsAcrossBSelector(), 2);
    Pick(page->legsAcrossHSelector(), 2);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(CellGrid::foreground(cell(r, c)), kBlack) << r << ", " << c;
    }
}

}  // namespace
