#pragma once
// The soak test's checks: what the window shows, compared with the test's model of it
// after every action, and the rules that hold whatever the user did.

#include <QStringList>

#include "app/MainWindow.h"
#include "widgets/soak/SoakModel.h"

namespace vz::test::soak {

// Widgets of the window that are not windows themselves (tool tips and pop-ups are).
int widgetCount(const MainWindow& window);

// What the checks found broken, a line each; empty when the window shows what the
// model says.
using Broken = QStringList;

// All the checks, and the rules that hold after any action: the toolbar enabled, and as
// many widgets as the window had at the start (`widgets`, its widgetCount then).
Broken brokenRules(const MainWindow& window, const WindowModel& model, const ControlNames& names, int widgets);

}  // namespace vz::test::soak
