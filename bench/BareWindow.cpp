#include "BareWindow.h"

#include <QToolBar>

#include "app/PageCatalogue.h"
#include "app/Pictures.h"
#include "grid/Fonts.h"
#include "grid/Twips.h"

namespace vz {

std::unique_ptr<QMainWindow> makeBareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("BareWindow"));
    window->setFixedSize(twipsToPixels(8310), twipsToPixels(6075));
    // The captions in the window's font, after the room the pin keeps on the left.
    window->setFont(cjkFont(QStringLiteral("宋体"), 9));
    QToolBar* toolbar = window->addToolBar(QStringLiteral("t"));
    toolbar->setMovable(false);
    auto* pinRoom = new QWidget(toolbar);
    pinRoom->setFixedSize(twipsToPixels(120 + 255), 1);
    toolbar->addWidget(pinRoom);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const PageEntry& entry : pageCatalogue()) {
        toolbar->addAction(toolbarIcon(entry.id), QString::fromUtf8(entry.caption));
    }
    toolbar->addSeparator();
    toolbar->addAction(exitIcon(), QString::fromUtf8(kExitCaption));
    return window;
}

}  // namespace vz
