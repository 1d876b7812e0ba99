// One edit on the bar chooser page: both tables answered anew from the inputs (every
// arrangement enumerated and ordered) and refilled, as after each keystroke.

#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "chooser/ChooserPage.h"

namespace vz::bench {

namespace {

// The inputs under which the most arrangements are kept and ordered: an area every
// arrangement reaches, in a beam wide enough for all of them. The page is left with the
// inputs it had, for the benchmarks that follow.
void BM_ChooserEdit(benchmark::State& state) {
    const PageEntry& entry = pageEntryOf(PageId::Chooser);
    showPage(entry);
    auto& page = dynamic_cast<ChooserPage&>(*window().page(entry.id));
    QLineEdit* const boxes[] = {page.beamAreaBox(), page.beamWidthBox(), page.slabAreaBox()};
    QStringList before;
    for (const QLineEdit* box : boxes) before << box->text();
    page.beamWidthBox()->setText(QStringLiteral("2000"));
    page.slabAreaBox()->setText(QStringLiteral("1"));
    // Two texts in turn, so that every edit is a change.
    const QString areas[] = {QStringLiteral("1"), QStringLiteral("2")};
    int edit = 0;
    for (auto _ : state) {
        page.beamAreaBox()->setText(areas[edit++ % 2]);
        page.answer();
    }
    for (int i = 0; i < 3; ++i) boxes[i]->setText(before[i]);
    page.answer();
    state.SetLabel(entry.key);
}
BENCHMARK(BM_ChooserEdit)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
