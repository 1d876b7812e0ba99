// A soak test: thousands of random user actions on the real window, with the rules
// that must always hold checked after every one. A run is fixed by its seed, which
// is printed at the start; to replay a run:
//   VZ_SOAK_SEED=<seed> VZ_SOAK_ACTIONS=<count> build/tests/widgets_soak_test

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/PinPicture.h"
#include "app/frmTextGrid.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/CornerPicture.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultActions = 20000;
constexpr size_t kActionsShownOnFailure = 30;

enum PageIndex { kBeamBars = 0, kBeamRatio = 1, kSlabBars = 2, kStirrups = 3, kAnchorage = 4 };
const char* const kPageKeys[] = {"mb", "mp", "ms", "tjpg", "mg"};

struct GridShape {
    int rows;
    int columns;
};
// Rows and columns of every grid of each page, headers included.
constexpr GridShape kShapes[] = {{16, 11}, {12, 12}, {11, 9}, {11, 11}, {5, 14}};

// The values the bar pages' tables are made of.
const QStringList kBeamDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25,28,30,32,36,40").split(u',');
const QStringList kSlabDiameters = QStringLiteral("6,8,10,12,14,16,18,20,22,25").split(u',');
const QStringList kSlabSpacings = QStringLiteral("50,75,100,125,150,200,250,300").split(u',');
constexpr double kTablePi = 3.14159265;
constexpr int kMaxBarCount = 20;

struct Settings {
    std::uint64_t seed = kDefaultSeed;
    long actions = kDefaultActions;

