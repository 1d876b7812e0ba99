#include "app/PinPicture.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "app/Pictures.h"
#include "grid/Twips.h"
#include "pages/ButtonAccessible.h"

namespace vz {

namespace {

QAccessibleInterface* pinAccessibleFactory(const QString&, QObject* object) {
    auto* pin = qobject_cast<PinPicture*>(object);
    if (pin == nullptr) return nullptr;
    return new ButtonAccessible(
        pin, [pin] { emit pin->clicked(); }, [] { return true; });
}

}  // namespace

PinPicture::PinPicture(QWidget* parent) : QFrame(parent) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(pinAccessibleFactory);
        return true;
    }();
    setFixedSize(twipsToPixels(255), twipsToPixels(255));
    setPinned(true);
}

void PinPicture::setPinned(bool pinned) {
    tag_ = pinned ? QStringLiteral("unpin") : QStringLiteral("pin");
    setToolTip(pinned ? QStringLiteral("总在最前") : QStringLiteral("普通"));
    setAccessibleName(toolTip());
    setFrameShape(pinned ? QFrame::Box : QFrame::NoFrame);
    update();
}

void PinPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintPin(painter, QRectF(contentsRect()).adjusted(1, 1, -1, -1), tag_);
}

void PinPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PinPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace vz
