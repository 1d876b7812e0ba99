// A soak test: thousands of random user actions on the real window, pointer and
// keyboard, against the test's own model of what the window should show. After every
// action each table of the page shown is read cell by cell through its model and
// compared with the model: the lit cell and headers, the marked picks, the header
// texts of the page shown, plus the rules that always hold. A run is fixed by its
// seed, which is printed at the start; to replay a run:
//   VZ_SOAK_SEED=<seed> VZ_SOAK_ACTIONS=<count> build/tests/widgets_soak_test

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "app/PageCatalogue.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultActions = 20000;
constexpr size_t kActionsShownOnFailure = 30;

int slot(PageId page) {
    return static_cast<int>(page);
}
PageId pageAt(int slot) {
    return static_cast<PageId>(slot);
}

// The values the bar pages' tables are made of.
const QStringList kBeamDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25,28,30,32,36,40").split(u',');
const QStringList kSlabDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25").split(u',');
const QStringList kSlabSpacings = QStringLiteral("50,75,100,125,150,200,250,300").split(u',');
constexpr double kTablePi = 3.14159265;
constexpr int kMaxBarCount = 20;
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
const QStringList kChooserCovers = QStringLiteral("15,20,25,30,35,40,45,50").split(u',');
const QStringList kChooserStirrups = QStringLiteral("6,8,10,12").split(u',');
const std::vector<int> kChooserSlabSpacings = {70,  75,  80,  90,  100, 110, 120, 125, 130,
                                               140, 150, 160, 170, 175, 180, 190, 200};
constexpr int kChooserAnswersPerPage = 10;
const QStringList kChooserTitles[] = {QStringLiteral("配筋,面积,超配,梁宽").split(u','),
                                      QStringLiteral("配筋,每米面积,超配").split(u',')};

// Texts typed into the chooser's boxes, each with the number it reads as, whole (0 for
// none): the full-width digits of a Chinese input method read as the digits they show.
struct TypedNumber {
    const char* text;
    double number;
};
const std::vector<TypedNumber> kChooserTexts = {
    {"", 0},         {"  ", 0},      {"abc", 0},     {"φ8", 0},          {"0", 0},       {"-5", -5},
    {"1", 1},        {"12.5", 12.5}, {"100", 100},   {"109", 109},       {"110", 110},   {"150mm", 150},
    {"１５０", 150}, {"152", 152},   {"200", 200},   {"250", 250},       {"300", 300},   {"400", 400},
    {"500", 500},    {"800", 800},   {"1520", 1520}, {"１５２０", 1520}, {"2500", 2500}, {"3054", 3054},
    {"3055", 3055},  {"5000", 5000}, {"7012", 7012}, {"7013", 7013},
};

struct Settings {
    std::uint64_t seed = kDefaultSeed;
    long actions = kDefaultActions;

    static Settings fromEnvironment() {
        Settings s;
        bool ok = false;
        const qulonglong seed = qEnvironmentVariable("VZ_SOAK_SEED").toULongLong(&ok);
        if (ok) s.seed = seed;
        const long actions = qEnvironmentVariable("VZ_SOAK_ACTIONS").toLong(&ok);
        if (ok && actions >= 0) s.actions = actions;
        return s;
    }
};

// Random choices from the seed alone, the same on every machine (the engine's output
// is fixed by the standard; the distributions of the library are not).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// What a user may type or paste into the spacing box beyond plain numbers.
std::vector<QString> hostileTexts() {
    return {
        QString(),
        QString(100000, u'9'),
        QString(100000, u'x'),
        QStringLiteral("0.") + QString(99997, u'0') + QStringLiteral("1"),
        QStringLiteral("0.") + QString(322, u'0') + QStringLiteral("5"),  // the smallest double
        QStringLiteral("0.") + QString(300, u'0') + QStringLiteral("1"),
        QStringLiteral("1") + QString(400, u'0'),
        QStringLiteral("abc"),
        QStringLiteral("φ8"),
        QStringLiteral("@"),
        QStringLiteral("1e308"),
        QStringLiteral("1e-308"),
        QStringLiteral("-0"),
        QStringLiteral("-0.0"),
        QStringLiteral("0"),
        QStringLiteral("-50"),
        QStringLiteral("--5"),
        QStringLiteral("+75"),
        QStringLiteral("nan"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("Infinity"),
        QStringLiteral("0x1A"),
        QStringLiteral("1,5"),
        QStringLiteral("1.5.5"),
        QStringLiteral(".5"),
        QStringLiteral("5."),
        QStringLiteral("112.5"),
        QStringLiteral("150mm"),
        QStringLiteral("   75"),
        QStringLiteral("7 5"),
        QStringLiteral("مرحبا"),
        QStringLiteral("٧٥"),    // Arabic-Indic digits
        QStringLiteral("۱۲۰"),   // Extended Arabic-Indic digits
        QStringLiteral("７５"),  // full-width digits
        QStringLiteral("🧱"),
        QStringLiteral("7️⃣5️⃣"),
        QStringLiteral("👨‍👩‍👧‍👦"),
        QStringLiteral("\u202e57"),  // right-to-left override
        QStringLiteral("\u200b75"),  // zero-width space
        QStringLiteral("\t75"),
        QStringLiteral("75\n"),
        QStringLiteral("\r\n"),
        QStringLiteral("\x01\x02\x1b\x7f"),
        QString(QChar(0)) + QStringLiteral("75"),
        QString(QChar(0xD800)) + QStringLiteral("75"),  // a lone surrogate
        QString(QChar(0xFFFF)),
    };
}

// A short text of number-like and other characters.
QString randomText(Dice& dice) {
    static const QStringList pieces =
        QStringLiteral("0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 . - + e E a φ @ ٣ 🧱 , \t").split(u' ')
        << QStringLiteral(" ");
    QString text;
    const int length = dice.below(13);
    for (int i = 0; i < length; ++i) text += pieces.at(dice.below(static_cast<int>(pieces.size())));
    return text;
}

// A text as the action log shows it: control characters escaped, long texts cut.
QString shown(const QString& text) {
    constexpr qsizetype kShownChars = 60;
    QString shown;
    for (qsizetype i = 0; i < text.size() && i < kShownChars; ++i) {
        const QChar ch = text.at(i);
        shown += ch.isPrint() || ch.isSurrogate() ? QString(ch)
                                                  : QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QChar(u'0'));
    }
    if (text.size() > kShownChars) shown += QStringLiteral("… (%1 chars)").arg(text.size());
    return u'"' + shown + u'"';
}

std::vector<CellGrid*> gridsOf(const MainWindow& window, PageId page) {
    return window.page(page)->grids();
}

ChooserPage* chooserOf(const MainWindow& window) {
    return window.page<ChooserPage>(PageId::Chooser);
}
// The chooser's tables: 0 the beam's, 1 the slab's.
const AnswerTable* chooserTable(const MainWindow& window, int table) {
    return table == 0 ? chooserOf(window)->beamTable() : chooserOf(window)->slabTable();
}

