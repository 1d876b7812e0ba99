#pragma once
// The fonts the window asks for by their Chinese names, with the free CJK fonts of
// a Linux desktop as fallbacks so that the captions render everywhere.

#include <QFont>
#include <QString>

namespace vz {

// "宋体" (a serif face) or "黑体" (a sans face), as the first of its candidate
// families that the system has. The family is chosen once: a font naming families
// the system lacks sends every new widget through the font fallback search again.
QFont CjkFont(const QString& name, int pointSize, bool bold = false);

}  // namespace vz