    static Settings FromEnvironment() {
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
std::vector<QString> HostileTexts() {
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
QString RandomText(Dice& dice) {
    static const QStringList pieces =
        QStringLiteral("0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 . - + e E a φ @ ٣ 🧱 , \t").split(u' ')
        << QStringLiteral(" ");
    QString text;
    const int length = dice.below(13);
    for (int i = 0; i < length; ++i) text += pieces.at(dice.below(static_cast<int>(pieces.size())));
    return text;
}

// A text as the action log shows it: control characters escaped, long texts cut.
QString Shown(const QString& text) {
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

std::vector<CellGrid*> GridsOf(const frmTextGrid& window, int page) {
    switch (page) {
        case kBeamBars: return {window.beamBarPage()->grid()};
        case kBeamRatio: return {window.beamRatioPage()->grid()};
        case kSlabBars: return {window.slabBarPage()->grid()};
        case kStirrups: return {window.stirrupPage()->grid()};
        case kAnchorage: return {window.anchoragePage()->anchorageTable(), window.anchoragePage()->lapTable()};
    }
    return {};
}

std::vector<PagingArrow*> ArrowsOf(const frmTextGrid& window, int page) {
    switch (page) {
        case kBeamBars: return {window.beamBarPage()->arrow(0), window.beamBarPage()->arrow(1)};
        case kBeamRatio: {
            const BeamRatioPage* p = window.beamRatioPage();
            return {p->columnArrow(0), p->columnArrow(1), p->rowArrow(0), p->rowArrow(1)};
        }
        case kStirrups: {
            const StirrupPage* p = window.stirrupPage();
            return {p->columnArrow(0), p->columnArrow(1), p->rowArrow(0), p->rowArrow(1)};
        }
    }
    return {};
}

// The result and sum boxes that copy their selection as CAD text.
std::vector<QLineEdit*> CopyBoxesOf(const frmTextGrid& window, int page) {
    if (page == kBeamBars) return {window.beamBarPage()->resultBox(), window.beamBarPage()->sumBox()};
    if (page == kSlabBars) return {window.slabBarPage()->resultBox(), window.slabBarPage()->sumBox()};
    return {};
}

template <class W>
std::vector<W*> VisibleChildren(QWidget* parent) {
    std::vector<W*> found;
    for (W* w : parent->findChildren<W*>()) {
        if (w->isVisible()) found.push_back(w);
    }
    return found;
}

// ---------------------------------------------------------------------------------
// Names of the window's controls, so that the action log reads like the window.

class ControlNames {
public:
    explicit ControlNames(const frmTextGrid& window) : window_(window) {
        const char* const frameNames[] = {"Fra(0)", "Fra(1)", "Fra(2)", "Fra(3)", "Fra(4)"};
        for (int i = 0; i < frmTextGrid::kPageCount; ++i) add(window.page(i)->frame(), frameNames[i]);
        addGrids();
        addBarPages();
        addTablePages();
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
        for (const auto& [grid, name] : grids_) {
            for (int i = 0; i < grid->rows() * grid->columns(); ++i) {
                if (grid->cell(i) == widget) return QStringLiteral("%1(%2)").arg(name).arg(i);
            }
        }
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) name += u' ' + Shown(label->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) name += u' ' + Shown(group->title());
        if (widget->parentWidget() != nullptr && widget != &window_)
            name += QStringLiteral(" in ") + of(widget->parentWidget());
        return name;
    }

private:
    void add(const QWidget* widget, const char* name) { names_.insert(widget, QString::fromUtf8(name)); }

    void addGrids() {
        const char* const gridNames[] = {"txtMb", "txtMp", "txtMs", "txtMt", "txtMg", "txtDj"};
        const char* const cornerNames[] = {"picMb00", "picMp00", "picMs00", "picMt00", "picMg00", "picDj00"};
        size_t g = 0;
        for (int page = 0; page < frmTextGrid::kPageCount; ++page) {
            for (CellGrid* grid : GridsOf(window_, page)) {
                grids_.push_back({grid, QString::fromLatin1(gridNames[g])});
                add(grid->corner(), cornerNames[g]);
                ++g;
            }
        }
    }

    void addBarPages() {
        const BeamBarPage* mb = window_.beamBarPage();
        add(mb->resultBox(), "txtMbJieguo");
        add(mb->sumBox(), "txtMbMianji");
        add(mb->coverSelector(), "cboMbBaoHuCeng");
        add(mb->arrow(0), "picMbMove(0)");
        add(mb->arrow(1), "picMbMove(1)");
        const SlabBarPage* ms = window_.slabBarPage();
        add(ms->resultBox(), "txtMsJieguo");
        add(ms->sumBox(), "txtMsMianji");
        add(ms->diameterSelector(), "cboMsDia");
        add(ms->spacingSelector(), "cboMsSpace");
        add(ms->areaBox(), "txtMsArea");
    }

    void addTablePages() {
        const BeamRatioPage* mp = window_.beamRatioPage();
        add(mp->countSelector(0), "cboMpNum(0)");
        add(mp->countSelector(1), "cboMpNum(1)");
        add(mp->diameterSelector(0), "cboMpDia(0)");
        add(mp->diameterSelector(1), "cboMpDia(1)");
        add(mp->areaBox(), "txtMpArea");
        add(mp->coverSelector(), "cboMpBaoHuCeng");
        add(mp->currentBarsFrame(), "fraMpCurrPeijing");
        add(mp->columnArrow(0), "picMpHMove(0)");
        add(mp->columnArrow(1), "picMpHMove(1)");
        add(mp->rowArrow(0), "picMpVMove(0)");
        add(mp->rowArrow(1), "picMpVMove(1)");
        const StirrupPage* mt = window_.stirrupPage();
        add(mt->legsAcrossBSelector(), "cboMtZhiNumb");
        add(mt->legsAcrossHSelector(), "cboMtZhiNumh");
        add(mt->diameterSelector(), "cboMtGujingDia");
        add(mt->spacingSelector(), "cboMtSpace");
        add(mt->coverSelector(), "cboMtBaoHuCeng");
        add(mt->resultBox(), "txtMtResult");
        add(mt->parameterFrame(), "fraMtOtherPara");
        add(mt->columnArrow(0), "picMtHMove(0)");
        add(mt->columnArrow(1), "picMtHMove(1)");
        add(mt->rowArrow(0), "picMtVMove(0)");
        add(mt->rowArrow(1), "picMtVMove(1)");
        const AnchoragePage* mg = window_.anchoragePage();
        add(mg->anchorageTitle(), "lblMaogu");
        add(mg->lapTitle(), "lblDajie");
        add(mg->concreteSelector(), "cboMgConcrete");
        add(mg->seismicSelector(), "cboMgKangzhen");
        add(mg->resultBox(), "txtMgJieguo");
    }

    const frmTextGrid& window_;
    QHash<const QWidget*, QString> names_;
    std::vector<std::pair<const CellGrid*, QString>> grids_;
};

// ---------------------------------------------------------------------------------
// The rules that hold after every action. Each check adds what it found broken.

using Broken = QStringList;

void CheckFrames(const frmTextGrid& window, Broken& broken) {
    int visible = 0;
    for (int i = 0; i < frmTextGrid::kPageCount; ++i) {
        if (!window.page(i)->frame()->isVisible()) continue;
        ++visible;
        if (i != window.currentPage())
            broken << QStringLiteral("Fra(%1) is visible, the current page is %2").arg(i).arg(window.currentPage());
    }
    if (visible != 1) broken << QStringLiteral("%1 frames are visible").arg(visible);
}

void CheckCellsExist(const frmTextGrid& window, Broken& broken) {
    for (int page = 0; page < frmTextGrid::kPageCount; ++page) {
        const bool shown = page == window.currentPage();
        const int expected = shown ? kShapes[page].rows * kShapes[page].columns : 1;
        for (const CellGrid* grid : GridsOf(window, page)) {
            if (grid->cellCount() != expected) {
                broken << QStringLiteral("page %1 has %2 cells instead of %3")
                              .arg(page)
                              .arg(grid->cellCount())
                              .arg(expected);
                continue;
            }
            if (!shown) continue;
            if (grid->rows() != kShapes[page].rows || grid->columns() != kShapes[page].columns) {
                broken << QStringLiteral("page %1's grid is %2 x %3").arg(page).arg(grid->rows()).arg(grid->columns());
            }
            for (int i = 0; i < expected; ++i) {
                const QLineEdit* cell = grid->cell(i);
                if (cell == nullptr || (i > 0 && !cell->isVisible()))
                    broken << QStringLiteral("page %1's cell %2 is not shown").arg(page).arg(i);
            }
        }
    }
}

// Every data cell (row and column from 1) of the page shown, with its index.
void ForEachDataCell(const frmTextGrid& window, const std::function<void(const QLineEdit*, int)>& visit) {
    const int page = window.currentPage();
    for (const CellGrid* grid : GridsOf(window, page)) {
        for (int r = 1; r < kShapes[page].rows; ++r) {
            for (int c = 1; c < kShapes[page].columns; ++c) {
                if (const QLineEdit* cell = grid->cell(r, c)) visit(cell, r * kShapes[page].columns + c);
            }
        }
    }
}

void CheckDataCells(const frmTextGrid& window, Broken& broken) {
    const int page = window.currentPage();
    const bool dashesDarkRed = page == kBeamRatio || page == kStirrups;
    ForEachDataCell(window, [&](const QLineEdit* cell, int index) {
        if (cell->text().isEmpty()) broken << QStringLiteral("data cell %1 of page %2 is empty").arg(index).arg(page);
        if (dashesDarkRed && cell->text() == QStringLiteral("-") && CellGrid::background(cell) != colours::kDarkRed) {
            broken << QStringLiteral("\"-\" cell %1 of page %2 has the background %3")
                          .arg(index)
                          .arg(page)
                          .arg(CellGrid::background(cell).name());
        }
    });
}

// The cells of a bar page's grid shown as picked (dark red, bold), checked for
// showing both or neither of the two.
std::set<int> MarkedCells(const CellGrid* grid, Broken& broken) {
    std::set<int> marked;
    for (int i = 0; i < grid->rows() * grid->columns(); ++i) {
        const QLineEdit* cell = grid->cell(i);
        if (cell == nullptr) continue;
        const bool darkRed = CellGrid::foreground(cell) == colours::kDarkRed;
        if (darkRed != cell->font().bold())
            broken << QStringLiteral("cell %1 is %2dark red but %3bold")
                          .arg(i)
                          .arg(darkRed ? "" : "not ")
                          .arg(cell->font().bold() ? "" : "not ");
        if (darkRed) marked.insert(i);
    }
    return marked;
}

QString ListOf(const std::set<int>& cells) {
    QStringList items;
    for (int i : cells) items << QString::number(i);
    return u'{' + items.join(u',') + u'}';
}

void CompareMarks(const CellGrid* grid, const std::set<int>& expected, const char* page, Broken& broken) {
    const std::set<int> marked = MarkedCells(grid, broken);
    if (marked != expected)
        broken << QStringLiteral("%1 marks cells %2, its picks are cells %3")
                      .arg(QString::fromLatin1(page), ListOf(marked), ListOf(expected));
}

void CheckDistinctSlots(const TwoSlotSelection& picks, const char* page, Broken& broken) {
    if (!picks.slot(0).isEmpty() && picks.slot(0) == picks.slot(1))
        broken << QStringLiteral("%1 holds the same pick twice").arg(page);
}

// Beam bar picks are (bar count, table row). The sum expression: the picks in use,
// slot 0 first, each term's area made whole before adding.
QString BeamSumOf(const TwoSlotSelection& picks, Broken& broken) {
    QStringList terms;
    long long total = 0;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& key = picks.slot(s);
        if (key.isEmpty()) continue;
        if (key.first < 1 || key.first > kMaxBarCount || key.second < 1 || key.second > kBeamDiameters.size()) {
            broken << QStringLiteral("beam bar slot %1 holds (%2, %3)").arg(s).arg(key.first).arg(key.second);
            continue;
        }
        const int n = key.first;
        const int d = kBeamDiameters.at(key.second - 1).toInt();
        total += static_cast<long long>(std::nearbyint(kTablePi * n * d * d / 4));
        terms << QStringLiteral("%1φ%2").arg(n).arg(d);
    }
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

void CheckBeamBars(const frmTextGrid& window, Broken& broken) {
    const BeamBarPage* page = window.beamBarPage();
    const TwoSlotSelection& picks = page->selection();
    CheckDistinctSlots(picks, "the beam bar page", broken);
    const QString expected = BeamSumOf(picks, broken);
    if (page->sumBox()->text() != expected)
        broken << QStringLiteral("beam bar sum box %1, its picks give %2")
                      .arg(Shown(page->sumBox()->text()), Shown(expected));
    if (window.currentPage() != kBeamBars) return;

    // A pick shows in the column whose header is its count, if the page shows that count.
    const CellGrid* grid = page->grid();
    std::set<int> expectedMarks;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& key = picks.slot(s);
        if (key.isEmpty()) continue;
        for (int c = 1; c < grid->columns(); ++c) {
            if (grid->text(c) == QString::number(key.first)) expectedMarks.insert(key.second * grid->columns() + c);
        }
    }
    CompareMarks(grid, expectedMarks, "the beam bar page", broken);
}

// Slab picks are (table row, table column).
QString SlabSumOf(const TwoSlotSelection& picks, Broken& broken) {
    QStringList terms;
    long long total = 0;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& key = picks.slot(s);
        if (key.isEmpty()) continue;
        if (key.first < 1 || key.first > kSlabDiameters.size() || key.second < 1 || key.second > kSlabSpacings.size()) {
            broken << QStringLiteral("slab bar slot %1 holds (%2, %3)").arg(s).arg(key.first).arg(key.second);
            continue;
        }
        const int d = kSlabDiameters.at(key.first - 1).toInt();
        const int spacing = kSlabSpacings.at(key.second - 1).toInt();
        total += static_cast<long long>(std::nearbyint(1000 * kTablePi * d * d / (4 * spacing)));
        terms << QStringLiteral("φ%1 @ %2").arg(d).arg(spacing);
    }
    return terms.isEmpty() ? QString()
                           : terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(total);
}

void CheckSlabBars(const frmTextGrid& window, Broken& broken) {
    const SlabBarPage* page = window.slabBarPage();
    const TwoSlotSelection& picks = page->selection();
    CheckDistinctSlots(picks, "the slab bar page", broken);
    const QString expected = SlabSumOf(picks, broken);
    if (page->sumBox()->text() != expected)
        broken << QStringLiteral("slab bar sum box %1, its picks give %2")
                      .arg(Shown(page->sumBox()->text()), Shown(expected));

    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const QString area = page->areaBox()->text();
    if (!area.isEmpty() && !wholeNumber.match(area).hasMatch())
        broken << QStringLiteral("txtMsArea shows %1").arg(Shown(area));
    if (window.currentPage() != kSlabBars) return;

    std::set<int> expectedMarks;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& key = picks.slot(s);
        if (!key.isEmpty()) expectedMarks.insert(key.first * kShapes[kSlabBars].columns + key.second);
    }
    CompareMarks(page->grid(), expectedMarks, "the slab bar page", broken);
}

