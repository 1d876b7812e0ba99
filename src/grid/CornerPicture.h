#pragma once
// The picture in a grid's corner cell: a diagonal from the top-left to the
// bottom-right corner, the row label below it and the column label above it, on the
// header colour.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace vz {

// box is the corner cell's box, of which `shown` is the part its neighbours leave in
// view; each label is drawn whole within it.
void paintCornerPicture(QPainter& painter, const QRect& box, const QRect& shown, const QString& rowLabel,
                        const QString& columnLabel, const QColor& diagonal);

// The face of the labels.
const QFont& cornerPictureFont();

}  // namespace vz