// The paging arrows of a page by pair: the beam bar page has one pair (back, forward),
// the beam ratio and stirrup pages two (across: back, forward; down: up, down), the
// chooser one for each table (back, forward).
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

std::vector<PagingArrow*> arrowsOf(const MainWindow& window, PageId page) {
    std::vector<PagingArrow*> arrows;
    for (const auto& pair : arrowPairsOf(window, page)) arrows.insert(arrows.end(), pair.begin(), pair.end());
    return arrows;
}

// The result and sum boxes that copy their selection as CAD text.
std::vector<QLineEdit*> copyBoxesOf(const MainWindow& window, PageId page) {
    if (page == PageId::BeamBars)
        return {window.page<BeamBarPage>(PageId::BeamBars)->resultBox(),
                window.page<BeamBarPage>(PageId::BeamBars)->sumBox()};
    if (page == PageId::SlabBars)
        return {window.page<SlabBarPage>(PageId::SlabBars)->resultBox(),
                window.page<SlabBarPage>(PageId::SlabBars)->sumBox()};
    if (page == PageId::Chooser) return {chooserOf(window)->resultBox()};
    return {};
}

bool isBarPage(PageId page) {
    return page == PageId::BeamBars || page == PageId::SlabBars;
}

template <class W>
std::vector<W*> visibleChildren(QWidget* parent) {
    std::vector<W*> found;
    for (W* w : parent->findChildren<W*>()) {
        if (w->isVisible()) found.push_back(w);
    }
    return found;
}

// Widgets of the window that are not windows themselves (tool tips and pop-ups are).
int widgetCount(const MainWindow& window) {
    int count = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isWindow()) ++count;
    }
    return count;
}

QString cellName(CellPos cell) {
    return QStringLiteral("(%1,%2)").arg(cell.row).arg(cell.column);
}

// ---------------------------------------------------------------------------------
// Areas and widths, as the tables give them: each term's area made whole.

long long beamTermArea(int n, int d) {
    return static_cast<long long>(std::nearbyint(kTablePi * n * d * d / 4));
}
long long slabArea(int d, int spacing) {
    return static_cast<long long>(std::nearbyint(1000 * kTablePi * d * d / (4 * spacing)));
}
// The least width of a beam that takes n1 φ d1 + n2 φ d2 in one layer inside the
// stirrups, the clear spacing that of the larger bars.
double layerWidth(int n1, int d1, int n2, int d2, int cover, int stirrup, bool top) {
    const double spacing = top ? std::max(30.0, 1.5 * d1) : std::max(25.0, static_cast<double>(d1));
    const double barCover = std::max(cover + stirrup, d1);
    return 2.0 * barCover + n1 * d1 + n2 * d2 + (n1 + n2 - 1) * spacing;
}

// What the chooser's inputs hold: the texts typed, with the numbers they start with.
struct ChooserInputs {
    TypedNumber beamArea{"", 0};
    TypedNumber beamWidth{"250", 250};
    bool top = false;
    bool twoLayers = false;
    int cover = 20;
    int stirrup = 8;
    TypedNumber slabArea{"", 0};
};

// How many beam arrangements reach the area and fit the width, each weighed on its own.
int beamAnswerCount(const ChooserInputs& in) {
    const double area = in.beamArea.number;
    const double width = in.beamWidth.number;
    if (!(area > 0) || !(width > 0)) return 0;
    int count = 0;
    if (in.twoLayers) {
        // n_out outside, n_in over them, an odd n_in over an odd n_out; the outer layer the wider.
        for (const int d : kChooserBeamDiameters) {
            for (int out = 2; out <= kMaxBarCount; ++out) {
                for (int inner = 2; inner <= out; ++inner) {
                    if (inner % 2 == 1 && out % 2 == 0) continue;
                    if (beamTermArea(out + inner, d) >= area &&
                        layerWidth(out, d, 0, 0, in.cover, in.stirrup, in.top) <= width)
                        ++count;
                }
            }
        }
        return count;
    }
    const auto weigh = [&](int n1, int d1, int n2, int d2) {
        if (n1 % 2 == 1 && (n1 + n2) % 2 == 0) return;  // not symmetric
        if (beamTermArea(n1, d1) + beamTermArea(n2, d2) >= area &&
            layerWidth(n1, d1, n2, d2, in.cover, in.stirrup, in.top) <= width)
            ++count;
    };
    for (size_t i = 0; i < kChooserBeamDiameters.size(); ++i) {
        const int d1 = kChooserBeamDiameters[i];
        for (int n1 = 2; n1 <= kMaxBarCount; ++n1) {
            weigh(n1, d1, 0, 0);
            for (size_t below = 1; below <= 2 && below <= i; ++below) {
                for (int n2 = 1; n1 + n2 <= kMaxBarCount; ++n2) weigh(n1, d1, n2, kChooserBeamDiameters[i - below]);
            }
        }
    }
    return count;
}

// How many slab arrangements reach the area per metre.
int slabAnswerCount(double area) {
    if (!(area > 0)) return 0;
    int count = 0;
    for (const QString& d : kSlabDiameters) {
        for (const int spacing : kChooserSlabSpacings) count += slabArea(d.toInt(), spacing) >= area ? 1 : 0;
    }
    return count;
}

// Bars as a drawing's CAD text writes them, the symbol by the diameter: "%%130" for 6 to
// 10 mm, "%%131" above; no blanks around a "+".
QString barsAsCadText(QString bars) {
    bars.replace(QStringLiteral(" + "), QStringLiteral("+"));
    static const QRegularExpression bar(QStringLiteral("φ(\\d+)"));
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : bar.globalMatch(bars)) {
        text += bars.mid(from, m.capturedStart() - from);
        text += (m.captured(1).toInt() <= 10 ? QStringLiteral("%%130") : QStringLiteral("%%131")) + m.captured(1);
        from = m.capturedEnd();
    }
    return text + bars.mid(from);
}

// ---------------------------------------------------------------------------------
// The test's own model of the window, updated from what the user did alone.

using PickKey = std::pair<int, int>;  // a picked cell by two numbers, as each page names it
constexpr PickKey kNoPick{0, 0};

// The two picks of a bar page: the newer in slot 1, the older in slot 0; a third pick
// pushes the older out; taking one back leaves slot 0 empty and the other in slot 1.
struct Picks {
    std::array<PickKey, 2> held{kNoPick, kNoPick};

    void toggle(const PickKey& pick) {
        if (held[0] == pick) {
            held[0] = kNoPick;
        } else if (held[1] == pick) {
            held[1] = held[0];
            held[0] = kNoPick;
        } else {
            held[0] = held[1];
            held[1] = pick;
        }
    }
};

