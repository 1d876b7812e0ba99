#pragma once
// What a table's logic decides for one cell, kept free of the window toolkit: its
// text, colours and tool tip. The cell grid shows it.

#include <QString>
#include <utility>

namespace vz {

enum class CellColour { White, Black, DarkRed, Maroon, DarkBlue };

struct CellView {
    QString text;
    CellColour background = CellColour::White;
    CellColour foreground = CellColour::Black;
    QString toolTip;
    bool operator==(const CellView&) const = default;
};

// A number in black on white, with no tool tip of its own.
inline CellView plainCell(QString text) {
    CellView cell;
    cell.text = std::move(text);
    return cell;
}

// A cell of a grid by row and column; row 0 holds the column headers, column 0 the
// row headers, (0, 0) is the corner.
struct CellPos {
    int row = -1;
    int column = -1;
    bool operator==(const CellPos&) const = default;
    bool isValid() const { return row >= 0 && column >= 0; }
    bool isDataCell() const { return row > 0 && column > 0; }
};

}  // namespace vz
