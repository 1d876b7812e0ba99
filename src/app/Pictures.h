#pragma once
// The program's own pictures, drawn as vector shapes so that they stay sharp at
// every screen scale: the toolbar symbols, the two pin states and the window icon.

#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

namespace vz {

enum class PageId;

// A picture drawn into a box, on a 16 x 16 design grid scaled to the box.
using Drawing = void (*)(QPainter& painter, const QRectF& box);

// The toolbar symbols: a beam section with its bars, a percent sign, a slab with its
// bars, a stirrup, a bar anchored in a support, bars chosen for a need (an arrow to a
// beam's bars), and the exit door.
void drawBeamSection(QPainter& painter, const QRectF& box);
void drawPercent(QPainter& painter, const QRectF& box);
void drawSlab(QPainter& painter, const QRectF& box);
void drawStirrup(QPainter& painter, const QRectF& box);
void drawAnchorage(QPainter& painter, const QRectF& box);
void drawChooser(QPainter& painter, const QRectF& box);
void drawExit(QPainter& painter, const QRectF& box);

// An icon that draws the picture at whatever size and scale it is asked for.
QIcon drawnIcon(Drawing drawing);

// The symbol of a page's toolbar button, as the page catalogue names it.
QIcon toolbarIcon(PageId id);
// The symbol of "退出".
QIcon exitIcon();

QIcon windowIcon();

// The window icon's picture painted into the box; the installed desktop icon is made
// from it, so that the launcher and the window show the same picture.
void paintWindowIcon(QPainter& painter, const QRectF& box);

// The pin picture: "unpin" while the window stays on top, "pin" while it is ordinary.
void paintPin(QPainter& painter, const QRectF& box, const QString& key);

}  // namespace vz
