#include "app/ProgramStart.h"

#include "app/QtTranslations.h"
#include "grid/Fonts.h"

namespace vz {

std::unique_ptr<MainWindow> startProgram(QApplication& app, SingleInstance& instance) {
    QApplication::setApplicationName(QStringLiteral("Varavezu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.varavezu.Varavezu"));
    installQtTranslations(app);
    if (!instance.claim()) return nullptr;

    useAsDefaultFont(MainWindow::windowFont());
    auto window = std::make_unique<MainWindow>();
    QObject::connect(&instance, &SingleInstance::raiseRequested, window.get(), &MainWindow::bringToFront);
    return window;
}

}  // namespace vz
