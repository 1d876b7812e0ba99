// The refill of a page's cells alone: every data cell recomputed from the page's logic.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"

namespace vz::bench {

namespace {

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

}  // namespace

}  // namespace vz::bench
