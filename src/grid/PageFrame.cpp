#include "grid/PageFrame.h"

#include <QMouseEvent>

namespace vz {

PageFrame::PageFrame(QWidget* parent) : QFrame(parent) {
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
