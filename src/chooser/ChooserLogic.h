#pragma once
// The bar chooser: from the area the analysis asks for, the arrangements of beam bars
// and of slab bars per metre that reach it, best first, each with its area, its excess
// over the area asked for, and what a detailer checks before drawing it: for a beam the
// least width, the distance of the bars' centroid from the face and the weight, for a
// slab the weight per square metre. Areas are those of the bar tables: a beam
// arrangement's as the sum box adds its terms, a slab arrangement's as the slab table
// shows it.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "designdata/Bars.h"

namespace vz::chooser {

// Where the bars lie, which decides their clear spacing: top bars at least 30 mm and
// 1.5 d apart, bottom bars at least 25 mm and d.
enum class BarPosition { Top, Bottom };
// The layers of bars the beam takes.
enum class Layers { One, Two };

// The bar diameters in mm the chooser offers for a beam: the ribbed bars that are made.
inline const QString kBeamDiameterList = QStringLiteral("12,14,16,18,20,22,25,28,32,36,40");
// The covers c in mm, to the outer face of the stirrups, and the stirrup diameters.
inline const QString kStirrupCoverList = QStringLiteral("15,20,25,30,35,40,45,50");
inline const QString kStirrupDiameterList = QStringLiteral("6,8,10,12");

// Bars of a beam. In one layer: `first` are the larger bars, the corners among them, and
// `second` bars of a smaller diameter between them (count 0 for bars of one diameter).
// In two layers: `first` is the outer layer, at the beam's face, and `second` the inner
// layer, of the same diameter.
struct BeamArrangement {
    Layers layers = Layers::One;
    BarTerm first;
    BarTerm second;
    int area = 0;      // mm²
    double width = 0;  // the least beam width that takes the bars, mm, unrounded
    bool operator==(const BeamArrangement&) const = default;
};

struct BeamRequest {
    QString areaText;   // the area needed in mm², as typed
    QString widthText;  // the beam width in mm, as typed
    int cover = 20;     // c, to the outer face of the stirrups, mm
    int stirrup = 8;    // the stirrups' diameter, mm
    BarPosition position = BarPosition::Bottom;
    Layers layers = Layers::One;
    bool operator==(const BeamRequest&) const = default;
};

// What the beam table shows for a request: the arrangements best first, or none and
// the line that says why ("" for an empty area box).
struct BeamAnswer {
    double areaNeeded = 0;
    BeamRequest request;
    std::vector<BeamArrangement> arrangements;
    QString reason;
};

// The arrangements of the request's layers that reach the area needed and that the
// beam's width takes, best first. In one layer: 2 to 20 bars of one diameter, or of two
// (at least 2 of the larger, at the corners, and one of the two next smaller
// diameters), laid symmetric about the beam's axis. In two layers: n_out bars outside
// and n_in inside of one diameter, 2 <= n_in <= n_out <= 20, an odd n_in over an odd
// n_out. The reason is "无法识别的数字：…" for a box that holds no number,
// "请输入所需面积", "请输入梁宽" for one without a number above 0, and gives the largest
// area the width takes when no arrangement reaches the area.
BeamAnswer answerBeam(const BeamRequest& request);

// The order of a beam answer, whether a stands before b. One layer: the smaller area,
// then fewer bars, the larger bars at the corners, more of them, and last the larger
// second diameter. Two layers: the smaller area, fewer bars, the larger diameter, more
// bars outside.
bool beamBefore(const BeamArrangement& a, const BeamArrangement& b);

// The distance in mm from the beam's face to the main bars' faces: the stirrup's cover
// and diameter, but never less than the larger bar's diameter.
double barCover(const BeamArrangement& arrangement, int cover, int stirrup);
// The least width in mm of a beam that takes the bars (the outer layer of two): both
// covers to the bars, the bars and the clear spacings of the larger bar, unrounded.
double leastBeamWidth(const BeamArrangement& arrangement, int cover, int stirrup, BarPosition position);
// The distance in mm from the beam's face to the bars' centroid, made whole (halves to
// even); the inner layer of two lies max(25, d) clear of the outer one.
int centroidDepth(const BeamArrangement& arrangement, int cover, int stirrup);

// The bars as drawn: "2φ25 + 2φ20", "4φ20"; two layers with the counts from the upper
// layer to the lower: "8φ22 5/3" for top bars, "8φ22 3/5" for bottom bars.
QString arrangementText(const BeamArrangement& arrangement, BarPosition position);
// The same for a drawing's text, without blanks around the "+": "2φ25+2φ20".
QString drawingText(const BeamArrangement& arrangement, BarPosition position);
// The cells of one row of the beam table: 配筋, 面积, 超配, 梁宽 (the least width made
// whole upwards): {"2φ25 + 2φ22", "1742", "+14.6%", "225"}.
QStringList beamRowTexts(const BeamArrangement& arrangement, const BeamAnswer& answer);
// The explanation of a row: "4φ22 = 1521  超配0.1%  梁宽≥219  as=39  11.92kg/m".
QString beamExplanation(const BeamArrangement& arrangement, const BeamAnswer& answer);

// φ d @ s, and its area per metre.
struct SlabArrangement {
    int diameter = 0;
    int spacing = 0;
    int area = 0;  // mm² per metre
    bool operator==(const SlabArrangement&) const = default;
};

struct SlabRequest {
    QString areaText;       // the area needed per metre in mm², as typed
    QString thicknessText;  // the slab's thickness in mm, as typed
    bool operator==(const SlabRequest&) const = default;
};

struct SlabAnswer {
    double areaNeeded = 0;
    std::vector<SlabArrangement> arrangements;
    QString reason;
};

// The spacings in mm a slab of the thickness takes: 70 to 200 (75, 125 and 175 among
// them) and, in a slab thicker than 150, on to 250 as far as 1.5 times the thickness.
std::vector<int> slabSpacings(double thickness);

// The slab arrangements of the slab table's diameters at the spacings the thickness
// takes whose area per metre reaches the area needed, best first: the smaller area,
// then the wider spacing. The reason is "" for an empty area box, "无法识别的数字：…"
// for a box without a number, "请输入所需面积" or "请输入板厚" for one without a number
// above 0, and gives the largest area per metre when none reaches it.
SlabAnswer answerSlab(const SlabRequest& request);

// "φ10@150".
QString arrangementText(const SlabArrangement& arrangement);
// The cells of one row of the slab table: 配筋, 每米面积, 超配: {"φ10@150", "524", "+4.8%"}.
QStringList slabRowTexts(const SlabArrangement& arrangement, double areaNeeded);
// The explanation of a row: "φ10@150 = 524  超配4.8%  4.11kg/m²".
QString slabExplanation(const SlabArrangement& arrangement, double areaNeeded);

// The excess of an area over the area needed (above 0), in per cent to one decimal,
// halves to even on the exact value, with its sign: "+2.4%", "+0.0%".
QString excessText(int area, double areaNeeded);

// The weight in grams of one metre of a bar, as the bar standard tables it; 0 for a
// diameter it does not list.
int gramsPerMetre(int diameter);

}  // namespace vz::chooser
