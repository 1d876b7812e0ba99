// The anchorage page in the real window: both tables after a build, the grade
// selectors, the hover mark with its twin, rebuilds, leaving the page and cells that
// cannot be created.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <array>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/frmTextGrid.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/CornerPicture.h"
#include "grid/PageFrame.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

constexpr int kCols = 14;
constexpr int kHRB335At28 = 2 * kCols + 9;  // element 37
constexpr int kHPB235At10 = kCols + 1;      // element 15
constexpr int kHRB400At40 = 3 * kCols + 13;
constexpr int kRRB400At12 = 4 * kCols + 2;
constexpr int kC15 = 0, kC30 = 3, kC80 = 13;
constexpr int kGradeFour = 3;

const char* const kDiameterTexts[] = {"10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40"};
const char* const kRowTexts[] = {"HPB235", "HRB335", "HRB400", "RRB400"};

using Row = std::array<int, 13>;
// The tables for C30 and seismic grade one, by row 1 .. 4.
const Row kDefaultAnchorage[] = {
    {270, 324, 378, 432, 486, 540, 594, 676, 757, 811, 865, 973, 1081},
    {338, 405, 473, 540, 608, 676, 743, 844, 1040, 1115, 1189, 1338, 1486},
    {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
    {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
};
const Row kDefaultLap[] = {
    {324, 389, 454, 519, 584, 649, 713, 811, 908, 973, 1038, 1167, 1297},
    {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
    {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
    {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
};

// What a user sees of one cell.
struct CellLook {
    QColor background;
    QColor text;
    bool bold = false;
    bool operator==(const CellLook&) const = default;
};

class AnchoragePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenWindow();
        PressToolbarButton(*window, QStringLiteral("mg"));
        page = window->anchoragePage();
        mg = page->anchorageTable();
        dj = page->lapTable();
    }

    static QColor background(const CellGrid* table, int index) { return CellGrid::background(table->cell(index)); }
    QString result() const { return page->resultBox()->text(); }

    // Every cell of both tables as it looks, and the result box.
    std::pair<std::vector<CellLook>, QString> screen() const {
        std::vector<CellLook> looks;
        for (const CellGrid* table : {mg, dj}) {
            for (int i = 1; i < 5 * kCols; ++i) {
                const QLineEdit* c = table->cell(i);
                looks.push_back({CellGrid::background(c), CellGrid::foreground(c), c->font().bold()});
            }
        }
        return {looks, result()};
    }

    // The hovered cell and its two headers are light blue, and only they in that table.
    void expectMarkOn(const CellGrid* table, int index) const {
        const int row = index / kCols;
        const int column = index % kCols;
        for (int i = 1; i < 5 * kCols; ++i) {
            const bool lit = i == index || i == column || i == row * kCols;
            const bool header = i < kCols || i % kCols == 0;
            const QColor expected = lit ? colours::kHover : header ? colours::kHeader : colours::kData;
            EXPECT_EQ(background(table, i), expected) << "element " << i;
        }
    }

    // No cell of the table has a background of the mark.
    void expectNoMarkOn(const CellGrid* table) const {
        for (int i = 1; i < 5 * kCols; ++i) {
            const bool header = i < kCols || i % kCols == 0;
            EXPECT_EQ(background(table, i), header ? colours::kHeader : colours::kData) << "element " << i;
        }
    }

    // Only the twin cell shows dark red bold text; every other cell black, not bold.
    void expectTwinText(const CellGrid* table, int twin) const {
        for (int i = 1; i < 5 * kCols; ++i) {
            const QLineEdit* c = table->cell(i);
            EXPECT_EQ(CellGrid::foreground(c), i == twin ? colours::kDarkRed : colours::kText) << "element " << i;
            EXPECT_EQ(c->font().bold(), i == twin) << "element " << i;
        }
    }

    void expectDefaultTables() const {
        for (int r = 1; r <= 4; ++r) {
            for (int c = 1; c <= 13; ++c) {
                const int i = r * kCols + c;
                EXPECT_EQ(mg->text(i), QString::number(kDefaultAnchorage[r - 1][c - 1])) << r << "," << c;
                EXPECT_EQ(dj->text(i), QString::number(kDefaultLap[r - 1][c - 1])) << r << "," << c;
            }
        }
    }

    std::unique_ptr<frmTextGrid> window;
    AnchoragePage* page = nullptr;
    CellGrid* mg = nullptr;
    CellGrid* dj = nullptr;
};

TEST_F(AnchoragePageTest, BuildShowsTwoTablesWithHeadersAndTheDefaultLengths) {
    EXPECT_EQ(window->currentPage(), 4);
    EXPECT_TRUE(page->frame()->isVisible());
    for (const CellGrid* table : {mg, dj}) {
        EXPECT_EQ(table->rows(), 5);
        EXPECT_EQ(table->columns(), kCols);
        EXPECT_EQ(table->cellCount(), 70);
        for (int c = 1; c <= 13; ++c) {
            EXPECT_EQ(table->text(c), QString::fromLatin1(kDiameterTexts[c - 1]));
            EXPECT_EQ(background(table, c), colours::kHeader);
        }
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(table->text(r * kCols), QString::fromLatin1(kRowTexts[r - 1]));
            EXPECT_EQ(background(table, r * kCols), colours::kHeader);
        }
        EXPECT_EQ(table->corner()->rowLabel(), QStringLiteral("等级"));
        EXPECT_EQ(table->corner()->columnLabel(), QStringLiteral("φ"));
        EXPECT_EQ(table->corner()->geometry(), table->templateCell()->geometry());
        EXPECT_EQ(table->corner()->background(), colours::kHeader);
        EXPECT_TRUE(table->corner()->isVisible());
        EXPECT_TRUE(table->cell(kHRB335At28)->isReadOnly());
        EXPECT_EQ(table->cell(kHRB335At28)->alignment(), Qt::AlignCenter);
        expectNoMarkOn(table);
        expectTwinText(table, -1);
    }
    expectDefaultTables();
    EXPECT_EQ(page->anchorageTitle()->text(), QStringLiteral("钢筋锚固长度表"));
    EXPECT_EQ(page->lapTitle()->text(), QStringLiteral("钢筋搭接长度表"));
    EXPECT_TRUE(page->resultBox()->text().isEmpty());
    EXPECT_TRUE(page->resultBox()->isReadOnly());
}

TEST_F(AnchoragePageTest, ElementsAreNumberedRowByRowInBothTables) {
    for (const CellGrid* table : {mg, dj}) {
        EXPECT_EQ(table->text(14), QStringLiteral("HPB235"));
        EXPECT_EQ(table->text(13), QStringLiteral("40"));
    }
    EXPECT_EQ(mg->text(kHRB335At28), QStringLiteral("1040"));
    EXPECT_EQ(dj->text(kHRB335At28), QStringLiteral("1248"));
}

TEST_F(AnchoragePageTest, TablesAndTitlesAreStackedInTwips) {
    // 15 twips a pixel; edges are converted, so overlapping cells share their borders.
    const struct {
        const QWidget* widget;
        QRect expected;
    } cases[] = {
        {page->anchorageTitle(), QRect(220, 12, 105, 17)},  // 3300, 180, 1575 x 255
        {page->lapTitle(), QRect(220, 154, 105, 17)},       // top 2310
        {mg->templateCell(), QRect(4, 33, 60, 20)},         // 60, 495, 900 x 300
        {mg->cell(1), QRect(64, 33, 38, 20)},               // 960, 495, 565 x 300
        {mg->cell(2), QRect(100, 33, 37, 20)},              // 1495: overlaps by 30
        {mg->cell(kCols), QRect(4, 53, 60, 20)},            // 60, 795
        {mg->cell(2 * kCols), QRect(4, 71, 60, 20)},        // 1065
        {dj->templateCell(), QRect(4, 175, 60, 20)},        // top 2625
        {dj->cell(kHRB335At28), QRect(349, 213, 38, 20)},   // 5240, 3195
    };
    for (const auto& c : cases) EXPECT_EQ(c.widget->geometry(), c.expected) << c.widget->objectName().toStdString();
    // The anchorage table ends at 1905, the lap table at 4035, both at 7945 across.
    const QRect lastAnchorage = mg->cell(4 * kCols + 13)->geometry();
    const QRect lastLap = dj->cell(4 * kCols + 13)->geometry();
    EXPECT_EQ(lastAnchorage.bottom() + 1, 127);
    EXPECT_EQ(lastLap.bottom() + 1, 269);
    EXPECT_EQ(lastAnchorage.right() + 1, 530);
    EXPECT_EQ(lastLap.right() + 1, 530);
}

TEST_F(AnchoragePageTest, SelectorsOfferTheGradesWithC30AndGradeOneChosen) {
    QComboBox* concrete = page->concreteSelector();
    QComboBox* seismic = page->seismicSelector();
    ASSERT_EQ(concrete->count(), 14);
    EXPECT_EQ(concrete->itemText(0), QStringLiteral("15"));
    EXPECT_EQ(concrete->itemText(1), QStringLiteral("20"));
    EXPECT_EQ(concrete->itemText(13), QStringLiteral("80"));
    EXPECT_EQ(concrete->currentIndex(), kC30);
    EXPECT_EQ(concrete->currentText(), QStringLiteral("30"));
    EXPECT_FALSE(concrete->isEditable());
    ASSERT_EQ(seismic->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seismic->itemText(i), QString::number(i + 1));
    EXPECT_EQ(seismic->currentIndex(), 0);
    EXPECT_FALSE(seismic->isEditable());
}

TEST_F(AnchoragePageTest, PickingAGradeRewritesEveryDataCellOnly) {
    MoveOver(mg->cell(kRRB400At12));
    const QString shown = result();
    ASSERT_EQ(shown, QStringLiteral("锚固长度: 486  搭接长度: 584"));

    Pick(page->concreteSelector(), kC15);
    Pick(page->seismicSelector(), kGradeFour);
    // C15 without seismic increase: every length is longer than the default one.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 13; ++c) {
            const int i = r * kCols + c;
            EXPECT_GT(mg->text(i).toInt(), kDefaultAnchorage[r - 1][c - 1]) << r << "," << c;
            EXPECT_GT(dj->text(i).toInt(), kDefaultLap[r - 1][c - 1]) << r << "," << c;
        }
    }
    EXPECT_EQ(mg->text(kHRB400At40), QStringLiteral("2437"));
    EXPECT_EQ(dj->text(kHRB400At40), QStringLiteral("2924"));
    Pick(page->concreteSelector(), kC80);
    EXPECT_EQ(mg->text(kHPB235At10), QStringLiteral("196"));
    EXPECT_EQ(dj->text(kHPB235At10), QStringLiteral("236"));

    // Headers, the mark and the result box stay as they were.
    EXPECT_EQ(mg->text(13), QStringLiteral("40"));
    EXPECT_EQ(mg->text(kCols), QStringLiteral("HPB235"));
    expectMarkOn(mg, kRRB400At12);
    expectTwinText(dj, kRRB400At12);
    EXPECT_EQ(result(), shown);

    Pick(page->concreteSelector(), kC30);
    Pick(page->seismicSelector(), 0);
    expectDefaultTables();
}

