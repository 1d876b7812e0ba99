// The third check of the beam ratio and stirrup pages, GB/T 50010-2010 (2024), in the real
// window: its entry and grade lists, C30 at least with HRB500, the sheet that names it, the
// cells of GB 50010-2010 for every grade both offer with the 2024 citations in the tool
// tips, and its choices kept for the next run.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QProcess>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "app/MainWindow.h"
#include "beamratio/BeamRatioPage.h"
#include "copy/TableOut.h"
#include "grid/CellGrid.h"
#include "pages/CheckSelectors.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"
#include "unit/Gbt2024Citations.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// Drives the real window through the check, concrete and steel selectors of two pages and compares
// what the user then sees: lists, tool tips, the exported PDF and the table's cells. The tests of
// the first suite call open(), which makes the window and fetches its selectors; resetting the
// window and calling open() again stands for the next run of the program. The second suite
// snapshots a page's table under one standard, switches to the other with the same grades and
// compares the two snapshots cell by cell. Both suites take their pages from kPages, so a check
// written once runs against either page.
constexpr int kGb50010 = 1;
constexpr int kGbt2024 = 2;
// Arguments of gradeSelector(). The tests also use a third selector there, with the plain index 2.
constexpr int kConcrete = 0;
constexpr int kSteel = 1;

// In ascending order, because the lists below are cut from its front: mid(2) drops 15 and 20,
// mid(3) drops 25 as well. It has to stand before them, since globals of one file are initialised
// from top to bottom.
const QStringList kConcretes2015 = {"15", "20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80"};
const QStringList kConcretes2024 = kConcretes2015.mid(2);        // C25 .. C80 (4.1.2)
const QStringList kConcretesWithHrb500 = kConcretes2015.mid(3);  // C30 .. C80
const QStringList kSteels2015 = {"HPB300", "HRB335", "HRB400", "HRB500"};
const QStringList kSteels2024 = {"HPB300", "HRB400", "HRB500"};  // HRB335 deleted (4.2.1)
// Compared with the whole tool tip, so a change of one character in the page's note has to be made
// here too.
const QString kRaisedNote = QStringLiteral("HRB500钢筋的混凝土不低于C30（GB/T 50010-2010 (2024) 4.1.2），已改为C30");

// A page with a "校核:" selector.
struct CheckedPage {
    const char* name;
    PageId id;
    const char* group;  // of its kept choices
    // Gives the page as its base class, enough for tableOptions() and grids(), which the tests use
    // for both pages alike.
    std::function<Page*(MainWindow&)> page;
    std::function<CheckSelectors*(MainWindow&)> checks;
    // UTF-8 text in front of the steel grade in the sheet's options, which makes "钢筋: HRB400" on
    // one page and "箍筋: HRB400" on the other.
    const char* steelCaption;
};

// GoogleTest finds this by the namespace of the argument's type and prints the name with a failing
// parameter; without it the report would show the bytes of the struct.
void PrintTo(const CheckedPage& page, std::ostream* os) {
    *os << page.name;
}

// The order matters: kBeamRatio and kStirrups below point at the first and the second row.
const CheckedPage kPages[] = {
    {"BeamRatio", PageId::BeamRatio, "beamratio",
     [](MainWindow& w) -> Page* { return w.page<BeamRatioPage>(PageId::BeamRatio); },
     [](MainWindow& w) { return w.page<BeamRatioPage>(PageId::BeamRatio)->checks(); }, "钢筋:"},
    {"Stirrups", PageId::Stirrups, "stirrups",
     [](MainWindow& w) -> Page* { return w.page<StirrupPage>(PageId::Stirrups); },
     [](MainWindow& w) { return w.page<StirrupPage>(PageId::Stirrups)->checks(); }, "箍筋:"},
};

// Keeps the selector's order, so that comparing with an expected list checks the order and the
// number of entries along with their texts.
QStringList entries(const QComboBox* selector) {
    QStringList entries;
    for (int i = 0; i < selector->count(); ++i) entries << selector->itemText(i);
    return entries;
}

