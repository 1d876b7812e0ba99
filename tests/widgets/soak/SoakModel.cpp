/*
 * Keeps a parallel account of the window from the user's actions, so that a soak test can compare
 * what is shown with what ought to be. Actions come in through calls such as key, pointerOn, work
 * and chooserTyped; they change the lit cells, picks and page numbers, and the headers, marks and
 * answer counts are worked out from that state on demand. Each page has its own tables and paging
 * pairs, found by the page's slot, and many methods work on the page shown, so showPage has to be
 * called before actions on another page. The chooser's answers are counted here by brute force,
 * without asking the window. Free functions find the real grids and arrows in the same order as
 * the model's, and ControlNames turns widgets into readable log names.
 */
#include "widgets/soak/SoakModel.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "anchorage/AnchoragePage.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/Page.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/PageTable.h"

namespace vz::test::soak {

namespace {

// The π of the bar pages' areas, the most bars the beam bar table counts, and how many
// counts a page of it shows.
constexpr double kTablePi = 3.14159265;
constexpr int kMaxBars = 20;
constexpr int kBeamCountsPerPage = 10;
// The section sizes the beam ratio page pages through, 11 a page (three pages), and
// those of the stirrup page, 10 a page (two pages): by 50 below 800, by 100 from it.
const QStringList kBeamRatioSizes =
    QStringLiteral(
        "150,200,250,300,350,400,450,500,550,600,650,700,750,800,900,1000,1100,1200,1300,1400,1500,1600,"
        "1700,1800,1900,2000,2100,2200,2300,2400,2500,2600,2700")
        .split(u',');
const QStringList kStirrupSizes =
    QStringLiteral("300,350,400,450,500,550,600,650,700,750,800,900,1000,1100,1200,1300,1400,1500,1600,1700,1800,1900")
        .split(u',');

// The bar chooser: beam bars of 12 to 40 mm as they are made, two to twenty in one layer,
// the larger at the corners, a second diameter one of the two next below, laid symmetric;
// slab bars of the slab table's diameters at the spacings of a slab of 120; ten answers a
// page, under the column titles of each table. The cover is to φ8 stirrups.
const std::vector<int> kChooserBeamDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
// The selectors' indexes are used directly on this list and the next, so the order has to be that
// of the entries in the window.
const QStringList kChooserCovers = QStringLiteral("15,20,25,30,35,40,45,50").split(u',');
const QStringList kChooserStirrups = QStringLiteral("6,8,10,12").split(u',');
const std::vector<int> kChooserSlabSpacings = {70,  75,  80,  90,  100, 110, 120, 125, 130,
                                               140, 150, 160, 170, 175, 180, 190, 200};
constexpr int kChooserAnswersPerPage = 10;
// Indexed by table number, 0 the beam's with four columns and 1 the slab's with three.
const QStringList kChooserTitles[] = {QStringLiteral("配筋,面积,超配,梁宽").split(u','),
                                      QStringLiteral("配筋,每米面积,超配").split(u',')};

// The least width of a beam that takes n1 φ d1 + n2 φ d2 in one layer inside the
// stirrups, the clear spacing that of the larger bars.
double layerWidth(int n1, int d1, int n2, int d2, int cover, int stirrup, bool top) {
    // Top bars need more room between them than bottom ones. The caller passes the larger diameter
    // as d1, so the spacing holds for both.
    const double spacing = top ? std::max(30.0, 1.5 * d1) : std::max(25.0, static_cast<double>(d1));
    // The bar's own cover is at least its diameter, which outweighs cover and stirrup only for
    // thick bars: with 20 + 8, a φ32 gets 32 and a φ20 gets 28.
    const double barCover = std::max(cover + stirrup, d1);
    // 2φ20 + 1φ18 at the bottom with cover 20 and stirrup 8: 56 + 40 + 18 + 2 × 25 = 164. At the
    // top the spacing is 30 and the width 174.
    return 2.0 * barCover + n1 * d1 + n2 * d2 + (n1 + n2 - 1) * spacing;
}

// How many beam arrangements reach the area and fit the width, each weighed on its own.
int beamAnswerCount(const ChooserInputs& in) {
    const double area = in.beamArea.number;
    const double width = in.beamWidth.number;
    // Written as a negated comparison so that a number that is not one (NaN) also gets no answers.
    if (!(area > 0) || !(width > 0)) return 0;
    int count = 0;
    if (in.twoLayers) {
        // n_out outside, n_in over them, an odd n_in over an odd n_out; the outer layer the wider.
        for (const int d : kChooserBeamDiameters) {
            for (int out = 2; out <= kMaxBars; ++out) {
                // The inner layer has the same diameter and no more bars than the outer, so
                // checking the outer layer's width is enough.
                for (int inner = 2; inner <= out; ++inner) {
                    // 3 over 4 is left out, as the odd middle bar would have none below it; 2 over
                    // 3 is counted.
                    if (inner % 2 == 1 && out % 2 == 0) continue;
                    // Both layers are one term here, so the area is rounded once for all the bars
                    // together.
                    if (beamTermArea(out + inner, d) >= area &&
                        layerWidth(out, d, 0, 0, in.cover, in.stirrup, in.top) <= width)
                        ++count;
                }
            }
        }
        return count;
    }
    const auto weigh = [&](int n1, int d1, int n2, int d2) {
        // With an even total, an odd n1 means an odd n2 as well, and two odd groups cannot both be
        // centred: 3 + 1 is refused, 2 + 1 and 3 + 2 pass. A single diameter (n2 = 0) passes with
        // any count.
        if (n1 % 2 == 1 && (n1 + n2) % 2 == 0) return;  // not symmetric
        // Each term is rounded before adding: 2φ20 + 1φ18 is 628 + 254 = 882, though the unrounded
        // sum would give 883. Rounding the sum instead would count arrangements that fall short by
        // the table's figures.
        if (beamTermArea(n1, d1) + beamTermArea(n2, d2) >= area &&
            layerWidth(n1, d1, n2, d2, in.cover, in.stirrup, in.top) <= width)
            ++count;
    };
    for (size_t i = 0; i < kChooserBeamDiameters.size(); ++i) {
        const int d1 = kChooserBeamDiameters[i];
        for (int n1 = 2; n1 <= kMaxBars; ++n1) {
            weigh(n1, d1, 0, 0);
            // The test against i keeps the unsigned index from wrapping below zero: φ12 has no
            // smaller partner and φ14 only φ12.
            for (size_t below = 1; below <= 2 && below <= i; ++below) {
                for (int n2 = 1; n1 + n2 <= kMaxBars; ++n2) weigh(n1, d1, n2, kChooserBeamDiameters[i - below]);
            }
        }
    }
    return count;
}

// How many slab arrangements reach the area per metre.
int slabAnswerCount(double area) {
    if (!(area > 0)) return 0;
    int count = 0;
    // Every diameter is tried at every spacing, 10 × 17 = 170 in all. The weakest, φ6 at 200,
    // gives 141, so a need of up to 141 gets all 170 answers, which make 17 pages.
    for (const QString& d : kSlabDiameters) {
        for (const int spacing : kChooserSlabSpacings) count += slabArea(d.toInt(), spacing) >= area ? 1 : 0;
    }
    return count;
}

// Page and slot both count from 1: page 2 of the beam ratio sizes, slot 1, is index 11, which is
// 700.
QString sizeOnPage(const QStringList& sizes, int page, int perPage, int slot) {
    return sizes.at((page - 1) * perPage + slot - 1);
}

}  // namespace

// Serves as the index into the per-page arrays, so the PageId values have to run from 0 to
// kPageCount - 1. pageAt is the way back.
int slot(PageId page) {
    return static_cast<int>(page);
}
PageId pageAt(int slot) {
    return static_cast<PageId>(slot);
}

QString shown(const QString& text) {
    constexpr qsizetype kShownChars = 60;
    QString shown;
    for (qsizetype i = 0; i < text.size() && i < kShownChars; ++i) {
        const QChar ch = text.at(i);
        shown += ch.isPrint() || ch.isSurrogate() ? QString(ch)
                                                  : QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QChar(u'0'));
    }
    // The length given is that of the whole text in UTF-16 units, not of the part shown.
    if (text.size() > kShownChars) shown += QStringLiteral("… (%1 chars)").arg(text.size());
    return u'"' + shown + u'"';
}