Broken BrokenRules(const frmTextGrid& window) {
    Broken broken;
    CheckFrames(window, broken);
    CheckCellsExist(window, broken);
    CheckDataCells(window, broken);
    CheckBeamBars(window, broken);
    CheckSlabBars(window, broken);
    if (!window.toolbar()->isEnabled()) broken << QStringLiteral("the toolbar is disabled");
    return broken;
}

// ---------------------------------------------------------------------------------
// The user: one random action at a time, each described for the log.

class RandomUser {
public:
    RandomUser(frmTextGrid& window, std::uint64_t seed)
        : window_(window), names_(window), dice_(seed), hostile_(HostileTexts()) {}

    QString act() {
        struct Choice {
            int weight;
            QString (RandomUser::*action)();
        };
        const int page = window_.currentPage();
        const std::vector<Choice> choices = {
            {40, &RandomUser::movePointer},
            {25, &RandomUser::click},
            {12, &RandomUser::pickEntry},
            {page == kSlabBars ? 12 : 0, &RandomUser::typeSpacing},
            {CopyBoxesOf(window_, page).empty() ? 0 : 5, &RandomUser::releaseCtrl},
            {3, &RandomUser::switchPage},
            {1, &RandomUser::togglePin},
        };
        int total = 0;
        for (const Choice& c : choices) total += c.weight;
        int roll = dice_.below(total);
        for (const Choice& c : choices) {
            if (roll < c.weight) return (this->*c.action)();
            roll -= c.weight;
        }
        return QString();
    }

private:
    QWidget* shownFrame() const { return window_.page(window_.currentPage())->frame(); }

