// A bare Qt window program for comparing cold starts: a main window titled
// "BareWindow" with Varavezu's toolbar, nothing else.

#include <QApplication>

#include "BareWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto window = vz::makeBareWindow();
    window->show();
    return app.exec();
}
