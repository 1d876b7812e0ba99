// Main: one instance per user. A second start brings the running window back and ends.

#include <QApplication>

#include "app/MainWindow.h"
#include "app/PlatformChoice.h"
#include "app/QtTranslations.h"
#include "app/SingleInstance.h"
#include "grid/Fonts.h"

int main(int argc, char* argv[]) {
    vz::ChoosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varavezu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.varavezu.Varavezu"));
    vz::InstallQtTranslations(app);

    vz::SingleInstance instance;
    if (!instance.claim()) return 0;

    vz::UseAsDefaultFont(vz::MainWindow::WindowFont());
    vz::MainWindow window;
    QObject::connect(&instance, &vz::SingleInstance::raiseRequested, &window, &vz::MainWindow::bringToFront);
    window.show();
    return app.exec();
}