// A back and forward arrow over pages 1 .. count; at most one of them highlighted,
// and only a usable one: back on a page after the first, forward before the last.
struct Paging {
    int count = 1;
    int page = 1;
    int highlighted = -1;

    bool usable(int arrow) const { return arrow == 0 ? page > 1 : page < count; }
    void reset() {
        page = 1;
        highlighted = -1;
    }
    void hover(int arrow) {
        if (usable(arrow)) highlighted = arrow;
    }
    // Only the highlighted arrow takes a click; it goes dark on the last page its way.
    void click(int arrow) {
        if (highlighted != arrow) return;
        page += arrow == 0 ? -1 : 1;
        if (!usable(arrow)) highlighted = -1;
    }
    // The arrow's key: the pointer's move onto it and a click at once.
    void press(int arrow) {
        hover(arrow);
        click(arrow);
    }
};

struct Table {
    CellPos hovered;              // the lit data cell, none when invalid
    CellPos pointerCell;          // where the view last saw the pointer, until the pointer leaves it
    std::set<PickKey> twinMarks;  // the anchorage tables' marked twin, by (row, column)
};

class WindowModel {
public:
    WindowModel() {
        // Two pages of counts; three pages of sizes each way on the beam ratio page, two on the stirrup page.
        pagings_[slot(PageId::BeamBars)] = {Paging{2}};
        pagings_[slot(PageId::BeamRatio)] = {Paging{3}, Paging{3}};
        pagings_[slot(PageId::Stirrups)] = {Paging{2}, Paging{2}};
        // The chooser's tables, empty at the start, have one page each.
        pagings_[slot(PageId::Chooser)] = {Paging{1}, Paging{1}};
        for (int page = 0; page < kPageCount; ++page) tables_[page].resize(pageRow(pageAt(page)).grids.size());
    }

    PageId page() const { return page_; }
    const Table& table(int index) const { return tables_[slot(page_)][static_cast<size_t>(index)]; }
    const Picks& beamPicks() const { return beamPicks_; }
    const Picks& slabPicks() const { return slabPicks_; }
    // The pairs of arrows of the page shown, in the order of arrowPairsOf.
    const std::vector<Paging>& pagings() const { return pagings_[slot(page_)]; }
    // What the clipboard holds after the last action, when that action decided it.
    const std::optional<QString>& clipboard() const { return clipboard_; }
    void clipboardUnknown() { clipboard_.reset(); }
    void clipboardHolds(const QString& text) { clipboard_ = text; }
    const ChooserInputs& chooserInputs() const { return chooser_; }
    // How many answers a table of the chooser has.
    int chooserAnswers(int table) const { return chooserAnswers_[static_cast<size_t>(table)]; }

    // Text typed over one of the chooser's boxes (0 需要面积, 1 梁宽, 2 每米需要面积), a
    // pick of its 位置 or 保护层厚度: the table of that part answers anew, from its first page.
    void chooserTyped(int box, const TypedNumber& typed) {
        if (box == 2) {
            chooser_.slabArea = typed;
            return chooserAnswered(1, slabAnswerCount(typed.number));
        }
        (box == 0 ? chooser_.beamArea : chooser_.beamWidth) = typed;
        chooserAnswered(0, beamAnswerCount(chooser_));
    }
    void positionPicked(int index) {
        chooser_.top = index == 0;
        chooserAnswered(0, beamAnswerCount(chooser_));
    }
    void coverPicked(int index) {
        chooser_.cover = kChooserCovers.at(index).toInt();
        chooserAnswered(0, beamAnswerCount(chooser_));
    }
    void stirrupPicked(int index) {
        chooser_.stirrup = kChooserStirrups.at(index).toInt();
        chooserAnswered(0, beamAnswerCount(chooser_));
    }
    void layersPicked(int index) {
        chooser_.twoLayers = index == 1;
        chooserAnswered(0, beamAnswerCount(chooser_));
    }

    // The page is left and the one chosen built: no cell lit, arrows on page 1; the
    // picks of the bar pages are kept.
    void showPage(PageId page) {
        for (Table& t : tables_[slot(page_)]) t.pointerCell = CellPos{};
        page_ = page;
        for (Table& t : tables_[slot(page_)]) t = Table{};
        for (Paging& p : pagingsShown()) p.reset();
    }

    void pointerOn(int table, CellPos cell) {
        Table& t = mutableTable(table);
        if (cell == t.pointerCell) return;
        t.pointerCell = cell;
        if (cell.isDataCell()) light(table, cell);
    }
    void pointerLeft(int table) { mutableTable(table).pointerCell = CellPos{}; }
    // The keyboard on one of the chooser's tables (0, 1), on another control (-1), or on
    // none at all: a chooser table that the keyboard leaves for another control is lit no
    // more, one it leaves for nowhere (the window gone to the background) stays lit.
    void keyboardOn(int chooserTable, bool anywhere) {
        if (anywhere && keyboardTable_ >= 0 && keyboardTable_ != chooserTable)
            tables_[slot(PageId::Chooser)][static_cast<size_t>(keyboardTable_)].hovered = CellPos{};
        keyboardTable_ = anywhere ? chooserTable : -1;
    }

    // A click on a cell, or Enter or Space on the lit one: a bar page's data cell is
    // picked or taken back.
    void work(CellPos cell) {
        if (!cell.isDataCell()) return;
        if (page_ == PageId::BeamBars) beamPicks_.toggle({countOf(cell.column), cell.row});
        if (page_ == PageId::SlabBars) slabPicks_.toggle({cell.row, cell.column});
    }