    // The pointer over any visible control of the page shown or of the toolbar; the
    // move goes to the control that lies on top at that point.
    QString movePointer() {
        std::vector<QWidget*> targets = VisibleChildren<QWidget>(shownFrame());
        targets.push_back(shownFrame());
        targets.push_back(window_.toolbar());
        for (QWidget* w : VisibleChildren<QWidget>(window_.toolbar())) targets.push_back(w);
        QWidget* target = dice_.oneOf(targets);
        const QPoint at(dice_.below(target->width()), dice_.below(target->height()));
        const QPoint inWindow = target->mapTo(&window_, at);
        QWidget* hit = window_.childAt(inWindow);
        if (hit == nullptr) hit = &window_;
        MoveOver(hit, hit->mapFrom(&window_, inWindow));
        return QStringLiteral("move over %1 at (%2, %3), onto %4")
            .arg(names_.of(target))
            .arg(at.x())
            .arg(at.y())
            .arg(names_.of(hit));
    }

    // A click on a cell (header cells included), on a corner picture or on an arrow,
    // mostly after moving onto the arrow as a user does.
    QString click() {
        const int page = window_.currentPage();
        const std::vector<PagingArrow*> arrows = ArrowsOf(window_, page);
        const std::vector<CellGrid*> grids = GridsOf(window_, page);
        CellGrid* grid = dice_.oneOf(grids);
        const int kind = dice_.below(10);
        if (kind < 2 && !arrows.empty()) {
            PagingArrow* arrow = dice_.oneOf(arrows);
            const bool hoverFirst = dice_.chance(75);
            if (hoverFirst) MoveOver(arrow);
            Click(arrow);
            return QStringLiteral("click %1%2")
                .arg(names_.of(arrow), hoverFirst ? QStringLiteral(" after moving onto it") : QString());
        }
        QWidget* target = kind == 2 ? static_cast<QWidget*>(grid->corner())
                                    : grid->cell(1 + dice_.below(grid->rows() * grid->columns() - 1));
        if (target == nullptr) return QStringLiteral("click on a missing cell");
        Click(target);
        return QStringLiteral("click %1").arg(names_.of(target));
    }