// A user's pick of the entry that reads `text`.
void pickText(QComboBox* selector, const QString& text) {
    // findText matches the whole text by default, so "30" cannot hit a longer entry that merely
    // contains it. It gives -1 for a text the selector does not have.
    const int index = selector->findText(text);
    // A failed ASSERT leaves only this helper, before pick() could get the index -1. The calling
    // test is marked as failed but runs on with the old choice.
    ASSERT_GE(index, 0) << selector->objectName().toStdString() << " has no " << text.toStdString();
    pick(selector, index);
}

// Runs each test on one page of kPages. The constructor opens nothing, so that a test can keep
// choices first and then start the window with them.
class Gbt2024CheckTest : public ::testing::TestWithParam<CheckedPage> {
protected:
    // May be called again within a test. The tests reset the window before that, because the
    // assignment would otherwise make the new window while the old one still lives.
    void open() {
        window = openWindow();
        pressToolbarButton(*window, GetParam().id);
        checks = GetParam().checks(*window);
    }
    QComboBox* concrete() const { return checks->gradeSelector(kConcrete); }
    QComboBox* steel() const { return checks->gradeSelector(kSteel); }
    // The name of a kept choice, for example "beamratio/check" or "stirrups/concrete".
    QString key(const char* grade) const { return QString::fromLatin1(GetParam().group) + u'/' + grade; }

    std::unique_ptr<MainWindow> window;
    // Not owned. It is fetched anew by each open() and must not be used between window.reset() and
    // the next open().
    CheckSelectors* checks = nullptr;
};

TEST_P(Gbt2024CheckTest, OffersTheGradesOfThe2024EditionAfterTheTwoChecksOfOld) {
    open();
    EXPECT_EQ(checks->checkSelector()->itemText(kGbt2024), QStringLiteral("GB/T 50010-2010 (2024)"));
    // The window starts with the first entry, so the pick that follows is a real change of the
    // check.
    EXPECT_EQ(checks->checkSelector()->currentIndex(), 0);
    pick(checks->checkSelector(), kGbt2024);
    EXPECT_TRUE(concrete()->isVisible());
    EXPECT_EQ(entries(concrete()), kConcretes2024);
    // 30 and HRB400 are what the lists start with when no grade was picked before; later tests
    // expect the same two wherever a grade cannot be taken over.
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(entries(steel()), kSteels2024);
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HRB400"));
    // The sheet's heading names the standard and the grades.
    const QStringList options = GetParam().page(*window)->tableOptions();
    // On a string list, contains() asks for an entry equal to the whole text, not for a part of
    // one. The joined options are printed only on failure.
    EXPECT_TRUE(options.contains(QStringLiteral("校核: GB/T 50010-2010 (2024)"))) << options.join(u'|').toStdString();
    EXPECT_TRUE(options.contains(QStringLiteral("混凝土等级: 30"))) << options.join(u'|').toStdString();
    EXPECT_TRUE(options.contains(QString::fromUtf8(GetParam().steelCaption) + QStringLiteral(" HRB400")))
        << options.join(u'|').toStdString();

    // GB 50010-2010 is the 2015 revision still, with its grades.
    pick(checks->checkSelector(), kGb50010);
    // Switching back has to bring the dropped grades back, so the lists must be filled anew for
    // each check rather than cut down once.
    EXPECT_EQ(entries(concrete()), kConcretes2015);
    EXPECT_EQ(entries(steel()), kSteels2015);
}

// The width a selector of these entries asks for, beside the check selector.
int widthFor(const QComboBox* beside, const QStringList& entries) {
    // A child of the same parent, so that it takes over the same font and gives a comparable size
    // hint. It is never shown, and its destructor takes it out of the parent again on return.
    QComboBox selector(beside->parentWidget());
    selector.addItems(entries);
    return selector.sizeHint().width();
}

