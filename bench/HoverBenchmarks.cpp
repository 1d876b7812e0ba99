// What the pointer does on a page shown: a move from cell to cell, and a click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <vector>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "grid/CellGrid.h"

namespace vz::bench {

namespace {

void sendMove(QWidget* viewport, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// One pointer move from a data cell to its neighbour, sent to the view as the window
// system would: the view lights the new cell and its headers and asks for their
// repaint, and the page explains the cell. That is the hover's own work, as the
// budget means it; the window's repaint that follows is the toolkit's, timed apart
// (repaint_us), and every move must have repainted before the next one.
void BM_HoverMove(benchmark::State& state) {
    const PageEntry& page = pageAt(state.range(0));
    showPage(page);
    settle();
    const CellGrid& grid = *gridsOf(page.id).front();
    QWidget* viewport = grid.view()->viewport();
    const PaintCount repainted(*viewport);
    const QPoint cells[] = {centreOf(grid, {2, 2}), centreOf(grid, {2, 3})};
    std::vector<double> repaints;
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        sendMove(viewport, cells[next]);
        const auto moved = Clock::now();
        if (!processUntilPainted(repainted)) {
            state.SkipWithError("the highlight did not repaint");
            break;
        }
        repaints.push_back(microseconds(Clock::now() - moved));
        setManualTime(state, moved - start);
        next ^= 1;
    }
    state.counters["repaint_us"] = medianOf(repaints);
    state.SetLabel(page.key);
}
// A set number of moves, for the same reason: each move's repaint is not timed.
BENCHMARK(BM_HoverMove)
    ->DenseRange(0, kPageCount - 1)
    ->Iterations(500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

// One click that changes the sum expression (it picks and takes back in turn).
void BM_Click(benchmark::State& state) {
    const PageEntry& page = pageEntryOf(state.range(0) == 0 ? PageId::BeamBars : PageId::SlabBars);
    showPage(page);
    settle();
    const CellGrid& grid = *gridsOf(page.id).front();
    for (auto _ : state) click(grid, {3, 2});
    state.SetLabel(page.key);
}
BENCHMARK(BM_Click)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
