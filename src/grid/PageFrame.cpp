#include "grid/PageFrame.h"

#include <QMouseEvent>

#include "grid/Twips.h"

namespace vz {

PageFrame::PageFrame(QWidget* parent) : QFrame(parent) {
    resize(TwipsRect(0, 0, kPageFrameWidth, kPageFrameHeight).size());
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

void PageFrame::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a child that does not track the pointer are passed up to us;
    // only the frame's own background counts.
    if (childAt(event->position().toPoint()) == nullptr) emit pointerMoved();
    QFrame::mouseMoveEvent(event);
}

}  // namespace vz
