// The grid's cost per cell: tables of growing size refilled and rendered.

#include <benchmark/benchmark.h>

#include <QStringList>
#include <string>

#include "BenchWindow.h"
#include "Figures.h"
#include "grid/CellGrid.h"
#include "grid/CellView.h"
#include "pages/PageFrame.h"

namespace vz::bench {

namespace {

// The grid alone, per cell: a side x side table refilled and rendered, as a switch does.
void BM_GridScaling(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    PageFrame frame(nullptr);
    frame.resize(545, 361);
    CellGrid grid(&frame, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("t"));
    grid.build(side, side);
    grid.layoutStandard(CellSize{100, 100});
    QStringList headers;
    for (int i = 1; i < side; ++i) headers << QString::number(i);
    grid.setHeaders(headers, headers);
    // Texts of one to two digits at every size, so that a larger grid's longer numbers
    // do not pass for a cost of its size.
    grid.setCellFunction([](int row, int column) { return plainCell(QString::number(row * column % 97)); });
    frame.show();
    for (auto _ : state) {
        grid.refill();
        render(frame);
    }
    state.counters["per_cell_us"] = benchmark::Counter(
        static_cast<double>(side * side), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(side * side) + " cells");
}
BENCHMARK(BM_GridScaling)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