std::vector<CellGrid*> gridsOf(const MainWindow& window, PageId page) {
    return window.page(page)->grids();
}

ChooserPage* chooserOf(const MainWindow& window) {
    return window.page<ChooserPage>(PageId::Chooser);
}
const AnswerTable* chooserTable(const MainWindow& window, int table) {
    return table == 0 ? chooserOf(window)->beamTable() : chooserOf(window)->slabTable();
}

// The order of the pairs has to match pagings_ in WindowModel, since one pair number picks both
// the real arrow and its modelled state. Pages without arrows give an empty list.
std::vector<std::array<PagingArrow*, 2>> arrowPairsOf(const MainWindow& window, PageId page) {
    switch (page) {
        case PageId::BeamBars:
            return {{window.page<BeamBarPage>(PageId::BeamBars)->arrow(0),
                     window.page<BeamBarPage>(PageId::BeamBars)->arrow(1)}};
        case PageId::BeamRatio: {
            const BeamRatioPage* p = window.page<BeamRatioPage>(PageId::BeamRatio);
            return {{p->paging()->columnArrow(0), p->paging()->columnArrow(1)},
                    {p->paging()->rowArrow(0), p->paging()->rowArrow(1)}};
        }
        case PageId::Stirrups: {
            const StirrupPage* p = window.page<StirrupPage>(PageId::Stirrups);
            return {{p->paging()->columnArrow(0), p->paging()->columnArrow(1)},
                    {p->paging()->rowArrow(0), p->paging()->rowArrow(1)}};
        }
        case PageId::Chooser: {
            const AnswerTable* beam = chooserTable(window, 0);
            const AnswerTable* slab = chooserTable(window, 1);
            return {{beam->arrow(0), beam->arrow(1)}, {slab->arrow(0), slab->arrow(1)}};
        }
        default: return {};
    }
}