TEST_F(AnchoragePageTest, HoverMarksTheCellItsHeadersAndItsTwin) {
    MoveOver(mg->cell(kHRB335At28));
    expectMarkOn(mg, kHRB335At28);
    expectNoMarkOn(dj);
    expectTwinText(dj, kHRB335At28);
    expectTwinText(mg, -1);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1040  搭接长度: 1248"));
    EXPECT_EQ(page->lastAnchorageCell(), kHRB335At28);

    // The same cell of the lap table: same lengths, the roles change tables.
    MoveOver(dj->cell(kHRB335At28));
    expectMarkOn(dj, kHRB335At28);
    expectNoMarkOn(mg);
    expectTwinText(mg, kHRB335At28);
    expectTwinText(dj, -1);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1040  搭接长度: 1248"));
    EXPECT_EQ(page->lastLapCell(), kHRB335At28);
    EXPECT_EQ(page->lastAnchorageCell(), kHRB335At28);  // never set back
}

TEST_F(AnchoragePageTest, MovingFromAnAnchorageCellToALapCellMovesTheMark) {
    MoveOver(mg->cell(kHPB235At10));
    MoveOver(dj->cell(kHRB400At40));
    expectNoMarkOn(mg);  // the anchorage cell left behind is white again
    expectTwinText(dj, -1);
    expectMarkOn(dj, kHRB400At40);
    expectTwinText(mg, kHRB400At40);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1783  搭接长度: 2140"));

    MoveOver(mg->cell(kRRB400At12));
    expectNoMarkOn(dj);
    expectMarkOn(mg, kRRB400At12);
    expectTwinText(dj, kRRB400At12);
    expectTwinText(mg, -1);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 486  搭接长度: 584"));
}

