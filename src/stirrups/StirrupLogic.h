#pragma once
// The volumetric stirrup ratio table: the ratio of a rectangular stirrup arrangement
// over column sections b x h, with the 0.4 % minimum and the 300 mm leg spacing limit.

#include <QString>

#include "grid/CellView.h"

namespace vz::stirrups {

// The section sizes the headers page through: 300 to 1700 mm, two pages of 10 in
// each direction (1800 and 1900 are generated but never reached).
inline constexpr double kSizeStart = 300;
inline constexpr double kSizeLimit = 2000;
inline constexpr int kSizePageCount = 2;
// The numbers of stirrup legs the two leg selectors offer.
inline const QString kLegCountList = QStringLiteral("2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");

// The stirrup arrangement the selectors describe, all in mm.
struct Arrangement {
    int nb = 0;  // legs counted across the width b, each running along h
    int nh = 0;  // legs counted across the height h, each running along b
    int d = 0;   // stirrup bar diameter
    int s = 0;   // stirrup spacing
    int c = 0;   // concrete cover
};

// The ratio in percent of section b x h, not rounded: the leg length of one set of
// stirrups times the leg area over the core area times the spacing.
double ratio(int b, int h, const Arrangement& a);

// The cell of section b x h: the ratio rounded to 3 decimals, "-" on dark red below
// 0.4; maroon text wherever the legs are more than 300 mm apart in either direction.
CellView cell(int b, int h, const Arrangement& a);

}  // namespace vz::stirrups
