// The start-up in this process; the cold start, in fresh processes, is ColdStart.cpp.

#include <benchmark/benchmark.h>

#include "BareWindow.h"
#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"

namespace vz::bench {

namespace {

// Start-up within a running program: the main window made, shown and rendered once,
// against the bare window with the same toolbar.
void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow window;
        window.show();
        render(window);
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", fastest);

void BM_BareStartup(benchmark::State& state) {
    for (auto _ : state) {
        const auto window = makeBareWindow();
        window->show();
        render(*window);
    }
}
BENCHMARK(BM_BareStartup)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
