#pragma once
// The beam ratio table: the area of the current bars and the view of one ratio cell.

#include <QString>
#include <array>

#include "grid/CellView.h"

namespace vz::beamratio {

// The section sizes the headers page through: 150 to 2700 mm, three pages of 11 in
// each direction.
inline constexpr double kSizeStart = 150;
inline constexpr double kSizeLimit = 2800;
inline constexpr int kSizePageCount = 3;
// The bar counts the two count selectors offer.
inline const QString kCountList = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");

// One bar type of the current bars: n bars of d mm (0 when its selector shows nothing).
struct BarType {
    double count = 0;
    double diameter = 0;
};

// Area in mm² of both bar types, π d² n / 4 each, not rounded.
double currentArea(const std::array<BarType, 2>& bars);

// The cell of section b x h (mm) for the area As (mm²) and the cover (mm): the ratio
// As / (b h0) in percent, h0 = h - cover, rounded to two decimals. Ratios of 0.2 or
// less and above 5 show "-" on dark red; above 2.5 they are written in dark red.
CellView ratioCell(double area, double b, double h, double cover);

}  // namespace vz::beamratio
