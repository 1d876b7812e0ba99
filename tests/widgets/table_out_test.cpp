// A whole table out of the program, from every page and from either table of the
// anchorage page: copied as tab-separated text, saved as CSV (read back cell by cell)
// or PDF (its text read back with pdftotext), printed, and a save that fails. The save
// and print dialogs are replaced by what a user would answer in them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "copy/TableOut.h"
#include "grid/CellGrid.h"
#include "pages/CheckSelectors.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

using namespace vz;
using namespace vz::test;

namespace {

struct TableCase {
    const char* name;
    PageId page;
    CellGrid* (*table)(MainWindow&);
    const char* corner;
    // What is picked on the page before its table goes out (nullptr: nothing).
    void (*prepare)(MainWindow&) = nullptr;
    // Words of the options the page shows, which a search of its sheet must find.
    const char* searched = "";
    // What heads the CSV file of a table that answers its part's inputs, as on its sheet.
    QStringList heading = {};
};

void pickTheCodeCheck(CheckSelectors* checks) {
    pick(checks->checkSelector(), 1);
}

ChooserPage* chooser(MainWindow& window) {
    return window.page<ChooserPage>(PageId::Chooser);
}
// The chooser's tables with their answers: more than a page of each table shows (17 beam
// arrangements fit the 250 beam, 78 slab ones).
void giveChooserAnswers(MainWindow& window) {
    giveAnswers(window, PageId::Chooser);
}

// The chooser's table that shows its answers in the grid, or none for another table.
AnswerTable* answerTableOf(MainWindow& window, const CellGrid* grid) {
    ChooserPage* page = chooser(window);
    if (page == nullptr) return nullptr;
    for (AnswerTable* table : {page->beamTable(), page->slabTable()}) {
        if (table->grid() == grid) return table;
    }
    return nullptr;
}

// A row as it reads on the screen.
QStringList shownRow(const CellGrid* table, int r) {
    QStringList row;
    for (int c = 0; c < table->columns(); ++c) row << Cell(table, r, c).text();
    return row;
}

// The table as a user reads it, the corner by its name: every cell of a table, or the
// header row and every answer of a chooser table, page by page with its forward arrow
// (then back on its first page).
QList<QStringList> rowsAsRead(MainWindow& window, const CellGrid* table, const QString& corner) {
    QList<QStringList> rows;
    AnswerTable* answers = answerTableOf(window, table);
    for (int r = 0; r < table->rows(); ++r) {
        if (answers == nullptr || r == 0) rows << shownRow(table, r);
    }
    rows[0][0] = corner;
    if (answers == nullptr) return rows;
    for (int page = 1;; ++page) {
        for (int r = 1; r < table->rows(); ++r) {
            if (!Cell(table, r, 0).text().isEmpty()) rows << shownRow(table, r);
        }
        if (!answers->arrow(1)->isUsable()) break;
        answers->arrow(1)->press();
    }
    answers->showFirstPage();
    return rows;
}

const TableCase kTables[] = {
    {"BeamBars", PageId::BeamBars, [](MainWindow& w) { return w.page<BeamBarPage>(PageId::BeamBars)->grid(); }, "φ/n"},
    {"BeamRatio", PageId::BeamRatio, [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->grid(); },
     "b/h", nullptr, "面积"},
    {"BeamRatioCodeCheck", PageId::BeamRatio,
     [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->grid(); }, "b/h",
     [](MainWindow& w) { pickTheCodeCheck(w.page<BeamRatioPage>(PageId::BeamRatio)->checks()); }, "混凝土等级"},
    {"SlabBars", PageId::SlabBars, [](MainWindow& w) { return w.page<SlabBarPage>(PageId::SlabBars)->grid(); }, "φ/@"},
    {"Stirrups", PageId::Stirrups, [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->grid(); }, "b/h"},
    {"StirrupsCodeCheck", PageId::Stirrups, [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->grid(); },
     "b/h", [](MainWindow& w) { pickTheCodeCheck(w.page<StirrupPage>(PageId::Stirrups)->checks()); },
     "混凝土等级 轴压比"},
    {"Anchorage", PageId::Anchorage,
     [](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->anchorageTable(); }, "等级/φ", nullptr,
     "混凝土等级 长度"},
    {"Lap", PageId::Anchorage, [](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->lapTable(); },
     "等级/φ", nullptr, "混凝土等级 长度"},
    {"ChooserBeam", PageId::Chooser, [](MainWindow& w) { return chooser(w)->beamTable()->grid(); }, "序/项",
     giveChooserAnswers, "需要面积 梁宽 位置 保护层厚度",
     QStringList{"需要面积: 1520", "梁宽: 250", "位置: 下部", "排数: 一排", "保护层厚度: 20", "箍筋直径: 8"}},
    {"ChooserSlab", PageId::Chooser, [](MainWindow& w) { return chooser(w)->slabTable()->grid(); }, "序/项",
     giveChooserAnswers, "每米需要面积", QStringList{"每米需要面积: 1520", "板厚: 120"}},
};

// The clipboard's text as rows of cells; every line must end in a newline.
QList<QStringList> pastedRows() {
    QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.endsWith(u'\n'));
    text.chop(1);
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n')) rows << line.split(u'\t');
    return rows;
}

