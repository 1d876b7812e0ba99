#include "grid/CornerPicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include "grid/Colours.h"
#include "grid/Fonts.h"

namespace vz {

void PaintCornerPicture(QPainter& painter, const QRect& box, const QString& rowLabel, const QString& columnLabel,
                        const QColor& diagonal) {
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

    static const QFont font = CjkFont(QStringLiteral("黑体"), 10);
    painter.setFont(font);
    painter.setPen(colours::kLabelRed);
    const double ascent = QFontMetricsF(font).ascent();
    // Each label has its top-left corner at the given point.
    painter.drawText(at(5, 75) + QPointF(0, ascent), rowLabel);
    painter.drawText(at(75, 95) + QPointF(0, ascent), columnLabel);
    painter.restore();
}

}  // namespace vz
