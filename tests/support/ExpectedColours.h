#pragma once
// The tables' colours in RGB as the widget tests expect them, written here once. The
// tests compare with these and never with the program's own constants, so a wrong
// constant in the program fails them.

#include <QColor>

#include "grid/CellView.h"

namespace vz::test {

inline const QColor kHeaderYellow{255, 255, 192};  // header cells, the corner cell and its picture
inline const QColor kDataWhite{255, 255, 255};     // data cells
inline const QColor kTextBlack{0, 0, 0};           // cell text
inline const QColor kHoverBlue{128, 128, 255};     // the hovered data cell and its two headers
inline const QColor kDarkRed{192, 0, 0};           // marked text, out-of-limit cells
inline const QColor kMaroon{128, 0, 0};            // stirrup text when the legs are more than 300 mm apart
inline const QColor kLabelRed{255, 0, 0};          // the corner picture's two labels
inline const QColor kDarkBlue{0, 0, 160};          // an anchorage or lap length that a minimum of the code sets

// The expected colour of a colour that a page's logic names for a cell.
inline QColor expectedColour(CellColour colour) {
    switch (colour) {
        case CellColour::White: return kDataWhite;
        case CellColour::Black: return kTextBlack;
        case CellColour::DarkRed: return kDarkRed;
        case CellColour::Maroon: return kMaroon;
        case CellColour::DarkBlue: return kDarkBlue;
    }
    return {};
}

}  // namespace vz::test