// The pasted rows hold the table cell by cell as the user reads it, the corner by its
// name.
void expectTheTableShown(MainWindow& window, const QList<QStringList>& rows, const CellGrid* table,
                         const QString& corner) {
    const QList<QStringList> read = rowsAsRead(window, table, corner);
    ASSERT_EQ(rows.size(), read.size());
    for (qsizetype r = 0; r < read.size(); ++r) EXPECT_EQ(rows[r], read[r]) << "row " << r;
}

// The page of the case shown, what the case picks picked: the case's table.
CellGrid* showTable(MainWindow& window, const TableCase& c) {
    pressToolbarButton(window, c.page);
    if (c.prepare) c.prepare(window);
    return c.table(window);
}

class TableOutTest : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        window = openWindow();
        table = showTable(*window, GetParam());
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }
    std::unique_ptr<MainWindow> window;
    CellGrid* table = nullptr;
};

TEST_P(TableOutTest, CtrlShiftCCopiesTheWholeTableAsShown) {
    pressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    expectTheTableShown(*window, pastedRows(), table, QString::fromUtf8(GetParam().corner));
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
    expectTheTableShown(*window, pastedRows(), table, QString::fromUtf8(GetParam().corner));
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableOutTest, ::testing::ValuesIn(kTables), vz::testing::RowName());

TEST(TableOut, TheAnchoragePageCopiesTheTableThatHasTheFocus) {
    auto window = openWindow();
    pressToolbarButton(*window, PageId::Anchorage);
    AnchoragePage* page = window->page<AnchoragePage>(PageId::Anchorage);
    for (CellGrid* table : {page->lapTable(), page->anchorageTable()}) {
        pressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        expectTheTableShown(*window, pastedRows(), table, QStringLiteral("等级/φ"));
    }
    // The two tables differ, so the copy above could not pass for the wrong one.
    EXPECT_NE(Cell(page->lapTable(), 1, 1).text(), Cell(page->anchorageTable(), 1, 1).text());
}