    // A key in a table. The keys move from the lit cell (from the first data cell when
    // none is lit) and stay within the data cells; with no cell lit, an arrow key comes
    // onto the first data cell. Alt with an arrow works a paging arrow.
    void key(int table, int key, Qt::KeyboardModifiers modifiers) {
        if (modifiers & Qt::AltModifier) return pagingKey(table, key);
        const Table& t = mutableTable(table);
        const GridShape shape = pageRow(page_).grids[static_cast<size_t>(table)];
        const int lastRow = shape.rows - 1;
        const int lastColumn = shape.columns - 1;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return work(t.hovered);
        const bool arrowKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (arrowKey && !t.hovered.isDataCell()) return light(table, CellPos{1, 1});
        const CellPos from = t.hovered.isDataCell() ? t.hovered : CellPos{1, 1};
        const bool ctrl = modifiers & Qt::ControlModifier;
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

    void arrowHovered(int pair, int arrow) { pagingsShown()[static_cast<size_t>(pair)].hover(arrow); }
    void arrowClicked(int pair, int arrow) { pagingsShown()[static_cast<size_t>(pair)].click(arrow); }
    // The pointer over the frame's own background: every arrow shows its state picture.
    void frameBackground() {
        for (Paging& p : pagingsShown()) p.highlighted = -1;
    }
    // The pointer over the toolbar: the beam bar page's arrows show their state pictures.
    void toolbarPointer() { pagings_[slot(PageId::BeamBars)][0].highlighted = -1; }

    // The header texts the page shows now.
    QString columnHeader(int table, int column) const {
        switch (page_) {
            case PageId::BeamBars: return QString::number(countOf(column));
            case PageId::BeamRatio: return sizeOnPage(kBeamRatioSizes, pagings()[0].page, 11, column);
            case PageId::SlabBars: return kSlabSpacings.at(column - 1);
            case PageId::Stirrups: return sizeOnPage(kStirrupSizes, pagings()[0].page, 10, column);
            case PageId::Chooser: return kChooserTitles[table].at(column - 1);
            default: return QString();
        }
    }
    QString rowHeader(int table, int row) const {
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
    // Whether the row's cells show something: on the chooser, a row beyond its answers
    // shows nothing.
    bool rowHasAnswer(int table, int row) const {
        return page_ != PageId::Chooser || rankOf(table, row) <= chooserAnswers(table);
    }

    // The cells that show a pick or a twin, by (row, column).
    std::set<PickKey> marks(int table) const {
        std::set<PickKey> marked;
        switch (page_) {
            case PageId::Anchorage: return this->table(table).twinMarks;
            case PageId::SlabBars:
                for (const PickKey& pick : slabPicks_.held) {
                    if (pick != kNoPick) marked.insert(pick);
                }
                return marked;
            case PageId::BeamBars:
                // A beam pick shows when the page shows its count.
                for (const PickKey& pick : beamPicks_.held) {
                    const int column = pick.first - (pagings()[0].page - 1) * kBeamCountsPerPage;
                    if (pick != kNoPick && column >= 1 && column <= kBeamCountsPerPage)
                        marked.insert({pick.second, column});
                }
                return marked;
            default: return marked;
        }
    }

private:
    static QString sizeOnPage(const QStringList& sizes, int page, int perPage, int slot) {
        return sizes.at((page - 1) * perPage + slot - 1);
    }

    int rankOf(int table, int row) const {
        return (pagings()[static_cast<size_t>(table)].page - 1) * kChooserAnswersPerPage + row;
    }
    void chooserAnswered(int table, int answers) {
        chooserAnswers_[static_cast<size_t>(table)] = answers;
        const int pages = std::max(1, (answers + kChooserAnswersPerPage - 1) / kChooserAnswersPerPage);
        pagings_[slot(PageId::Chooser)][static_cast<size_t>(table)] = Paging{pages};
    }

    int countOf(int column) const {
        return column + (pagings_[slot(PageId::BeamBars)][0].page - 1) * kBeamCountsPerPage;
    }
    Table& mutableTable(int index) { return tables_[slot(page_)][static_cast<size_t>(index)]; }

    std::vector<Paging>& pagingsShown() { return pagings_[slot(page_)]; }

    // A data cell lights up; on the anchorage page its twin in the other table is
    // marked instead of lit, and nothing else of either table shows a mark.
    void light(int table, CellPos cell) {
        mutableTable(table).hovered = cell;
        // One row of the chooser's two tables is lit at a time.
        if (page_ == PageId::Chooser) mutableTable(1 - table).hovered = CellPos{};
        if (page_ != PageId::Anchorage) return;
        Table& twin = mutableTable(1 - table);
        twin.hovered = CellPos{};
        twin.twinMarks = {{cell.row, cell.column}};
        mutableTable(table).twinMarks.clear();
    }

    // On the chooser, from a lit row, Down on the last row and PgDn go on to the next page
    // of answers, Up on the first row and PgUp back, when there is one: Down and Up onto
    // the other end of the page, the page keys on the same row.
    bool turnsChooserPage(int table, int key, CellPos from) {
        Paging& paging = pagingsShown()[static_cast<size_t>(table)];
        const int lastRow = kChooserAnswersPerPage;
        int step = 0;
        int row = from.row;
        if (key == Qt::Key_Down && from.row == lastRow) step = 1, row = 1;
        if (key == Qt::Key_Up && from.row == 1) step = -1, row = lastRow;
        if (key == Qt::Key_PageDown) step = 1;
        if (key == Qt::Key_PageUp) step = -1;
        if (step == 0 || !paging.usable(step > 0 ? 1 : 0)) return false;
        paging.page += step;
        paging.highlighted = -1;
        light(table, CellPos{row, from.column});
        return true;
    }

    // Alt+Left and Alt+Right page across (the beam bar page's counts, the heights, the
    // chooser's table that has the keyboard), Alt+Up and Alt+Down down the widths.
    void pagingKey(int table, int key) {
        std::vector<Paging>& pairs = pagingsShown();
        const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
        const bool down = key == Qt::Key_Up || key == Qt::Key_Down;
        const int arrow = key == Qt::Key_Left || key == Qt::Key_Up ? 0 : 1;
        if (page_ == PageId::Chooser) {
            if (across) pairs[static_cast<size_t>(table)].press(arrow);
            return;
        }
        if (across && !pairs.empty()) pairs[0].press(arrow);
        if (down && pairs.size() > 1) pairs[1].press(arrow);
    }

    PageId page_ = PageId::BeamBars;
    std::array<std::vector<Table>, kPageCount> tables_;
    std::array<std::vector<Paging>, kPageCount> pagings_;
    Picks beamPicks_;
    Picks slabPicks_;
    ChooserInputs chooser_;
    std::array<int, 2> chooserAnswers_{0, 0};
    int keyboardTable_ = -1;
    std::optional<QString> clipboard_;
};

// ---------------------------------------------------------------------------------
// Names of the window's controls, so that the action log reads like the window.

class ControlNames {
public:
    explicit ControlNames(const MainWindow& window) : window_(window) {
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
            if (QWidget* button = window.toolbar()->widgetForAction(action)) {
                names_.insert(button, action->isSeparator()
                                          ? QStringLiteral("toolbar separator")
                                          : QStringLiteral("button \"%1\"").arg(action->data().toString()));
            }
        }
    }

    QString of(const QWidget* widget) const {
        if (widget == nullptr) return QStringLiteral("nothing");
        if (const auto found = names_.constFind(widget); found != names_.constEnd()) return found.value();
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) name += u' ' + shown(label->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) name += u' ' + shown(group->title());
        if (widget->parentWidget() != nullptr && widget != &window_)
            name += QStringLiteral(" in ") + of(widget->parentWidget());
        return name;
    }

    QString of(const CellGrid* grid) const { return grids_.value(grid); }
    QString of(const CellGrid* grid, CellPos cell) const { return of(grid) + cellName(cell); }

private:
    void add(const QWidget* widget, const char* name) { names_.insert(widget, QString::fromUtf8(name)); }

