// The anchorage page in the real window: both tables after a build, the grade
// selectors, the hover mark with its twin, rebuilds, leaving the page and a table
// that cannot be made.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "pages/PageFrame.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

namespace vz {
// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in vz beside
// TwipsBox. With it, a failed box comparison in the AnchorageLayout test reads like "(960, 495,
// 565 x 300)" and not as a dump of raw bytes.
void PrintTo(const TwipsBox& b, std::ostream* os) {
    *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}
}  // namespace vz

using namespace vz;
using namespace vz::test;

namespace {

// One header row and four steel grades.
constexpr int kRows = 5;
// One header column and thirteen diameters, so data columns run from 1 to 13.
constexpr int kCols = 14;
// Row first, then column, both counted with the headers: row 2 is HRB335 and column 9 is headed by
// entry 8 of kDiameterTexts, "28".
constexpr CellPos kHRB335At28{2, 9};
constexpr CellPos kHPB235At10{1, 1};
constexpr CellPos kHRB400At40{3, 13};
constexpr CellPos kRRB400At12{4, 2};
// Stands for "no cell": hovered() is compared with it when nothing is lit, and handing it to
// expectTwinText asks for a table without a twin.
constexpr CellPos kNoCell{};
// Positions in the concrete selector, not grades. The list climbs in fives from 15, so C30 is (30
// - 15) / 5 = 3 and C80 is 13.
constexpr int kC15 = 0, kC30 = 3, kC80 = 13;
// A position too: the seismic items read 1 to 4, so grade four is item 3.
constexpr int kGradeFour = 3;

// In column order without the corner, so the text of column c is entry c - 1.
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
// A lap is 1.2 times the unrounded anchorage length. HRB335 10 mm has 337.76, shown as 338, and
// its lap is 405.3, shown as 405; starting from the rounded 338 would give 406.
const Row kDefaultLap[] = {
    {324, 389, 454, 519, 584, 649, 713, 811, 908, 973, 1038, 1167, 1297},
    {405, 486, 567, 649, 730, 811, 892, 1013, 1248, 1338, 1427, 1605, 1783},
    {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
    {486, 584, 681, 778, 875, 973, 1070, 1216, 1498, 1605, 1712, 1926, 2140},
};

// The corner counts as a header too, since both of its coordinates are 0.
bool isHeader(CellPos cell) {
    return cell.row == 0 || cell.column == 0;
}
// Names the cell in a failure message, "2,9" for row 2, column 9; without it a failing loop would
// not tell which cell was wrong.
std::string where(CellPos cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.column);
}

// Every cell of the table but the corner, row by row.
std::vector<CellPos> cellsOf(const CellGrid* table) {
    // A full table of 5 x 14 gives 69 positions. A table with no rows gives an empty list, and a
    // loop over it then checks nothing, so a test that expects a table must check its size as
    // well.
    std::vector<CellPos> cells;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            if (r > 0 || c > 0) cells.push_back({r, c});
        }
    }
    return cells;
}

// What a user sees of one cell.
CellLook lookOf(const Cell& cell) {
    // The values are matched by position, so their order has to follow that of CellLook.
    return {cell.text(), cell.background(), cell.foreground(), cell.bold(), cell.toolTip()};
}

// Whether any pixel of the picture passes the test.
bool shows(const QImage& picture, const std::function<bool(QColor)>& test) {
    // Stops at the first pixel that passes. An empty picture has no pixel to pass and gives false.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixelColor(x, y))) return true;
        }
    }
    return false;
}

class AnchoragePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, PageId::Anchorage);
        page = window->page<AnchoragePage>(PageId::Anchorage);
        mg = page->anchorageTable();
        dj = page->lapTable();
    }

    // Reads the colour through Cell, as shown on screen, and not from the hover state that
    // hovered() reports.
    static QColor background(const CellGrid* table, CellPos cell) {
        return Cell(table, cell.row, cell.column).background();
    }
    QString result() const { return page->resultBox()->text(); }

    // Every cell of both tables as it looks, and the result box.
    std::pair<std::vector<CellLook>, QString> screen() const {
        // Unlike cellsOf this takes in the corner. The order is fixed, anchorage table first and
        // row by row, so two snapshots can be compared as wholes.
        std::vector<CellLook> looks;
        for (const CellGrid* table : {mg, dj}) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) looks.push_back(lookOf(Cell(table, r, c)));
            }
        }
        return {looks, result()};
    }

    // The hovered cell and its two headers are light blue, and only they in that table.
    static void expectMarkOn(const CellGrid* table, CellPos hovered) {
        // Checks the state the grid reports apart from the painted colours, since either could be
        // wrong alone.
        EXPECT_EQ(table->hovered(), hovered);
        for (const CellPos cell : cellsOf(table)) {
            // For a hover at (2, 9) the lit cells are (2, 9), (0, 9) and (2, 0).
            const bool lit = cell == hovered || cell == CellPos{0, hovered.column} || cell == CellPos{hovered.row, 0};
            // The lit case must be asked first: two of the three lit cells are headers and would
            // otherwise be expected in yellow.
            const QColor expected = lit ? kHoverBlue : isHeader(cell) ? kHeaderYellow : kDataWhite;
            EXPECT_EQ(background(table, cell), expected) << where(cell);
        }
    }

    // No cell of the table has a background of the mark.
    static void expectNoMarkOn(const CellGrid* table) {
        // Covers both halves of clearing a mark: the grid has forgotten the cell, and its colours
        // are back to yellow headers and white data.
        EXPECT_EQ(table->hovered(), kNoCell);
        for (const CellPos cell : cellsOf(table)) {
            EXPECT_EQ(background(table, cell), isHeader(cell) ? kHeaderYellow : kDataWhite) << where(cell);
        }
    }

    // Only the twin cell shows dark red bold text; every other cell black, not bold, or
    // dark blue where a minimum sets its length, which its tool tip then explains.
    static void expectTwinText(const CellGrid* table, CellPos twin) {
        // The mark and the twin text are separate: this looks at letter colour and weight,
        // expectMarkOn at backgrounds.
        for (const CellPos cell : cellsOf(table)) {
            const Cell shown(table, cell.row, cell.column);
            // The tool tip decides which plain colour is due, so this checks that colour and
            // explanation agree, not that the right cells are explained. A twin is dark red even
            // if a minimum set its length.
            const QColor own = shown.toolTip().isEmpty() ? kTextBlack : kDarkBlue;
            EXPECT_EQ(shown.foreground(), cell == twin ? kDarkRed : own) << where(cell);
            EXPECT_EQ(shown.bold(), cell == twin) << where(cell);
        }
    }

    void expectDefaultTables() const {
        // The loops start at 1 to skip the headers, while the expected arrays hold data alone;
        // hence the - 1 in both indexes.
        for (int r = 1; r <= 4; ++r) {
            for (int c = 1; c <= 13; ++c) {
                EXPECT_EQ(Cell(mg, r, c).text(), QString::number(kDefaultAnchorage[r - 1][c - 1])) << r << "," << c;
                EXPECT_EQ(Cell(dj, r, c).text(), QString::number(kDefaultLap[r - 1][c - 1])) << r << "," << c;
            }
        }
    }

    // Owns the window; the raw pointers below are reached through it and must not be used after it
    // is gone.
    std::unique_ptr<MainWindow> window;
    AnchoragePage* page = nullptr;
    CellGrid* mg = nullptr;
    CellGrid* dj = nullptr;
};

// Covers the state straight after a build, before any hover: size, headers, lengths, titles and an
// empty result box.
TEST_F(AnchoragePageTest, BuildShowsTwoTablesWithHeadersAndTheDefaultLengths) {
    EXPECT_EQ(window->currentPage(), PageId::Anchorage);
    EXPECT_TRUE(page->frame()->isVisible());
    for (const CellGrid* table : {mg, dj}) {
        EXPECT_TRUE(table->view()->isVisible());
        EXPECT_EQ(table->rows(), kRows);
        EXPECT_EQ(table->columns(), kCols);
        for (int c = 1; c <= 13; ++c) {
            EXPECT_EQ(Cell(table, 0, c).text(), QString::fromLatin1(kDiameterTexts[c - 1]));
            EXPECT_EQ(background(table, {0, c}), kHeaderYellow);
        }
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(Cell(table, r, 0).text(), QString::fromLatin1(kRowTexts[r - 1]));
            EXPECT_EQ(background(table, {r, 0}), kHeaderYellow);
        }
        // One data cell stands for the rest here: its text is centred and the user cannot type
        // into it.
        const QModelIndex data = table->model()->index(kHRB335At28.row, kHRB335At28.column);
        EXPECT_FALSE(table->model()->flags(data) & Qt::ItemIsEditable);
        EXPECT_EQ(data.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        expectNoMarkOn(table);
        // At the defaults this also shows that no cell is bold or dark red before the first hover.
        expectTwinText(table, kNoCell);
    }
    expectDefaultTables();
    EXPECT_EQ(page->anchorageTitle()->text(), QStringLiteral("钢筋锚固长度表"));
    EXPECT_EQ(page->lapTitle()->text(), QStringLiteral("钢筋搭接长度表"));
    EXPECT_TRUE(page->resultBox()->text().isEmpty());
    EXPECT_TRUE(page->resultBox()->isReadOnly());
}

