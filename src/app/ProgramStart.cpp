#include "app/ProgramStart.h"

#include "app/QtTranslations.h"
#include "grid/Fonts.h"

namespace vz {

std::unique_ptr<MainWindow> StartProgram(QApplication& app, SingleInstance& instance) {
    QApplication::setApplicationName(QStringLiteral("Varavezu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.varavezu.Varavezu"));
    InstallQtTranslations(app);
    if (!instance.claim()) return nullptr;

    UseAsDefaultFont(MainWindow::WindowFont());
    auto window = std::make_unique<MainWindow>();
    QObject::connect(&instance, &SingleInstance::raiseRequested, window.get(), &MainWindow::bringToFront);
    return window;
}

}  // namespace vz