TEST_P(Gbt2024CheckTest, TheSavedSheetNamesTheStandard) {
    open();
    pick(checks->checkSelector(), kGbt2024);
    const CellGrid* table = GetParam().page(*window)->grids().front();
    // The exporter is looked up among the children of the table's view, so this fails if it is
    // ever given another parent.
    auto* out = table->view()->findChild<TableOut*>();
    ASSERT_NE(out, nullptr);
    // Removes itself with the sheet in it when the test ends, also after a failed ASSERT.
    const QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    // Stands before the skip below, so that writing the PDF is still checked where its text cannot
    // be read back.
    ASSERT_TRUE(out->save({sheet, TableFileType::Pdf}));
    // Under Wine poppler's pdftotext, a program of the Linux side, cannot be started.
    if (QSysInfo::productType() == QLatin1String("windows")) GTEST_SKIP() << "no pdftotext on Windows";
    QProcess pdftotext;
    // The last argument "-" sends the text to standard output, where the test reads it, instead of
    // to a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sheet, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing pdftotext on Linux fails the
    // test instead of skipping it.
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    // The -layout option pads with spaces and breaks lines as on the page. simplified() turns each
    // run of white space into one space, so the heading is found however it was spaced.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("校核: GB/T 50010-2010 (2024)"))) << text.toStdString();
}

// The page's look under the checks of old stays as it was; the longer name gets room.
TEST_P(Gbt2024CheckTest, TheCheckSelectorWidensForThe2024EditionAlone) {
    open();
    QComboBox* check = checks->checkSelector();
    // Both entries together, so this is the width of the wider one, and picking the other of the
    // two must not move anything.
    const int ofOld = widthFor(check, {check->itemText(0), check->itemText(kGb50010)});
    EXPECT_EQ(check->width(), ofOld);
    pick(check, kGb50010);
    EXPECT_EQ(check->width(), ofOld);
    pick(check, kGbt2024);
    // Measured from the 2024 entry alone: while it is current, the selector is as wide as this
    // name needs.
    EXPECT_EQ(check->width(), widthFor(check, {check->itemText(kGbt2024)}));
    EXPECT_GT(check->width(), ofOld);
    // The wider selector has to shrink again, not only grow.
    pick(check, 0);
    EXPECT_EQ(check->width(), ofOld);
}

TEST_P(Gbt2024CheckTest, AnotherStandardShowsTheSameGradesWhereItOffersThem) {
    open();
    pick(checks->checkSelector(), kGb50010);
    // 40 and HPB300 differ from the starting 30 and HRB400, so a switch that simply fell back to
    // the defaults would be noticed.
    pickText(concrete(), QStringLiteral("40"));
    pickText(steel(), QStringLiteral("HPB300"));
    pick(checks->checkSelector(), kGbt2024);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("40"));
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HPB300"));
    // C15 and HRB335 are no grades of the 2024 edition: C30 and HRB400 instead.
    pick(checks->checkSelector(), kGb50010);
    pickText(concrete(), QStringLiteral("15"));
    pickText(steel(), QStringLiteral("HRB335"));
    pick(checks->checkSelector(), kGbt2024);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HRB400"));
}

TEST_P(Gbt2024CheckTest, Hrb500RaisesC25ToC30AndAnotherSteelOffersC25Again) {
    open();
    pick(checks->checkSelector(), kGbt2024);
    pickText(concrete(), QStringLiteral("25"));
    pickText(steel(), QStringLiteral("HRB500"));
    // The steel pick shortens the concrete list itself, so C25 cannot be picked again while HRB500
    // stays.
    EXPECT_EQ(entries(concrete()), kConcretesWithHrb500);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(concrete()->toolTip(), kRaisedNote);
    // The note stays with the raised grade: another pick leaves it, a concrete picked ends it.
    pick(checks->gradeSelector(2), 1);
    EXPECT_EQ(concrete()->toolTip(), kRaisedNote);
    pickText(concrete(), QStringLiteral("35"));
    EXPECT_EQ(concrete()->toolTip(), QString());
    // Picked by hand, so C30 is now the user's own choice and carries no note into the next step.
    pickText(concrete(), QStringLiteral("30"));

    // The list grows back to include C25, but the concrete stays at 30: a raise is not undone by a
    // later change of steel.
    pickText(steel(), QStringLiteral("HPB300"));
    EXPECT_EQ(entries(concrete()), kConcretes2024);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(concrete()->toolTip(), QString());
    // A grade that HRB500 allows stays, and nothing is said.
    pickText(concrete(), QStringLiteral("40"));
    pickText(steel(), QStringLiteral("HRB500"));
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("40"));
    EXPECT_EQ(concrete()->toolTip(), QString());

    // Under GB 50010-2010 HRB500 takes C25.
    pick(checks->checkSelector(), kGb50010);
    // HRB500 is still current from the step before, since the switch of the check takes it over;
    // here the pair is allowed.
    pickText(concrete(), QStringLiteral("25"));
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HRB500"));
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("25"));
    // Back under the 2024 edition the same C25 is raised, and said so.
    pick(checks->checkSelector(), kGbt2024);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(concrete()->toolTip(), kRaisedNote);
}