// The corner carries two labels at once, so it is checked twice: as the joined text given to
// display and accessibility, and as the picture that is really painted.
TEST_F(AnchoragePageTest, TheCornerCellNamesAndPicturesItsLabels) {
    for (const CellGrid* table : {mg, dj}) {
        const Cell corner(table, 0, 0);
        const QModelIndex index = table->model()->index(0, 0);
        EXPECT_EQ(table->rowLabel(), QStringLiteral("等级"));
        EXPECT_EQ(table->columnLabel(), QStringLiteral("φ"));
        EXPECT_EQ(index.data(Qt::DisplayRole).toString(), QStringLiteral("等级/φ"));
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), QStringLiteral("等级/φ"));
        EXPECT_EQ(corner.background(), kHeaderYellow);

        // The picture: red labels and a dark diagonal on the header colour.
        const QImage picture = cellPicture(corner).toImage();
        // The background and the labels are looked for by exact colour, the diagonal as any pixel
        // with all three channels below 100, which lets its shade vary.
        EXPECT_TRUE(shows(picture, [](QColor p) { return p == kHeaderYellow; }));
        EXPECT_TRUE(shows(picture, [](QColor p) { return p == kLabelRed; }));
        EXPECT_TRUE(shows(picture, [](QColor p) { return p.red() < 100 && p.green() < 100 && p.blue() < 100; }));
    }
}

// The number is row x 14 + column with the headers counted: 13 ends the header row, 14 starts row
// 1, and 37 = 2 x 14 + 9 is HRB335 at 28 mm.
TEST_F(AnchoragePageTest, ElementsAreNumberedRowByRowInBothTables) {
    for (const CellGrid* table : {mg, dj}) {
        EXPECT_EQ(Cell::atIndex(table, 14).text(), QStringLiteral("HPB235"));
        EXPECT_EQ(Cell::atIndex(table, 13).text(), QStringLiteral("40"));
    }
    EXPECT_EQ(Cell::atIndex(mg, 37).text(), QStringLiteral("1040"));
    EXPECT_EQ(Cell::atIndex(dj, 37).text(), QStringLiteral("1248"));
}

// The titles are centred on the page width of 8175 twips: 3300 + 1575 / 2 = 4087.5, half of 8175.
// Converting edges gives 3300 / 15 = 220 and 4875 / 15 = 325, hence 105 pixels.
TEST_F(AnchoragePageTest, TitlesAreCentredAboveTheirTables) {
    // 15 twips a pixel, both edges converted.
    EXPECT_EQ(page->anchorageTitle()->geometry(), QRect(220, 12, 105, 17));  // 3300, 180, 1575 x 255
    EXPECT_EQ(page->lapTitle()->geometry(), QRect(220, 154, 105, 17));       // top 2310
}

// Where a cell shows in the page frame. 15 twips a pixel; edges are converted, and a
// cell shows up to where the next one starts, so that overlapping cells share their
// borders; the last row and column show their whole box.
struct PlaceCase {
    const char* name;
    // Picks the table: the lap table if true, otherwise the anchorage table.
    bool lapTable;
    CellPos cell;
    // In pixels of the page frame, after conversion from twips.
    QRect expected;
};

