#pragma once
// What only the tests set on a table's model: the number of cells from which a table
// cannot be held, so that a page's failure to make its table can be seen.

#include "grid/CellGrid.h"
#include "grid/GridModel.h"

namespace vz {

struct GridModelTestAccess {
    // -1: every table is held again.
    static void setCellLimit(GridModel& model, int cells) { model.cellLimit_ = cells; }
    static void setCellLimit(CellGrid& grid, int cells) { setCellLimit(*grid.model(), cells); }
};

}  // namespace vz
