#include "BudgetCheck.h"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include "BenchWindow.h"
#include "ColdStart.h"

namespace vz::bench {

void BudgetCheck::check(const std::string& what, double median, double checked, double limit, const char* unit) {
    const bool ok = checked <= limit;  // false for a figure that is missing (NaN)
    if (!ok) over_.push_back(what);
    std::printf("%-44s %10.2f %10.2f %-3s %8.2f  %s\n", what.c_str(), median, checked, unit, limit,
                ok ? "ok" : "OVER BUDGET");
}

void printRatio(const char* what, double median, double fastest) {
    std::printf("%-44s %10.2f %10.2f x\n", what, median, fastest);
}

namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Widget count and resident memory after a first round of switches through every
// page and after 1000 switches more, each switch painted.
void checkSwitchesLeakNothing(BudgetCheck& budgets) {
    std::vector<std::unique_ptr<PaintCount>> framesPainted;
    for (const PageEntry& page : pageCatalogue())
        framesPainted.push_back(std::make_unique<PaintCount>(frameOf(page.id)));
    int unpainted = 0;
    auto round = [&] {
        for (int p = 0; p < kPageCount; ++p) {
            unpainted += switchAndPaint(pageAt(p), *framesPainted[static_cast<std::size_t>(p)]) ? 0 : 1;
            settle();
        }
    };
    auto settledCounts = [] {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::pair{QApplication::allWidgets().size(), residentMegabytes()};
    };
    round();
    const auto [widgetsBefore, memoryBefore] = settledCounts();
    for (int i = 0; i < 1000 / kPageCount; ++i) round();
    const auto [widgetsAfter, memoryAfter] = settledCounts();
    std::printf("after 1000 page switches: widgets %lld -> %lld, resident %.1f MB -> %.1f MB\n",
                static_cast<long long>(widgetsBefore), static_cast<long long>(widgetsAfter), memoryBefore, memoryAfter);
    // Neither made nor removed: the count stays exactly the same.
    budgets.valueAtMost("widgets made or removed by 1000 switches",
                        std::abs(static_cast<double>(widgetsAfter - widgetsBefore)), 0, "");
    budgets.valueAtMost("memory added by 1000 page switches", memoryAfter - memoryBefore, 1.0, "MB");
    budgets.valueAtMost("page switches that did not paint", unpainted, 0, "");
}

// Per page: the switch and its floor, the old line-edit floor, the fill and the hover.
void printPageTable(const RepetitionCollector& times) {
    std::printf("\n%-6s %10s %10s %8s %15s %10s %10s %12s   (medians of the repetitions)\n", "page", "switch us",
                "floor us", "ratio", "line edits us", "fill us", "hover us", "repaint us");
    for (int p = 0; p < kPageCount; ++p) {
        const std::string n = std::to_string(p);
        const std::string paired = "BM_SwitchAgainstFloor/" + n + "/manual_time:";
        const std::string hover = "BM_HoverMove/" + n + "/iterations:500/manual_time";
        std::printf("%-6s %10.1f %10.1f %8.2f %15.1f %10.1f %10.2f %12.1f\n", pageAt(p).key,
                    times.median(paired + "switch_us"), times.median(paired + "floor_us"),
                    times.median(paired + "ratio"), times.median("BM_LineEditFloor/" + n), times.median("BM_Fill/" + n),
                    times.median(hover), times.median(hover + ":repaint_us"));
    }
}

}  // namespace

int checkBudgets(const RepetitionCollector& times, const QString& program) {
    printPageTable(times);
    BudgetCheck budgets(times);
    std::printf("\n%-44s %10s %10s %-3s %8s\n", "budget", "median", "fastest", "", "limit");
    for (int p = 0; p < kPageCount; ++p) {
        budgets.figureAtMost(std::string("page switch / floor, ") + pageAt(p).key,
                             "BM_SwitchAgainstFloor/" + std::to_string(p) + "/manual_time:ratio", 1.5, "x");
    }
    for (int p = 0; p < kPageCount; ++p) {
        budgets.figureAtMost(std::string("hover move, ") + pageAt(p).key,
                             "BM_HoverMove/" + std::to_string(p) + "/iterations:500/manual_time", 20);
    }
    for (int p = 0; p < kPageCount; ++p) {
        budgets.figureAtMost(std::string("fill, ") + pageAt(p).key, "BM_Fill/" + std::to_string(p), 200);
    }
    budgets.figureAtMost("fill, mp from the beam bar picks", "BM_Fill/" + std::to_string(kFillFromBeamBarPicks), 200);
    // A keystroke on the bar chooser page is answered within a frame.
    budgets.valueAtMost("bar chooser edit, one layer (median)", times.median("BM_ChooserEdit/0"), 2000, "us");
    budgets.valueAtMost("bar chooser edit, two layers (median)", times.median("BM_ChooserEdit/1"), 2000, "us");
    // Per cell: 1600 cells against 100.
    budgets.ratioAtMost("grid cost per cell, 1600 / 100 cells (x 16)", "BM_GridScaling/40", "BM_GridScaling/10",
                        1.5 * 16);
    printRatio("start-up in process / bare window (no budget)",
               times.median("BM_Startup") / times.median("BM_BareStartup"),
               times.fastest("BM_Startup") / times.fastest("BM_BareStartup"));
    checkColdStart(budgets, program);
    checkSwitchesLeakNothing(budgets);
    std::printf("%zu budget(s) over\n", budgets.over().size());
    for (const std::string& name : budgets.over()) std::printf("over budget: %s\n", name.c_str());
    return budgets.over().empty() ? 0 : 1;
}

}  // namespace vz::bench
