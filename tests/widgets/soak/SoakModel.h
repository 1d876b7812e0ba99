#pragma once
// The soak test's own model of what the window should show, updated from what the user
// did alone: the picks of the bar pages, the paging arrows and lit cells of every page,
// the chooser's inputs and how many answers they get; the values and the arithmetic of
// the tables it is made of; where the window keeps its tables and arrows; and the names
// of the window's controls, so that the action log reads like the window.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"
#include "grid/CellView.h"

namespace vz {
class AnswerTable;
class CellGrid;
class ChooserPage;
class PagingArrow;
}  // namespace vz

namespace vz::test::soak {

int slot(PageId page);
PageId pageAt(int slot);

// The values the bar pages' tables are made of.
inline const QStringList kBeamDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25,28,30,32,36,40").split(u',');
inline const QStringList kSlabDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25").split(u',');
inline const QStringList kSlabSpacings = QStringLiteral("50,75,100,125,150,200,250,300").split(u',');

// A text typed into one of the chooser's boxes and the number it reads as.
struct TypedNumber {
    const char* text;
    double number;
};

// A text as the action log shows it: control characters escaped, long texts cut.
QString shown(const QString& text);

std::vector<CellGrid*> gridsOf(const MainWindow& window, PageId page);

ChooserPage* chooserOf(const MainWindow& window);
// The chooser's tables: 0 the beam's, 1 the slab's.
const AnswerTable* chooserTable(const MainWindow& window, int table);

// The paging arrows of a page by pair: the beam bar page has one pair (back, forward),
// the beam ratio and stirrup pages two (across: back, forward; down: up, down), the
// chooser one for each table (back, forward).
std::vector<std::array<PagingArrow*, 2>> arrowPairsOf(const MainWindow& window, PageId page);

QString cellName(CellPos cell);

// ---------------------------------------------------------------------------------
// Areas and widths, as the tables give them: each term's area made whole.

long long beamTermArea(int n, int d);
long long slabArea(int d, int spacing);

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

// Bars as a drawing's CAD text writes them, the symbol by the diameter: "%%130" for 6 to
// 10 mm, "%%131" above; no blanks around a "+".
QString barsAsCadText(QString bars);

// ---------------------------------------------------------------------------------
// The test's own model of the window, updated from what the user did alone.

using PickKey = std::pair<int, int>;  // a picked cell by two numbers, as each page names it
inline constexpr PickKey kNoPick{0, 0};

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
    WindowModel();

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
    void chooserTyped(int box, const TypedNumber& typed);
    void positionPicked(int index);
    void coverPicked(int index);
    void stirrupPicked(int index);
    void layersPicked(int index);

    // The page is left and the one chosen built: no cell lit, arrows on page 1; the
    // picks of the bar pages are kept.
    void showPage(PageId page);

    void pointerOn(int table, CellPos cell);
    void pointerLeft(int table) { mutableTable(table).pointerCell = CellPos{}; }
    // The keyboard on one of the chooser's tables (0, 1), on another control (-1), or on
    // none at all: a chooser table that the keyboard leaves for another control is lit no
    // more, one it leaves for nowhere (the window gone to the background) stays lit.
    void keyboardOn(int chooserTable, bool anywhere);

    // A click on a cell, or Enter or Space on the lit one: a bar page's data cell is
    // picked or taken back.
    void work(CellPos cell);

    // A key in a table. The keys move from the lit cell (from the first data cell when
    // none is lit) and stay within the data cells; with no cell lit, an arrow key comes
    // onto the first data cell. Alt with an arrow works a paging arrow.
    void key(int table, int key, Qt::KeyboardModifiers modifiers);

    void arrowHovered(int pair, int arrow) { pagingsShown()[static_cast<size_t>(pair)].hover(arrow); }
    void arrowClicked(int pair, int arrow) { pagingsShown()[static_cast<size_t>(pair)].click(arrow); }
    // The pointer over the frame's own background: every arrow shows its state picture.
    void frameBackground();
    // The pointer over the toolbar: the beam bar page's arrows show their state pictures.
    void toolbarPointer() { pagings_[slot(PageId::BeamBars)][0].highlighted = -1; }

    // The header texts the page shows now.
    QString columnHeader(int table, int column) const;
    QString rowHeader(int table, int row) const;
    // Whether the row's cells show something: on the chooser, a row beyond its answers
    // shows nothing.
    bool rowHasAnswer(int table, int row) const;

    // The cells that show a pick or a twin, by (row, column).
    std::set<PickKey> marks(int table) const;

private:
    int rankOf(int table, int row) const;
    void chooserAnswered(int table, int answers);

    int countOf(int column) const;
    Table& mutableTable(int index) { return tables_[slot(page_)][static_cast<size_t>(index)]; }

    std::vector<Paging>& pagingsShown() { return pagings_[slot(page_)]; }

    // A data cell lights up; on the anchorage page its twin in the other table is
    // marked instead of lit, and nothing else of either table shows a mark.
    void light(int table, CellPos cell);

    // On the chooser, from a lit row, Down on the last row and PgDn go on to the next page
    // of answers, Up on the first row and PgUp back, when there is one: Down and Up onto
    // the other end of the page, the page keys on the same row.
    bool turnsChooserPage(int table, int key, CellPos from);

    // Alt+Left and Alt+Right page across (the beam bar page's counts, the heights, the
    // chooser's table that has the keyboard), Alt+Up and Alt+Down down the widths.
    void pagingKey(int table, int key);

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
    explicit ControlNames(const MainWindow& window);

    QString of(const QWidget* widget) const;
    QString of(const CellGrid* grid) const { return grids_.value(grid); }
    QString of(const CellGrid* grid, CellPos cell) const { return of(grid) + cellName(cell); }

private:
    void add(const QWidget* widget, const char* name) { names_.insert(widget, QString::fromUtf8(name)); }

    void addGrids();
    void addBarPages();
    void addTablePages();
    void addChooserPage();

    const MainWindow& window_;
    QHash<const QWidget*, QString> names_;
    QHash<const CellGrid*, QString> grids_;
};

}  // namespace vz::test::soak
