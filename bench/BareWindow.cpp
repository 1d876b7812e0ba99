#include "BareWindow.h"

#include <QToolBar>

#include "app/Pictures.h"
#include "grid/Fonts.h"
#include "grid/Twips.h"

namespace vz {

std::unique_ptr<QMainWindow> MakeBareWindow() {
    struct Button {
        const char* caption;
        const char* picture;
    };
    static const Button kButtons[] = {{"梁钢筋表", "l"},    {"梁配筋率表", "p"}, {"板钢筋表", "b"},
                                      {"体积配箍率", "tj"}, {"锚固长度", "d"},   {"退出", "tc"}};
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("BareWindow"));
    window->setFixedSize(TwipsToPixels(8310), TwipsToPixels(6075));
    // The captions in the window's font, after the room the pin keeps on the left.
    window->setFont(CjkFont(QStringLiteral("宋体"), 9));
    QToolBar* toolbar = window->addToolBar(QStringLiteral("t"));
    toolbar->setMovable(false);
    auto* pinRoom = new QWidget(toolbar);
    pinRoom->setFixedSize(TwipsToPixels(120 + 255), 1);
    toolbar->addWidget(pinRoom);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Button& b : kButtons) {
        if (QByteArray(b.picture) == "tc") toolbar->addSeparator();
        toolbar->addAction(ToolbarIcon(QString::fromLatin1(b.picture)), QString::fromUtf8(b.caption));
    }
    return window;
}

}  // namespace vz
