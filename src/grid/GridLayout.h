#pragma once
// Cell geometry of a page's grid, in twips. Cell 0 (the corner) is 500 x 300 at
// (60, 120); header and data cells overlap their neighbours by 30 twips so that
// their borders coincide and the grid looks ruled.

namespace vz {

struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsBox&) const = default;
};

struct CellSize {
    int height = 0;
    int width = 0;
};

inline constexpr int kGridMargin = 60;
inline constexpr int kCornerWidth = 500;
inline constexpr int kCornerHeight = 300;
inline constexpr int kCellOverlap = 30;
inline constexpr TwipsBox kCornerBox{kGridMargin, 2 * kGridMargin, kCornerWidth, kCornerHeight};

// Height and width of the data cells of a grid of rows x columns (headers counted)
// in a frame of frameHeight x frameWidth, keeping `reserved` twips free below it.
CellSize standardCellSize(int frameHeight, int frameWidth, int rows, int columns, int reserved);

// Place and size of cell (row, column); row 0 and column 0 are the headers.
TwipsBox standardCellBox(int row, int column, CellSize size);

}  // namespace vz
