// Benchmarks of the real main window on Qt's offscreen platform, with the budgets the
// program is held to: varavezu_bench [--check-budgets] [Google Benchmark flags]
//
// A page switch is measured from the toolbar button's click to the page rendered once
// into an image, against the floor of the same number of plain read-only line edits
// created, laid out, rendered and deleted in a bare window.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/Pictures.h"
#include "app/frmTextGrid.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "copy/CadText.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "grid/Page.h"
#include "grid/PageFrame.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"

using namespace vz;

namespace {

struct PageInfo {
    const char* key;
    int cellsCreated;  // cells a build creates (cell 0 of each array is permanent)
};

const PageInfo kPages[] = {{"mb", 175}, {"mp", 143}, {"ms", 98}, {"tjpg", 120}, {"mg", 138}};

// The fastest repetition, which the budgets are checked against.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

frmTextGrid& Window() {
    static frmTextGrid* window = [] {
        auto* w = new frmTextGrid;
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

void Render(QWidget& widget) {
    static QImage image;
    if (image.size() != widget.size()) image = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

void ShowPage(const char* key) {
    frmTextGrid& w = Window();
    w.button(QString::fromLatin1(key))->trigger();
}

// The whole switch: tear-down of the page shown, build and fill, one render.
// (One round is a function of its own, out of line, so that a profiler can count it.)
[[gnu::noinline]] void SwitchAndRender(const char* key) {
    ShowPage(key);
    Render(Window());
}

void BM_PageSwitch(benchmark::State& state) {
    const PageInfo& page = kPages[state.range(0)];
    ShowPage(page.key);
    for (auto _ : state) SwitchAndRender(page.key);
    state.SetLabel(page.key);
}
BENCHMARK(BM_PageSwitch)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// The switch in its three parts.
void BM_PageSwitchParts(benchmark::State& state) {
    const PageInfo& page = kPages[state.range(0)];
    const int part = static_cast<int>(state.range(1));
    frmTextGrid& w = Window();
    ShowPage(page.key);
    Page* shown = w.page(w.currentPage());
    for (auto _ : state) {
        if (part != 0) state.PauseTiming();
        shown->unloadCells();
        if (part == 0) state.PauseTiming();
        if (part == 1) state.ResumeTiming();
        shown->build();
        if (part == 1) state.PauseTiming();
        if (part == 2) state.ResumeTiming();
        Render(w);
        if (part != 2) state.ResumeTiming();
    }
    static const char* const parts[] = {"teardown", "build", "render"};
    state.SetLabel(std::string(page.key) + " " + parts[part]);
}
BENCHMARK(BM_PageSwitchParts)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", Fastest);

// What the toolkit costs at least: as many plain read-only line edits with a short
// text, created, placed, rendered and deleted in a bare window of the same size.
[[gnu::noinline]] void FloorRound(QWidget& window, int count) {
    std::vector<QLineEdit*> cells(static_cast<size_t>(count));
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* cell = new QLineEdit(&window);
        cell->setReadOnly(true);
        cell->setText(QString::number(i * 7));
        cell->setGeometry(static_cast<int>(i % 11) * 50, static_cast<int>(i / 11) * 20, 52, 22);
        cell->show();
        cells[i] = cell;
    }
    Render(window);
    for (QLineEdit* cell : cells) delete cell;
}

void BM_Floor(benchmark::State& state) {
    const PageInfo& page = kPages[state.range(0)];
    QWidget window;
    window.resize(Window().size());
    window.show();
    for (auto _ : state) FloorRound(window, page.cellsCreated);
    state.SetLabel(page.key);
}
BENCHMARK(BM_Floor)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// The switch of a page against its floor, the two taken in turn in every iteration, so
// that whatever the machine does meanwhile weighs on both alike.
void BM_SwitchAgainstFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const PageInfo& page = kPages[state.range(0)];
    QWidget bare;
    bare.resize(Window().size());
    bare.show();
    ShowPage(page.key);
    Clock::duration switches{};
    Clock::duration floors{};
    for (auto _ : state) {
        const auto start = Clock::now();
        SwitchAndRender(page.key);
        const auto switched = Clock::now();
        FloorRound(bare, page.cellsCreated);
        floors += Clock::now() - switched;
        switches += switched - start;
    }
    state.counters["ratio"] = std::chrono::duration<double>(switches) / std::chrono::duration<double>(floors);
    state.SetLabel(page.key);
}
BENCHMARK(BM_SwitchAgainstFloor)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", Fastest);

void SendMove(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void SendClick(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

CellGrid* GridOf(const char* key) {
    frmTextGrid& w = Window();
    const QString k = QString::fromLatin1(key);
    if (k == QStringLiteral("mb")) return w.beamBarPage()->grid();
    if (k == QStringLiteral("ms")) return w.slabBarPage()->grid();
    return w.anchoragePage()->anchorageTable();
}

// One pointer move from one data cell to its neighbour.
void BM_HoverMove(benchmark::State& state) {
    static const char* const keys[] = {"mb", "ms", "mg"};
    const char* key = keys[state.range(0)];
    ShowPage(key);
    CellGrid* grid = GridOf(key);
    QWidget* cells[] = {grid->cell(2, 3), grid->cell(2, 4)};
    int next = 0;
    for (auto _ : state) {
        SendMove(cells[next]);
        next ^= 1;
    }
    state.SetLabel(key);
}
BENCHMARK(BM_HoverMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// One click that changes the sum expression (it picks and takes back in turn).
void BM_Click(benchmark::State& state) {
    const char* key = state.range(0) == 0 ? "mb" : "ms";
    ShowPage(key);
    QWidget* cell = GridOf(key)->cell(3, 2);
    for (auto _ : state) SendClick(cell);
    state.SetLabel(key);
}
BENCHMARK(BM_Click)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// Each page's fill alone: every data cell recomputed.
// The beam bar page's sum expression: two picked arrangements, 2φ20 and 3φ22, or none.
void SetBeamBarSum(bool picked) {
    frmTextGrid& w = Window();
    ShowPage("mb");  // a rebuild keeps the picks; clicking a picked cell takes it back
    CellGrid* grid = w.beamBarPage()->grid();
    for (QLineEdit* cell : {grid->cell(8, 2), grid->cell(9, 3)}) {
        if (CellGrid::isMarked(cell) != picked) SendClick(cell);
    }
}

// Each page's fill alone: every data cell recomputed. The beam ratio page fills from its
// own selectors (argument 1) or, as after a click on the beam bar page, from the beam
// bar page's sum, which it reads into its selectors first (argument 5).
void BM_Fill(benchmark::State& state) {
    frmTextGrid& w = Window();
    const int page = static_cast<int>(state.range(0));
    if (page == 1 || page == 5) {
        SetBeamBarSum(page == 5);
        ShowPage("mp");
        w.beamRatioPage()->setInputsEdited(page == 1);
    } else {
        ShowPage(kPages[page].key);
    }
    for (auto _ : state) {
        switch (page) {
            case 0: w.beamBarPage()->FillMbTable(); break;
            case 2: w.slabBarPage()->FillMsTable(); break;
            case 3: w.stirrupPage()->FillMtTable(); break;
            case 4: w.anchoragePage()->ComputeMgLengths(); break;
            default: w.beamRatioPage()->FillMpTable(); break;
        }
    }
    state.SetLabel(page == 5 ? "mp from the beam bar sum" : kPages[page].key);
}
BENCHMARK(BM_Fill)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

void BM_CadText(benchmark::State& state) {
    const QString sum = QStringLiteral("4φ20 + 3φ25 = 2730");
    for (auto _ : state) benchmark::DoNotOptimize(CadText(sum));
}
BENCHMARK(BM_CadText)->ComputeStatistics("fastest", Fastest);

// The grid alone: build and fill of a side x side grid, per cell; removal untimed.
void BM_GridScaling(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    PageFrame frame(nullptr);
    frame.resize(545, 361);
    CellGrid grid(&frame, QStringLiteral("a"), QStringLiteral("b"));
    const CellSize size{100, 100};
    for (auto _ : state) {
        grid.resetTemplate();
        grid.createCells(side, side, true);
        grid.layoutStandard(size);
        for (int i = 1; i < side * side; ++i) grid.setText(i, QString::number(i));
        state.PauseTiming();
        grid.removeCells();
        state.ResumeTiming();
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
    ->ComputeStatistics("fastest", Fastest);

void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        frmTextGrid window;
        window.show();
        Render(window);
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// A bare main window with the same toolbar; with a non-zero argument it also shows
// as many plain line edits as the start page has cells, which no start can do without.
void BM_BareStartup(benchmark::State& state) {
    static const char* const captions[] = {"梁钢筋表", "梁配筋率表", "板钢筋表", "体积配箍率", "锚固长度", "退出"};
    static const char* const pictures[] = {"l", "p", "b", "tj", "d", "tc"};
    const int cells = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QMainWindow window;
        window.setFixedSize(Window().size());
        auto* toolbar = window.addToolBar(QStringLiteral("t"));
        toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        for (int i = 0; i < 6; ++i)
            toolbar->addAction(ToolbarIcon(QString::fromLatin1(pictures[i])), QString::fromUtf8(captions[i]));
        window.show();
        if (cells > 0) {
            FloorRound(window, cells);
        } else {
            Render(window);
        }
    }
}
BENCHMARK(BM_BareStartup)
    ->Arg(0)
    ->Arg(kPages[0].cellsCreated)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("fastest", Fastest);

}  // namespace

namespace {

// Keeps the median and the fastest repetition of every benchmark, in microseconds.
// The budgets are checked against the fastest: the machine's other work can only add
// time, never take it away. The medians are what the README reports.
class RepetitionCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate) continue;
            const double us = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            // A benchmark with a ratio counter is judged by that ratio.
            const auto ratio = run.counters.find("ratio");
            const double figure = ratio != run.counters.end() ? ratio->second.value : us;
            if (run.aggregate_name == "median") medians_[run.run_name.str()] = figure;
            if (run.aggregate_name == "fastest") fastest_[run.run_name.str()] = figure;
        }
    }
    // Microseconds, or the ratio of a benchmark that counts one.
    double us(const std::string& name) const { return Find(fastest_, name); }
    double medianUs(const std::string& name) const { return Find(medians_, name); }

private:
    static double Find(const std::map<std::string, double>& figures, const std::string& name) {
        const auto found = figures.find(name);
        return found == figures.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> fastest_;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

class BudgetCheck {
public:
    explicit BudgetCheck(const RepetitionCollector& times) : times_(times) {}

    // A benchmark's figure (microseconds, or its ratio): the median is shown, the
    // fastest repetition is checked.
    void figureAtMost(const std::string& what, const std::string& benchmark, double limit, const char* unit = "us") {
        check(what, times_.medianUs(benchmark), times_.us(benchmark), limit, unit);
    }
    // The ratio of two benchmarks' times.
    void ratioAtMost(const std::string& what, const std::string& numerator, const std::string& denominator,
                     double limit) {
        check(what, times_.medianUs(numerator) / times_.medianUs(denominator),
              times_.us(numerator) / times_.us(denominator), limit, "x");
    }
    void valueAtMost(const std::string& what, double value, double limit, const char* unit) {
        check(what, value, value, limit, unit);
    }
    int failures() const { return failed_; }

private:
    void check(const std::string& what, double median, double checked, double limit, const char* unit) {
        const bool ok = checked <= limit;  // false for a figure that is missing (NaN)
        failed_ += ok ? 0 : 1;
        std::printf("%-44s %10.2f %10.2f %-3s %8.2f  %s\n", what.c_str(), median, checked, unit, limit,
                    ok ? "ok" : "OVER BUDGET");
    }

    const RepetitionCollector& times_;
    int failed_ = 0;
};

// Widget count and resident memory after the first round of switches and after 1000.
void CheckSwitchesLeakNothing(BudgetCheck& budgets) {
    auto round = [] {
        for (const PageInfo& page : kPages) SwitchAndRender(page.key);
    };
    round();
    QApplication::processEvents();
    const auto widgetsBefore = QApplication::allWidgets().size();
    const double memoryBefore = ResidentMegabytes();
    for (int i = 1; i < 200; ++i) round();
    QApplication::processEvents();
    const auto widgetsAfter = QApplication::allWidgets().size();
    const double memoryAfter = ResidentMegabytes();
    std::printf("after 1000 page switches: widgets %lld -> %lld, resident %.1f MB -> %.1f MB\n",
                static_cast<long long>(widgetsBefore), static_cast<long long>(widgetsAfter), memoryBefore, memoryAfter);
    budgets.valueAtMost("widgets added by 1000 page switches", static_cast<double>(widgetsAfter - widgetsBefore), 0,
                        "");
    budgets.valueAtMost("memory added by 1000 page switches", memoryAfter - memoryBefore, 1.0, "MB");
}

int CheckBudgets(const RepetitionCollector& times) {
    BudgetCheck budgets(times);
    std::printf("\n%-44s %10s %10s %-3s %8s\n", "budget", "median", "fastest", "", "limit");
    for (int p = 0; p < 5; ++p) {
        budgets.figureAtMost(std::string("page switch / floor, ") + kPages[p].key,
                             "BM_SwitchAgainstFloor/" + std::to_string(p), 1.25, "x");
    }
    static const char* const hovers[] = {"mb", "ms", "mg"};
    for (int h = 0; h < 3; ++h) {
        budgets.figureAtMost(std::string("hover move, ") + hovers[h], "BM_HoverMove/" + std::to_string(h), 100);
    }
    for (int p = 0; p < 5; ++p) {
        budgets.figureAtMost(std::string("fill, ") + kPages[p].key, "BM_Fill/" + std::to_string(p), 200);
    }
    budgets.figureAtMost("fill, mp from the beam bar sum", "BM_Fill/5", 200);
    // Per cell: 1600 cells against 100.
    budgets.ratioAtMost("grid cost per cell, 1600 / 100 cells (x 16)", "BM_GridScaling/40", "BM_GridScaling/10",
                        1.5 * 16);
    // The start page's cells alone cost several times a bare window with the toolbar, so
    // the start is held to the bare window that also shows that many plain cells.
    budgets.ratioAtMost("start-up / bare window with 175 cells", "BM_Startup", "BM_BareStartup/175", 1.3);
    std::printf("%-44s %10.2f %10.2f x\n", "start-up / bare window alone (no budget)",
                times.medianUs("BM_Startup") / times.medianUs("BM_BareStartup/0"),
                times.us("BM_Startup") / times.us("BM_BareStartup/0"));
    CheckSwitchesLeakNothing(budgets);
    std::printf("%d budget(s) over\n", budgets.failures());
    return budgets.failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<char*> args(argv, argv + argc);
    const auto check =
        std::find_if(args.begin(), args.end(), [](const char* a) { return std::string(a) == "--check-budgets"; });
    const bool checkBudgets = check != args.end();
    if (checkBudgets) args.erase(check);
    // Five repetitions unless the caller says otherwise, spread over the whole run in a
    // random order so that a busy moment of the machine spoils few of one benchmark's
    // repetitions; the console shows their statistics.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleaving.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    RepetitionCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    return checkBudgets ? CheckBudgets(collector) : 0;
}
