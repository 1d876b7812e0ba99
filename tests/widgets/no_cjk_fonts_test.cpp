// A desktop without any CJK font: the window's fonts fall back to a Latin face, the
// captions lose their glyphs, and every number on every page must still be drawn.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "support/CellDriver.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// Set before the test program's application reads its fonts: the font set of the
// end-to-end test, which has only Latin faces.
const QString kFontsConf =
    QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../e2e/no_cjk_fonts.conf"));
const bool kFontsConfSet = qputenv("FONTCONFIG_FILE", QFile::encodeName(kFontsConf));

bool isNumberCharacter(QChar c) {
    return c.isDigit() || c == u'.' || c == u'-';
}
bool isNumber(const QString& text) {
    return !text.isEmpty() && isNumberCharacter(text.front());
}

// Every number character of the text has a glyph in the font it is drawn with.
void expectDrawable(const QString& text, const QFont& font, const std::string& where) {
    const QFontMetrics metrics(font);
    for (QChar c : text) {
        if (isNumberCharacter(c)) {
            EXPECT_TRUE(metrics.inFontUcs4(c.unicode())) << where << ": '" << c.toLatin1() << "'";
        }
    }
}

// The font a cell's text is painted in: the table's own, bold for a marked cell.
QFont cellFont(const Cell& cell) {
    QFont font = cell.grid()->view()->font();
    font.setBold(cell.bold());
    return font;
}

// The number cells of the page's shown tables, each checked against the font it is
// painted in; the count of cells with a number is returned.
int expectTableNumbersDrawable(const QWidget* frame, const std::string& page) {
    int cells = 0;
    for (const CellGrid* grid : frame->findChildren<CellGrid*>()) {
        if (!grid->view()->isVisible()) continue;
        for (int r = 0; r < grid->rows(); ++r) {
            for (int c = 0; c < grid->columns(); ++c) {
                const Cell cell(grid, r, c);
                if (!isNumber(cell.text())) continue;
                ++cells;
                expectDrawable(cell.text(), cellFont(cell),
                               page + " cell " + std::to_string(r) + "," + std::to_string(c));
            }
        }
    }
    return cells;
}

// The same for the page's visible boxes (results, sums, typed values).
void expectBoxNumbersDrawable(const QWidget* frame, const std::string& page) {
    for (const QLineEdit* box : frame->findChildren<QLineEdit*>()) {
        if (box->isVisible() && isNumber(box->text())) {
            expectDrawable(box->text(), box->font(), page + " " + box->objectName().toStdString());
        }
    }
}

TEST(NoCjkFonts, TheFontSetHasNoCjkFace) {
    ASSERT_TRUE(kFontsConfSet);
    ASSERT_TRUE(QFileInfo::exists(kFontsConf)) << kFontsConf.toStdString();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
    auto window = openWindow();
    // The first caption's first character, which only a CJK face has.
    EXPECT_FALSE(QFontMetrics(window->font()).inFontUcs4(U'梁'));
}

// The chooser's result box explains the row under the pointer: its numbers are drawn too.
void pointAtTheFirstBeamAnswer(MainWindow& window) {
    auto* table = window.findChild<QTableView*>(QStringLiteral("txtPjLiang"));
    ASSERT_NE(table, nullptr);
    moveOver(table->viewport(), table->visualRect(table->model()->index(1, 1)).center());
}

class NoCjkFontsPage : public ::testing::TestWithParam<PageRow> {};

TEST_P(NoCjkFontsPage, DrawsItsNumbers) {
    const PageRow& c = GetParam();
    auto window = openWindow();
    pressToolbarButton(*window, c.id);
    ASSERT_EQ(window->currentPage(), c.id);
    giveAnswers(*window, c.id);
    if (c.id == PageId::Chooser) {
        ASSERT_NO_FATAL_FAILURE(pointAtTheFirstBeamAnswer(*window));
    }
    const PageFrame* frame = window->page(c.id)->frame();
    // Each page shows a table of at least six rows of five numbers.
    EXPECT_GE(expectTableNumbersDrawable(frame, c.name), 6 * 5);
    expectBoxNumbersDrawable(frame, c.name);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, NoCjkFontsPage, ::testing::ValuesIn(pageTable()), vz::testing::RowName());

}  // namespace
