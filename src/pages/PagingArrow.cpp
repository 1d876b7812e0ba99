#include "pages/PagingArrow.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include "grid/Colours.h"
#include "grid/Twips.h"
#include "pages/ButtonAccessible.h"
#include "pages/Controls.h"

namespace vz {

namespace {

bool isUpright(PagingArrow::Direction d) {
    return d == PagingArrow::Direction::Up || d == PagingArrow::Direction::Down;
}

// A filled arrow pointing right within a unit box, rotated into place by the painter.
QPainterPath rightArrowShape(double length, double thickness) {
    QPainterPath path;
    const double shaft = thickness * 0.34;
    const double headStart = length * 0.52;
    path.moveTo(0, (thickness - shaft) / 2);
    path.lineTo(headStart, (thickness - shaft) / 2);
    path.lineTo(headStart, 0);
    path.lineTo(length, thickness / 2);
    path.lineTo(headStart, thickness);
    path.lineTo(headStart, (thickness + shaft) / 2);
    path.lineTo(0, (thickness + shaft) / 2);
    path.closeSubpath();
    return path;
}

// What an arrow without a tool tip is called, read aloud.
QString directionName(PagingArrow::Direction d) {
    static const char* const names[] = {"前一页", "后一页", "上一页", "下一页"};
    return QString::fromUtf8(names[static_cast<int>(d)]);
}

QAccessibleInterface* arrowAccessibleFactory(const QString&, QObject* object) {
    auto* arrow = qobject_cast<PagingArrow*>(object);
    if (arrow == nullptr) return nullptr;
    return new ButtonAccessible(
        arrow, [arrow] { arrow->press(); }, [arrow] { return arrow->isUsable(); });
}

}  // namespace

PagingArrow::PagingArrow(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(arrowAccessibleFactory);
        return true;
    }();
    setMouseTracking(true);
    setAccessibleName(directionName(direction));
    applyLook();
}

void PagingArrow::place(int leftTwips, int topTwips) {
    leftTwips_ = leftTwips;
    topTwips_ = topTwips;
    applyLook();
}

void PagingArrow::setUsable(bool usable) {
    if (usable_ == usable) return;
    usable_ = usable;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

QString PagingArrow::pictureKey() const {
    static const char* const names[] = {"left", "right", "up", "down"};
    return QString::fromLatin1(names[static_cast<int>(direction_)]) +
           (usable_ ? QStringLiteral("Usable") : QStringLiteral("Greyed"));
}

void PagingArrow::showStatePicture() {
    if (!highlighted_) return;
    highlighted_ = false;
    applyLook();
}

void PagingArrow::showHighlight() {
    if (highlighted_) return;
    highlighted_ = true;
    applyLook();
}

void PagingArrow::setHighlightToolTip(const QString& text) {
    toolTip_ = text;
    setAccessibleName(text.isEmpty() ? directionName(direction_) : text);
    applyLook();
}

void PagingArrow::setKey(const QKeySequence& key) {
    key_ = key;
    applyLook();
}

QString PagingArrow::toolTipShown() const {
    if (key_.isEmpty()) return toolTip_;
    return withKeyName(toolTip_.isEmpty() ? directionName(direction_) : toolTip_, key_);
}

void PagingArrow::press() {
    if (!highlighted_) emit hovered();
    if (highlighted_) emit clicked();
}

void PagingArrow::applyLook() {
    const bool upright = isUpright(direction_);
    const int longSide = highlighted_ ? 420 : 380;
    const int shortSide = highlighted_ ? 225 : 200;
    setGeometry(twipsRect(leftTwips_, topTwips_, upright ? shortSide : longSide, upright ? longSide : shortSide));
    setToolTip(highlighted_ ? toolTipShown() : QString());
    update();
}

void PagingArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool upright = isUpright(direction_);
    const double length = upright ? height() : width();
    const double thickness = upright ? width() : height();

    painter.translate(width() / 2.0, height() / 2.0);
    static const double angles[] = {180, 0, -90, 90};
    painter.rotate(angles[static_cast<int>(direction_)]);
    painter.translate(-length / 2.0, -thickness / 2.0);

    const QColor colour = highlighted_ || usable_ ? colours::kArrow : colours::kArrowGreyed;
    const double inset = highlighted_ ? 0.5 : 1.5;
    painter.translate(inset, inset);
    painter.fillPath(rightArrowShape(length - 2 * inset, thickness - 2 * inset), colour);
}

void PagingArrow::mouseMoveEvent(QMouseEvent* event) {
    if (!highlighted_) emit hovered();
    QWidget::mouseMoveEvent(event);
}

void PagingArrow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton && highlighted_;
    QWidget::mousePressEvent(event);
}

void PagingArrow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && highlighted_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

ArrowPair::ArrowPair(PagingArrow* back, PagingArrow* forward, int pageCount, QObject* parent)
    : QObject(parent), arrows_{back, forward}, pageCount_(pageCount) {
    for (int index = 0; index < 2; ++index) {
        connect(arrows_[index], &PagingArrow::hovered, this, [this, index] { hover(index); });
        connect(arrows_[index], &PagingArrow::clicked, this, [this, index] { step(index); });
    }
    setPage(1);
}

void ArrowPair::setPage(int page) {
    page_ = page;
    applyUsable();
    showStatePictures();
}

void ArrowPair::setPageCount(int pageCount) {
    pageCount_ = pageCount;
    setPage(1);
}

void ArrowPair::showStatePictures() {
    for (PagingArrow* a : arrows_) a->showStatePicture();
}

void ArrowPair::bindKeys(QWidget* scope, const QKeySequence& back, const QKeySequence& forward) {
    const QKeySequence keys[] = {back, forward};
    for (int index = 0; index < 2; ++index) {
        PagingArrow* arrow = arrows_[index];
        arrow->setKey(keys[index]);
        auto* shortcut = new QShortcut(keys[index], scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, arrow, &PagingArrow::press);
    }
}

void ArrowPair::applyUsable() {
    arrows_[0]->setUsable(page_ > 1);
    arrows_[1]->setUsable(page_ < pageCount_);
}

void ArrowPair::hover(int index) {
    if (!arrows_[index]->isUsable()) return;
    showStatePictures();
    arrows_[index]->showHighlight();
    emit highlighted(index);
}

void ArrowPair::step(int index) {
    if (!arrows_[index]->isUsable()) return;
    page_ += index == 0 ? -1 : 1;
    applyUsable();
    // The clicked arrow stays highlighted while it still leads somewhere; on the
    // last page in its direction it shows its greyed picture at once.
    if (!arrows_[index]->isUsable()) arrows_[index]->showStatePicture();
    emit pageChanged(page_);
}

}  // namespace vz