TEST_F(AnchoragePageTest, MovingAlongARowKeepsTheSharedHeaderLit) {
    MoveOver(dj->cell(kRRB400At12));
    MoveOver(dj->cell(kRRB400At12 + 1));
    expectMarkOn(dj, kRRB400At12 + 1);
    expectTwinText(mg, kRRB400At12 + 1);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 567  搭接长度: 681"));
}

TEST_F(AnchoragePageTest, HeadersCornersAndOtherControlsChangeNothing) {
    MoveOver(dj->cell(kHRB335At28));
    const auto before = screen();
    QWidget* elsewhere[] = {mg->cell(5),       mg->cell(3 * kCols),      mg->templateCell(), mg->corner(),
                            dj->cell(13),      dj->cell(kCols),          dj->templateCell(), dj->corner(),
                            page->resultBox(), page->concreteSelector(), page->frame()};
    for (QWidget* w : elsewhere) MoveOver(w, QPoint(1, 1));
    EXPECT_TRUE(screen() == before);
    MoveOver(dj->cell(kHRB335At28));  // the same cell again
    EXPECT_TRUE(screen() == before);
}

TEST_F(AnchoragePageTest, PressingMgAgainRebuildsWithTheDefaultGrades) {
    Pick(page->concreteSelector(), 7);
    Pick(page->seismicSelector(), 2);
    MoveOver(mg->cell(kHRB335At28));
    const QString shown = result();
    ASSERT_NE(shown, QStringLiteral("锚固长度: 1040  搭接长度: 1248"));

    PressToolbarButton(*window, QStringLiteral("mg"));
    EXPECT_EQ(page->concreteSelector()->currentIndex(), kC30);
    EXPECT_EQ(page->concreteSelector()->count(), 14);
    EXPECT_EQ(page->seismicSelector()->currentIndex(), 0);
    EXPECT_EQ(page->seismicSelector()->count(), 4);
    expectDefaultTables();
    // Fresh cells carry no mark, the result box and the remembered cell are kept.
    expectNoMarkOn(mg);
    expectTwinText(dj, -1);
    EXPECT_EQ(result(), shown);
    EXPECT_EQ(page->lastAnchorageCell(), kHRB335At28);

    MoveOver(dj->cell(kHPB235At10));
    expectNoMarkOn(mg);
    expectMarkOn(dj, kHPB235At10);
    expectTwinText(mg, kHPB235At10);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 270  搭接长度: 324"));
}

