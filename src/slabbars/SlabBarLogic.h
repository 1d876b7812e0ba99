#pragma once
// The slab bar table: the area per metre of slab width of bars of a diameter at a
// spacing, the labels of its rows, the custom area and the texts of the result and
// sum boxes.

#include <QString>
#include <vector>

namespace vz::slabbars {

// Area in mm² per metre of bars of d mm at s mm, made whole, as a cell shows it;
// 0 for a spacing that is not above 0.
int area(int d, int s);

// The diameter that row `row` (1 and up) of the table is labelled with:
// 6, 8, ..., 22, then 25, then 28, 30, 32, ...
int rowLabel(int row);

// The custom frame's area for a diameter and a spacing as typed (not made whole);
// "" unless both are above 0.
QString customAreaText(int d, double s);

// The explanation of a cell: "φ8 @ 200 = 251".
QString resultText(int d, int s);

struct Term {
    int diameter = 0;
    int spacing = 0;
};

// "φ8 @ 200 + φ10 @ 150 = 775" from the picked cells in slot order; "" for none.
QString sumExpression(const std::vector<Term>& terms);

}  // namespace vz::slabbars
