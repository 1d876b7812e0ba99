#pragma once
// A table on paper, as a reader expects it: the table's name as the title, below it
// what the table was made under, then the headers and cells in the table's own
// colours (without what the pointer lights), fitted to the page's width. A table too
// long for a page goes on over the pages that follow, each headed by its header row;
// one a little too long is drawn smaller to fit one page.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "grid/CellGrid.h"

class QPagedPaintDevice;
class QPainter;

namespace vz {

struct TableSheet {
    QString title;
    QStringList options;
    QString rowLabel;
    QString columnLabel;
    // Row by row; the corner's look is its colours alone, its labels are drawn apart.
    QList<QList<CellLook>> cells;
};

TableSheet sheetOf(const CellGrid& grid, const TableContent& content);

// Paints the sheet from the page the painter is on, within the device's paint area;
// newPage() goes on to the next page, false when the device cannot.
void paintSheet(QPainter& painter, const TableSheet& sheet, const std::function<bool()>& newPage);

// An A4 page, portrait, 15 mm margins, for the PDF and the print.
void setSheetPage(QPagedPaintDevice& device);

// Of a character that a PDF of the sheet names, the character of the sheet that the
// sheet's faces draw with the same glyph; the character itself when it is on the sheet or
// no character of the sheet has its glyph. The CJK faces draw 土 with the glyph of the
// radical ⼟ (U+2F1F), 长 with that of ⻓ (U+2ED3), which a PDF names by the radicals.
std::function<char16_t(char16_t)> shownCharacters(const TableSheet& sheet);

}  // namespace vz
