#include "BareWindow.h"

#include <QToolBar>

#include "app/PageCatalogue.h"
#include "app/Pictures.h"
#include "grid/Fonts.h"
#include "grid/Twips.h"

namespace vz {

std::unique_ptr<QMainWindow> MakeBareWindow() {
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
    for (const PageEntry& entry : PageCatalogue()) {
        toolbar->addAction(ToolbarIcon(entry.id), QString::fromUtf8(entry.caption));
    }
    toolbar->addSeparator();
    toolbar->addAction(ExitIcon(), QString::fromUtf8(kExitCaption));
    return window;
}

}  // namespace vz