TEST_F(AnchoragePageTest, LeavingThePageRemovesTheCellsOfBothTables) {
    const QPointer<QLineEdit> anchorageCell = mg->cell(kHRB335At28);
    const QPointer<QLineEdit> lapCell = dj->cell(kHRB335At28);
    PressToolbarButton(*window, QStringLiteral("mb"));
    EXPECT_EQ(mg->cellCount(), 1);
    EXPECT_EQ(dj->cellCount(), 1);
    EXPECT_TRUE(anchorageCell.isNull());
    EXPECT_TRUE(lapCell.isNull());
    EXPECT_FALSE(page->frame()->isVisible());
    EXPECT_NE(mg->templateCell(), nullptr);
    EXPECT_NE(dj->templateCell(), nullptr);
}

TEST_F(AnchoragePageTest, ACellThatCannotBeCreatedIsLeftOut) {
    int made = 0;
    mg->setCellFactory(
        [&made](QWidget* parent) -> QLineEdit* { return ++made == kHRB335At28 ? nullptr : new QLineEdit(parent); });
    PressToolbarButton(*window, QStringLiteral("mg"));
    mg->setCellFactory([](QWidget* parent) { return new QLineEdit(parent); });

    EXPECT_TRUE(page->frame()->isVisible());
    EXPECT_TRUE(window->toolbar()->isEnabled());
    EXPECT_EQ(mg->cellCount(), 69);
    EXPECT_EQ(mg->cell(kHRB335At28), nullptr);
    EXPECT_EQ(mg->text(kHRB335At28 + 1), QStringLiteral("1115"));
    EXPECT_EQ(dj->cellCount(), 70);
    EXPECT_EQ(dj->text(kHRB335At28), QStringLiteral("1248"));

    MoveOver(dj->cell(kHRB335At28));
    expectMarkOn(dj, kHRB335At28);
    EXPECT_EQ(background(mg, 9), colours::kHeader);
    EXPECT_EQ(result(), QStringLiteral("锚固长度:   搭接长度: 1248"));
    MoveOver(mg->cell(kHRB335At28 - 1));
    EXPECT_EQ(background(mg, kHRB335At28 - 1), colours::kHover);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 844  搭接长度: 1013"));
}

}  // namespace