// Rounding edges and not widths makes equal columns differ by a pixel. Both first diameters
// advance 535 twips, yet the first runs from 64 to 99.67, rounded to 100, and is 36 wide, while
// the second ends at 135.33, rounded to 135, and is 35 wide.
const PlaceCase kPlaces[] = {
    {"AnchorageCorner", false, {0, 0}, QRect(4, 33, 60, 20)},        // 60, 495 to 960, 795
    {"FirstDiameter", false, {0, 1}, QRect(64, 33, 36, 20)},         // 960 to 1495: 565 wide, overlapping by 30
    {"SecondDiameter", false, {0, 2}, QRect(100, 33, 35, 20)},       // 1495 to 2030
    {"FirstGrade", false, {1, 0}, QRect(4, 53, 60, 18)},             // 795 to 1065: 300 high, overlapping by 30
    {"SecondGrade", false, {2, 0}, QRect(4, 71, 60, 18)},            // 1065 to 1335
    {"LastAnchorageCell", false, {4, 13}, QRect(492, 107, 38, 20)},  // 7380, 1605 to 7945, 1905
    {"LapCorner", true, {0, 0}, QRect(4, 175, 60, 20)},              // top 2625
    {"LapHRB335At28", true, kHRB335At28, QRect(349, 213, 36, 18)},   // 5240 to 5775, 3195 to 3465
    {"LastLapCell", true, {4, 13}, QRect(492, 249, 38, 20)},         // 7380, 3735 to 7945, 4035
};

// The page fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AnchoragePlaceTest : public AnchoragePageTest, public ::testing::WithParamInterface<PlaceCase> {};

// The fixture opens a new window for each row of kPlaces, so the cases cannot disturb one another.
TEST_P(AnchoragePlaceTest, CellIsPlacedInTwips) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(Cell(c.lapTable ? dj : mg, c.cell.row, c.cell.column).geometry(), c.expected);
}

// The last argument makes the test names. GoogleTest needs these to be unique and built from
// letters, digits and underscores, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(TablesStacked, AnchoragePlaceTest, ::testing::ValuesIn(kPlaces), vz::testing::RowName());

// The counts are asserted before items are read, so a short list ends the test at its cause and
// not in a row of text mismatches.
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

// The hover comes before the picks so that a mark, a twin and a result exist while the lengths are
// rewritten beneath them.
TEST_F(AnchoragePageTest, PickingAGradeRewritesEveryDataCellOnly) {
    moveOver(Cell(mg, kRRB400At12.row, kRRB400At12.column));
    const QString shown = result();
    ASSERT_EQ(shown, QStringLiteral("锚固长度: 486  搭接长度: 584"));

    pick(page->concreteSelector(), kC15);
    pick(page->seismicSelector(), kGradeFour);
    // C15 without seismic increase: every length is longer than the default one.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 13; ++c) {
            // Compared as numbers, since as text "1000" would sort before "270".
            EXPECT_GT(Cell(mg, r, c).text().toInt(), kDefaultAnchorage[r - 1][c - 1]) << r << "," << c;
            EXPECT_GT(Cell(dj, r, c).text().toInt(), kDefaultLap[r - 1][c - 1]) << r << "," << c;
        }
    }
    // The weaker concrete outweighs the lost seismic increase: 1783 grows to 2437, and the lap is
    // 1.2 x 2436.9 = 2924.
    EXPECT_EQ(Cell(mg, kHRB400At40.row, kHRB400At40.column).text(), QStringLiteral("2437"));
    EXPECT_EQ(Cell(dj, kHRB400At40.row, kHRB400At40.column).text(), QStringLiteral("2924"));
    // C80 gives HPB235 the same 196.5 that C40 gives in the editions test, 0.16 x 210 / 1.71 x 10,
    // so under this edition the higher grade shortens nothing further.
    pick(page->concreteSelector(), kC80);
    // 196.5 by the rule, held to the least 250 mm; the lap 1.2 x 250.
    EXPECT_EQ(Cell(mg, kHPB235At10.row, kHPB235At10.column).text(), QStringLiteral("250"));
    EXPECT_EQ(Cell(dj, kHPB235At10.row, kHPB235At10.column).text(), QStringLiteral("300"));

    // Headers and the mark stay as they were; the result box gives the lit cell's new lengths.
    EXPECT_EQ(Cell(mg, 0, 13).text(), QStringLiteral("40"));
    EXPECT_EQ(Cell(mg, 1, 0).text(), QStringLiteral("HPB235"));
    expectMarkOn(mg, kRRB400At12);
    expectTwinText(dj, kRRB400At12);
    // Guards the next check: the box must have changed, because comparing it with the cells alone
    // would also pass if neither had been rewritten. The lit cell went from 486 to 0.14 x 360 /
    // 1.71 x 12 = 354.
    EXPECT_NE(result(), shown);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: %1  搭接长度: %2")
                            .arg(Cell(mg, kRRB400At12.row, kRRB400At12.column).text(),
                                 Cell(dj, kRRB400At12.row, kRRB400At12.column).text()));

    // Going back must restore the first tables exactly, which shows that lengths are worked out
    // from the current picks and not from the previous lengths.
    pick(page->concreteSelector(), kC30);
    pick(page->seismicSelector(), 0);
    expectDefaultTables();
}