TEST(TableOut, CellsShownAsADashAreCopiedAsADash) {
    auto window = openWindow();
    pressToolbarButton(*window, PageId::BeamRatio);
    const CellGrid* table = window->page<BeamRatioPage>(PageId::BeamRatio)->grid();
    pressKeyInTable(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QList<QStringList> rows = pastedRows();
    int dashes = 0;
    for (const QStringList& row : rows) dashes += static_cast<int>(row.count(QStringLiteral("-")));
    EXPECT_GT(dashes, 0);
}

// The table keys act on the page shown wherever the focus is in the window, with no
// click on a table first: a page shown by its key, with the focus in a selector.
struct PageByKey {
    const char* name;
    Qt::Key digit;  // Ctrl and the digit show the page
    CellGrid* (*table)(MainWindow&);
    const char* corner;
};

const PageByKey kPagesByKey[] = {
    {"BeamRatio", Qt::Key_2, [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->grid(); }, "b/h"},
    {"SlabBars", Qt::Key_3, [](MainWindow& w) { return w.page<SlabBarPage>(PageId::SlabBars)->grid(); }, "φ/@"},
    {"Stirrups", Qt::Key_4, [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->grid(); }, "b/h"},
    // The first of the page's two tables.
    {"Anchorage", Qt::Key_5, [](MainWindow& w) { return w.page<AnchoragePage>(PageId::Anchorage)->anchorageTable(); },
     "等级/φ"},
    {"BeamBars", Qt::Key_1, [](MainWindow& w) { return w.page<BeamBarPage>(PageId::BeamBars)->grid(); }, "φ/n"},
    // The first of the page's two tables; the page takes the keys in its area box.
    {"Chooser", Qt::Key_6, [](MainWindow& w) { return chooser(w)->beamTable()->grid(); }, "序/项"},
};

class TableKeysTest : public ::testing::TestWithParam<PageByKey> {
protected:
    void SetUp() override {
        window = openWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }
    void press(QKeyCombination key) { pressKey(window.get(), key); }
    void copyTable() { press(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
    // A selector of the page shown takes the focus.
    void focusASelector() {
        QComboBox* selector = window->page(window->currentPage())->frame()->findChild<QComboBox*>();
        ASSERT_NE(selector, nullptr);
        selector->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(selector->hasFocus());
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(TableKeysTest, CtrlShiftCCopiesThePagesTableAfterItsKeyAndFromASelector) {
    press(Qt::CTRL | GetParam().digit);
    const CellGrid* table = GetParam().table(*window);
    const QString corner = QString::fromUtf8(GetParam().corner);
    copyTable();
    expectTheTableShown(*window, pastedRows(), table, corner);

    QApplication::clipboard()->setText(QStringLiteral("held before"));
    focusASelector();
    copyTable();
    expectTheTableShown(*window, pastedRows(), table, corner);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TableKeysTest, ::testing::ValuesIn(kPagesByKey), vz::testing::RowName());

class WindowTableKeysTest : public TableKeysTest {
protected:
    // Every table's dialogs answer "cancel" and note which table asked.
    void noteAsking() {
        for (TableOut* out : window->findChildren<TableOut*>()) {
            out->setFileAsker([this, out](QWidget*, const QString&, TableFileType&) {
                askedForFile << out;
                return QString();
            });
            out->setPrinterAsker([this, out](QWidget*, QPrinter&) {
                askedForPrinter << out;
                return false;
            });
        }
    }
    static TableOut* outOf(const CellGrid* table) { return table->view()->findChild<TableOut*>(); }
    QList<TableOut*> askedForFile;
    QList<TableOut*> askedForPrinter;
};

TEST_F(WindowTableKeysTest, TheAnchoragePageKeepsToTheTableUsedLast) {
    press(Qt::CTRL | Qt::Key_5);
    AnchoragePage* page = window->page<AnchoragePage>(PageId::Anchorage);
    page->lapTable()->view()->setFocus(Qt::OtherFocusReason);
    focusASelector();
    copyTable();
    expectTheTableShown(*window, pastedRows(), page->lapTable(), QStringLiteral("等级/φ"));

    // Away and back by the keys: the table used last is still the lap table.
    press(Qt::CTRL | Qt::Key_1);
    press(Qt::CTRL | Qt::Key_5);
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    copyTable();
    expectTheTableShown(*window, pastedRows(), page->lapTable(), QStringLiteral("等级/φ"));
}

// On the chooser the keys act on the table of the part the keyboard is in: the beam
// inputs and table, or the slab's.
TEST_F(WindowTableKeysTest, TheChoosersKeysActOnThePartWithTheKeyboard) {
    press(Qt::CTRL | Qt::Key_6);
    giveAnswers(*window, PageId::Chooser);
    ChooserPage* page = chooser(*window);
    CellGrid* beam = page->beamTable()->grid();
    CellGrid* slab = page->slabTable()->grid();
    const struct {
        QWidget* focus;
        CellGrid* table;
    } cases[] = {{page->slabThicknessBox(), slab}, {page->stirrupSelector(), beam}, {slab->view(), slab},
                 {page->beamWidthBox(), beam},     {page->slabAreaBox(), slab},     {beam->view(), beam}};
    noteAsking();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus->objectName().toStdString());
        c.focus->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("held before"));
        copyTable();
        expectTheTableShown(*window, pastedRows(), c.table, QStringLiteral("序/项"));
        askedForFile.clear();
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_EQ(askedForFile, QList<TableOut*>{outOf(c.table)});
    }
}

TEST_F(WindowTableKeysTest, CtrlSAndCtrlPAskForThePagesTableFromASelector) {
    press(Qt::CTRL | Qt::Key_4);
    focusASelector();
    noteAsking();
    press(Qt::CTRL | Qt::Key_S);
    press(Qt::CTRL | Qt::Key_P);
    const QList<TableOut*> stirrups{outOf(window->page<StirrupPage>(PageId::Stirrups)->grid())};
    EXPECT_EQ(askedForFile, stirrups);
    EXPECT_EQ(askedForPrinter, stirrups);
}

TEST_F(WindowTableKeysTest, TypingGoesOnInTheSpacingBoxAfterCtrlSAndCtrlP) {
    press(Qt::CTRL | Qt::Key_3);
    QComboBox* spacing = window->page<SlabBarPage>(PageId::SlabBars)->spacingSelector();
    ASSERT_TRUE(spacing->isEditable());
    spacing->setFocus(Qt::OtherFocusReason);
    spacing->lineEdit()->selectAll();
    noteAsking();
    QTest::keyClicks(spacing, QStringLiteral("12"));
    press(Qt::CTRL | Qt::Key_S);
    press(Qt::CTRL | Qt::Key_P);
    QTest::keyClicks(spacing, QStringLiteral("0"));
    EXPECT_EQ(spacing->currentText(), QStringLiteral("120"));
    EXPECT_TRUE(spacing->hasFocus());
    const QList<TableOut*> slab{outOf(window->page<SlabBarPage>(PageId::SlabBars)->grid())};
    EXPECT_EQ(askedForFile, slab);
    EXPECT_EQ(askedForPrinter, slab);
}

TEST_F(WindowTableKeysTest, CtrlCInAResultBoxCopiesItsText) {
    press(Qt::CTRL | Qt::Key_4);
    click(Cell(window->page<StirrupPage>(PageId::Stirrups)->grid(), 5, 5));  // shown in the result box
    QLineEdit* box = window->page<StirrupPage>(PageId::Stirrups)->resultBox();
    ASSERT_FALSE(box->text().isEmpty());
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), box->text());
}

}  // namespace

