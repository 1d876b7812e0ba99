#pragma once
// The anchorage and lap length rule: the tension anchorage length of a bar by steel
// grade, diameter, concrete grade and seismic grade, la = c · ζ · α · fy · d / ft,
// and the lap length of a tension splice, 1.2 la. No minimum length and no other
// factor are applied.

#include <QString>

#include "grid/GridLayout.h"

namespace vz {

// The diameters of the table columns, in mm.
inline const QString kMgDiameterList = QStringLiteral("10,12,14,16,18,20,22,25,28,30,32,36,40");
// The steel grades of the table rows 1 .. 4.
inline const QString kMgRowList = QStringLiteral("HPB235,HRB335,HRB400,RRB400");

// The concrete grades C15 .. C80 that the concrete grade selector offers.
inline const QString kMgConcreteGradeList = QStringLiteral("15,20,25,30,35,40,45,50,55,60,65,70,75,80");
// Concrete design tensile strength ft in N/mm², by entry of the concrete grade
// selector (C15 .. C80); from C40 on the value stays that of C40.
inline const QString kMgFtList = QStringLiteral("0.91,1.1,1.27,1.43,1.57,1.71,1.71,1.71,1.71,1.71,1.71,1.71,1.71,1.71");
// Seismic anchorage factor ζ by entry of the seismic grade selector (grades one .. four).
inline const QString kMgZetaList = QStringLiteral("1.15,1.15,1.05,1");
// Bar shape factor α and steel design tensile strength fy in N/mm², by table row.
inline const QString kMgAlphaList = QStringLiteral("0.16,0.14,0.14,0.14");
inline const QString kMgFyList = QStringLiteral("210,300,360,360");

struct MgLengths {
    int anchorage = 0;  // mm
    int lap = 0;        // mm
    bool operator==(const MgLengths&) const = default;
};

// What the lengths of one table row depend on besides the diameter.
struct MgRowFactors {
    double ft = 0;        // concrete design tensile strength, N/mm²
    double zeta = 0;      // seismic anchorage factor
    double alpha = 0;     // bar shape factor
    double fy = 0;        // steel design tensile strength, N/mm²
    bool ribbed = false;  // ribbed bars thicker than 25 mm get the factor 1.1
};

// The factors of table row `row` (1 = "HPB235" .. 4 = "RRB400") for the selected
// entries of the concrete and the seismic grade selectors; a position of -1 (nothing
// selected) takes the first entry. A fill reads them once a row, not once a cell.
MgRowFactors MgFactorsOfRow(int row, int concretePosition, int seismicPosition);

// Both lengths, made whole, of a bar of d mm in a row with these factors.
MgLengths MgLengthsOf(const MgRowFactors& factors, int d);

// Both lengths of the bar of table row `row` and diameter d mm.
MgLengths MgAnchorageLengths(int row, int d, int concretePosition, int seismicPosition);

// Layout of each of the two tables, in twips: a corner cell, a header row of
// diameters, a header column of steel grades; every row is 300 high, every column
// but the header column one width, and neighbours overlap by 30.
inline constexpr int kMgCornerWidth = 900;
inline constexpr int kMgCellHeight = 300;

// The width of the diameter columns of `columns` columns (header column counted)
// across a frame of frameWidth, with margins of 60 on either side.
int MgColumnWidth(int frameWidth, int columns);

// Place and size of cell (row, column) of a table whose corner cell is `corner`.
TwipsBox MgCellBox(int row, int column, const TwipsBox& corner, int columnWidth);

// What the result box says about a cell: "锚固长度: 1040  搭接长度: 1248".
QString MgResultText(const QString& anchorage, const QString& lap);

}  // namespace vz
