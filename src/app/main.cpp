// The program runs once per user: a second start brings the running window back and ends.
// Every process marks itself running first, while it holds its files, for the installer.

#include <QApplication>

#include "app/InstancePlatform.h"
#include "app/PlatformChoice.h"
#include "app/ProgramStart.h"
#include "app/SingleInstance.h"

int main(int argc, char* argv[]) {
    const std::unique_ptr<vz::RunningMark> running = vz::markProgramRunning();
    vz::choosePlatform();
    QApplication app(argc, argv);
    vz::SingleInstance instance;
    const std::unique_ptr<vz::MainWindow> window = vz::startProgram(app, instance);
    if (!window) return 0;
    window->show();
    return app.exec();
}
