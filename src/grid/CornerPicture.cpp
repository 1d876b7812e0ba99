#include "grid/CornerPicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include "grid/Colours.h"
#include "grid/Fonts.h"

namespace vz {

CornerPicture::CornerPicture(const QString& rowLabel, const QString& columnLabel, QWidget* parent)
    : QWidget(parent), rowLabel_(rowLabel), columnLabel_(columnLabel), background_(colours::kData) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CornerPicture::setBackground(const QColor& colour) {
    if (background_ == colour) return;
    background_ = colour;
    update();
}

void CornerPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setRenderHint(QPainter::Antialiasing);

    // The picture's own scale: x from 0 (left) to 100 (right), y from 100 (top) to 0.
    const double w = width();
    const double h = height();
    auto at = [w, h](double x, double y) { return QPointF(x * w / 100.0, (100.0 - y) * h / 100.0); };

    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0));
    painter.drawLine(at(0, 100), at(100, 0));

    const QFont font = CjkFont(QStringLiteral("黑体"), 10);
    painter.setFont(font);
    painter.setPen(colours::kLabelRed);
    const double ascent = QFontMetricsF(font).ascent();
    // Each label has its top-left corner at the given point.
    painter.drawText(at(5, 75) + QPointF(0, ascent), rowLabel_);
    painter.drawText(at(75, 95) + QPointF(0, ascent), columnLabel_);
}

}  // namespace vz