// A hover works on both tables: the pointed table gets the light blue backgrounds, and the other
// gets dark red bold text in the cell at the same row and column.
TEST_F(AnchoragePageTest, HoverMarksTheCellItsHeadersAndItsTwin) {
    moveOver(Cell(mg, kHRB335At28.row, kHRB335At28.column));
    expectMarkOn(mg, kHRB335At28);
    expectNoMarkOn(dj);
    expectTwinText(dj, kHRB335At28);
    expectTwinText(mg, kNoCell);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1040  搭接长度: 1248"));

    // The same cell of the lap table: same lengths, the roles change tables.
    moveOver(Cell(dj, kHRB335At28.row, kHRB335At28.column));
    expectMarkOn(dj, kHRB335At28);
    expectNoMarkOn(mg);
    expectTwinText(mg, kHRB335At28);
    expectTwinText(dj, kNoCell);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1040  搭接长度: 1248"));
}

// Crossing straight from one table to the other has to undo both effects of the first hover, the
// mark in one table and the twin text in the other, before the new ones are set.
TEST_F(AnchoragePageTest, MovingFromAnAnchorageCellToALapCellMovesTheMark) {
    moveOver(Cell(mg, kHPB235At10.row, kHPB235At10.column));
    moveOver(Cell(dj, kHRB400At40.row, kHRB400At40.column));
    expectNoMarkOn(mg);  // the anchorage cell left behind is white again
    expectTwinText(dj, kNoCell);
    expectMarkOn(dj, kHRB400At40);
    expectTwinText(mg, kHRB400At40);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 1783  搭接长度: 2140"));

    // And back again, so that clearing is seen in both directions.
    moveOver(Cell(mg, kRRB400At12.row, kRRB400At12.column));
    expectNoMarkOn(dj);
    expectMarkOn(mg, kRRB400At12);
    expectTwinText(dj, kRRB400At12);
    expectTwinText(mg, kNoCell);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 486  搭接长度: 584"));
}

// The row header belongs to the old mark and to the new one. Clearing the old mark after setting
// the new would leave it yellow, which expectMarkOn catches.
TEST_F(AnchoragePageTest, MovingAlongARowKeepsTheSharedHeaderLit) {
    const CellPos next{kRRB400At12.row, kRRB400At12.column + 1};
    moveOver(Cell(dj, kRRB400At12.row, kRRB400At12.column));
    moveOver(Cell(dj, next.row, next.column));
    expectMarkOn(dj, next);
    expectTwinText(mg, next);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 567  搭接长度: 681"));
}

// The last data cell stays explained while the pointer wanders over anything that is not a data
// cell.
TEST_F(AnchoragePageTest, HeadersCornersAndOtherControlsChangeNothing) {
    const Cell hovered(dj, kHRB335At28.row, kHRB335At28.column);
    moveOver(hovered);
    // Taken after the hover, so it holds a mark, a twin and a result that a stray reaction would
    // alter.
    const auto before = screen();
    const Cell headersAndCorners[] = {Cell(mg, 0, 5),  Cell(mg, 3, 0), Cell(mg, 0, 0),
                                      Cell(dj, 0, 13), Cell(dj, 1, 0), Cell(dj, 0, 0)};
    QWidget* const controls[] = {page->resultBox(), page->concreteSelector(), page->frame()};
    for (const Cell& cell : headersAndCorners) moveOver(cell);
    for (QWidget* control : controls) moveOver(control, QPoint(1, 1));
    EXPECT_TRUE(screen() == before);
    moveOver(hovered);  // the same cell again
    EXPECT_TRUE(screen() == before);
}

