#pragma once
// What a table's logic decides for one cell, kept free of the window toolkit: its
// text, colours and tool tip. The cell grid shows it.

#include <QString>

namespace vz {

enum class CellColour { White, Black, DarkRed, Maroon };

struct CellView {
    QString text;
    CellColour background = CellColour::White;
    CellColour foreground = CellColour::Black;
    QString toolTip;
    bool operator==(const CellView&) const = default;
};

}  // namespace vz
