// The refill of a page's cells alone: every data cell recomputed from the page's logic.

#include <benchmark/benchmark.h>

#include <QComboBox>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"

namespace vz::bench {

namespace {

// The beam bar page's picks: two arrangements, or none.
void setBeamBarPicks(bool picked) {
    showPage(pageEntryOf(PageId::BeamBars));  // a rebuild keeps the picks; clicking a picked cell takes it back
    const CellGrid& grid = *window().page<BeamBarPage>(PageId::BeamBars)->grid();
    for (const CellPos cell : {CellPos{8, 2}, CellPos{9, 3}}) {
        if (grid.isMarked(cell) != picked) click(grid, cell);
    }
}

// Each page's fill alone, by its place on the toolbar: every data cell recomputed. The
// beam ratio page fills from its own selectors (its place) or, as after a click on the
// beam bar page, from the beam bar page's picks, which it shows in its selectors first
// (kFillFromBeamBarPicks, after the pages).
void BM_Fill(benchmark::State& state) {
    MainWindow& w = window();
    const int place = static_cast<int>(state.range(0));
    const bool fromPicks = place == kFillFromBeamBarPicks;
    if (fromPicks || pageAt(place).id == PageId::BeamRatio) {
        // A click on the beam bar page hands the bars to the beam ratio page; a pick of
        // a bar selector there takes them back.
        setBeamBarPicks(false);
        setBeamBarPicks(fromPicks);
        showPage(pageEntryOf(PageId::BeamRatio));
        if (!fromPicks) {
            QComboBox* count = w.page<BeamRatioPage>(PageId::BeamRatio)->countSelector(0);
            emit count->activated(count->currentIndex());
        }
    } else {
        showPage(pageAt(place));
    }
    Page* shown = w.page(w.currentPage());
    for (auto _ : state) shown->refill();
    state.SetLabel(fromPicks ? "mp from the beam bar picks" : pageAt(place).key);
}
BENCHMARK(BM_Fill)
    ->DenseRange(0, kFillFromBeamBarPicks)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
