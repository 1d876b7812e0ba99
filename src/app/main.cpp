// Main: one instance per user. A second start brings the running window back and ends.

#include <QApplication>

#include "app/SingleInstance.h"
#include "app/frmTextGrid.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varavezu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.varavezu.Varavezu"));

    vz::SingleInstance instance;
    if (!instance.claim()) return 0;

    vz::frmTextGrid window;
    QObject::connect(&instance, &vz::SingleInstance::raiseRequested, &window, &vz::frmTextGrid::bringToFront);
    window.show();
    return app.exec();
}