QString cellName(CellPos cell) {
    return QStringLiteral("(%1,%2)").arg(cell.row).arg(cell.column);
}

// The product is floating point from the first factor on, so the division by 4 loses nothing
// before the rounding: 2φ20 gives 628.3, made 628.
long long beamTermArea(int n, int d) {
    return static_cast<long long>(std::nearbyint(kTablePi * n * d * d / 4));
}
// Bars per metre are 1000 / spacing, not made whole: φ10 at 150 gives 523.6, made 524.
long long slabArea(int d, int spacing) {
    return static_cast<long long>(std::nearbyint(1000 * kTablePi * d * d / (4 * spacing)));
}

// Works on its own copy of the text. "2φ20 + 1φ10" becomes "2%%13120+1%%13010", and text without a
// φ changes only in its plus signs.
QString barsAsCadText(QString bars) {
    // Done before the matching, because the match positions below refer to the shortened text.
    bars.replace(QStringLiteral(" + "), QStringLiteral("+"));
    static const QRegularExpression bar(QStringLiteral("φ(\\d+)"));
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : bar.globalMatch(bars)) {
        // Carries over what stands between two matches, such as the count of bars and the plus;
        // the return adds what follows the last one.
        text += bars.mid(from, m.capturedStart() - from);
        text += (m.captured(1).toInt() <= 10 ? QStringLiteral("%%130") : QStringLiteral("%%131")) + m.captured(1);
        from = m.capturedEnd();
    }
    return text + bars.mid(from);
}

WindowModel::WindowModel() {
    // Two pages of counts; three pages of sizes each way on the beam ratio page, two on the stirrup page.
    pagings_[slot(PageId::BeamBars)] = {Paging{2}};
    pagings_[slot(PageId::BeamRatio)] = {Paging{3}, Paging{3}};
    pagings_[slot(PageId::Stirrups)] = {Paging{2}, Paging{2}};
    // The chooser's tables, empty at the start, have one page each.
    pagings_[slot(PageId::Chooser)] = {Paging{1}, Paging{1}};
    // Sized from the page catalogue, so that a table index valid for a page's grids is valid here
    // too. Pages not given a paging above keep an empty list.
    for (int page = 0; page < kPageCount; ++page) tables_[page].resize(pageRow(pageAt(page)).grids.size());
}

void WindowModel::chooserTyped(int box, const TypedNumber& typed) {
    // The slab's count depends on its area alone, so this box leaves the beam table's answers and
    // page as they are; the other two boxes leave the slab's.
    if (box == 2) {
        chooser_.slabArea = typed;
        return chooserAnswered(1, slabAnswerCount(typed.number));
    }
    (box == 0 ? chooser_.beamArea : chooser_.beamWidth) = typed;
    chooserAnswered(0, beamAnswerCount(chooser_));
}

