// A whole table out of the program: copied as tab-separated text by its key and its
// context menu, from every page and from either table of the anchorage page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

struct TableCase {
    const char* name;
    const char* pageKey;
    CellGrid* (*table)(MainWindow&);
    const char* corner;
};

const TableCase kTables[] = {
    {"BeamBars", "mb", [](MainWindow& w) { return w.beamBarPage()->grid(); }, "φ/n"},
    {"BeamRatio", "mp", [](MainWindow& w) { return w.beamRatioPage()->grid(); }, "b/h"},
    {"SlabBars", "ms", [](MainWindow& w) { return w.slabBarPage()->grid(); }, "φ/@"},
    {"Stirrups", "tjpg", [](MainWindow& w) { return w.stirrupPage()->grid(); }, "b/h"},
    {"Anchorage", "mg", [](MainWindow& w) { return w.anchoragePage()->anchorageTable(); }, "等级/φ"},
    {"Lap", "mg", [](MainWindow& w) { return w.anchoragePage()->lapTable(); }, "等级/φ"},
};

// The clipboard's text as rows of cells; every line must end in a newline.
QList<QStringList> PastedRows() {
    QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.endsWith(u'\n'));
    text.chop(1);
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n')) rows << line.split(u'\t');
    return rows;
}

// The pasted rows hold the table cell by cell as the user sees it, the corner by its name.
void ExpectTheTableShown(const QList<QStringList>& rows, const CellGrid* table, const QString& corner) {
    ASSERT_EQ(rows.size(), table->rows());
    for (int r = 0; r < table->rows(); ++r) {
        ASSERT_EQ(rows[r].size(), table->columns()) << "row " << r;
        for (int c = 0; c < table->columns(); ++c) {
            const QString shown = r == 0 && c == 0 ? corner : Cell(table, r, c).text();
            EXPECT_EQ(rows[r][c], shown) << r << "," << c;
        }
    }
}

class TableOutTest : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        window = OpenWindow();
        PressToolbarButton(*window, QString::fromLatin1(GetParam().pageKey));
        table = GetParam().table(*window);
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }
    std::unique_ptr<MainWindow> window;
    CellGrid* table = nullptr;
};

TEST_P(TableOutTest, CtrlShiftCCopiesTheWholeTableAsShown) {
    PressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectTheTableShown(PastedRows(), table, QString::fromUtf8(GetParam().corner));
}

TEST_P(TableOutTest, TheContextMenuCopiesTheSameTable) {
    auto* menu = table->view()->findChild<QMenu*>(QStringLiteral("mnuTable"));
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->findChild<QAction*>(QStringLiteral("mnuCopyTable"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("复制整表"));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    const QPoint at = Cell(table, 1, 1).centre();
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, table->view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->view()->viewport(), &press);
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    EXPECT_FALSE(menu->isVisible());
    ExpectTheTableShown(PastedRows(), table, QString::fromUtf8(GetParam().corner));
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableOutTest, ::testing::ValuesIn(kTables), vz::testing::RowName());

TEST(TableOut, TheAnchoragePageCopiesTheTableThatHasTheFocus) {
    auto window = OpenWindow();
    PressToolbarButton(*window, QStringLiteral("mg"));
    AnchoragePage* page = window->anchoragePage();
    for (CellGrid* table : {page->lapTable(), page->anchorageTable()}) {
        PressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        ExpectTheTableShown(PastedRows(), table, QStringLiteral("等级/φ"));
    }
    // The two tables differ, so the copy above could not pass for the wrong one.
    EXPECT_NE(Cell(page->lapTable(), 1, 1).text(), Cell(page->anchorageTable(), 1, 1).text());
}

TEST(TableOut, CellsShownAsADashAreCopiedAsADash) {
    auto window = OpenWindow();
    PressToolbarButton(*window, QStringLiteral("mp"));
    const CellGrid* table = window->beamRatioPage()->grid();
    PressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QList<QStringList> rows = PastedRows();
    int dashes = 0;
    for (const QStringList& row : rows) dashes += static_cast<int>(row.count(QStringLiteral("-")));
    EXPECT_GT(dashes, 0);
}

}  // namespace
