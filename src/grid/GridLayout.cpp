#include "grid/GridLayout.h"

#include <cmath>

namespace vz {

CellSize standardCellSize(int frameHeight, int frameWidth, int rows, int columns, int reserved) {
    // Half of the overlap is added back to the floor of the share of each cell.
    const double freeHeight = frameHeight - 2.0 * kGridMargin - kCornerHeight - reserved;
    const double freeWidth = frameWidth - 2.0 * kGridMargin - kCornerWidth;
    CellSize size;
    size.height = static_cast<int>(std::floor(freeHeight / (rows - 1))) + kCellOverlap / 2;
    size.width = static_cast<int>(std::floor(freeWidth / (columns - 1))) + kCellOverlap / 2;
    return size;
}

TwipsBox standardCellBox(int row, int column, CellSize size) {
    constexpr int kFirstLeft = kCornerBox.left + kCornerWidth;  // 560
    constexpr int kFirstTop = kCornerBox.top + kCornerHeight;   // 420
    TwipsBox box;
    if (column == 0) {
        box.left = kCornerBox.left;
        box.width = kCornerWidth;
    } else {
        box.left = kFirstLeft + (size.width - kCellOverlap) * (column - 1);
        box.width = size.width;
    }
    if (row == 0) {
        box.top = kCornerBox.top;
        box.height = kCornerHeight;
    } else {
        box.top = kFirstTop + (size.height - kCellOverlap) * (row - 1);
        box.height = size.height;
    }
    return box;
}

}  // namespace vz
