#include "app/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>
#include <tuple>

#include "app/PageCatalogue.h"

namespace vz {

namespace {

// An icon that draws itself at whatever size and scale it is asked for.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        drawing_(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Before Qt 6.8 the size asked for is already in device pixels.
        const QSize devicePixels = size;
#else
        const QSize devicePixels = (QSizeF(size) * scale).toSize();
#endif
        // The toolbar asks again at every repaint; an antialiased drawing costs far more
        // than a copy of the pixmap made the first time.
        const Key key{devicePixels.width(), devicePixels.height(), mode, scale};
        if (const auto cached = drawn_.find(key); cached != drawn_.end()) return cached->second;
        QPixmap pixmap(devicePixels);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), (QSizeF(devicePixels) / scale).toSize()), mode, state);
        }
        drawn_.emplace(key, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override {
        return new DrawnIconEngine(drawing_);
    }

private:
    using Key = std::tuple<int, int, QIcon::Mode, qreal>;  // device pixels, mode, scale
    Drawing drawing_;
    std::map<Key, QPixmap> drawn_;
};

const QColor kConcrete{200, 200, 200};
const QColor kSteel{180, 30, 30};
const QColor kInk{40, 40, 90};

// Coordinates on a 16 x 16 design grid, scaled into the box.
QPointF gridPoint(const QRectF& box, double x, double y) {
    return {box.left() + x * box.width() / 16.0, box.top() + y * box.height() / 16.0};
}
QRectF gridRect(const QRectF& box, double x, double y, double w, double h) {
    return {gridPoint(box, x, y), gridPoint(box, x + w, y + h)};
}
double gridUnit(const QRectF& box) {
    return box.width() / 16.0;
}

}  // namespace

void drawBeamSection(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, gridUnit(b)));
    p.setBrush(kConcrete);
    p.drawRect(gridRect(b, 3, 1.5, 10, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    for (double x : {5.5, 8.0, 10.5}) p.drawEllipse(gridPoint(b, x, 12), 1.3 * gridUnit(b), 1.3 * gridUnit(b));
    for (double x : {5.5, 10.5}) p.drawEllipse(gridPoint(b, x, 4), 1.0 * gridUnit(b), 1.0 * gridUnit(b));
}

void drawPercent(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, 1.6 * gridUnit(b), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(gridPoint(b, 12.5, 2.5), gridPoint(b, 3.5, 13.5));
    p.setPen(QPen(kSteel, 1.4 * gridUnit(b)));
    p.drawEllipse(gridPoint(b, 4.5, 4.5), 2.2 * gridUnit(b), 2.2 * gridUnit(b));
    p.drawEllipse(gridPoint(b, 11.5, 11.5), 2.2 * gridUnit(b), 2.2 * gridUnit(b));
}

void drawSlab(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, gridUnit(b)));
    p.setBrush(kConcrete);
    p.drawRect(gridRect(b, 1, 5, 14, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    for (double x : {3.0, 6.3, 9.6, 12.9}) p.drawEllipse(gridPoint(b, x, 9), 1.0 * gridUnit(b), 1.0 * gridUnit(b));
}

void drawStirrup(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kSteel, 1.5 * gridUnit(b), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(gridRect(b, 2.5, 2.5, 11, 11), 1.5 * gridUnit(b), 1.5 * gridUnit(b));
    p.drawLine(gridPoint(b, 2.5, 5), gridPoint(b, 6, 8.5));
    p.drawLine(gridPoint(b, 5, 2.5), gridPoint(b, 8.5, 6));
}

void drawAnchorage(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, gridUnit(b)));
    p.setBrush(kConcrete);
    p.drawRect(gridRect(b, 7, 1, 8, 14));
    QPainterPath bar;
    bar.moveTo(gridPoint(b, 1, 5));
    bar.lineTo(gridPoint(b, 12, 5));
    bar.quadTo(gridPoint(b, 13.5, 5), gridPoint(b, 13.5, 7));
    bar.lineTo(gridPoint(b, 13.5, 12));
    p.setPen(QPen(kSteel, 1.8 * gridUnit(b), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
}

void drawChooser(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, gridUnit(b)));
    p.setBrush(kConcrete);
    p.drawRect(gridRect(b, 7, 1.5, 8, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    for (double x : {9.0, 13.0}) p.drawEllipse(gridPoint(b, x, 12), 1.3 * gridUnit(b), 1.3 * gridUnit(b));
    p.drawEllipse(gridPoint(b, 11.0, 12.3), 0.9 * gridUnit(b), 0.9 * gridUnit(b));
    p.setPen(QPen(kInk, 1.6 * gridUnit(b), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(gridPoint(b, 1, 8), gridPoint(b, 5.5, 8));
    p.drawLine(gridPoint(b, 3.5, 5.5), gridPoint(b, 5.5, 8));
    p.drawLine(gridPoint(b, 3.5, 10.5), gridPoint(b, 5.5, 8));
}

void drawExit(QPainter& p, const QRectF& b) {
    p.setPen(QPen(kInk, gridUnit(b)));
    p.setBrush(QColor(230, 210, 160));
    p.drawRect(gridRect(b, 2, 1.5, 7, 13));
    p.setPen(QPen(kSteel, 1.6 * gridUnit(b), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(gridPoint(b, 7, 8), gridPoint(b, 14.5, 8));
    p.drawLine(gridPoint(b, 12, 5.5), gridPoint(b, 14.5, 8));
    p.drawLine(gridPoint(b, 12, 10.5), gridPoint(b, 14.5, 8));
}

namespace {

void drawWindowIcon(QPainter& p, const QRectF& b) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 192));
    p.drawRoundedRect(b, 2 * gridUnit(b), 2 * gridUnit(b));
    drawBeamSection(p, b);
}

}  // namespace

QIcon drawnIcon(Drawing drawing) {
    return QIcon(new DrawnIconEngine(drawing));
}

QIcon toolbarIcon(PageId id) {
    return drawnIcon(pageEntryOf(id).icon);
}

QIcon exitIcon() {
    return drawnIcon(drawExit);
}

QIcon windowIcon() {
    return drawnIcon(drawWindowIcon);
}

void paintWindowIcon(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawWindowIcon(p, box);
    p.restore();
}

void paintPin(QPainter& p, const QRectF& box, const QString& key) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    // Pinned ("unpin" offered) stands upright; an ordinary window shows the pin lying down.
    if (key == QStringLiteral("pin")) p.rotate(-90);
    const double u = box.width() / 16.0;
    p.setPen(QPen(QColor(60, 60, 60), 1.2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 1 * u), QPointF(0, 7 * u));
    p.setPen(QPen(QColor(60, 60, 60), 0.8 * u));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(0, -4 * u), 3.5 * u, 3.5 * u);
    p.drawRect(QRectF(-3 * u, -1 * u, 6 * u, 2 * u));
    p.restore();
}

}  // namespace vz
