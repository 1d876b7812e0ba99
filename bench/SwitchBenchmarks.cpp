// Page switches on the real main window, each against its floor. A switch is measured
// from the toolbar button's click (the page shown is left, the new one refilled and
// shown) until the window has painted the new page through its backing store. It is
// held to the floor of the page's tables (CellFloor), painted the same way. Beside it
// stands what the same cells cost as read-only line edits created, laid out and painted,
// which is how the tables were made before they were model/view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "CellFloor.h"
#include "Figures.h"
#include "app/MainWindow.h"

namespace vz::bench {

namespace {

// The page a timed switch comes from: the next one on the toolbar.
const PageEntry& pageBefore(const PageEntry& page) {
    return pageAt((static_cast<int>(page.id) + 1) % kPageCount);
}

// One timed switch to the page from its neighbour, or nothing when the page did not paint.
std::optional<Clock::duration> timedSwitch(const PageEntry& page, const PaintCount& frame) {
    showPage(pageBefore(page));
    settle();
    const auto start = Clock::now();
    if (!switchAndPaint(page, frame)) return std::nullopt;
    return Clock::now() - start;
}

// The floor of a page, made from the page as it shows after a switch, and shown.
std::unique_ptr<CellFloor> makeFloor(const PageEntry& page) {
    showPage(page);
    settle();
    auto floor = std::make_unique<CellFloor>(cellsShown(page.id), tablesBounds(page.id).size());
    floor->show();
    settle();
    return floor;
}

// One paint of the floor, the same way as the window's: through its backing store.
[[gnu::noinline]] bool floorRound(CellFloor& floor, const PaintCount& painted) {
    floor.update();
    return processUntilPainted(painted);
}

// The switch of a page against its floor, the two taken in turn in every iteration,
// so that whatever the machine does meanwhile weighs on both alike. Each repetition
// reports the median switch, the median floor and their ratio.
void BM_SwitchAgainstFloor(benchmark::State& state) {
    const PageEntry& page = pageAt(state.range(0));
    const auto floor = makeFloor(page);
    const PaintCount floorPainted(*floor);
    const PaintCount framePainted(frameOf(page.id));
    std::vector<double> switches;
    std::vector<double> floors;
    for (auto _ : state) {
        const auto switched = timedSwitch(page, framePainted);
        const auto start = Clock::now();
        const bool floorPaints = floorRound(*floor, floorPainted);
        const Clock::duration floored = Clock::now() - start;
        if (!switched || !floorPaints) {
            state.SkipWithError("a page or its floor did not paint");
            break;
        }
        switches.push_back(microseconds(*switched));
        floors.push_back(microseconds(floored));
        setManualTime(state, *switched + floored);
    }
    state.counters["switch_us"] = medianOf(switches);
    state.counters["floor_us"] = medianOf(floors);
    state.counters["ratio"] = medianOf(switches) / medianOf(floors);
    state.SetLabel(page.key);
}
BENCHMARK(BM_SwitchAgainstFloor)
    ->DenseRange(0, kPageCount - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

// The switch in parts: the button's click (leave, refill, show), the window's paint
// of the page, and the refill alone.
void BM_PageSwitchParts(benchmark::State& state) {
    const PageEntry& page = pageAt(state.range(0));
    const int part = static_cast<int>(state.range(1));
    const PaintCount framePainted(frameOf(page.id));
    for (auto _ : state) {
        showPage(pageBefore(page));
        settle();
        const auto start = Clock::now();
        showPage(page);
        const auto clicked = Clock::now();
        if (!processUntilPainted(framePainted)) {
            state.SkipWithError("the page did not paint");
            break;
        }
        const auto painted = Clock::now();
        window().page(page.id)->build();
        const auto rebuilt = Clock::now();
        settle();
        const Clock::duration parts[] = {clicked - start, painted - clicked, rebuilt - painted};
        setManualTime(state, parts[part]);
    }
    static const char* const names[] = {"click", "paint", "build"};
    state.SetLabel(std::string(page.key) + " " + names[part]);
}
// A set number of switches: the time that counts is one part of each, so that
// Google Benchmark would otherwise run the whole switch until that part alone adds up.
BENCHMARK(BM_PageSwitchParts)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kPageCount - 1, 1), {0, 1, 2}})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

// The old floor: the page's cells (the corners apart, which were pictures) as
// read-only, centred line edits in the cell's colours and font, created, laid out,
// painted and deleted in a bare widget of the tables' size.
[[gnu::noinline]] bool lineEditRound(QWidget& bare, const PaintCount& painted, const std::vector<ShownCell>& cells) {
    std::vector<QLineEdit*> edits;
    edits.reserve(cells.size());
    for (const ShownCell& cell : cells) {
        if (cell.corner) continue;
        auto* edit = new QLineEdit(&bare);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, cell.background);
        palette.setColor(QPalette::Text, cell.foreground);
        edit->setPalette(palette);
        if (edit->font() != cell.font) edit->setFont(cell.font);
        edit->setText(cell.text);
        edit->setGeometry(cell.box);
        edit->show();
        edits.push_back(edit);
    }
    const bool paints = processUntilPainted(painted);
    for (QLineEdit* edit : edits) delete edit;
    return paints;
}

void BM_LineEditFloor(benchmark::State& state) {
    const PageEntry& page = pageAt(state.range(0));
    showPage(page);
    settle();
    const std::vector<ShownCell> cells = cellsShown(page.id);
    QWidget bare;
    bare.setFixedSize(tablesBounds(page.id).size());
    bare.setFont(frameOf(page.id).font());
    bare.show();
    settle();
    const PaintCount painted(bare);
    for (auto _ : state) {
        if (!lineEditRound(bare, painted, cells)) {
            state.SkipWithError("the line edits did not paint");
            break;
        }
    }
    state.counters["cells"] =
        static_cast<double>(std::count_if(cells.begin(), cells.end(), [](const ShownCell& c) { return !c.corner; }));
    state.SetLabel(page.key);
}
BENCHMARK(BM_LineEditFloor)
    ->DenseRange(0, kPageCount - 1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", fastest);

}  // namespace

}  // namespace vz::bench