TEST_P(Gbt2024CheckTest, TheCheckAndItsGradesAreKeptForTheNextRun) {
    open();
    pick(checks->checkSelector(), kGbt2024);
    pickText(concrete(), QStringLiteral("25"));
    pickText(steel(), QStringLiteral("HRB500"));
    // Destroys the window as at the end of a run; what the next open() shows can then come only
    // from the kept choices.
    window.reset();
    // The raised grade is kept: the next run starts with it and has nothing to say.
    open();
    EXPECT_EQ(checks->checkSelector()->currentIndex(), kGbt2024);
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HRB500"));
    EXPECT_EQ(concrete()->toolTip(), QString());

    // The second round keeps values that all differ from those the first run left, so each of the
    // three selectors must have been stored anew.
    pickText(steel(), QStringLiteral("HPB300"));
    pickText(concrete(), QStringLiteral("45"));
    pick(checks->gradeSelector(2), 1);
    window.reset();
    open();
    EXPECT_EQ(checks->checkSelector()->currentIndex(), kGbt2024);
    // The grade selectors have to show from the start when the kept check uses them, without a
    // pick of the check.
    EXPECT_TRUE(concrete()->isVisible());
    EXPECT_EQ(concrete()->currentText(), QStringLiteral("45"));
    EXPECT_EQ(steel()->currentText(), QStringLiteral("HPB300"));
    EXPECT_EQ(checks->gradeSelector(2)->currentIndex(), 1);
}

