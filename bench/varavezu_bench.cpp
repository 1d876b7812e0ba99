// Benchmarks of the real main window on Qt's offscreen platform, with the budgets the
// program is held to: varavezu_bench [--check-budgets] [Google Benchmark flags]
//
// Each benchmark is in a file named after what it measures: the page switches in
// SwitchBenchmarks.cpp, the pointer's work in HoverBenchmarks.cpp, the fills in
// FillBenchmarks.cpp, the CAD text in CadTextBenchmarks.cpp, the grid's cost per cell in
// GridScalingBenchmarks.cpp and the start-up in process in StartupBenchmarks.cpp; the
// budgets are in BudgetCheck.cpp and the cold start, measured in
// fresh processes of this program (varavezu_bench --first-paint app|bare|start-table|start-page),
// in ColdStart.cpp.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "BudgetCheck.h"
#include "ColdStart.h"

int main(int argc, char** argv) {
    using namespace vz::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--first-paint") return runToFirstPaint(argc, argv, argv[2]);
    QApplication app(argc, argv);

    std::vector<char*> args(argv, argv + argc);
    const auto check =
        std::find_if(args.begin(), args.end(), [](const char* a) { return std::string(a) == "--check-budgets"; });
    const bool withBudgets = check != args.end();
    if (withBudgets) args.erase(check);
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
    return withBudgets ? checkBudgets(collector, QApplication::applicationFilePath()) : 0;
}
