#pragma once
// The fonts the window asks for by their Chinese names, with the free CJK fonts of
// a Linux desktop as fallbacks so that the captions render everywhere.

#include <QFont>
#include <QString>

namespace vz {

// "宋体" (a serif face) or "黑体" (a sans face), as the first of its candidate
// families that the system has. The family is chosen once: a font naming families
// the system lacks sends every new widget through the font fallback search again.
QFont cjkFont(const QString& name, int pointSize, bool bold = false);

// Makes `font` the application's default font, while tool tips, menus and dialogs keep
// the fonts they had. Qt lays out a new line edit's empty text in the default font before
// the edit takes its widget's font, so with the desktop's font as the default the first
// result box made loads a face that nothing in the window shows (about 2 ms of a start).
void useAsDefaultFont(const QFont& font);

}  // namespace vz