void WindowModel::positionPicked(int index) {
    chooser_.top = index == 0;
    chooserAnswered(0, beamAnswerCount(chooser_));
}

void WindowModel::coverPicked(int index) {
    // Index 4, for example, is a cover of 35.
    chooser_.cover = kChooserCovers.at(index).toInt();
    chooserAnswered(0, beamAnswerCount(chooser_));
}

void WindowModel::stirrupPicked(int index) {
    chooser_.stirrup = kChooserStirrups.at(index).toInt();
    chooserAnswered(0, beamAnswerCount(chooser_));
}

void WindowModel::layersPicked(int index) {
    chooser_.twoLayers = index == 1;
    chooserAnswered(0, beamAnswerCount(chooser_));
}

void WindowModel::showPage(PageId page) {
    // Has to come before page_ changes, as it clears the tables of the page being left. Their lit
    // cells stay until that page is shown again, when the loop below replaces each table whole.
    for (Table& t : tables_[slot(page_)]) t.pointerCell = CellPos{};
    page_ = page;
    for (Table& t : tables_[slot(page_)]) t = Table{};
    // Resets the page and the highlight but not the count, so the chooser keeps the number of
    // pages its last inputs gave.
    for (Paging& p : pagingsShown()) p.reset();
}

void WindowModel::pointerOn(int table, CellPos cell) {
    Table& t = mutableTable(table);
    // A pointer resting on the same cell must not light it again, or it would undo a move made
    // meanwhile with the keys.
    if (cell == t.pointerCell) return;
    t.pointerCell = cell;
    // Over a header the position is remembered, but the cell lit before stays lit.
    if (cell.isDataCell()) light(table, cell);
}

void WindowModel::keyboardOn(int chooserTable, bool anywhere) {
    // Reaches the chooser's tables through their own slot, so it works whichever page is shown.
    // Once the keyboard has gone nowhere, keyboardTable_ is -1 and the next call darkens nothing.
    if (anywhere && keyboardTable_ >= 0 && keyboardTable_ != chooserTable)
        tables_[slot(PageId::Chooser)][static_cast<size_t>(keyboardTable_)].hovered = CellPos{};
    keyboardTable_ = anywhere ? chooserTable : -1;
}

void WindowModel::work(CellPos cell) {
    if (!cell.isDataCell()) return;
    // A beam pick is held by bar count, not by column, so that it survives paging: column 3 on the
    // second page is held as count 13. marks turns it back into a column.
    if (page_ == PageId::BeamBars) beamPicks_.toggle({countOf(cell.column), cell.row});
    if (page_ == PageId::SlabBars) slabPicks_.toggle({cell.row, cell.column});
}

void WindowModel::key(int table, int key, Qt::KeyboardModifiers modifiers) {
    // Comes first, so that Alt with an arrow turns pages without also moving the lit cell.
    if (modifiers & Qt::AltModifier) return pagingKey(table, key);
    const Table& t = mutableTable(table);
    const GridShape shape = pageRow(page_).grids[static_cast<size_t>(table)];
    // The grid's shape counts the header row and column, and the data cells start at 1, so the
    // last index is one less than the size.
    const int lastRow = shape.rows - 1;
    const int lastColumn = shape.columns - 1;
    // With no cell lit, the invalid position is passed on and work ignores it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return work(t.hovered);
    const bool arrowKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // This key only lights the first cell and does not move on from it as well.
    if (arrowKey && !t.hovered.isDataCell()) return light(table, CellPos{1, 1});
    const CellPos from = t.hovered.isDataCell() ? t.hovered : CellPos{1, 1};
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Tried before the ordinary move. When there is no page to turn to, the switch below still
    // applies: PgDn on the last page goes to its last row.
    if (page_ == PageId::Chooser && t.hovered.isDataCell() && turnsChooserPage(table, key, from)) return;
    CellPos to = from;
    switch (key) {
        case Qt::Key_Left: to.column = std::max(1, from.column - 1); break;
        case Qt::Key_Right: to.column = std::min(lastColumn, from.column + 1); break;
        case Qt::Key_Up: to.row = std::max(1, from.row - 1); break;
        case Qt::Key_Down: to.row = std::min(lastRow, from.row + 1); break;
        case Qt::Key_Home: to = ctrl ? CellPos{1, 1} : CellPos{from.row, 1}; break;
        case Qt::Key_End: to = ctrl ? CellPos{lastRow, lastColumn} : CellPos{from.row, lastColumn}; break;
        case Qt::Key_PageUp: to.row = 1; break;
        case Qt::Key_PageDown: to.row = lastRow; break;
        default: return;
    }
    light(table, to);
}

