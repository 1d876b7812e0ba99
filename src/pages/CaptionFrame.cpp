#include "pages/CaptionFrame.h"

#include <qdrawutil.h>
#include <QPainter>

namespace vz {

namespace {

// From the frame's left end to the caption, and around the caption's text.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect CaptionFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    return QRect(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
}

int CaptionFrame::topLineY() const {
    return captionRect().center().y();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched line, as a sunken box of one line drawn in the palette's shades. (The
    // style's group box frame would start below a caption line of its own.)
    qDrawShadeRect(&painter, rect().adjusted(0, topLineY(), 0, 0), palette(), true, 1);

    // The caption interrupts the top line.
    const QRect caption = captionRect();
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace vz
