#pragma once
// The colours every grid uses.

#include <QColor>

#include "grid/CellView.h"

namespace vz::colours {

inline const QColor kHeader{255, 255, 192};  // header cells, corner cell, corner picture
inline const QColor kData{255, 255, 255};    // data cell background
inline const QColor kText{0, 0, 0};          // cell text
inline const QColor kHover{128, 128, 255};   // hovered data cell and its two headers
inline const QColor kDarkRed{192, 0, 0};     // marked text, out-of-limit cells
inline const QColor kMaroon{128, 0, 0};      // stirrup legs too far apart
inline const QColor kDarkBlue{0, 0, 160};    // a length that a minimum of the code sets
inline const QColor kLabelRed{255, 0, 0};    // corner picture labels
inline const QColor kArrow{72, 0, 120};      // usable paging arrow, dark violet
inline const QColor kArrowGreyed{160, 160, 160};

inline QColor of(CellColour colour) {
    switch (colour) {
        case CellColour::White: return kData;
        case CellColour::Black: return kText;
        case CellColour::DarkRed: return kDarkRed;
        case CellColour::Maroon: return kMaroon;
        case CellColour::DarkBlue: return kDarkBlue;
    }
    return kText;
}

}  // namespace vz::colours