namespace {

// The records of a CSV text, each a list of fields, quotes taken off.
QList<QStringList> csvRecords(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(record.isEmpty() && field.isEmpty()) << "the last record ends in CR LF";
    return records;
}

// A PDF's text as pdftotext lays it out, line by line. Taken as it reads: the CJK faces
// draw 土 with the glyph of the radical ⼟ and 长 with that of ⻓, and a search of the
// sheet must find the characters shown all the same.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) runs";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QStringList pdfWords(const QString& path) {
    return pdfText(path).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Each object that the PDF's cross-reference table lists starts where the table says,
// and the table where the file's end says. (A reader mends a table that is wrong without
// a word, and finds its text all the same.)
void expectObjectsWhereTheTableSays(const QByteArray& pdf) {
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    ASSERT_GE(startxref, 0);
    const QByteArray table = pdf.mid(pdf.mid(startxref + 10).split('\n').front().trimmed().toLongLong());
    ASSERT_TRUE(table.startsWith("xref\n0 ")) << table.left(20).toStdString();
    const QList<QByteArray> lines = table.split('\n');
    const int count = lines[1].split(' ').value(1).toInt();
    ASSERT_GT(count, 1);
    for (int object = 1; object < count; ++object) {
        const QByteArray entry = lines.value(2 + object);
        if (!entry.endsWith(" n ")) continue;
        EXPECT_TRUE(pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(object) + " 0 obj\n"))
            << "object " << object;
    }
}

// The PDF shows the table's name, the words `searched` (separated by spaces) and, in
// reading order, every row as read (the corner's two labels stand apart).
void expectTheSheet(const QString& path, const CellGrid* table, const QList<QStringList>& rows,
                    const QString& searched) {
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << path.toStdString();
    expectObjectsWhereTheTableSays(bytes);
    // The fonts' ToUnicode CMaps, which name the characters of the PDF's text, stand
    // uncompressed in the file, so that this holds where pdftotext cannot run: none names
    // a radical (U+2E80 to U+2FDF), as the sheet shows the ideographs.
    const QRegularExpressionMatch radical =
        QRegularExpression(QStringLiteral("<2[EF][0-9A-F]{2}>")).match(QString::fromLatin1(bytes));
    EXPECT_FALSE(radical.hasMatch()) << radical.captured().toStdString();
    // The Windows build's tests run under Wine, where poppler's pdftotext, a program of
    // the Linux side, cannot be started: there the sheet's text is read on Linux only.
    if (QSysInfo::productType() == QLatin1String("windows")) GTEST_SKIP() << "no pdftotext on Windows";
    const QStringList words = pdfWords(path);
    const QString all = words.join(u' ');
    EXPECT_TRUE(words.contains(table->view()->accessibleName())) << all.toStdString();
    for (const QString& word : searched.split(u' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(all.contains(word)) << word.toStdString() << " in " << all.toStdString();
    qsizetype at = words.indexOf(table->view()->accessibleName());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = r == 0 ? 1 : 0; c < rows[r].size(); ++c) {
            // A cell of several words ("2φ25 + 2φ20") reads as its words in turn.
            const QString& shown = rows[r][c];
            ASSERT_FALSE(shown.isEmpty()) << "cell " << r << "," << c;
            for (const QString& word : shown.split(u' ', Qt::SkipEmptyParts)) {
                at = words.indexOf(word, at + 1);
                ASSERT_GE(at, 0) << "cell " << r << "," << c << " \"" << shown.toStdString() << "\" in "
                                 << all.toStdString();
            }
        }
    }
}

// The dialogs of every table but `table` fail the test and answer "cancel": a key that
// reaches another table than the one meant says so instead of waiting on a dialog.
void refuseDialogsBut(MainWindow& window, const CellGrid* table) {
    for (TableOut* other : window.findChildren<TableOut*>()) {
        if (&other->grid() == table) continue;
        const std::string name = other->grid().name().toStdString();
        other->setFileAsker([name](QWidget*, const QString&, TableFileType&) {
            ADD_FAILURE() << name << " asks for a file";
            return QString();
        });
        other->setPrinterAsker([name](QWidget*, QPrinter&) {
            ADD_FAILURE() << name << " asks for a printer";
            return false;
        });
    }
}

