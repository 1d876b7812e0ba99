// What the pointer does on a page shown: a move from cell to cell, a click, the refill
// of a page's cells, and the CAD text that a copy writes.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <vector>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "copy/CadText.h"
#include "grid/CellGrid.h"

namespace vz::bench {

namespace {

QPoint CentreOf(const CellGrid& grid, CellPos cell) {
    return grid.view()->visualRect(grid.model()->index(cell.row, cell.column)).center();
}

void SendMove(QWidget* viewport, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

void SendClick(QWidget* viewport, QPoint at) {
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

void Click(const CellGrid& grid, CellPos cell) {
    SendClick(grid.view()->viewport(), CentreOf(grid, cell));
}

// One pointer move from a data cell to its neighbour, sent to the view as the window
// system would: the view lights the new cell and its headers and asks for their
// repaint, and the page explains the cell. That is the hover's own work, as the
// budget means it; the window's repaint that follows is the toolkit's, timed apart
// (repaint_us), and every move must have repainted before the next one.
void BM_HoverMove(benchmark::State& state) {
    const PageEntry& page = PageAt(state.range(0));
    ShowPage(page);
    Settle();
    const CellGrid& grid = *GridsOf(page.id).front();
    QWidget* viewport = grid.view()->viewport();
    const PaintCount repainted(*viewport);
    const QPoint cells[] = {CentreOf(grid, {2, 2}), CentreOf(grid, {2, 3})};
    std::vector<double> repaints;
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        SendMove(viewport, cells[next]);
        const auto moved = Clock::now();
        if (!ProcessUntilPainted(repainted)) {
            state.SkipWithError("the highlight did not repaint");
            break;
        }
        repaints.push_back(Microseconds(Clock::now() - moved));
        SetManualTime(state, moved - start);
        next ^= 1;
    }
    state.counters["repaint_us"] = MedianOf(repaints);
    state.SetLabel(page.key);
}
// A set number of moves, for the same reason: each move's repaint is not timed.
BENCHMARK(BM_HoverMove)
    ->DenseRange(0, kPageCount - 1)
    ->Iterations(500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", Fastest);

// One click that changes the sum expression (it picks and takes back in turn).
void BM_Click(benchmark::State& state) {
    const PageEntry& page = PageEntryOf(state.range(0) == 0 ? PageId::BeamBars : PageId::SlabBars);
    ShowPage(page);
    Settle();
    const CellGrid& grid = *GridsOf(page.id).front();
    for (auto _ : state) Click(grid, {3, 2});
    state.SetLabel(page.key);
}
BENCHMARK(BM_Click)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// The beam bar page's picks: two arrangements, or none.
void SetBeamBarPicks(bool picked) {
    ShowPage(PageEntryOf(PageId::BeamBars));  // a rebuild keeps the picks; clicking a picked cell takes it back
    const CellGrid& grid = *Window().beamBarPage()->grid();
    for (const CellPos cell : {CellPos{8, 2}, CellPos{9, 3}}) {
        if (grid.isMarked(cell) != picked) Click(grid, cell);
    }
}

// Each page's fill alone: every data cell recomputed. The beam ratio page fills from
// its own selectors (argument 1) or, as after a click on the beam bar page, from the
// beam bar page's picks, which it shows in its selectors first (argument 5).
void BM_Fill(benchmark::State& state) {
    MainWindow& w = Window();
    const int page = static_cast<int>(state.range(0));
    if (page == 1 || page == 5) {
        SetBeamBarPicks(page == 5);
        ShowPage(PageEntryOf(PageId::BeamRatio));
        w.beamRatioPage()->setInputsEdited(page == 1);
    } else {
        ShowPage(PageAt(page));
    }
    Page* shown = w.page(w.currentPage());
    for (auto _ : state) shown->refill();
    state.SetLabel(page == 5 ? "mp from the beam bar picks" : PageAt(page).key);
}
BENCHMARK(BM_Fill)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

void BM_CadText(benchmark::State& state) {
    const QString sum = QStringLiteral("4φ20 + 3φ25 = 2730");
    for (auto _ : state) benchmark::DoNotOptimize(CadText(sum));
}
BENCHMARK(BM_CadText)->ComputeStatistics("fastest", Fastest);

}  // namespace

}  // namespace vz::bench
