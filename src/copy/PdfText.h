#pragma once
// The text of a PDF as a reader copies and searches it. QPdfWriter names each glyph of a
// font, in the font's ToUnicode CMap, by the lowest code point that the font maps to the
// glyph; where a font gives one glyph to two characters (the CJK faces give 土 and the
// radical ⼟ U+2F1F one glyph), the PDF's text reads as the other one.

#include <QByteArray>
#include <functional>

namespace vz {

// The PDF, as QPdfWriter wrote it, with each character that its ToUnicode CMaps name
// replaced by `shown` of it. The objects after a CMap that changes length move, and the
// cross-reference table follows them. A PDF not laid out as QPdfWriter lays it out comes
// back as it was.
QByteArray withCharactersShown(const QByteArray& pdf, const std::function<char16_t(char16_t)>& shown);

}  // namespace vz