void WindowModel::frameBackground() {
    for (Paging& p : pagingsShown()) p.highlighted = -1;
}

QString WindowModel::columnHeader(int table, int column) const {
    switch (page_) {
        case PageId::BeamBars: return QString::number(countOf(column));
        // Both directions read the same list of sizes but page separately, pair 0 for the columns
        // and pair 1 for the rows.
        case PageId::BeamRatio: return sizeOnPage(kBeamRatioSizes, pagings()[0].page, 11, column);
        case PageId::SlabBars: return kSlabSpacings.at(column - 1);
        case PageId::Stirrups: return sizeOnPage(kStirrupSizes, pagings()[0].page, 10, column);
        case PageId::Chooser: return kChooserTitles[table].at(column - 1);
        default: return QString();
    }
}

QString WindowModel::rowHeader(int table, int row) const {
    switch (page_) {
        case PageId::BeamBars: return kBeamDiameters.at(row - 1);
        case PageId::BeamRatio: return sizeOnPage(kBeamRatioSizes, pagings()[1].page, 11, row);
        case PageId::SlabBars: return kSlabDiameters.at(row - 1);
        case PageId::Stirrups: return sizeOnPage(kStirrupSizes, pagings()[1].page, 10, row);
        // A rank stands only beside an answer.
        case PageId::Chooser: return rowHasAnswer(table, row) ? QString::number(rankOf(table, row)) : QString();
        default: return QString();
    }
}

bool WindowModel::rowHasAnswer(int table, int row) const {
    // With 12 answers, row 2 of the second page has rank 12 and is filled, row 3 is blank. The
    // page test comes first because rankOf reads the pagings of the page shown.
    return page_ != PageId::Chooser || rankOf(table, row) <= chooserAnswers(table);
}

std::set<PickKey> WindowModel::marks(int table) const {
    std::set<PickKey> marked;
    switch (page_) {
        // The parameter hides the method of the same name, hence the explicit this.
        case PageId::Anchorage: return this->table(table).twinMarks;
        case PageId::SlabBars:
            for (const PickKey& pick : slabPicks_.held) {
                if (pick != kNoPick) marked.insert(pick);
            }
            return marked;
        case PageId::BeamBars:
            // A beam pick shows when the page shows its count.
            for (const PickKey& pick : beamPicks_.held) {
                // The reverse of countOf: count 13 is column 3 on the second page, while on the
                // first it comes to 13, beyond the ten columns, and is left out. The pair is then
                // turned round, from (count, row) to (row, column).
                const int column = pick.first - (pagings()[0].page - 1) * kBeamCountsPerPage;
                if (pick != kNoPick && column >= 1 && column <= kBeamCountsPerPage)
                    marked.insert({pick.second, column});
            }
            return marked;
        default: return marked;
    }
}

int WindowModel::rankOf(int table, int row) const {
    return (pagings()[static_cast<size_t>(table)].page - 1) * kChooserAnswersPerPage + row;
}

void WindowModel::chooserAnswered(int table, int answers) {
    chooserAnswers_[static_cast<size_t>(table)] = answers;
    // Rounds up, so 10 answers take one page and 11 take two; no answers still leave one empty
    // page.
    const int pages = std::max(1, (answers + kChooserAnswersPerPage - 1) / kChooserAnswersPerPage);
    // A new Paging also goes back to page 1 and drops the highlight, even when the number of pages
    // is unchanged.
    pagings_[slot(PageId::Chooser)][static_cast<size_t>(table)] = Paging{pages};
}

int WindowModel::countOf(int column) const {
    // Reads the beam bar page's own paging, not that of the page shown.
    return column + (pagings_[slot(PageId::BeamBars)][0].page - 1) * kBeamCountsPerPage;
}

void WindowModel::light(int table, CellPos cell) {
    mutableTable(table).hovered = cell;
    // One row of the chooser's two tables is lit at a time.
    if (page_ == PageId::Chooser) mutableTable(1 - table).hovered = CellPos{};
    if (page_ != PageId::Anchorage) return;
    Table& twin = mutableTable(1 - table);
    twin.hovered = CellPos{};
    // Replaces the earlier mark, so the twin table has one marked cell, at the same row and column
    // as the lit one.
    twin.twinMarks = {{cell.row, cell.column}};
    mutableTable(table).twinMarks.clear();
}

