#pragma once
// Cold start: fresh processes of the benchmark program, each timed from its start to
// the first paint of its window. `varavezu_bench --first-paint KIND` is one such start:
// "app" starts as Varavezu's main does, "bare" shows the bare window, "start-table" the
// bare window with a plain start table, "start-page" that table with Qt's own controls
// in the place of the start page's.

#include <QString>
#include <string>

namespace vz::bench {

class BudgetCheck;

// One start of the kind named, which prints "painted" once its window has painted and
// ends at once.
int runToFirstPaint(int argc, char** argv, const std::string& kind);

// Starts `program` 21 times as each kind, and once each of the program and the plain
// start page under valgrind to count their instructions, and checks the program's
// start against the plain start page's.
void checkColdStart(BudgetCheck& budgets, const QString& program);

}  // namespace vz::bench
