#include "app/CachedToolBar.h"

#include <QPainter>
#include <QStyleOptionToolBar>

namespace vz {

void CachedToolBar::paintEvent(QPaintEvent*) {
    QStyleOptionToolBar option;
    initStyleOption(&option);
    const Drawn wanted{size(), devicePixelRatioF(), static_cast<int>(option.state), palette().cacheKey()};
    if (wanted != drawn_ || background_.isNull()) {
        background_ = QPixmap((QSizeF(size()) * wanted.scale).toSize());
        background_.setDevicePixelRatio(wanted.scale);
        // What lies beneath the toolbar is the window's own colour: drawn on it, the
        // style's translucent lines come out as they do on the window.
        background_.fill(palette().color(QPalette::Window));
        QPainter painter(&background_);
        style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
        drawn_ = wanted;
    }
    QPainter(this).drawPixmap(0, 0, background_);
}

}  // namespace vz