    QString pickEntry() {
        const std::vector<QComboBox*> selectors = VisibleChildren<QComboBox>(shownFrame());
        if (selectors.empty()) return QStringLiteral("no selector to pick from");
        QComboBox* selector = dice_.oneOf(selectors);
        const int index = dice_.below(selector->count());
        Pick(selector, index);
        return QStringLiteral("pick %1 entry %2 %3")
            .arg(names_.of(selector))
            .arg(index)
            .arg(Shown(selector->itemText(index)));
    }

    // Text typed key by key, in one go (as an input method commits it) or pasted,
    // mostly over the whole old text, sometimes followed by Enter.
    QString typeSpacing() {
        QComboBox* box = window_.slabBarPage()->spacingSelector();
        QStringList steps;
        if (dice_.chance(70)) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            steps << QStringLiteral("select all");
        }
        const QString text = dice_.chance(60) ? dice_.oneOf(hostile_) : RandomText(dice_);
        switch (dice_.below(3)) {
            case 0:
                if (text.size() <= 64) {
                    typeKeyByKey(box, text);
                    steps << QStringLiteral("type %1 key by key").arg(Shown(text));
                    break;
                }
                [[fallthrough]];
            case 1:
                typeAtOnce(box, text);
                steps << QStringLiteral("type %1 at once").arg(Shown(text));
                break;
            default:
                QApplication::clipboard()->setText(text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                steps << QStringLiteral("paste %1").arg(Shown(text));
        }
        if (dice_.chance(50)) {
            const bool keypad = dice_.chance(20);
            QTest::keyClick(box, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
            steps << QStringLiteral("Enter");
        }
        return QStringLiteral("cboMsSpace: ") + steps.join(QStringLiteral(", "));
    }

    static void sendKey(QWidget* widget, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }

    // A printable ASCII character comes with its key; anything else with no key.
    static int KeyOf(QChar ch) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) return 0;
        return ch.toUpper().unicode();
    }

    static void typeKeyByKey(QWidget* widget, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const QString ch = text.mid(i, pair ? 2 : 1);
            sendKey(widget, KeyOf(ch.at(0)), ch);
            if (pair) ++i;
        }
    }

    static void typeAtOnce(QWidget* widget, const QString& text) { sendKey(widget, 0, text); }

    // Ctrl released in a result or sum box after selecting part of its text, alone or
    // as the end of Ctrl+C.
    QString releaseCtrl() {
        QLineEdit* box = dice_.oneOf(CopyBoxesOf(window_, window_.currentPage()));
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

    QString switchPage() {
        const QString key = QString::fromLatin1(kPageKeys[dice_.below(frmTextGrid::kPageCount)]);
        PressToolbarButton(window_, key);
        return QStringLiteral("toolbar button \"%1\"").arg(key);
    }

    QString togglePin() {
        Click(window_.pin());
        return QStringLiteral("click picPin");
    }

    frmTextGrid& window_;
    ControlNames names_;
    Dice dice_;
    std::vector<QString> hostile_;
};