// A kept concrete or steel that the 2024 lists do not have starts as the default; a C25
// kept with HRB500 as C30.
TEST_P(Gbt2024CheckTest, AKeptGradeThatThe2024ListsLackGivesTheDefault) {
    // The note tells two ways to C30 apart. C20 is not in the 2024 list, so it starts as the
    // default 30, which HRB500 allows, and nothing is said. C25 is in the list, is taken over and
    // only then raised because of HRB500, so the note appears. The last row is the counterpart:
    // both grades are offered and stay.
    const struct {
        const char* name;
        const char* concrete;
        const char* steel;
        const char* concreteShown;
        const char* steelShown;
        QString note;
    } cases[] = {
        {"C15 and HRB335", "15", "HRB335", "30", "HRB400", QString()},
        {"C20 and HRB500", "20", "HRB500", "30", "HRB500", QString()},
        {"grades of no list of the checks", "85", "RRB400", "30", "HRB400", QString()},
        {"C25 and HRB500", "25", "HRB500", "30", "HRB500", kRaisedNote},
        {"C80 and HPB300", "80", "HPB300", "80", "HPB300", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three texts are written before open(), because the window takes its kept choices
        // when it starts.
        keepText(key("check"), QStringLiteral("GB/T 50010-2010 (2024)"));
        keepText(key("concrete"), QString::fromLatin1(c.concrete));
        keepText(key("steel"), QString::fromLatin1(c.steel));
        open();
        EXPECT_EQ(concrete()->currentText(), QString::fromLatin1(c.concreteShown));
        EXPECT_EQ(steel()->currentText(), QString::fromLatin1(c.steelShown));
        EXPECT_EQ(concrete()->toolTip(), c.note);
        // Closes this case's window before the next case writes its own texts.
        window.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(BothPages, Gbt2024CheckTest, ::testing::ValuesIn(kPages), vz::testing::RowName());
// Pointers into kPages, so a case of the table below names its page without copying the row.
const CheckedPage* const kBeamRatio = &kPages[0];
const CheckedPage* const kStirrups = &kPages[1];

// What a cell shows.
struct CellSeen {
    // Held by value, so a snapshot keeps the old state after the table has been filled anew.
    QString text;
    QColor background, foreground;
    bool bold = false, marked = false;
    QString toolTip;
};

// Takes header row and column too, row by row. The cell at index i is therefore in row i / columns
// and column i % columns: with 11 columns, index 25 is row 2, column 3.
std::vector<CellSeen> cellsSeen(const CellGrid* grid) {
    std::vector<CellSeen> cells;
    for (int r = 0; r < grid->rows(); ++r) {
        for (int c = 0; c < grid->columns(); ++c) {
            const Cell cell(grid, r, c);
            cells.push_back(
                {cell.text(), cell.background(), cell.foreground(), cell.bold(), cell.isMarked(), cell.toolTip()});
        }
    }
    return cells;
}

// Picks on a page, each a selector by its name and the entry it reads; the grades are
// those both editions offer, picked under GB 50010-2010.
struct SharedGradesCase {
    const char* name;
    const CheckedPage* page;
    // The selector's object name and the UTF-8 text of its entry, picked in the order given.
    // Selectors not named keep what the window started with, so a case can be called C30 or HRB400
    // without picking either.
    std::vector<std::pair<const char*, const char*>> picks;
};

void PrintTo(const SharedGradesCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own: each case opens a window, which goes at the end of the test.
class Gbt2024CellsTest : public ::testing::TestWithParam<SharedGradesCase> {};

TEST_P(Gbt2024CellsTest, AreThoseOfGb50010WithTheCitationsOf2024) {
    const SharedGradesCase& c = GetParam();
    const std::unique_ptr<MainWindow> window = openWindow();
    pressToolbarButton(*window, c.page->id);
    const CellGrid* grid = c.page->page(*window)->grids().front();
    CheckSelectors* checks = c.page->checks(*window);
    pick(checks->checkSelector(), kGb50010);
    for (const auto& [name, entry] : c.picks) {
        // Searched in the whole window by object name, so the names must be unique across its
        // pages.
        auto* selector = window->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(selector, nullptr) << name;
        pickText(selector, QString::fromUtf8(entry));
    }
    // Read back from the selectors, so that it also holds the grades the case did not pick.
    QStringList grades2015;
    for (int g = 0; g < 2; ++g) grades2015 << checks->gradeSelector(g)->currentText();
    const std::vector<CellSeen> cells2015 = cellsSeen(grid);

    pick(checks->checkSelector(), kGbt2024);
    // Guards the comparison: if the switch had changed a grade, the cells would differ for that
    // reason and not because of the standard.
    for (int g = 0; g < 2; ++g) EXPECT_EQ(checks->gradeSelector(g)->currentText(), grades2015[g]);
    const std::vector<CellSeen> cells2024 = cellsSeen(grid);
    // Has to stop the test, since the loop uses one index for both snapshots.
    ASSERT_EQ(cells2024.size(), cells2015.size());
    // Counts the cells whose tool tip changed with the standard. The expected number leaves out
    // row 0 and column 0: a table of 16 rows and 11 columns would give 15 * 10 = 150.
    int citing = 0;
    for (std::size_t i = 0; i < cells2015.size(); ++i) {
        const CellSeen& was = cells2015[i];
        const CellSeen& is = cells2024[i];
        const std::string where = "cell " + std::to_string(i / static_cast<std::size_t>(grid->columns())) + "," +
                                  std::to_string(i % static_cast<std::size_t>(grid->columns())) + " " +
                                  was.toolTip.toStdString();
        EXPECT_EQ(is.text, was.text) << where;
        EXPECT_EQ(is.background, was.background) << where;
        EXPECT_EQ(is.foreground, was.foreground) << where;
        EXPECT_EQ(is.bold, was.bold) << where;
        EXPECT_EQ(is.marked, was.marked) << where;
        // Texts and colours must match as they are, but the tool tips only after the 2024
        // citations are turned back into those of 2015. A difference beyond the citations still
        // fails.
        EXPECT_EQ(vz::testing::with2015Citations(is.toolTip), was.toolTip) << where;
        if (is.toolTip != was.toolTip) ++citing;
    }
    // Every data cell's tip cites a rule.
    EXPECT_EQ(citing, (grid->rows() - 1) * (grid->columns() - 1));
}

// The cases use only pairs that pass the switch unchanged. C15, C20, HRB335 or C25 with HRB500
// would be replaced under the 2024 edition and fail the check of the grades before any cell is
// compared.
INSTANTIATE_TEST_SUITE_P(
    SampledPicks, Gbt2024CellsTest,
    ::testing::Values(
        // The beam ratio page: concrete, steel, seismic grade, place, and the bars.
        SharedGradesCase{
            "Beam_C25_HPB300_NonSeismic", kBeamRatio, {{"cboMpConcrete", "25"}, {"cboMpGangjin", "HPB300"}}},
        SharedGradesCase{
            "Beam_C30_HRB400_GradeOne_Support_10x8", kBeamRatio, {{"cboMpKangzhen", "一级"}, {"cboMpNum(0)", "10"}}},
        SharedGradesCase{"Beam_C50_HRB500_GradeTwo_Midspan_6x25",
                         kBeamRatio,
                         {{"cboMpConcrete", "50"},
                          {"cboMpGangjin", "HRB500"},
                          {"cboMpKangzhen", "二级"},
                          {"cboMpWeizhi", "跨中"},
                          {"cboMpNum(0)", "6"},
                          {"cboMpDia(0)", "25"}}},
        SharedGradesCase{
            "Beam_C80_HRB400_GradeFour_Support_20x40",
            kBeamRatio,
            {{"cboMpConcrete", "80"}, {"cboMpKangzhen", "四级"}, {"cboMpNum(0)", "20"}, {"cboMpDia(0)", "40"}}},
        SharedGradesCase{"Beam_C35_HRB500_GradeThree_Midspan_4x16",
                         kBeamRatio,
                         {{"cboMpConcrete", "35"},
                          {"cboMpGangjin", "HRB500"},
                          {"cboMpKangzhen", "三级"},
                          {"cboMpWeizhi", "跨中"},
                          {"cboMpNum(1)", "4"},
                          {"cboMpDia(1)", "16"}}},
        // The stirrup page: concrete, stirrup steel, seismic grade, axial ratio, form, and the stirrups.
        SharedGradesCase{"Column_C25_HPB300_GradeOne", kStirrups, {{"cboMtConcrete", "25"}, {"cboMtGujin", "HPB300"}}},
        SharedGradesCase{"Column_C40_HRB400_GradeTwo_08_Spiral_d12",
                         kStirrups,
                         {{"cboMtConcrete", "40"},
                          {"cboMtKangzhen", "二级"},
                          {"cboMtZhouyabi", "0.8"},
                          {"cboMtXingshi", "螺旋箍、复合螺旋箍"},
                          {"cboMtGujingDia", "12"}}},
        SharedGradesCase{"Column_C60_HRB500_GradeThree_105_d10_5Legs",
                         kStirrups,
                         {{"cboMtConcrete", "60"},
                          {"cboMtGujin", "HRB500"},
                          {"cboMtKangzhen", "三级"},
                          {"cboMtZhouyabi", "1.05"},
                          {"cboMtGujingDia", "10"},
                          {"cboMtZhiNumb", "5"}}},
        // No axial ratio above 0.9 at grade one: every cell "-".
        SharedGradesCase{"Column_C30_HRB400_GradeOne_10", kStirrups, {{"cboMtZhouyabi", "1.0"}}},
        SharedGradesCase{"Column_C80_HRB500_GradeFour_06_Spiral_d14",
                         kStirrups,
                         {{"cboMtConcrete", "80"},
                          {"cboMtGujin", "HRB500"},
                          {"cboMtKangzhen", "四级"},
                          {"cboMtZhouyabi", "0.6"},
                          {"cboMtXingshi", "螺旋箍、复合螺旋箍"},
                          {"cboMtGujingDia", "14"},
                          {"cboMtZhiNumh", "4"}}}),
    vz::testing::RowName());

}  // namespace