bool WindowModel::turnsChooserPage(int table, int key, CellPos from) {
    Paging& paging = pagingsShown()[static_cast<size_t>(table)];
    const int lastRow = kChooserAnswersPerPage;
    int step = 0;
    int row = from.row;
    // Down turns the page only from the last row: from row 10 of page 1 it lands on row 1 of page
    // 2. Elsewhere step stays 0 and the caller moves the cell within the page.
    if (key == Qt::Key_Down && from.row == lastRow) step = 1, row = 1;
    if (key == Qt::Key_Up && from.row == 1) step = -1, row = lastRow;
    if (key == Qt::Key_PageDown) step = 1;
    if (key == Qt::Key_PageUp) step = -1;
    if (step == 0 || !paging.usable(step > 0 ? 1 : 0)) return false;
    // Set directly, not through press, which would leave the arrow highlighted while more pages
    // follow. Here both arrows end up dark.
    paging.page += step;
    paging.highlighted = -1;
    // Comes after the page change and also darkens the other table's row.
    light(table, CellPos{row, from.column});
    return true;
}

void WindowModel::pagingKey(int table, int key) {
    std::vector<Paging>& pairs = pagingsShown();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool down = key == Qt::Key_Up || key == Qt::Key_Down;
    // Other keys held with Alt also get 1 here, but they are neither across nor down, so nothing
    // is pressed.
    const int arrow = key == Qt::Key_Left || key == Qt::Key_Up ? 0 : 1;
    if (page_ == PageId::Chooser) {
        // On the chooser the pair belongs to a table, not to a direction, so Alt+Up and Alt+Down
        // do nothing.
        if (across) pairs[static_cast<size_t>(table)].press(arrow);
        return;
    }
    if (across && !pairs.empty()) pairs[0].press(arrow);
    // The beam bar page has one pair, so Alt+Up and Alt+Down have no effect there; pages without
    // arrows ignore all four.
    if (down && pairs.size() > 1) pairs[1].press(arrow);
}

ControlNames::ControlNames(const MainWindow& window) : window_(window) {
    // The frames and tables by the names the window gives them.
    for (int i = 0; i < kPageCount; ++i) {
        const QWidget* frame = window.page(pageAt(i))->frame();
        names_.insert(frame, frame->objectName());
    }
    addGrids();
    addBarPages();
    addTablePages();
    addChooserPage();
    add(window.toolbar(), "Toolbar1");
    add(window.pin(), "picPin");
    for (QAction* action : window.toolbar()->actions()) {
        // An action may have no widget on the toolbar, and then there is nothing to name.
        if (QWidget* button = window.toolbar()->widgetForAction(action)) {
            names_.insert(button, action->isSeparator()
                                      ? QStringLiteral("toolbar separator")
                                      : QStringLiteral("button \"%1\"").arg(action->data().toString()));
        }
    }
}

// A widget without an entry is described by class and text, then by its parents up to the first
// one with a name: a label might read QLabel "b" in fraMtOtherPara.
QString ControlNames::of(const QWidget* widget) const {
    if (widget == nullptr) return QStringLiteral("nothing");
    if (const auto found = names_.constFind(widget); found != names_.constEnd()) return found.value();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) name += u' ' + shown(label->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) name += u' ' + shown(group->title());
    // Ends the climb at the main window, or at a widget with no parent.
    if (widget->parentWidget() != nullptr && widget != &window_)
        name += QStringLiteral(" in ") + of(widget->parentWidget());
    return name;
}

void ControlNames::addGrids() {
    for (int page = 0; page < kPageCount; ++page) {
        for (const CellGrid* grid : gridsOf(window_, pageAt(page))) {
            const QString name = grid->view()->objectName();
            grids_.insert(grid, name);
            names_.insert(grid->view(), name);
            // In a Qt item view the mouse events arrive at the viewport, a child of the view, so
            // both need the table's name.
            names_.insert(grid->view()->viewport(), name);
        }
    }
}

