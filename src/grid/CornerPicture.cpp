#include "grid/CornerPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "grid/Colours.h"
#include "grid/Fonts.h"

namespace vz {

namespace {

// Writes the label with its top-left corner at the point, moved back left or up as far
// as it takes to show its letters whole: the fallback faces' lines are taller than
// the corner's, and a wide label at three quarters across would run out at the right.
void drawLabelWithin(QPainter& painter, const QRectF& shown, QPointF topLeft, const QString& label) {
    const QFontMetricsF metrics(painter.font());
    const QPointF origin = topLeft + QPointF(0, metrics.ascent());
    const QRectF ink = metrics.tightBoundingRect(label).translated(origin);
    const double dx = std::max(std::min(0.0, shown.right() - ink.right()), shown.left() - ink.left());
    const double dy = std::max(std::min(0.0, shown.bottom() - ink.bottom()), shown.top() - ink.top());
    painter.drawText(origin + QPointF(dx, dy), label);
}

}  // namespace

const QFont& cornerPictureFont() {
    static const QFont font = cjkFont(QStringLiteral("黑体"), 10);
    return font;
}

void paintCornerPicture(QPainter& painter, const QRect& box, const QRect& shown, const QString& rowLabel,
                        const QString& columnLabel, const QColor& diagonal) {
    painter.save();
    painter.fillRect(box, colours::kHeader);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());

    // The picture's own scale: x from 0 (left) to 100 (right), y from 100 (top) to 0.
    const double w = box.width();
    const double h = box.height();
    auto at = [w, h](double x, double y) { return QPointF(x * w / 100.0, (100.0 - y) * h / 100.0); };

    painter.setPen(QPen(diagonal, 1.0));
    painter.drawLine(at(0, 100), at(100, 0));

    painter.setFont(cornerPictureFont());
    painter.setPen(colours::kLabelRed);
    const QRectF inView = QRectF(shown.translated(-box.topLeft())).adjusted(0, 0, -1, -1);
    drawLabelWithin(painter, inView, at(5, 75), rowLabel);
    drawLabelWithin(painter, inView, at(75, 95), columnLabel);
    painter.restore();
}

}  // namespace vz
