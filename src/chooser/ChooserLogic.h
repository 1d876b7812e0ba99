#pragma once
// The bar chooser: from the area the analysis asks for, the arrangements of beam bars
// in one layer and of slab bars per metre that reach it, best first, each with its
// area, its excess over the area asked for and, for a beam, the least width it needs.
// Areas are those of the bar tables: a beam arrangement's as the sum box adds its
// terms, a slab arrangement's as the slab table shows it.

#include <QString>
#include <QStringList>
#include <vector>

#include "grid/BarPicks.h"

namespace vz::chooser {

// Where the bars lie, which decides their clear spacing: top bars at least 30 mm and
// 1.5 d apart, bottom bars at least 25 mm and d.
enum class BarPosition { Top, Bottom };

// n1 φ d1, or n1 φ d1 + n2 φ d2 with d1 > d2: the larger bars take the corners.
struct BeamArrangement {
    BarTerm larger;
    BarTerm smaller;  // count 0 for bars of one diameter
    int area = 0;     // mm²
    int width = 0;    // the least beam width that takes the bars in one layer, mm
    bool operator==(const BeamArrangement&) const = default;
};

struct BeamRequest {
    QString areaText;   // the area needed in mm², as typed
    QString widthText;  // the beam width in mm, as typed
    int cover = 30;     // mm
    BarPosition position = BarPosition::Bottom;
    bool operator==(const BeamRequest&) const = default;
};

// What the beam table shows for a request: the arrangements best first, or none and
// the line that says why ("" for an empty area box).
struct BeamAnswer {
    double areaNeeded = 0;
    std::vector<BeamArrangement> arrangements;
    QString reason;
};

// The arrangements of 2 to 20 bars of 12 to 40 mm in one layer, of one diameter or of
// two neighbouring ones, whose area reaches the area needed and whose least width the
// beam takes, best first. The area is checked before the width; the reason is
// "请输入所需面积" or "请输入梁宽" for a box without a number above 0, and says what
// the width takes when no arrangement reaches the area.
BeamAnswer answerBeam(const BeamRequest& request);

// The order of a beam answer, whether a stands before b: the smaller area, then fewer
// bars, then the larger bars at the corners, more of them, and last the larger second
// diameter.
bool beamBefore(const BeamArrangement& a, const BeamArrangement& b);

// The least width in mm of a beam that takes the bars in one layer: both covers, the
// bars and the clear spacings of the larger bar, made whole (halves to even), then
// raised to the next multiple of 10.
int leastBeamWidth(BarTerm larger, BarTerm smaller, int cover, BarPosition position);

// "2φ25 + 2φ22", "4φ20".
QString arrangementText(const BeamArrangement& arrangement);
// The cells of one row of the beam table: 配筋, 面积, 超配, 梁宽:
// {"2φ25 + 2φ22", "1742", "+2.4%", "250"}.
QStringList beamRowTexts(const BeamArrangement& arrangement, double areaNeeded);
// The explanation of a row: "2φ25 + 2φ22 = 1742  超配2.4%  梁宽≥250".
QString beamExplanation(const BeamArrangement& arrangement, double areaNeeded);

// φ d @ s, and its area per metre.
struct SlabArrangement {
    int diameter = 0;
    int spacing = 0;
    int area = 0;  // mm² per metre
    bool operator==(const SlabArrangement&) const = default;
};

struct SlabAnswer {
    double areaNeeded = 0;
    std::vector<SlabArrangement> arrangements;
    QString reason;
};

// The slab arrangements of the slab table's diameters at 70 to 200 mm whose area per
// metre reaches the area per metre as typed, best first: the smaller area, then the
// wider spacing. The reason is "" for an empty box, "请输入所需面积" for one without a
// number above 0, and gives the largest area per metre when none reaches it.
SlabAnswer answerSlab(const QString& areaText);

// "φ10@150".
QString arrangementText(const SlabArrangement& arrangement);
// The cells of one row of the slab table: 配筋, 每米面积, 超配: {"φ10@150", "524", "+2.4%"}.
QStringList slabRowTexts(const SlabArrangement& arrangement, double areaNeeded);
// The explanation of a row: "φ10@150 = 524  超配2.4%".
QString slabExplanation(const SlabArrangement& arrangement, double areaNeeded);

// The excess of an area over the area needed (above 0), in per cent to one decimal,
// halves to even on the exact value, with its sign: "+2.4%", "+0.0%".
QString excessText(int area, double areaNeeded);

}  // namespace vz::chooser