// Pressing the button of the page already shown is a full rebuild: grades, lengths, mark and
// result all start over.
TEST_F(AnchoragePageTest, PressingMgAgainRebuildsWithTheDefaultGrades) {
    // Item 7 is C50 and item 2 is seismic grade three.
    pick(page->concreteSelector(), 7);
    pick(page->seismicSelector(), 2);
    moveOver(Cell(mg, kHRB335At28.row, kHRB335At28.column));
    const QString shown = result();
    // Makes sure the picks really moved the page off its defaults; otherwise the checks after the
    // rebuild would prove nothing.
    ASSERT_NE(shown, QStringLiteral("锚固长度: 1040  搭接长度: 1248"));

    pressToolbarButton(*window, PageId::Anchorage);
    EXPECT_EQ(page->concreteSelector()->currentIndex(), kC30);
    // Unchanged counts show that the rebuild does not append the items a second time.
    EXPECT_EQ(page->concreteSelector()->count(), 14);
    EXPECT_EQ(page->seismicSelector()->currentIndex(), 0);
    EXPECT_EQ(page->seismicSelector()->count(), 4);
    expectDefaultTables();
    // The rebuilt tables carry no mark, and no cell is explained any more.
    expectNoMarkOn(mg);
    expectTwinText(dj, kNoCell);
    EXPECT_EQ(result(), QString());

    // Hovering the other table after the rebuild would bring out a leftover of the earlier mark,
    // which was in the anchorage table.
    moveOver(Cell(dj, kHPB235At10.row, kHPB235At10.column));
    expectNoMarkOn(mg);
    expectMarkOn(dj, kHPB235At10);
    expectTwinText(mg, kHPB235At10);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 270  搭接长度: 324"));
}

TEST_F(AnchoragePageTest, LeavingThePageHidesBothTablesAndForgetsThePointer) {
    const Cell anchorageCell(mg, kHRB335At28.row, kHRB335At28.column);
    moveOver(anchorageCell);
    // Kept to show further down that the return to the page reuses the same views.
    const QTableView* anchorageView = mg->view();
    const QTableView* lapView = dj->view();
    const qsizetype widgets = window->findChildren<QWidget*>().size();
    pressToolbarButton(*window, PageId::BeamBars);
    EXPECT_FALSE(page->frame()->isVisible());
    EXPECT_FALSE(anchorageView->isVisible());
    EXPECT_FALSE(lapView->isVisible());
    EXPECT_EQ(window->findChildren<QWidget*>().size(), widgets);  // nothing made or removed

    // Back on the page, the pointer still on the same cell lights it at its first move.
    pressToolbarButton(*window, PageId::Anchorage);
    EXPECT_EQ(mg->view(), anchorageView);
    EXPECT_EQ(dj->view(), lapView);
    expectNoMarkOn(mg);
    // The pointer has not moved since the first hover. If leaving had kept the last cell, this
    // move would count as no change and light nothing.
    moveOver(anchorageCell);
    expectMarkOn(mg, kHRB335At28);
    expectTwinText(dj, kHRB335At28);
}

// Losing one table is not fatal on this page: the other is built, marked and reported as usual.
TEST_F(AnchoragePageTest, ATableThatCannotBeMadeIsLeftOutAndItsTwinStillWorks) {
    // One cell short of the 70 the table needs. The limit takes effect at the next build, hence
    // the press that follows.
    GridModelTestAccess::setCellLimit(*mg, kRows * kCols - 1);
    pressToolbarButton(*window, PageId::Anchorage);

    EXPECT_TRUE(page->frame()->isVisible());
    EXPECT_TRUE(window->toolbar()->isEnabled());
    EXPECT_FALSE(mg->view()->isVisible());
    EXPECT_EQ(mg->rows(), 0);
    EXPECT_EQ(mg->columns(), 0);
    EXPECT_TRUE(dj->view()->isVisible());
    EXPECT_EQ(dj->rows(), kRows);
    EXPECT_EQ(dj->columns(), kCols);
    EXPECT_EQ(Cell(dj, kHRB335At28.row, kHRB335At28.column).text(), QStringLiteral("1248"));

    moveOver(Cell(dj, kHRB335At28.row, kHRB335At28.column));
    expectMarkOn(dj, kHRB335At28);
    // cellsOf gives nothing for an empty table, so the marks are asked for directly.
    EXPECT_TRUE(markedCells(mg).empty());
    // The place of the missing length stays blank while its caption and the lap length remain.
    EXPECT_EQ(result(), QStringLiteral("锚固长度:   搭接长度: 1248"));

    // With room again, the next build makes the table as before.
    GridModelTestAccess::setCellLimit(*mg, -1);
    pressToolbarButton(*window, PageId::Anchorage);
    EXPECT_TRUE(mg->view()->isVisible());
    expectDefaultTables();
    // Column 8 is the 25 mm bar, a cell this test has not touched yet.
    moveOver(Cell(mg, kHRB335At28.row, kHRB335At28.column - 1));
    EXPECT_EQ(background(mg, {kHRB335At28.row, kHRB335At28.column - 1}), kHoverBlue);
    EXPECT_EQ(result(), QStringLiteral("锚固长度: 844  搭接长度: 1013"));
}

