#pragma once
// The beam ratio table: the area of the current bars, the bars read back from the
// beam bar page's sum expression, and the view of one ratio cell.

#include <QString>
#include <array>
#include <optional>

#include "grid/CellView.h"

namespace vz {

// The section sizes the headers page through: 150 to 2700 mm, three pages of 11 in
// each direction.
inline constexpr double kMpSizeStart = 150;
inline constexpr double kMpSizeLimit = 2800;
inline constexpr int kMpPageCount = 3;

// One bar type of the current bars: n bars of d mm (0 when its selector shows nothing).
struct MpBarType {
    double count = 0;
    double diameter = 0;
};

// Area in mm² of both bar types, π d² n / 4 each, not rounded.
double MpCurrentArea(const std::array<MpBarType, 2>& bars);

// One term of a sum expression as its selectors should show it: "2" and "20".
struct MpSumTerm {
    QString count;
    QString diameter;
    bool operator==(const MpSumTerm&) const = default;
};

struct MpSumReading {
    // False when nothing stands before "=": the beam bar page has no selection.
    bool hasSelection = false;
    // The first two terms; a missing term clears its selectors.
    std::array<std::optional<MpSumTerm>, 2> terms;
    // The total after "=", which counts every term.
    double area = 0;
};

// "2φ20 + 3φ22 = 1768" -> terms (2, 20) and (3, 22), area 1768.
MpSumReading MpReadSumExpression(const QString& sum);

// The cell of section b x h (mm) for the area As (mm²) and the cover (mm): the ratio
// As / (b h0) in percent, h0 = h - cover, rounded to two decimals. Ratios of 0.2 or
// less and above 5 show "-" on dark red; above 2.5 they are written in dark red.
CellView MpRatioCell(double area, double b, double h, double cover);

}  // namespace vz