class TableFilesTest : public TableOutTest {
protected:
    void SetUp() override {
        TableOutTest::SetUp();
        refuseDialogsBut(*window, table);
    }
    TableOut* out() const { return table->view()->findChild<TableOut*>(); }
    // The save dialog answers the name and the type.
    void answerSaveWith(const QString& name, TableFileType type) {
        out()->setFileAsker([name, type](QWidget*, const QString&, TableFileType& chosen) {
            chosen = type;
            return name;
        });
    }
    QList<QStringList> rowsRead() const { return rowsAsRead(*window, table, QString::fromUtf8(GetParam().corner)); }
    QString searched() const { return QString::fromUtf8(GetParam().searched); }
    QTemporaryDir dir;
};

TEST_P(TableFilesTest, CtrlSSavesTheTableAsCsvThatReadsBackCellByCell) {
    answerSaveWith(dir.filePath(QStringLiteral("table")), TableFileType::Csv);
    pressKeyInTable(table, Qt::Key_S, Qt::ControlModifier);
    QFile file(dir.filePath(QStringLiteral("table.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QStringList> records = csvRecords(QString::fromUtf8(bytes.mid(3)));
    // A chooser table's file is headed by its part's inputs, each a record, and an empty one.
    const QStringList& heading = GetParam().heading;
    for (qsizetype i = 0; i < heading.size(); ++i) EXPECT_EQ(records.value(i), QStringList{heading[i]}) << i;
    if (!heading.isEmpty()) {
        EXPECT_EQ(records.value(heading.size()), QStringList{QString()});
    }
    records.remove(0, heading.isEmpty() ? 0 : heading.size() + 1);
    expectTheTableShown(*window, records, table, QString::fromUtf8(GetParam().corner));
}

TEST_P(TableFilesTest, ATypedPdfNameSavesThePdfWhateverTypeWasChosen) {
    answerSaveWith(dir.filePath(QStringLiteral("table.pdf")), TableFileType::Csv);
    auto* save = table->view()->findChild<QAction*>(QStringLiteral("mnuSaveTable"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("另存为…"));
    save->trigger();
    QFile file(dir.filePath(QStringLiteral("table.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    expectTheSheet(file.fileName(), table, rowsRead(), searched());
}

TEST_P(TableFilesTest, CtrlPPrintsThePdfsSheet) {
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    out()->setPrinterAsker([printed](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    pressKeyInTable(table, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(printed));
    expectTheSheet(printed, table, rowsRead(), searched());
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableFilesTest, ::testing::ValuesIn(kTables), vz::testing::RowName());

// A user's pick of the entry that reads `text`.
void pickEntry(QComboBox* selector, const char* text) {
    const int at = selector->findText(QString::fromUtf8(text));
    ASSERT_GE(at, 0) << selector->objectName().toStdString() << " offers " << text;
    pick(selector, at);
}

void pickGrades(CheckSelectors* checks, std::initializer_list<const char*> grades) {
    std::size_t grade = 0;
    for (const char* text : grades) pickEntry(checks->gradeSelector(grade++), text);
}

// 1φ6 clicked on the beam bar page, and the beam ratio page shown with it.
void showOneBeamBarOnTheRatioPage(MainWindow& window) {
    pressToolbarButton(window, PageId::BeamBars);
    click(Cell(window.page<BeamBarPage>(PageId::BeamBars)->grid(), 1, 1));
    pressToolbarButton(window, PageId::BeamRatio);
}

// The heading of a table's sheet, under its title: what the table was made under, each
// selector's value told apart from every other value of the page, as many options to a
// line as the page's width takes. `table` names the row of kTables whose table goes out,
// after `picks`.
struct HeadingCase {
    const char* name;
    const char* table;
    void (*picks)(MainWindow&);
    std::vector<const char*> heading;
    // The options take well under the page's width (at most three quarters of it).
    bool fitsOneLine = false;
};

const HeadingCase kHeadings[] = {
    {"BeamBars",
     "BeamBars",
     [](MainWindow& w) { pickEntry(w.page<BeamBarPage>(PageId::BeamBars)->coverSelector(), "25"); },
     {"保护层厚度: 25"}},
    {"BeamRatio",
     "BeamRatio",
     [](MainWindow& w) {
         BeamRatioPage* page = w.page<BeamRatioPage>(PageId::BeamRatio);
         pickEntry(page->countSelector(0), "3");
         pickEntry(page->diameterSelector(0), "12");
         pickEntry(page->countSelector(1), "2");
         pickEntry(page->diameterSelector(1), "10");
         pickEntry(page->coverSelector(), "35");
     },
     {"当前配筋: 3φ12 + 2φ10", "面积(mm2): 496", "保护层厚度: 35", "校核: 0.2% / 2.5% / 5%"}},
    // One bar type clicked on the beam bar page: the other shows no entry and no bars.
    {"BeamRatioOfOneBeamBar",
     "BeamRatio",
     showOneBeamBarOnTheRatioPage,
     {"当前配筋: 1φ6", "面积(mm2): 28", "保护层厚度: 30", "校核: 0.2% / 2.5% / 5%"},
     true},
    // Then a count picked for the other bar type, whose diameter shows no entry still.
    {"BeamRatioOfABarTypeHalfPicked",
     "BeamRatio",
     [](MainWindow& w) {
         showOneBeamBarOnTheRatioPage(w);
         pickEntry(w.page<BeamRatioPage>(PageId::BeamRatio)->countSelector(1), "2");
     },
     {"当前配筋: 1φ6", "面积(mm2): 28", "保护层厚度: 30", "校核: 0.2% / 2.5% / 5%"},
     true},
    {"BeamRatioCodeCheck",
     "BeamRatioCodeCheck",
     [](MainWindow& w) {
         BeamRatioPage* page = w.page<BeamRatioPage>(PageId::BeamRatio);
         pickEntry(page->countSelector(0), "4");
         pickEntry(page->diameterSelector(0), "16");
         pickEntry(page->countSelector(1), "3");
         pickEntry(page->diameterSelector(1), "14");
         pickEntry(page->coverSelector(), "20");
         pickGrades(page->checks(), {"45", "HRB500", "三级", "跨中"});
     },
     {"当前配筋: 4φ16 + 3φ14", "面积(mm2): 1266", "保护层厚度: 20", "校核: GB 50010-2010", "混凝土等级: 45",
      "钢筋: HRB500", "抗震等级: 三级", "位置: 跨中"}},
    // The slab bar page's table is made under nothing the page picks.
    {"SlabBars",
     "SlabBars",
     [](MainWindow& w) { pickEntry(w.page<SlabBarPage>(PageId::SlabBars)->diameterSelector(), "12"); },
     {}},
    {"Stirrups",
     "Stirrups",
     [](MainWindow& w) {
         StirrupPage* page = w.page<StirrupPage>(PageId::Stirrups);
         pickEntry(page->legsAcrossHSelector(), "4");
         pickEntry(page->diameterSelector(), "10");
         pickEntry(page->spacingSelector(), "100");
         pickEntry(page->coverSelector(), "25");
     },
     {"肢数b: 3", "肢数h: 4", "箍筋直径: 10", "箍筋间距: 100", "保护层厚度: 25", "校核: 0.4%"}},
    {"StirrupsCodeCheck",
     "StirrupsCodeCheck",
     [](MainWindow& w) {
         StirrupPage* page = w.page<StirrupPage>(PageId::Stirrups);
         pickEntry(page->legsAcrossBSelector(), "5");
         pickEntry(page->legsAcrossHSelector(), "6");
         pickEntry(page->diameterSelector(), "12");
         pickEntry(page->spacingSelector(), "150");
         pickEntry(page->coverSelector(), "35");
         pickGrades(page->checks(), {"40", "HRB335", "二级", "0.5", "螺旋箍、复合螺旋箍"});
     },
     {"肢数b: 5", "肢数h: 6", "箍筋直径: 12", "箍筋间距: 150", "保护层厚度: 35", "校核: GB 50010-2010",
      "混凝土等级: 40", "箍筋: HRB335", "抗震等级: 二级", "轴压比: 0.5", "箍筋形式: 螺旋箍、复合螺旋箍"}},
    {"Anchorage",
     "Anchorage",
     [](MainWindow& w) {
         AnchoragePage* page = w.page<AnchoragePage>(PageId::Anchorage);
         pickEntry(page->concreteSelector(), "35");
         pickEntry(page->seismicSelector(), "3");
         pickEntry(page->lapShareSelector(), "50%");
     },
     {"规范: GB 50010-2002", "混凝土等级: 35", "抗震等级: 3", "接头百分率: 50%"},
     true},
    {"Lap",
     "Lap",
     [](MainWindow& w) {
         AnchoragePage* page = w.page<AnchoragePage>(PageId::Anchorage);
         pickEntry(page->editionSelector(), "GB 50010-2010");
         pickEntry(page->concreteSelector(), "50");
         pickEntry(page->seismicSelector(), "2");
         pickEntry(page->lapShareSelector(), "100%");
     },
     {"规范: GB 50010-2010", "混凝土等级: 50", "抗震等级: 2", "接头百分率: 100%"},
     true},
    // The chooser's tables are headed by their own part's inputs alone.
    {"ChooserBeam",
     "ChooserBeam",
     [](MainWindow& w) {
         ChooserPage* page = chooser(w);
         pickEntry(page->positionSelector(), "上部");
         pickEntry(page->layersSelector(), "两排");
         pickEntry(page->coverSelector(), "25");
         pickEntry(page->stirrupSelector(), "10");
     },
     {"需要面积: 1520", "梁宽: 250", "位置: 上部", "排数: 两排", "保护层厚度: 25", "箍筋直径: 10"}},
    {"ChooserSlab",
     "ChooserSlab",
     [](MainWindow& w) {
         QLineEdit* thickness = chooser(w)->slabThicknessBox();
         thickness->selectAll();
         QTest::keyClicks(thickness, QStringLiteral("160"));
     },
     {"每米需要面积: 1520", "板厚: 160"},
     true},
};

const TableCase& tableCaseNamed(const char* name) {
    const auto* found = std::find_if(std::begin(kTables), std::end(kTables),
                                     [name](const TableCase& c) { return std::string_view(c.name) == name; });
    EXPECT_NE(found, std::end(kTables)) << name;
    return found != std::end(kTables) ? *found : kTables[0];
}

// The lines of the sheet between its title, the first line, and the table, which a
// blank line sets apart from them: the gaps between options made one blank.
QStringList sheetHeadingLines(const QString& path, const QString& title) {
    QStringList lines = pdfText(path).split(u'\n');
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) lines.removeFirst();
    EXPECT_EQ(lines.value(0).trimmed(), title);
    QStringList heading;
    for (qsizetype i = 1; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) heading << lines[i].simplified();
    return heading;
}

// A line of the heading breaks between two options only: each holds whole options, in turn.
void expectWholeOptionsOnEachLine(const QStringList& lines, const QStringList& options) {
    qsizetype option = 0;
    for (const QString& line : lines) {
        QString rest = line;
        while (option < options.size() && rest.startsWith(options[option])) {
            rest = rest.mid(options[option].size()).trimmed();
            ++option;
        }
        EXPECT_TRUE(rest.isEmpty()) << "a line breaks inside an option: " << line.toStdString();
    }
}

class SheetHeadingTest : public ::testing::TestWithParam<HeadingCase> {
protected:
    void SetUp() override {
        window = openWindow();
        table = showTable(*window, tableCaseNamed(GetParam().table));
        if (GetParam().picks) GetParam().picks(*window);
        refuseDialogsBut(*window, table);
    }
    QStringList options() const {
        QStringList options;
        for (const char* option : GetParam().heading) options << QString::fromUtf8(option);
        return options;
    }
    std::unique_ptr<MainWindow> window;
    CellGrid* table = nullptr;
    QTemporaryDir dir;
};

TEST_P(SheetHeadingTest, TheSavedAndThePrintedSheetAreHeadedWithWhatThePageShows) {
    if (QSysInfo::productType() == QLatin1String("windows")) GTEST_SKIP() << "no pdftotext on Windows";
    auto* out = table->view()->findChild<TableOut*>();
    ASSERT_NE(out, nullptr);
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    out->setFileAsker([saved](QWidget*, const QString&, TableFileType& chosen) {
        chosen = TableFileType::Pdf;
        return saved;
    });
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    out->setPrinterAsker([printed](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    pressKeyInTable(table, Qt::Key_S, Qt::ControlModifier);
    pressKeyInTable(table, Qt::Key_P, Qt::ControlModifier);
    for (const QString& sheet : {saved, printed}) {
        ASSERT_TRUE(QFile::exists(sheet)) << sheet.toStdString();
        SCOPED_TRACE(sheet.toStdString());
        const QStringList lines = sheetHeadingLines(sheet, table->name());
        EXPECT_EQ(lines.join(u' '), options().join(u' '));
        expectWholeOptionsOnEachLine(lines, options());
        if (GetParam().fitsOneLine) {
            EXPECT_EQ(lines.size(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPinnedTable, SheetHeadingTest, ::testing::ValuesIn(kHeadings), vz::testing::RowName());

class TableSaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        table = window->page<BeamBarPage>(PageId::BeamBars)->grid();
        out = table->view()->findChild<TableOut*>();
        ASSERT_NE(out, nullptr);
    }
    std::unique_ptr<MainWindow> window;
    CellGrid* table = nullptr;
    TableOut* out = nullptr;
    QTemporaryDir dir;
};

TEST_F(TableSaveFaultsTest, AFileThatCannotBeWrittenIsSaidSoAndNothingIsLeft) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    const struct {
        const char* name;
        TableFile file;
    } faults[] = {
        {"missing folder", {dir.filePath(QStringLiteral("gone/table.csv")), TableFileType::Csv}},
        {"a folder in the way", {dir.filePath(QStringLiteral("taken.csv")), TableFileType::Csv}},
        {"a folder in the way of a PDF", {dir.filePath(QStringLiteral("taken.csv")), TableFileType::Pdf}},
    };
    for (const auto& fault : faults) {
        bool saved = true;
        const MessageBoxSeen seen = acceptMessageBoxDuring([&] { saved = out->save(fault.file); });
        EXPECT_FALSE(saved) << fault.name;
        EXPECT_EQ(seen.icon, QMessageBox::Warning) << fault.name;
        EXPECT_TRUE(seen.text.contains(QDir::toNativeSeparators(fault.file.path))) << seen.text.toStdString();
        // Nothing half-written beside it, and what stood there is untouched.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"taken.csv"})
            << fault.name;
        EXPECT_TRUE(QFileInfo(fault.file.path).isDir() || !QFileInfo::exists(fault.file.path)) << fault.name;
    }
}

#ifdef Q_OS_LINUX
// While it stands, no file this process writes grows past `bytes`: a write beyond fails
// with EFBIG, as on a full disk, instead of the signal ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handlerBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
        set_ = getrlimit(RLIMIT_FSIZE, &before_) == 0;
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        set_ = set_ && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (set_) setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handlerBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return set_; }

private:
    void (*handlerBefore_)(int);
    rlimit before_{};
    bool set_ = false;
};
#endif

TEST_F(TableSaveFaultsTest, ASaveThatFailsHalfwayLeavesTheEarlierFileWholeAndSaysSo) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "a write is made to fail halfway by the file size limit of setrlimit, which Windows lacks";
#else
    const QByteArray earlier = "an earlier table\r\n1,2,3\r\n";
    for (const TableFileType type : {TableFileType::Csv, TableFileType::Pdf}) {
        const char* name = type == TableFileType::Pdf ? "PDF" : "CSV";
        // The limit lets half the whole file be written.
        const QString whole = dir.filePath(QStringLiteral("whole"));
        ASSERT_TRUE(out->save({whole, type})) << name;
        const qint64 size = QFileInfo(whole).size();
        ASSERT_TRUE(QFile::remove(whole));
        ASSERT_GT(size, 2 * earlier.size()) << name;

        const TableFile file{dir.filePath(QStringLiteral("table")), type};
        QFile before(file.path);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        ASSERT_EQ(before.write(earlier), earlier.size());
        before.close();
        bool saved = true;
        MessageBoxSeen seen;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(size / 2));
            ASSERT_TRUE(limit.isSet());
            seen = acceptMessageBoxDuring([&] { saved = out->save(file); });
        }
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(seen.icon, QMessageBox::Warning) << name;
        EXPECT_TRUE(seen.text.contains(QDir::toNativeSeparators(file.path))) << seen.text.toStdString();
        EXPECT_TRUE(seen.text.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << seen.text.toStdString();
        // What stood there is whole, byte for byte, with nothing half-written beside it.
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        EXPECT_EQ(before.readAll(), earlier) << name;
        before.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{"table"})
            << name;
        ASSERT_TRUE(QFile::remove(file.path));
    }
#endif
}

TEST_F(TableSaveFaultsTest, CancellingTheDialogsWritesNothing) {
    const QString name = dir.filePath(QStringLiteral("table.pdf"));
    out->setFileAsker([](QWidget*, const QString&, TableFileType&) { return QString(); });
    out->setPrinterAsker([name](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        return false;
    });
    EXPECT_FALSE(out->saveAs());
    pressKeyInTable(table, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TableSaveFaultsTest, ASecondSaveReplacesTheFileWhole) {
    const TableFile file{dir.filePath(QStringLiteral("table.csv")), TableFileType::Csv};
    ASSERT_TRUE(out->save(file));
    pick(window->page<BeamBarPage>(PageId::BeamBars)->coverSelector(), 0);
    ASSERT_TRUE(out->save({file.path, TableFileType::Pdf}));
    QFile saved(file.path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(5) == "%PDF-");
}

// A table too long for one page goes on over more pages, each headed by the table's
// column titles: the chooser's 78 slab answers of 1520 mm² per metre.
TEST(TableOut, ALongTableGoesOnOverPagesEachUnderItsTitles) {
    if (QSysInfo::productType() == QLatin1String("windows")) GTEST_SKIP() << "no pdftotext on Windows";
    auto window = openWindow();
    pressToolbarButton(*window, PageId::Chooser);
    giveAnswers(*window, PageId::Chooser);
    const CellGrid* table = chooser(*window)->slabTable()->grid();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slab.pdf"));
    ASSERT_TRUE(table->view()->findChild<TableOut*>()->save({path, TableFileType::Pdf}));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    // pdftotext ends each page with a form feed.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (pages.back().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GE(pages.size(), 2);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (const char* title : {"配筋", "每米面积", "超配"})
            EXPECT_TRUE(pages[p].contains(QString::fromUtf8(title))) << "page " << p + 1 << " has no " << title;
    }
    // The first answer on the first page, the last on the last.
    EXPECT_TRUE(pages.front().contains(QStringLiteral("φ14@100")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("78")));
}

}  // namespace
