#pragma once
// The program's start, as main runs it and the cold start benchmark measures it.

#include <QApplication>
#include <memory>

#include "app/MainWindow.h"
#include "app/SingleInstance.h"

namespace vz {

// Names the application, installs Qt's Chinese texts and claims the user's instance;
// then makes the window, not yet shown, which the instance brings back on a later start.
// Null when a running instance was found and asked to show its window instead.
std::unique_ptr<MainWindow> startProgram(QApplication& app, SingleInstance& instance);

}  // namespace vz
