/*
 * Compares the real window with the soak test's model and describes each mismatch in a line of
 * text added to one shared list. brokenRules runs the checks in turn, and a failed one does not
 * stop those after it, so one call can report several symptoms of the same fault. Frames, tables
 * and arrows are checked for the page the model says is shown, while the bar pages, the chooser
 * and the clipboard are checked whichever page that is. The caller takes widgetCount once at the
 * start and hands that number back with every call to brokenRules.
 */
#include "widgets/soak/SoakChecks.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QToolBar>
#include <array>
#include <optional>
#include <set>

#include "beambars/BeamBarPage.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "slabbars/SlabBarPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/PageTable.h"

namespace vz::test::soak {

namespace {

// What the window shows, compared with the model after every action. Each check adds
// what it found broken.

void checkFrames(const MainWindow& window, const WindowModel& model, Broken& broken) {
    if (window.currentPage() != model.page())
        broken << QStringLiteral("the current page is %1, the user chose %2")
                      .arg(slot(window.currentPage()))
                      .arg(slot(model.page()));
    // Counted apart from which frame it is: if only a wrong frame is visible the count is still 1
    // and the Fra line alone reports it, while if no frame is visible only the count does.
    int visible = 0;
    for (int i = 0; i < kPageCount; ++i) {
        // Qt's isVisible is also false while a parent is hidden, so the window must be shown
        // before these checks run.
        if (!window.page(pageAt(i))->frame()->isVisible()) continue;
        ++visible;
        if (pageAt(i) != model.page()) broken << QStringLiteral("Fra(%1) is visible").arg(i);
    }
    if (visible != 1) broken << QStringLiteral("%1 frames are visible").arg(visible);
}

// A header cell is lit when it heads the lit cell's row or column; the corner never.
QColor expectedBackground(CellPos cell, CellPos lit, const QString& text) {
    if (!cell.isDataCell()) {
        // With cell (3,2) lit, the headers (0,2) and (3,0) are expected blue, while (0,3) and the
        // corner (0,0) stay yellow. With nothing validly lit, every header is yellow.
        const bool heads = lit.isValid() && cell != CellPos{0, 0} &&
                           ((cell.row == 0 && cell.column == lit.column) || (cell.column == 0 && cell.row == lit.row));
        return heads ? kHoverBlue : kHeaderYellow;
    }
    // An out-of-limit "-" cell keeps its dark red when lit.
    if (text == QStringLiteral("-")) return kDarkRed;
    return cell == lit ? kHoverBlue : kDataWhite;
}

// The corner gets a null string, which Qt compares as equal to an empty one, so the corner must
// show no text.
QString expectedHeader(const WindowModel& model, int table, CellPos cell) {
    if (cell.row == 0 && cell.column > 0) return model.columnHeader(table, cell.column);
    if (cell.column == 0 && cell.row > 0) return model.rowHeader(table, cell.row);
    return QString();
}

// Checks one cell for text, background, mark and text colour. The expected values come from the
// model alone, so a grid that lights the wrong cell is reported by its hover position and again by
// the backgrounds that follow from it.
void checkCell(const Cell& cell, const WindowModel& model, int table, const std::set<PickKey>& marks,
               const QString& name, Broken& broken) {
    const CellPos pos = cell.pos();
    const QString text = cell.text();
    // A data cell must have text exactly when its row has an answer, so it is equality of the two
    // flags that is wrong: empty with an answer, or filled without one. A "-" counts as text.
    if (pos.isDataCell() && text.isEmpty() == model.rowHasAnswer(table, pos.row))
        broken << name + (text.isEmpty() ? QStringLiteral(" is empty")
                                         : QStringLiteral(" shows %1 in a row without an answer").arg(shown(text)));
    // The anchorage page's headers follow its selectors; its own tests read them.
    const QString header = expectedHeader(model, table, pos);
    if (!pos.isDataCell() && model.page() != PageId::Anchorage && text != header)
        broken << name + QStringLiteral(" heads with %1, not %2").arg(shown(text), shown(header));
    const QColor background = expectedBackground(pos, model.table(table).hovered, text);
    if (cell.background() != background)
        broken << name +
                      QStringLiteral(" has the background %1, not %2").arg(cell.background().name(), background.name());

    // Marks are keyed by the cell's (row, column) in this table. Being marked and being bold must
    // both agree with the model, so a marked cell in normal weight is reported too.
    const bool marked = marks.count({pos.row, pos.column}) > 0;
    if (cell.isMarked() != marked || cell.bold() != marked)
        broken << name + QStringLiteral(" is %1marked and %2bold, the model has it %3marked")
                             .arg(cell.isMarked() ? "" : "not ", cell.bold() ? "" : "not ", marked ? "" : "not ");
    // The beam ratio and stirrup pages colour some texts of their own, the anchorage
    // page the lengths that a minimum of the code sets.
    const bool ownTextColours = model.page() == PageId::BeamRatio || model.page() == PageId::Stirrups ||
                                (model.page() == PageId::Anchorage && !cell.toolTip().isEmpty());
    // Dark red is required of a marked cell on every page; only the check that unmarked text is
    // black is relaxed for pages with text colours of their own.
    if (marked && cell.foreground() != kDarkRed)
        broken << name + QStringLiteral(" is marked in %1").arg(cell.foreground().name());
    if (!marked && !ownTextColours && cell.foreground() != kTextBlack)
        broken << name + QStringLiteral(" is not marked but in %1").arg(cell.foreground().name());
}

void checkTables(const MainWindow& window, const WindowModel& model, const ControlNames& names, Broken& broken) {
    const std::vector<CellGrid*> grids = gridsOf(window, model.page());
    for (int t = 0; t < static_cast<int>(grids.size()); ++t) {
        const CellGrid* grid = grids[static_cast<size_t>(t)];
        // The expected size comes from the page's fixed description, not from the grid itself; its
        // grids must be listed in the same order as gridsOf returns them.
        const GridShape shape = pageRow(model.page()).grids[static_cast<size_t>(t)];
        if (grid->rows() != shape.rows || grid->columns() != shape.columns || !grid->view()->isVisible()) {
            broken << QStringLiteral("%1 is %2 x %3%4")
                          .arg(names.of(grid))
                          .arg(grid->rows())
                          .arg(grid->columns())
                          .arg(grid->view()->isVisible() ? "" : ", hidden");
            // The cell loop below runs over the expected shape, so a grid of another size could be
            // asked for cells it does not have. One line about the table also replaces a line for
            // each of its cells.
            continue;
        }
        if (grid->hovered() != model.table(t).hovered)
            broken << QStringLiteral("%1 lights %2, the model %3")
                          .arg(names.of(grid), cellName(grid->hovered()), cellName(model.table(t).hovered));
        // Fetched once per table, since the marks cannot change while its cells are being read.
        const std::set<PickKey> marks = model.marks(t);
        for (int r = 0; r < shape.rows; ++r) {
            for (int c = 0; c < shape.columns; ++c) {
                checkCell(Cell(grid, r, c), model, t, marks, names.of(grid, {r, c}), broken);
            }
        }
    }
}

void checkArrows(const MainWindow& window, const WindowModel& model, Broken& broken) {
    const auto pairs = arrowPairsOf(window, model.page());
    const std::vector<Paging>& pagings = model.pagings();
    // Pairs are matched to the model's pagings by position, and the loop ends with the shorter
    // list so that neither is read past its end.
    for (size_t p = 0; p < pairs.size() && p < pagings.size(); ++p) {
        for (int a = 0; a < 2; ++a) {
            const PagingArrow* arrow = pairs[p][static_cast<size_t>(a)];
            // The model holds the index of the highlighted arrow, 0 or 1, so it can never expect
            // both arrows of a pair to be highlighted; any other value means neither.
            const bool highlighted = pagings[p].highlighted == a;
            if (arrow->isHighlighted() != highlighted || arrow->isUsable() != pagings[p].usable(a))
                broken << QStringLiteral("arrow %1 of pair %2 is %3highlighted and %4usable on page %5")
                              .arg(a)
                              .arg(p)
                              .arg(arrow->isHighlighted() ? "" : "not ")
                              .arg(arrow->isUsable() ? "" : "not ")
                              .arg(pagings[p].page);
        }
    }
}

// The picks a page holds, slot by slot, as the model names them.
using HeldPicks = std::array<PickKey, 2>;

// The count goes first and the row second, the order in which the model keeps beam picks. Swapped,
// a pick of 3 bars in row 5 would compare as 5 bars in row 3.
HeldPicks heldPicks(const TwoSlotSelection<BeamBarPick>& picks) {
    return {PickKey{picks.slot(0).count, picks.slot(0).row}, PickKey{picks.slot(1).count, picks.slot(1).row}};
}

// Slab picks go in as row, then column, so the first number of a key means something different
// here than for beams.
HeldPicks heldPicks(const TwoSlotSelection<SlabBarPick>& picks) {
    return {PickKey{picks.slot(0).row, picks.slot(0).column}, PickKey{picks.slot(1).row, picks.slot(1).column}};
}

QString picksText(const HeldPicks& picks) {
    return QStringLiteral("(%1,%2) (%3,%4)")
        .arg(picks[0].first)
        .arg(picks[0].second)
        .arg(picks[1].first)
        .arg(picks[1].second);
}

// Compares slot by slot, empty slots included: the same two picks in exchanged slots count as a
// mismatch.
void comparePicks(const HeldPicks& shown, const Picks& expected, const char* page, Broken& broken) {
    if (shown != expected.held)
        broken << QStringLiteral("%1 holds the picks %2, the model %3")
                      .arg(QString::fromLatin1(page), picksText(shown), picksText(expected.held));
}

// Beam bar picks are (bar count, table row). The sum expression: the picks in use,
// slot 0 first, each term's area made whole before adding.
QString beamSumOf(const Picks& picks) {
    QStringList terms;
    long long total = 0;
    for (const PickKey& pick : picks.held) {
        // An empty slot adds no term, and must be skipped before its numbers are used as list
        // indexes.
        if (pick == kNoPick) continue;
        const int n = pick.first;
        // Table row 0 is the header, so row 1 stands for entry 0 of the diameters. A pick of (4,2)
        // therefore means four bars of the diameter in entry 1; the count is used as it is.
        const int d = kBeamDiameters.at(pick.second - 1).toInt();
        total += beamTermArea(n, d);
        terms << QStringLiteral("%1φ%2").arg(n).arg(d);
    }
    // Without picks the box must be empty rather than show a total of 0. With one pick there is no
    // plus sign, only the term, the equals sign and its area.
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

// Slab picks are (table row, table column).
QString slabSumOf(const Picks& picks) {
    QStringList terms;
    long long total = 0;
    for (const PickKey& pick : picks.held) {
        if (pick == kNoPick) continue;
        // Both numbers of a slab pick are table positions and both lose the header: (2,3) reads
        // entry 1 of the diameters and entry 2 of the spacings.
        const int d = kSlabDiameters.at(pick.first - 1).toInt();
        const int spacing = kSlabSpacings.at(pick.second - 1).toInt();
        total += slabArea(d, spacing);
        terms << QStringLiteral("φ%1 @ %2").arg(d).arg(spacing);
    }
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

// Both pages are read even while hidden, so an action elsewhere that disturbs their picks or sums
// is noticed at once.
void checkBarPages(const MainWindow& window, const WindowModel& model, Broken& broken) {
    const BeamBarPage* beam = window.page<BeamBarPage>(PageId::BeamBars);
    comparePicks(heldPicks(beam->selection()), model.beamPicks(), "the beam bar page", broken);
    if (const QString sum = beamSumOf(model.beamPicks()); beam->sumBox()->text() != sum)
        broken
            << QStringLiteral("beam bar sum box %1, the picks give %2").arg(shown(beam->sumBox()->text()), shown(sum));

    const SlabBarPage* slab = window.page<SlabBarPage>(PageId::SlabBars);
    comparePicks(heldPicks(slab->selection()), model.slabPicks(), "the slab bar page", broken);
    if (const QString sum = slabSumOf(model.slabPicks()); slab->sumBox()->text() != sum)
        broken
            << QStringLiteral("slab bar sum box %1, the picks give %2").arg(shown(slab->sumBox()->text()), shown(sum));
    // Accepts digits only, so "12.5" and "-3" are reported; an empty box is allowed by the test
    // below. Static, so that the pattern is built once and not after every action.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const QString area = slab->areaBox()->text();
    if (!area.isEmpty() && !wholeNumber.match(area).hasMatch())
        broken << QStringLiteral("txtMsArea shows %1").arg(shown(area));
}

// The chooser's inputs hold what the user typed and picked, and a line under a table
// says why it is empty: when an area was typed and nothing answers it.
void checkChooser(const MainWindow& window, const WindowModel& model, Broken& broken) {
    const ChooserPage* page = chooserOf(window);
    const ChooserInputs& in = model.chooserInputs();
    const std::pair<const QLineEdit*, const char*> boxes[] = {{page->beamAreaBox(), in.beamArea.text},
                                                              {page->beamWidthBox(), in.beamWidth.text},
                                                              {page->slabAreaBox(), in.slabArea.text}};
    for (const auto& [box, typed] : boxes) {
        // Compared exactly as typed, surrounding spaces included. The message passes its texts in
        // a single arg call, because with chained calls a typed "%2" would itself be taken for a
        // place marker.
        if (box->text() != QString::fromUtf8(typed))
            broken << QStringLiteral("%1 holds %2, the user typed %3")
                          .arg(box->objectName(), shown(box->text()), shown(QString::fromUtf8(typed)));
    }
    const QString position = in.top ? QStringLiteral("上部") : QStringLiteral("下部");
    // A cover text that is not a plain number converts to 0, and so shows up as a mismatch unless
    // the model's cover is 0.
    if (page->positionSelector()->currentText() != position || page->coverSelector()->currentText().toInt() != in.cover)
        broken << QStringLiteral("the chooser shows %1 and %2, the user picked %3 and %4")
                      .arg(page->positionSelector()->currentText(), page->coverSelector()->currentText(), position)
                      .arg(in.cover);
    // In the order of the chooser's tables, beam first and slab second, as the loop uses one index
    // for both. The beam width takes no part in whether a reason is due.
    const char* const areas[] = {in.beamArea.text, in.slabArea.text};
    for (int t = 0; t < 2; ++t) {
        const QString reason = chooserTable(window, t)->reasonLine()->text();
        // Trimmed here, unlike in the comparison of the boxes: an area of spaces alone counts as
        // nothing typed, so no reason is due although there are no answers.
        const bool why = model.chooserAnswers(t) == 0 && !QString::fromUtf8(areas[t]).trimmed().isEmpty();
        // Equality is the failure: either the line is empty when a reason is due, or it gives one
        // when none is.
        if (reason.isEmpty() == why)
            broken << QStringLiteral("the reason under chooser table %1 is %2 with %3 answers")
                          .arg(t)
                          .arg(shown(reason))
                          .arg(model.chooserAnswers(t));
    }
}

// When the model holds no expected text, whatever is on the clipboard is accepted. An expected
// empty string is different: it is compared, and the clipboard text must then be empty.
void checkClipboard(const WindowModel& model, Broken& broken) {
    const std::optional<QString>& expected = model.clipboard();
    if (const QString text = QApplication::clipboard()->text(); expected && text != *expected)
        broken << QStringLiteral("the clipboard holds %1, not %2").arg(shown(text), shown(*expected));
}

}  // namespace

// Searches all levels below the window; the window itself is not among its own children and is not
// counted. Tool tips and pop-ups come and go in normal use, so counting them would make the number
// unsteady.
int widgetCount(const MainWindow& window) {
    int count = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isWindow()) ++count;
    }
    return count;
}

// The `widgets` argument must come from widgetCount on this same window. The model must already
// have been told of the last action, otherwise a correct window is reported as broken.
Broken brokenRules(const MainWindow& window, const WindowModel& model, const ControlNames& names, int widgets) {
    Broken broken;
    checkFrames(window, model, broken);
    checkTables(window, model, names, broken);
    checkArrows(window, model, broken);
    checkBarPages(window, model, broken);
    checkChooser(window, model, broken);
    checkClipboard(model, broken);
    if (!window.toolbar()->isEnabled()) broken << QStringLiteral("the toolbar is disabled");
    // The tables are made once: no action makes or removes a widget.
    if (const int count = widgetCount(window); count != widgets)
        broken << QStringLiteral("the window has %1 widgets instead of %2").arg(count).arg(widgets);
    return broken;
}

}  // namespace vz::test::soak
