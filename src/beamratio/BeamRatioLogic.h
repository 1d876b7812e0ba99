#pragma once
// The beam ratio table: the area of the current bars and the view of one ratio cell,
// checked against today's fixed limits or against those of a standard of
// designdata/Standards.h.

#include <QString>
#include <array>

#include "designdata/Standards.h"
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

// The page's own check, the first entry of its "校核:" selector (the default); the
// standards of designdata/Standards.h follow it.
inline const QString kFixedCheck = QStringLiteral("0.2% / 2.5% / 5%");
// The grades a standard's check reads, besides the concrete and steel grades of
// designdata/Materials.h: the seismic grade of a frame beam and the place of the section.
inline const QString kSeismicList = QStringLiteral("非抗震,一级,二级,三级,四级");
inline const QString kPlaceList = QStringLiteral("支座,跨中");

// What a standard asks of a beam section, with the texts that tell how it came about
// and where each rule stands.
struct CodeLimits {
    double minimum = 0;   // %, of b · h (8.5.1; seismic frame beams 11.3.6)
    double maximum = 0;   // %, of b · h0 (11.3.7 at a seismic support, else the balanced ratio 6.2.7)
    QString minimumText;  // "最小配筋率0.285%（8.5.1，45ft/fy，不小于0.2%，按b·h）"
    QString maximumText;  // "最大配筋率2.056%（6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）"
};

// The limits for the entries picked: concrete C15 .. C80 and steel HPB300 .. HRB500 as
// positions of designdata/Materials.h, seismic grade 非抗震 .. 四级, place 支座 or 跨中 (a
// position of -1 reads as the first entry), under `standard`. The standards compute
// alike; they cite their own clauses.
CodeLimits codeLimits(int concretePosition, int steelPosition, int seismicPosition, int placePosition,
                      const standards::Standard& standard = standards::kGb50010);

// The relative depth of the compression zone at balanced failure, ξb = β1 / (1 + fy /
// (Es · εcu)) (6.2.7), and the balanced ratio ξb · α1 · fc / fy in percent.
double balancedDepth(int concretePosition, int steelPosition);
double balancedRatio(int concretePosition, int steelPosition);

// The cell of section b x h under the code's check: the ratio As / (b h0) as
// ratioCell writes it; "-" on dark red where As is below minimum · b · h, and the
// ratio in dark red above the maximum.
CellView codeRatioCell(double area, double b, double h, double cover, const CodeLimits& limits);

}  // namespace vz::beamratio
