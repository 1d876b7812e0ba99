#pragma once
// The budgets the program is held to, checked against the figures of a benchmark run:
// each budget is printed with its median and its checked figure, and counted when over.

#include <benchmark/benchmark.h>

#include <QString>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace vz::bench {

// Keeps the median and the fastest repetition of every benchmark's time, in
// microseconds, and of each of its counters, by the name "benchmark:counter". The
// budgets are checked against the fastest: the machine's other work can only add
// time, never take it away. The medians are what the README reports.
class RepetitionCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate) continue;
            auto* figures = run.aggregate_name == "median"    ? &medians_
                            : run.aggregate_name == "fastest" ? &fastest_
                                                              : nullptr;
            if (figures == nullptr) continue;
            const std::string name = run.run_name.str();
            (*figures)[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            for (const auto& [counter, value] : run.counters) (*figures)[name + ':' + counter] = value.value;
        }
    }
    // The fastest repetition's figure, and the median one; NaN for a benchmark that
    // did not run or failed.
    double fastest(const std::string& name) const { return find(fastest_, name); }
    double median(const std::string& name) const { return find(medians_, name); }

private:
    static double find(const std::map<std::string, double>& figures, const std::string& name) {
        const auto found = figures.find(name);
        return found == figures.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> fastest_;
};

class BudgetCheck {
public:
    explicit BudgetCheck(const RepetitionCollector& times) : times_(times) {}

    // A benchmark's figure (its time in microseconds, or "benchmark:counter"): the
    // median is shown, the fastest repetition is checked.
    void figureAtMost(const std::string& what, const std::string& figure, double limit, const char* unit = "us") {
        check(what, times_.median(figure), times_.fastest(figure), limit, unit);
    }
    // The ratio of two benchmarks' times.
    void ratioAtMost(const std::string& what, const std::string& numerator, const std::string& denominator,
                     double limit) {
        check(what, times_.median(numerator) / times_.median(denominator),
              times_.fastest(numerator) / times_.fastest(denominator), limit, "x");
    }
    void ratioAtMost(const std::string& what, double median, double checked, double limit) {
        check(what, median, checked, limit, "x");
    }
    void valueAtMost(const std::string& what, double value, double limit, const char* unit) {
        check(what, value, value, limit, unit);
    }
    // The names of the budgets over, in the order they were checked.
    const std::vector<std::string>& over() const { return over_; }

private:
    void check(const std::string& what, double median, double checked, double limit, const char* unit);

    const RepetitionCollector& times_;
    std::vector<std::string> over_;
};

// A ratio shown beside the budgets, with no budget of its own.
void printRatio(const char* what, double median, double fastest);

// Checks every budget against the run's figures and the cold starts and switches
// that it measures itself; `program` is this program, started afresh for the cold
// starts. Gives 0 when every budget holds; the report ends with a line "over budget:
// <name>" for each budget over, for a script that measures again.
int checkBudgets(const RepetitionCollector& times, const QString& program);

}  // namespace vz::bench