void ControlNames::addBarPages() {
    const BeamBarPage* mb = window_.page<BeamBarPage>(PageId::BeamBars);
    add(mb->resultBox(), "txtMbJieguo");
    add(mb->sumBox(), "txtMbMianji");
    add(mb->coverSelector(), "cboMbBaoHuCeng");
    // The number in brackets is the arrow's index: 0 back and 1 forward, or 0 up and 1 down for
    // arrows that page the rows.
    add(mb->arrow(0), "picMbMove(0)");
    add(mb->arrow(1), "picMbMove(1)");
    const SlabBarPage* ms = window_.page<SlabBarPage>(PageId::SlabBars);
    add(ms->resultBox(), "txtMsJieguo");
    add(ms->sumBox(), "txtMsMianji");
    add(ms->diameterSelector(), "cboMsDia");
    add(ms->spacingSelector(), "cboMsSpace");
    add(ms->areaBox(), "txtMsArea");
}

void ControlNames::addTablePages() {
    const BeamRatioPage* mp = window_.page<BeamRatioPage>(PageId::BeamRatio);
    add(mp->countSelector(0), "cboMpNum(0)");
    add(mp->countSelector(1), "cboMpNum(1)");
    add(mp->diameterSelector(0), "cboMpDia(0)");
    add(mp->diameterSelector(1), "cboMpDia(1)");
    add(mp->areaBox(), "txtMpArea");
    add(mp->coverSelector(), "cboMpBaoHuCeng");
    add(mp->currentBarsFrame(), "fraMpCurrPeijing");
    add(mp->paging()->columnArrow(0), "picMpHMove(0)");
    add(mp->paging()->columnArrow(1), "picMpHMove(1)");
    add(mp->paging()->rowArrow(0), "picMpVMove(0)");
    add(mp->paging()->rowArrow(1), "picMpVMove(1)");
    const StirrupPage* mt = window_.page<StirrupPage>(PageId::Stirrups);
    add(mt->legsAcrossBSelector(), "cboMtZhiNumb");
    add(mt->legsAcrossHSelector(), "cboMtZhiNumh");
    add(mt->diameterSelector(), "cboMtGujingDia");
    add(mt->spacingSelector(), "cboMtSpace");
    add(mt->coverSelector(), "cboMtBaoHuCeng");
    add(mt->resultBox(), "txtMtResult");
    add(mt->parameterFrame(), "fraMtOtherPara");
    add(mt->paging()->columnArrow(0), "picMtHMove(0)");
    add(mt->paging()->columnArrow(1), "picMtHMove(1)");
    add(mt->paging()->rowArrow(0), "picMtVMove(0)");
    add(mt->paging()->rowArrow(1), "picMtVMove(1)");
    const AnchoragePage* mg = window_.page<AnchoragePage>(PageId::Anchorage);
    add(mg->anchorageTitle(), "lblMaogu");
    add(mg->lapTitle(), "lblDajie");
    add(mg->concreteSelector(), "cboMgConcrete");
    add(mg->seismicSelector(), "cboMgKangzhen");
    add(mg->resultBox(), "txtMgJieguo");
}

void ControlNames::addChooserPage() {
    const ChooserPage* pj = chooserOf(window_);
    add(pj->beamAreaBox(), "txtPjMianji");
    add(pj->beamWidthBox(), "txtPjLiangKuan");
    add(pj->positionSelector(), "cboPjWeiZhi");
    add(pj->coverSelector(), "cboPjBaoHuCeng");
    add(pj->layersSelector(), "cboPjPaiShu");
    add(pj->stirrupSelector(), "cboPjGujingDia");
    // Named for the log only: ChooserInputs holds no thickness, and slabAnswerCount works with the
    // fixed spacings of a slab of 120.
    add(pj->slabThicknessBox(), "txtPjBanHou");
    add(pj->slabAreaBox(), "txtPjBanMianji");
    add(pj->resultBox(), "txtPjJieguo");
    add(pj->beamTable()->reasonLine(), "lblPjLiangShuoMing");
    add(pj->beamTable()->arrow(0), "picPjLiangMove(0)");
    add(pj->beamTable()->arrow(1), "picPjLiangMove(1)");
    add(pj->slabTable()->reasonLine(), "lblPjBanShuoMing");
    add(pj->slabTable()->arrow(0), "picPjBanMove(0)");
    add(pj->slabTable()->arrow(1), "picPjBanMove(1)");
}

}  // namespace vz::test::soak
