#pragma once
// The program's own pictures, drawn as vector shapes so that they stay sharp at
// every screen scale: the toolbar symbols, the two pin states and the window icon.

#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

namespace vz {

// Toolbar symbols by key: "l" beam bars, "p" beam ratio, "b" slab bars,
// "tj" stirrups, "d" anchorage, "tc" exit.
QIcon ToolbarIcon(const QString& key);

QIcon WindowIcon();

// The window icon's picture painted into the box; the installed desktop icon is made
// from it, so that the launcher and the window show the same picture.
void PaintWindowIcon(QPainter& painter, const QRectF& box);

// The pin picture: "unpin" while the window stays on top, "pin" while it is ordinary.
void PaintPin(QPainter& painter, const QRectF& box, const QString& key);

}  // namespace vz
