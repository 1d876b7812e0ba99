#pragma once
// Position of a cell in its page's cell array: row x columns + column, where the
// columns count the header column. Row 0 holds the column headers, column 0 the row
// headers, index 0 is the corner.

#include <cstdint>

namespace vz {

constexpr int32_t cellIndex(int32_t row, int32_t column, int32_t columns) {
    return row * columns + column;
}

// Splits an index into row and column. False (row and column untouched) when the
// grid has no columns. Callers treat false, row 0 or column 0 as "not a data cell".
constexpr bool cellRowCol(int32_t index, int32_t columns, int32_t& row, int32_t& column) {
    if (columns == 0) return false;
    row = index / columns;
    column = index - row * columns;
    return true;
}

}  // namespace vz
