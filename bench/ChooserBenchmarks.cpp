// One edit on the bar chooser page: both tables answered anew from the inputs (every
// arrangement enumerated and ordered) and refilled, as after each keystroke.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <iterator>
#include <string>

#include "BenchWindow.h"
#include "Figures.h"
#include "app/MainWindow.h"
#include "chooser/ChooserPage.h"

namespace vz::bench {

namespace {

// The inputs under which the most arrangements are kept and ordered: an area every
// arrangement reaches, in a beam wide enough for all of them, and a slab thick enough for
// every spacing; in one layer (argument 0) or two (1). The page is left with the inputs it
// had, for the benchmarks that follow.
void BM_ChooserEdit(benchmark::State& state) {
    const PageEntry& entry = pageEntryOf(PageId::Chooser);
    showPage(entry);
    auto& page = *window().page<ChooserPage>(entry.id);
    QLineEdit* const boxes[] = {page.beamAreaBox(), page.beamWidthBox(), page.slabAreaBox(), page.slabThicknessBox()};
    QStringList before;
    for (const QLineEdit* box : boxes) before << box->text();
    const int layersBefore = page.layersSelector()->currentIndex();
    page.layersSelector()->setCurrentIndex(static_cast<int>(state.range(0)));
    page.beamWidthBox()->setText(QStringLiteral("2000"));
    page.slabAreaBox()->setText(QStringLiteral("1"));
    page.slabThicknessBox()->setText(QStringLiteral("500"));
    // Two texts in turn, so that every edit is a change.
    const QString areas[] = {QStringLiteral("1"), QStringLiteral("2")};
    int edit = 0;
    for (auto _ : state) {
        page.beamAreaBox()->setText(areas[edit++ % 2]);
        page.answer();
    }
    for (std::size_t i = 0; i < std::size(boxes); ++i) boxes[i]->setText(before[static_cast<qsizetype>(i)]);
    page.layersSelector()->setCurrentIndex(layersBefore);
    page.answer();
    state.SetLabel(std::string(entry.key) + (state.range(0) == 0 ? " one layer" : " two layers"));
}
BENCHMARK(BM_ChooserEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
