#include "app/CachedToolBar.h"

#include <QActionEvent>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionToolBar>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace vz {

namespace {

// The style's tool button with its edges and no more around its symbol and caption:
// the styles add room on each side (Qt a blank's width at each end of the caption, the
// style a margin) that seven captioned buttons cannot afford in the window's width.
class NarrowToolButtonStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (type == CT_ToolButton && button != nullptr && button->toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            // The style draws the symbol in its width and 4 more, the caption after it,
            // within the button's frame; 2 pixels a side hold any style's frame.
            constexpr int kSymbolGap = 4;
            constexpr int kEdge = 2;
            size.setWidth(button->iconSize.width() + kSymbolGap + button->fontMetrics.horizontalAdvance(button->text) +
                          2 * kEdge);
        }
        return size;
    }
};

// One for every toolbar, gone with the application, after every window.
QStyle* narrowButtons() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new NarrowToolButtonStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

void CachedToolBar::actionEvent(QActionEvent* event) {
    QToolBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded) return;
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(event->action()))) button->setStyle(narrowButtons());
}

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
