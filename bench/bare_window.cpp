// A bare Qt window program for comparing cold starts: a main window titled
// "BareWindow" with a toolbar of six actions, nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    window.setFixedSize(554, 405);
    QToolBar* toolbar = window.addToolBar(QStringLiteral("t"));
    for (const char* caption : {"梁钢筋表", "梁配筋率表", "板钢筋表", "体积配箍率", "锚固长度", "退出"}) {
        toolbar->addAction(QString::fromUtf8(caption));
    }
    window.show();
    return app.exec();
}
