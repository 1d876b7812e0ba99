#include "pages/Page.h"

namespace vz {

std::vector<PageTable> Page::tables() const {
    std::vector<PageTable> tables;
    for (CellGrid* grid : grids()) {
        tables.push_back({grid, [this, grid] { return TableContent{grid->restingCells(), tableOptions()}; }, {}, {}});
    }
    return tables;
}

}  // namespace vz