    void addGrids() {
        for (int page = 0; page < kPageCount; ++page) {
            for (const CellGrid* grid : gridsOf(window_, pageAt(page))) {
                const QString name = grid->view()->objectName();
                grids_.insert(grid, name);
                names_.insert(grid->view(), name);
                names_.insert(grid->view()->viewport(), name);
            }
        }
    }

    void addBarPages() {
        const BeamBarPage* mb = window_.page<BeamBarPage>(PageId::BeamBars);
        add(mb->resultBox(), "txtMbJieguo");
        add(mb->sumBox(), "txtMbMianji");
        add(mb->coverSelector(), "cboMbBaoHuCeng");
        add(mb->arrow(0), "picMbMove(0)");
        add(mb->arrow(1), "picMbMove(1)");
        const SlabBarPage* ms = window_.page<SlabBarPage>(PageId::SlabBars);
        add(ms->resultBox(), "txtMsJieguo");
        add(ms->sumBox(), "txtMsMianji");
        add(ms->diameterSelector(), "cboMsDia");
        add(ms->spacingSelector(), "cboMsSpace");
        add(ms->areaBox(), "txtMsArea");
    }

    void addTablePages() {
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

    void addChooserPage() {
        const ChooserPage* pj = chooserOf(window_);
        add(pj->beamAreaBox(), "txtPjMianji");
        add(pj->beamWidthBox(), "txtPjLiangKuan");
        add(pj->positionSelector(), "cboPjWeiZhi");
        add(pj->coverSelector(), "cboPjBaoHuCeng");
        add(pj->layersSelector(), "cboPjPaiShu");
        add(pj->stirrupSelector(), "cboPjGujingDia");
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

    const MainWindow& window_;
    QHash<const QWidget*, QString> names_;
    QHash<const CellGrid*, QString> grids_;
};

// ---------------------------------------------------------------------------------
// What the window shows, compared with the model after every action. Each check adds
// what it found broken.

using Broken = QStringList;

void checkFrames(const MainWindow& window, const WindowModel& model, Broken& broken) {
    if (window.currentPage() != model.page())
        broken << QStringLiteral("the current page is %1, the user chose %2")
                      .arg(slot(window.currentPage()))
                      .arg(slot(model.page()));
    int visible = 0;
    for (int i = 0; i < kPageCount; ++i) {
        if (!window.page(pageAt(i))->frame()->isVisible()) continue;
        ++visible;
        if (pageAt(i) != model.page()) broken << QStringLiteral("Fra(%1) is visible").arg(i);
    }
    if (visible != 1) broken << QStringLiteral("%1 frames are visible").arg(visible);
}

// A header cell is lit when it heads the lit cell's row or column; the corner never.
QColor expectedBackground(CellPos cell, CellPos lit, const QString& text) {
    if (!cell.isDataCell()) {
        const bool heads = lit.isValid() && cell != CellPos{0, 0} &&
                           ((cell.row == 0 && cell.column == lit.column) || (cell.column == 0 && cell.row == lit.row));
        return heads ? kHoverBlue : kHeaderYellow;
    }
    // An out-of-limit "-" cell keeps its dark red when lit.
    if (text == QStringLiteral("-")) return kDarkRed;
    return cell == lit ? kHoverBlue : kDataWhite;
}

QString expectedHeader(const WindowModel& model, int table, CellPos cell) {
    if (cell.row == 0 && cell.column > 0) return model.columnHeader(table, cell.column);
    if (cell.column == 0 && cell.row > 0) return model.rowHeader(table, cell.row);
    return QString();
}

void checkCell(const Cell& cell, const WindowModel& model, int table, const std::set<PickKey>& marks,
               const QString& name, Broken& broken) {
    const CellPos pos = cell.pos();
    const QString text = cell.text();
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

    const bool marked = marks.count({pos.row, pos.column}) > 0;
    if (cell.isMarked() != marked || cell.bold() != marked)
        broken << name + QStringLiteral(" is %1marked and %2bold, the model has it %3marked")
                             .arg(cell.isMarked() ? "" : "not ", cell.bold() ? "" : "not ", marked ? "" : "not ");
    // The beam ratio and stirrup pages colour some texts of their own, the anchorage
    // page the lengths that a minimum of the code sets.
    const bool ownTextColours = model.page() == PageId::BeamRatio || model.page() == PageId::Stirrups ||
                                (model.page() == PageId::Anchorage && !cell.toolTip().isEmpty());
    if (marked && cell.foreground() != kDarkRed)
        broken << name + QStringLiteral(" is marked in %1").arg(cell.foreground().name());
    if (!marked && !ownTextColours && cell.foreground() != kTextBlack)
        broken << name + QStringLiteral(" is not marked but in %1").arg(cell.foreground().name());
}

void checkTables(const MainWindow& window, const WindowModel& model, const ControlNames& names, Broken& broken) {
    const std::vector<CellGrid*> grids = gridsOf(window, model.page());
    for (int t = 0; t < static_cast<int>(grids.size()); ++t) {
        const CellGrid* grid = grids[static_cast<size_t>(t)];
        const GridShape shape = pageRow(model.page()).grids[static_cast<size_t>(t)];
        if (grid->rows() != shape.rows || grid->columns() != shape.columns || !grid->view()->isVisible()) {
            broken << QStringLiteral("%1 is %2 x %3%4")
                          .arg(names.of(grid))
                          .arg(grid->rows())
                          .arg(grid->columns())
                          .arg(grid->view()->isVisible() ? "" : ", hidden");
            continue;
        }
        if (grid->hovered() != model.table(t).hovered)
            broken << QStringLiteral("%1 lights %2, the model %3")
                          .arg(names.of(grid), cellName(grid->hovered()), cellName(model.table(t).hovered));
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
    for (size_t p = 0; p < pairs.size() && p < pagings.size(); ++p) {
        for (int a = 0; a < 2; ++a) {
            const PagingArrow* arrow = pairs[p][static_cast<size_t>(a)];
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

HeldPicks heldPicks(const TwoSlotSelection<BeamBarPick>& picks) {
    return {PickKey{picks.slot(0).count, picks.slot(0).row}, PickKey{picks.slot(1).count, picks.slot(1).row}};
}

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
        if (pick == kNoPick) continue;
        const int n = pick.first;
        const int d = kBeamDiameters.at(pick.second - 1).toInt();
        total += beamTermArea(n, d);
        terms << QStringLiteral("%1φ%2").arg(n).arg(d);
    }
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

// Slab picks are (table row, table column).
QString slabSumOf(const Picks& picks) {
    QStringList terms;
    long long total = 0;
    for (const PickKey& pick : picks.held) {
        if (pick == kNoPick) continue;
        const int d = kSlabDiameters.at(pick.first - 1).toInt();
        const int spacing = kSlabSpacings.at(pick.second - 1).toInt();
        total += slabArea(d, spacing);
        terms << QStringLiteral("φ%1 @ %2").arg(d).arg(spacing);
    }
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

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
        if (box->text() != QString::fromUtf8(typed))
            broken << QStringLiteral("%1 holds %2, the user typed %3")
                          .arg(box->objectName(), shown(box->text()), shown(QString::fromUtf8(typed)));
    }
    const QString position = in.top ? QStringLiteral("上部") : QStringLiteral("下部");
    if (page->positionSelector()->currentText() != position || page->coverSelector()->currentText().toInt() != in.cover)
        broken << QStringLiteral("the chooser shows %1 and %2, the user picked %3 and %4")
                      .arg(page->positionSelector()->currentText(), page->coverSelector()->currentText(), position)
                      .arg(in.cover);
    const char* const areas[] = {in.beamArea.text, in.slabArea.text};
    for (int t = 0; t < 2; ++t) {
        const QString reason = chooserTable(window, t)->reasonLine()->text();
        const bool why = model.chooserAnswers(t) == 0 && !QString::fromUtf8(areas[t]).trimmed().isEmpty();
        if (reason.isEmpty() == why)
            broken << QStringLiteral("the reason under chooser table %1 is %2 with %3 answers")
                          .arg(t)
                          .arg(shown(reason))
                          .arg(model.chooserAnswers(t));
    }
}

void checkClipboard(const WindowModel& model, Broken& broken) {
    const std::optional<QString>& expected = model.clipboard();
    if (const QString text = QApplication::clipboard()->text(); expected && text != *expected)
        broken << QStringLiteral("the clipboard holds %1, not %2").arg(shown(text), shown(*expected));
}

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

// ---------------------------------------------------------------------------------
// The pointer: a move onto another widget first sends Leave to the widgets it leaves
// and Enter to those it enters, as the window system does, so that a table notices
// that the pointer went away.

class Pointer {
public:
    // Returns the widgets left.
    std::vector<QWidget*> moveTo(QWidget* hit, QPoint at) {
        std::vector<QWidget*> left;
        if (hit != under_) {
            QWidget* old = under_;
            for (QWidget* w = old; w != nullptr && w != hit && !w->isAncestorOf(hit); w = w->parentWidget()) {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(w, &leave);
                left.push_back(w);
            }
            for (QWidget* w = hit; w != nullptr && w != old && !w->isAncestorOf(old); w = w->parentWidget()) {
                const QPoint local = hit->mapTo(w, at);
                QEnterEvent enter{QPointF(local), QPointF(local), QPointF(w->mapToGlobal(local))};
                QApplication::sendEvent(w, &enter);
            }
            under_ = hit;
        }
        moveOver(hit, at);
        return left;
    }

private:
    QPointer<QWidget> under_;
};

// ---------------------------------------------------------------------------------
// The user: one random action at a time, each described for the log, and the model
// told what it did.

class RandomUser {
public:
    RandomUser(MainWindow& window, WindowModel& model, const ControlNames& names, std::uint64_t seed)
        : window_(window), model_(model), names_(names), dice_(seed), hostile_(hostileTexts()) {}

    QString act() {
        struct Choice {
            int weight;
            QString (RandomUser::*action)();
        };
        const PageId page = window_.currentPage();
        model_.clipboardUnknown();
        const std::vector<Choice> choices = {
            {24, &RandomUser::movePointer},
            {10, &RandomUser::moveOntoCell},
            {22, &RandomUser::click},
            {14, &RandomUser::pressKey},
            {2, &RandomUser::copyCell},
            {10, &RandomUser::pickEntry},
            {page == PageId::SlabBars ? 12 : 0, &RandomUser::typeSpacing},
            {page == PageId::Chooser ? 12 : 0, &RandomUser::typeChooserInput},
            {copyBoxesOf(window_, page).empty() ? 0 : 5, &RandomUser::releaseCtrl},
            {3, &RandomUser::switchPage},
            {1, &RandomUser::togglePin},
        };
        int total = 0;
        for (const Choice& c : choices) total += c.weight;
        int roll = dice_.below(total);
        for (const Choice& c : choices) {
            if (roll < c.weight) {
                const QString done = (this->*c.action)();
                tellModelOfKeyboard();
                return done;
            }
            roll -= c.weight;
        }
        return QString();
    }

private:
    QWidget* shownFrame() const { return window_.page(window_.currentPage())->frame(); }
    std::vector<CellGrid*> grids() const { return gridsOf(window_, window_.currentPage()); }

    // Where the keyboard went: on a table of the chooser, or elsewhere.
    void tellModelOfKeyboard() {
        const QWidget* focus = QApplication::focusWidget();
        const std::vector<CellGrid*> tables = gridsOf(window_, PageId::Chooser);
        int on = -1;
        for (size_t t = 0; t < tables.size(); ++t) {
            const QWidget* view = tables[t]->view();
            if (focus != nullptr && (focus == view || view->isAncestorOf(focus))) on = static_cast<int>(t);
        }
        model_.keyboardOn(on, focus != nullptr);
    }

    // The pointer onto the widget that lies on top at a point of the window; the model
    // learns which table cell, arrow or background it reached and which tables it left.
    QString pointTo(QPoint inWindow) {
        QWidget* hit = window_.childAt(inWindow);
        if (hit == nullptr) hit = &window_;
        const QPoint at = hit->mapFrom(&window_, inWindow);
        const std::vector<CellGrid*> tables = grids();
        for (QWidget* w : pointer_.moveTo(hit, at)) {
            for (size_t t = 0; t < tables.size(); ++t) {
                if (w == tables[t]->view()) model_.pointerLeft(static_cast<int>(t));
            }
        }
        tellModelOfMove(hit, at);
        return names_.of(hit);
    }

    void tellModelOfMove(QWidget* hit, QPoint at) {
        const std::vector<CellGrid*> tables = grids();
        for (size_t t = 0; t < tables.size(); ++t) {
            const QTableView* view = tables[t]->view();
            if (hit != view->viewport()) continue;
            // Which cell lies under a point is the page tests' concern; here it is Qt's answer.
            const QModelIndex index = view->indexAt(at);
            model_.pointerOn(static_cast<int>(t), index.isValid() ? CellPos{index.row(), index.column()} : CellPos{});
        }
        const auto pairs = arrowPairsOf(window_, window_.currentPage());
        for (size_t p = 0; p < pairs.size(); ++p) {
            for (int a = 0; a < 2; ++a) {
                if (hit == pairs[p][static_cast<size_t>(a)]) model_.arrowHovered(static_cast<int>(p), a);
            }
        }
        if (hit == shownFrame()) model_.frameBackground();
        if (seenByToolbar(hit)) model_.toolbarPointer();
    }

    // The toolbar watches itself and its buttons. A move with no button held goes to
    // the widget under the pointer and on to its parents while each ignores it, but Qt
    // drops it at the first widget that does not track the pointer (the separator, the
    // pin), so those keep it from the toolbar.
    bool seenByToolbar(const QWidget* hit) const {
        const QToolBar* toolbar = window_.toolbar();
        if (hit != toolbar && !toolbar->isAncestorOf(hit)) return false;
        for (const QWidget* w = hit; w != nullptr && w->hasMouseTracking(); w = w->parentWidget()) {
            if (w == toolbar || qobject_cast<const QToolButton*>(w) != nullptr) return true;
        }
        return false;
    }

    // The pointer over any visible control of the page shown or of the toolbar.
    QString movePointer() {
        std::vector<QWidget*> targets = visibleChildren<QWidget>(shownFrame());
        targets.push_back(shownFrame());
        targets.push_back(window_.toolbar());
        for (QWidget* w : visibleChildren<QWidget>(window_.toolbar())) targets.push_back(w);
        QWidget* target = dice_.oneOf(targets);
        const QPoint at(dice_.below(target->width()), dice_.below(target->height()));
        const QString reached = pointTo(target->mapTo(&window_, at));
        return QStringLiteral("move over %1 at (%2, %3), onto %4")
            .arg(names_.of(target))
            .arg(at.x())
            .arg(at.y())
            .arg(reached);
    }

    // The pointer onto any point of a cell (header cells and the corner included) of
    // one of the page's tables; neighbouring cells may overlap there.
    QString moveOntoCell() {
        const std::vector<CellGrid*> tables = grids();
        const CellGrid* grid = tables[static_cast<size_t>(dice_.below(static_cast<int>(tables.size())))];
        const Cell cell(grid, dice_.below(grid->rows()), dice_.below(grid->columns()));
        const QRect box = cell.geometry();
        const QPoint at = box.topLeft() + QPoint(dice_.below(box.width()), dice_.below(box.height()));
        const QString reached = pointTo(grid->view()->parentWidget()->mapTo(&window_, at));
        return QStringLiteral("move over %1 at (%2, %3) of its frame, onto %4")
            .arg(names_.of(grid, cell.pos()))
            .arg(at.x())
            .arg(at.y())
            .arg(reached);
    }

    // A click on a cell (header cells and the corner included) after moving onto it, or
    // on an arrow, mostly after moving onto the arrow.
    QString click() {
        const std::vector<PagingArrow*> arrows = arrowsOf(window_, window_.currentPage());
        if (dice_.below(10) < 2 && !arrows.empty()) return clickArrow(dice_.oneOf(arrows));
        const std::vector<CellGrid*> tables = grids();
        const int t = dice_.below(static_cast<int>(tables.size()));
        const CellGrid* grid = tables[static_cast<size_t>(t)];
        const bool corner = dice_.below(10) == 0;
        const CellPos pos = corner ? CellPos{0, 0} : CellPos{dice_.below(grid->rows()), dice_.below(grid->columns())};
        const Cell cell(grid, pos.row, pos.column);
        QWidget* viewport = grid->view()->viewport();
        const QString reached = pointTo(viewport->mapTo(&window_, cell.centre()));
        if (window_.childAt(viewport->mapTo(&window_, cell.centre())) != viewport)
            return QStringLiteral("no click: %1 lies under %2").arg(reached, names_.of(grid, pos));
        test::click(cell);
        if (pos != CellPos{0, 0}) model_.work(pos);
        return QStringLiteral("click %1").arg(names_.of(grid, pos));
    }

    QString clickArrow(PagingArrow* arrow) {
        const bool hoverFirst = dice_.chance(75);
        if (hoverFirst) pointTo(arrow->mapTo(&window_, arrow->rect().center()));
        test::click(arrow);
        const auto pairs = arrowPairsOf(window_, window_.currentPage());
        for (size_t p = 0; p < pairs.size(); ++p) {
            for (int a = 0; a < 2; ++a) {
                if (arrow == pairs[p][static_cast<size_t>(a)]) model_.arrowClicked(static_cast<int>(p), a);
            }
        }
        return QStringLiteral("click %1%2")
            .arg(names_.of(arrow), hoverFirst ? QStringLiteral(" after moving onto it") : QString());
    }

    // A key in one of the page's tables: moving keys, Enter and Space on the bar pages
    // (they pick as a click does) and the paging keys Alt+arrow.
    QString pressKey() {
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const std::vector<Key> moves = {
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
            {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
            {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
            {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
            {Qt::Key_Left, Qt::AltModifier, "Alt+Left"},
            {Qt::Key_Right, Qt::AltModifier, "Alt+Right"},
            {Qt::Key_Up, Qt::AltModifier, "Alt+Up"},
            {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        };
        static const std::vector<Key> picks = {
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
        };
        const bool pick = isBarPage(window_.currentPage()) && dice_.chance(30);
        const Key& key = dice_.oneOf(pick ? picks : moves);
        const std::vector<CellGrid*> tables = grids();
        const int t = dice_.below(static_cast<int>(tables.size()));
        pressKeyInTable(tables[static_cast<size_t>(t)], key.key, key.modifiers);
        model_.key(t, key.key, key.modifiers);
        return QStringLiteral("%1 in %2").arg(QString::fromLatin1(key.name), names_.of(tables[static_cast<size_t>(t)]));
    }

    // Ctrl+C in one of the page's tables copies the text of its lit cell; with none lit
    // it leaves the clipboard as it was.
    QString copyCell() {
        const std::vector<CellGrid*> tables = grids();
        const int t = dice_.below(static_cast<int>(tables.size()));
        const CellGrid* grid = tables[static_cast<size_t>(t)];
        const QString before = QStringLiteral("before Ctrl+C");
        QApplication::clipboard()->setText(before);
        pressKeyInTable(grid, Qt::Key_C, Qt::ControlModifier);
        const CellPos lit = model_.table(t).hovered;
        QString copied = before;
        if (lit.isDataCell()) {
            // A chooser row copies its bars as a drawing's text, a row without bars nothing.
            const QString bars = Cell(grid, lit.row, 1).text();
            if (model_.page() != PageId::Chooser) copied = Cell(grid, lit.row, lit.column).text();
            if (model_.page() == PageId::Chooser && !bars.isEmpty()) copied = barsAsCadText(bars);
        }
        model_.clipboardHolds(copied);
        return QStringLiteral("Ctrl+C in %1").arg(names_.of(grid));
    }

    QString pickEntry() {
        const std::vector<QComboBox*> selectors = visibleChildren<QComboBox>(shownFrame());
        if (selectors.empty()) return QStringLiteral("no selector to pick from");
        QComboBox* selector = dice_.oneOf(selectors);
        const int index = dice_.below(selector->count());
        vz::test::pick(selector, index);
        if (selector == chooserOf(window_)->positionSelector()) model_.positionPicked(index);
        if (selector == chooserOf(window_)->coverSelector()) model_.coverPicked(index);
        if (selector == chooserOf(window_)->stirrupSelector()) model_.stirrupPicked(index);
        if (selector == chooserOf(window_)->layersSelector()) model_.layersPicked(index);
        return QStringLiteral("pick %1 entry %2 %3")
            .arg(names_.of(selector))
            .arg(index)
            .arg(shown(selector->itemText(index)));
    }

    // Text typed key by key, in one go (as an input method commits it) or pasted,
    // mostly over the whole old text, sometimes followed by Enter.
    QString typeSpacing() {
        QComboBox* box = window_.page<SlabBarPage>(PageId::SlabBars)->spacingSelector();
        QStringList steps;
        if (dice_.chance(70)) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            steps << QStringLiteral("select all");
        }
        const QString text = dice_.chance(60) ? dice_.oneOf(hostile_) : randomText(dice_);
        switch (dice_.below(3)) {
            case 0:
                if (text.size() <= 64) {
                    typeKeyByKey(box, text);
                    steps << QStringLiteral("type %1 key by key").arg(shown(text));
                    break;
                }
                [[fallthrough]];
            case 1:
                typeAtOnce(box, text);
                steps << QStringLiteral("type %1 at once").arg(shown(text));
                break;
            default:
                QApplication::clipboard()->setText(text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                steps << QStringLiteral("paste %1").arg(shown(text));
        }
        if (dice_.chance(50)) {
            const bool keypad = dice_.chance(20);
            QTest::keyClick(box, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
            steps << QStringLiteral("Enter");
        }
        return QStringLiteral("cboMsSpace: ") + steps.join(QStringLiteral(", "));
    }

    // A new text over the whole old one in one of the chooser's boxes: key by key, at once
    // (as an input method commits it) or pasted; an empty one by deleting the old.
    QString typeChooserInput() {
        const ChooserPage* page = chooserOf(window_);
        QLineEdit* const boxes[] = {page->beamAreaBox(), page->beamWidthBox(), page->slabAreaBox()};
        const int b = dice_.below(3);
        QLineEdit* box = boxes[b];
        const TypedNumber& typed = dice_.oneOf(kChooserTexts);
        const QString text = QString::fromUtf8(typed.text);
        if (text == box->text()) return QStringLiteral("%1 holds %2 already").arg(names_.of(box), shown(text));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QString how;
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Backspace);
            how = QStringLiteral("delete");
        } else if (const int way = dice_.below(3); way == 0) {
            typeKeyByKey(box, text);
            how = QStringLiteral("type %1 key by key").arg(shown(text));
        } else if (way == 1) {
            typeAtOnce(box, text);
            how = QStringLiteral("type %1 at once").arg(shown(text));
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            how = QStringLiteral("paste %1").arg(shown(text));
        }
        model_.chooserTyped(b, typed);
        return QStringLiteral("%1: select all, %2").arg(names_.of(box), how);
    }

    static void sendKey(QWidget* widget, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }

    // A printable ASCII character comes with its key; anything else with no key.
    static int keyOf(QChar ch) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) return 0;
        return ch.toUpper().unicode();
    }

    static void typeKeyByKey(QWidget* widget, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const QString ch = text.mid(i, pair ? 2 : 1);
            sendKey(widget, keyOf(ch.at(0)), ch);
            if (pair) ++i;
        }
    }

    static void typeAtOnce(QWidget* widget, const QString& text) { sendKey(widget, 0, text); }

    // Ctrl released in a result or sum box after selecting part of its text, alone or
    // as the end of Ctrl+C.
    QString releaseCtrl() {
        QLineEdit* box = dice_.oneOf(copyBoxesOf(window_, window_.currentPage()));
        const int length = static_cast<int>(box->text().size());
        const int start = dice_.below(length + 1);
        const int selected = dice_.below(length - start + 1);
        box->setSelection(start, selected);
        const bool withC = dice_.chance(40);
        if (withC) {
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        } else {
            QTest::keyRelease(box, Qt::Key_Control);
        }
        return QStringLiteral("%1 in %2, %3 chars selected from %4")
            .arg(QString::fromLatin1(withC ? "Ctrl+C" : "release Ctrl"), names_.of(box))
            .arg(selected)
            .arg(start);
    }

    // The pointer onto a page's toolbar button, then a click on it.
    QString switchPage() {
        const PageId page = pageAt(dice_.below(kPageCount));
        QWidget* button = window_.toolbar()->widgetForAction(window_.button(page));
        pointTo(button->mapTo(&window_, button->rect().center()));
        pressToolbarButton(window_, page);
        model_.showPage(page);
        return QStringLiteral("toolbar button \"%1\"").arg(QString::fromLatin1(pageEntryOf(page).key));
    }

    QString togglePin() {
        test::click(window_.pin());
        return QStringLiteral("click picPin");
    }

    MainWindow& window_;
    WindowModel& model_;
    const ControlNames& names_;
    Dice dice_;
    Pointer pointer_;
    std::vector<QString> hostile_;
};

QString recent(const std::deque<QString>& actions) {
    QString text;
    for (const QString& a : actions) text += QStringLiteral("    ") + a + u'\n';
    return text;
}

TEST(SoakTest, RandomUserActionsKeepTheWindowAsItsModelSays) {
    const Settings settings = Settings::fromEnvironment();
    std::cout << "[   soak   ] seed " << settings.seed << ", " << settings.actions
              << " actions (replay: VZ_SOAK_SEED=" << settings.seed << " VZ_SOAK_ACTIONS=" << settings.actions << ")"
              << std::endl;
    RecordProperty("seed", std::to_string(settings.seed));

    auto window = openWindow();
    WindowModel model;
    const ControlNames names(*window);
    const int widgets = widgetCount(*window);
    const Broken atStart = brokenRules(*window, model, names, widgets);
    ASSERT_TRUE(atStart.isEmpty()) << "before any action: " << atStart.join(QStringLiteral("; ")).toStdString();

    RandomUser user(*window, model, names, settings.seed);
    std::deque<QString> lastActions;
    QElapsedTimer timer;
    timer.start();
    long done = 0;
    while (done < settings.actions) {
        ++done;
        lastActions.push_back(QStringLiteral("#%1 %2").arg(done).arg(user.act()));
        if (lastActions.size() > kActionsShownOnFailure) lastActions.pop_front();
        QCoreApplication::processEvents();
        const Broken broken = brokenRules(*window, model, names, widgets);
        if (!broken.isEmpty()) {
            ADD_FAILURE() << "seed " << settings.seed << ", after action " << done << ":\n  "
                          << broken.join(QStringLiteral("\n  ")).toStdString() << "\n  the last actions:\n"
                          << recent(lastActions).toStdString();
            break;
        }
    }
    std::cout << "[   soak   ] " << done << " actions in " << timer.elapsed() << " ms" << std::endl;
}

}  // namespace