QString Recent(const std::deque<QString>& actions) {
    QString text;
    for (const QString& a : actions) text += QStringLiteral("    ") + a + u'\n';
    return text;
}

TEST(SoakTest, RandomUserActionsKeepEveryRuleOfTheWindow) {
    const Settings settings = Settings::FromEnvironment();
    std::cout << "[   soak   ] seed " << settings.seed << ", " << settings.actions
              << " actions (replay: VZ_SOAK_SEED=" << settings.seed << " VZ_SOAK_ACTIONS=" << settings.actions << ")"
              << std::endl;
    RecordProperty("seed", std::to_string(settings.seed));

    auto window = OpenWindow();
    const Broken atStart = BrokenRules(*window);
    ASSERT_TRUE(atStart.isEmpty()) << "before any action: " << atStart.join(QStringLiteral("; ")).toStdString();

    RandomUser user(*window, settings.seed);
    std::deque<QString> recent;
    QElapsedTimer timer;
    timer.start();
    long done = 0;
    while (done < settings.actions) {
        ++done;
        recent.push_back(QStringLiteral("#%1 %2").arg(done).arg(user.act()));
        if (recent.size() > kActionsShownOnFailure) recent.pop_front();
        QCoreApplication::processEvents();
        const Broken broken = BrokenRules(*window);
        if (!broken.isEmpty()) {
            ADD_FAILURE() << "seed " << settings.seed << ", after action " << done << ":\n  "
                          << broken.join(QStringLiteral("\n  ")).toStdString() << "\n  the last actions:\n"
                          << Recent(recent).toStdString();
            break;
        }
    }
    std::cout << "[   soak   ] " << done << " actions in " << timer.elapsed() << " ms" << std::endl;
}

}  // namespace
