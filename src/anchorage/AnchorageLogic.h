#pragma once
// The anchorage and lap length rule: the tension anchorage length of a bar by steel
// grade, diameter, concrete grade and seismic grade, la = c · ζ · α · fy · d / ft,
// under either edition of GB 50010 the page offers, and the lap length of a tension
// splice, ζl · la, by the share of bars lapped at one section, each at least the
// minimum of its edition. No factor for cover, coating or site conditions is applied.

#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "designdata/Materials.h"
#include "grid/CellView.h"

namespace vz::anchorage {

// The diameters of the table columns, in mm.
inline const QString kDiameterList = QStringLiteral("10,12,14,16,18,20,22,25,28,30,32,36,40");

// The edition of the code the tables follow. The values are the positions of the
// edition selector's entries in kEditionList.
enum class Edition { Gb2002 = 0, Gb2010 = 1 };
inline const QString kEditionCaption = QStringLiteral("规范:");
inline const QString kEditionList = QStringLiteral("GB 50010-2002,GB 50010-2010");

// The share of the bars lapped at one section, which sets the lap factor ζl (1.2,
// 1.4, 1.6 in both editions). The values are the positions of the lap share
// selector's entries in kLapShareList.
enum class LapShare { UpTo25 = 0, Half = 1, Full = 2 };
inline const QString kLapShareCaption = QStringLiteral("接头百分率:");
inline const QString kLapShareList = QStringLiteral("≤25%,50%,100%");

// The edition and the lap share of a selector's entry; a selector that shows no
// entry (-1), or a position past its entries, reads as its first entry.
Edition editionAt(int position);
LapShare lapShareAt(int position);

// The lap factor ζl of a lap share.
double lapFactor(LapShare lapShare);

// The steel grades of an edition's table rows: the grades it names, in its order, from
// its table of designdata/Materials.h, kSteelGrades2002 under GB 50010-2002 and
// kSteelGrades under GB 50010-2010. A grade added to a table is a row where an edition
// names it.
struct EditionSteels {
    std::span<const materials::SteelGrade> table;
    std::vector<std::string_view> names;
};
const EditionSteels& editionSteels(Edition edition);

// The table rows 1 .. n of an edition, the grades it names that its table has: HPB235,
// HRB335, HRB400 and RRB400 under GB 50010-2002, HPB300, HRB335, HRB400 and HRB500
// under GB 50010-2010.
using SteelRows = std::vector<const materials::SteelGrade*>;
const SteelRows& steelRows(Edition edition);

// The steel grades of the table rows under an edition, as a list text:
// "HPB235,HRB335,HRB400,RRB400" or "HPB300,HRB335,HRB400,HRB500".
const QString& rowList(Edition edition);

struct Lengths {
    int anchorage = 0;  // mm
    int lap = 0;        // mm
    // Where a minimum of the code, not the rule, sets a length: the least anchorage
    // length (which then sets the lap too, unless the least lap does), or the least
    // lap of 300 mm.
    bool anchorageAtMinimum = false;
    bool lapAtMinimum = false;
    bool operator==(const Lengths&) const = default;
};

// What the lengths of one table row depend on besides the diameter and the lap share.
struct RowFactors {
    double ft = 0;        // concrete design tensile strength, N/mm²
    double zeta = 0;      // seismic anchorage factor ζaE
    double alpha = 0;     // bar shape factor: 0.16 for plain bars, 0.14 for ribbed ones in both editions
    double fy = 0;        // steel design tensile strength, N/mm²
    bool ribbed = false;  // ribbed bars thicker than 25 mm get the factor ζa = 1.1
    double minimum = 0;   // the edition's least anchorage length, mm
    // Whether ζaE applies to the least length too (2010: laE = ζaE · max(la, 200)) or
    // the length shown is held to it (2002: max(ζaE · la, 250)).
    bool seismicFactorOnMinimum = false;
};

// The least lap length of a tension splice in either edition, mm.
inline constexpr double kMinLap = 300;

// The factors of table row `row` (1 .. n, see steelRows) for the selected entries of
// the concrete grade selector (the grades of designdata/Materials.h) and the seismic grade
// selector; a position of -1 (nothing selected) takes the first entry. A fill reads them
// once a row, not once a cell.
RowFactors factorsOfRow(int row, int concretePosition, int seismicPosition, Edition edition = Edition::Gb2002);

// Both lengths, made whole, of a bar of d mm in a row with these factors.
Lengths lengthsOf(const RowFactors& factors, int d, LapShare lapShare = LapShare::UpTo25);

// The cells of a bar of d mm in both tables: the length in black, or in dark blue
// where a minimum sets it, with a tool tip that gives the computed length and the
// minimum.
CellView anchorageCell(const RowFactors& factors, int d, LapShare lapShare);
CellView lapCell(const RowFactors& factors, int d, LapShare lapShare);

// Both lengths of the bar of table row `row` and diameter d mm.
Lengths anchorageLengths(int row, int d, int concretePosition, int seismicPosition, Edition edition = Edition::Gb2002,
                         LapShare lapShare = LapShare::UpTo25);

// What the result box says about a cell: "锚固长度: 1040  搭接长度: 1248".
QString resultText(const QString& anchorage, const QString& lap);

}  // namespace vz::anchorage