// The two tables' cells in twips, as the page lays them out.
TEST(AnchorageLayout, TwoTablesOfFiveRowsAndFourteenColumnsStacked) {
    // Each further column advances by the width less the overlap, 565 - 30 = 535: column 9 starts
    // at 960 + 8 x 535 = 5240. Rows advance by 300 - 30 = 270, so row 4 starts at 795 + 3 x 270 =
    // 1605.
    const int width = anchorage::columnWidth(8175, 14);
    EXPECT_EQ(width, 565);
    const TwipsBox anchorage{60, 495, 900, 300};
    const TwipsBox lap{60, 2625, 900, 300};
    const struct {
        // A reference to one of the two boxes above, which therefore have to be declared before
        // the cases and outlive them.
        const TwipsBox& corner;
        int row, column;
        TwipsBox expected;
    } cases[] = {
        // clang-format off
        {anchorage, 0, 1, {960, 495, 565, 300}},  // first diameter touches the grade column
        {anchorage, 0, 2, {1495, 495, 565, 300}},  // further columns overlap by 30
        {anchorage, 1, 0, {60, 795, 900, 300}},
        {anchorage, 2, 0, {60, 1065, 900, 300}},
        {anchorage, 2, 9, {5240, 1065, 565, 300}},
        {anchorage, 4, 13, {7380, 1605, 565, 300}},  // ends at 7945 and 1905
        {lap, 0, 13, {7380, 2625, 565, 300}},
        {lap, 4, 0, {60, 3735, 900, 300}},
        {lap, 4, 13, {7380, 3735, 565, 300}},  // ends at 4035
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(anchorage::cellBox(c.row, c.column, c.corner, width), c.expected) << c.row << "," << c.column;
    }
}

// Where the two tables stand for as many steels as an edition has: today's four rows of
// 300, and lower rows, in whole pixels, for more steels than fit above the code
// selectors at 4230 (the lap table ends at 4035 at most).
struct CornersCase {
    const char* name;
    int steels;
    TwipsBox anchorage, lap;
};

void PrintTo(const CornersCase& c, std::ostream* os) {
    *os << c.name;
}

class AnchorageTableCorners : public ::testing::TestWithParam<CornersCase> {};

TEST_P(AnchorageTableCorners, StackTheTablesAboveTheCodeSelectors) {
    const CornersCase& c = GetParam();
    const anchorage::TableCorners corners = anchorage::tableCorners(c.steels);
    EXPECT_EQ(corners.anchorage, c.anchorage);
    EXPECT_EQ(corners.lap, c.lap);
}

INSTANTIATE_TEST_SUITE_P(ByNumberOfSteels, AnchorageTableCorners,
                         ::testing::Values(
                             // 495 + 4 x 300 - 2 x 30 = 1635, and 720 below it.
                             CornersCase{"Three", 3, {60, 495, 900, 300}, {60, 2355, 900, 300}},
                             // Ends at 1905; the lap table at 2625 ends at 4035.
                             CornersCase{"Four", 4, {60, 495, 900, 300}, {60, 2625, 900, 300}},
                             // 300 would end the lap table at 4575: rows of 255 (17 px) end it at 4035.
                             CornersCase{"Five", 5, {60, 495, 900, 255}, {60, 2625, 900, 255}},
                             // (1410 + 150) / 7 = 222.9, 210 in whole pixels: the anchorage table ends at 1815.
                             CornersCase{"Six", 6, {60, 495, 900, 210}, {60, 2535, 900, 210}}),
                         vz::testing::RowName());

}  // namespace
