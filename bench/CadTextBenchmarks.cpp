// The CAD text that a copy of a result or sum box writes.

#include <benchmark/benchmark.h>

#include <QString>

#include "Figures.h"
#include "copy/CadText.h"

namespace vz::bench {

namespace {

void BM_CadText(benchmark::State& state) {
    const QString sum = QStringLiteral("4φ20 + 3φ25 = 2730");
    for (auto _ : state) benchmark::DoNotOptimize(cadText(sum));
}
BENCHMARK(BM_CadText)->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
