#pragma once
// A box that explains one cell of a page's tables (the cell under the pointer, or the
// one clicked), kept true to what the tables show. Whenever a table it follows is
// refilled, by a pick, a rebuild or a page turn, the box is written again from its
// cell's new value while that cell is still the lit one, and emptied otherwise: a
// box never shows a value that no table shows any more.

#include <QObject>
#include <functional>

#include "grid/CellView.h"

class QLineEdit;

namespace vz {

class CellGrid;

class CellExplanation : public QObject {
    Q_OBJECT
public:
    // write(grid, cell) puts the explanation of the cell into the box (and may do more
    // the page does on explaining, such as setting the cell's tool tip). The box owns
    // the explanation.
    using Writer = std::function<void(const CellGrid& grid, CellPos cell)>;
    CellExplanation(QLineEdit* box, Writer write);

    // The box explains each cell of the table that the pointer or the keyboard lights.
    void followHover(CellGrid& grid);
    // The box explains each cell of the table that is clicked.
    void followClick(CellGrid& grid);

    // The box explains this cell of this table from now on.
    void explain(const CellGrid& grid, CellPos cell);

private:
    void watchRefills(CellGrid& grid);
    void refilled();

    QLineEdit* box_;
    Writer write_;
    const CellGrid* grid_ = nullptr;
    CellPos cell_;
};

}  // namespace vz
