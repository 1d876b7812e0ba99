#pragma once
// Reads and drives a table's cells the way a user meets them: what a cell shows
// (text, colours, bold, tool tip) through the view's model, where it shows in its
// frame, and pointer moves, clicks and keys sent to the table's view.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "grid/CellGrid.h"

namespace vz {
// A cell in a test's failure message: "(row, column)".
inline void PrintTo(const CellPos& cell, std::ostream* os) {
    *os << "(" << cell.row << ", " << cell.column << ")";
}
}  // namespace vz

namespace vz::test {

class Cell {
public:
    Cell(const CellGrid* grid, int row, int column) : grid_(grid), pos_{row, column} {}
    // The cell at index row x columns + column, as the cell index numbers them.
    static Cell atIndex(const CellGrid* grid, int index);

    const CellGrid* grid() const { return grid_; }
    CellPos pos() const { return pos_; }
    QString text() const;
    QColor background() const;
    QColor foreground() const;
    bool bold() const;
    // A marked cell shows a selection: dark red, bold text.
    bool isMarked() const;
    QString toolTip() const;
    // The part of the page frame the cell shows in, in pixels.
    QRect geometry() const;
    // The point of the table's viewport at the cell's centre.
    QPoint centre() const;

private:
    const CellGrid* grid_;
    CellPos pos_;
};

// What the cell looks like on the screen: its visible part of the table as painted,
// at the screen's device pixel ratio.
QPixmap cellPicture(const Cell& cell);

// The data cells that show a selection, row by row, as (row, column).
std::vector<std::pair<int, int>> markedCells(const CellGrid* grid);

// The pointer moves onto the cell, no button held.
void moveOver(const Cell& cell);
// The pointer moves onto the cell and presses and releases the left button there.
void click(const Cell& cell);
// The text of the tool tip that shows when the pointer rests on the cell ("" for none).
QString toolTipShownAt(const Cell& cell);
// A key pressed and released in the table, which has the keyboard.
void pressKeyInTable(const CellGrid* grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vz::test
