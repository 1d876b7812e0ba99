#include "grid/CellExplanation.h"

#include <QLineEdit>

#include "grid/CellGrid.h"

namespace vz {

CellExplanation::CellExplanation(QLineEdit* box, Writer write) : QObject(box), box_(box), write_(std::move(write)) {}

void CellExplanation::followHover(CellGrid& grid) {
    connect(&grid, &CellGrid::cellHovered, this, [this, &grid](CellPos cell) { explain(grid, cell); });
    watchRefills(grid);
}

void CellExplanation::followClick(CellGrid& grid) {
    connect(&grid, &CellGrid::cellClicked, this, [this, &grid](CellPos cell) { explain(grid, cell); });
    watchRefills(grid);
}

void CellExplanation::watchRefills(CellGrid& grid) {
    connect(&grid, &CellGrid::refilled, this, &CellExplanation::refilled);
}

void CellExplanation::explain(const CellGrid& grid, CellPos cell) {
    grid_ = &grid;
    cell_ = cell;
    write_(grid, cell);
    box_->setCursorPosition(0);
}

void CellExplanation::refilled() {
    // Any table followed counts, since an explanation may read the twin of its table.
    if (grid_ == nullptr) return;
    if (grid_->hovered() == cell_) {
        write_(*grid_, cell_);
        box_->setCursorPosition(0);
        return;
    }
    grid_ = nullptr;
    cell_ = CellPos{};
    box_->clear();
}

}  // namespace vz
