#pragma once
// The beam bar table: areas of n bars of diameter d, the narrowest beam width that
// takes them in one layer, and the sum expression of up to two picked arrangements.

#include <QString>
#include <vector>

#include "designdata/Bars.h"

namespace vz::beambars {

// Area in mm² of n bars of d mm, as a table cell shows it.
int area(int d, int n);

struct Widths {
    int top = 0;     // top bars: clear spacing at least 30 mm and 1.5 d
    int bottom = 0;  // bottom bars: clear spacing at least 25 mm and d
    bool operator==(const Widths&) const = default;
};

// Minimum beam widths in mm for n bars of d mm in one layer with the given cover,
// each raised to the next multiple of 10.
Widths minWidths(int d, int n, int cover);

// The explanation of a cell: "4φ20 = 1257".
QString resultText(int d, int n);
// Its tool tip, with the minimum widths: "4φ20 = 1257  230/220".
QString cellToolTip(int d, int n, int cover);

using Term = BarTerm;

// The total area of the picked terms, each term's area made whole first.
long long sumArea(const std::vector<Term>& terms);

// "4φ20 + 3φ25 = 2730" from the picked terms in slot order; "" for none. Each term's
// area is made whole before the areas are added.
QString sumExpression(const std::vector<Term>& terms);

}  // namespace vz::beambars
