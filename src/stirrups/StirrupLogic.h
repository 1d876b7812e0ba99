#pragma once
// The volumetric stirrup ratio table: the ratio of a rectangular stirrup arrangement
// over column sections b x h, checked against the fixed 0.4 % minimum and 300 mm leg
// spacing, or against what a standard of designdata/Standards.h asks of the confined end of
// a seismic column.

#include <QString>

#include "designdata/Standards.h"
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

// The page's own check, the first entry of its "校核:" selector (the default); the
// standards of designdata/Standards.h follow it.
inline const QString kFixedCheck = QStringLiteral("0.4%");
// The grades a standard's check reads, besides the concrete and stirrup steel grades of
// designdata/Materials.h.
inline const QString kSeismicList = QStringLiteral("一级,二级,三级,四级");
inline const QString kAxialRatioList = QStringLiteral("≤0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0,1.05");
inline const QString kFormList = QStringLiteral("普通箍、复合箍,螺旋箍、复合螺旋箍");

// What a standard asks of the stirrups at a column end, with the texts that tell how it
// came about and where each rule stands.
struct CodeRequirement {
    bool allowed = true;    // false where the code allows no such axial ratio
    double ratio = 0;       // %, the least ρv (11.4.17)
    double legSpacing = 0;  // mm, the greatest leg spacing (11.4.15)
    // "0.8%（11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%（低于C35按C35的fc=16.7计算），一级不小于0.8%）"
    QString ratioText;
    QString legSpacingText;  // "肢距大于200（11.4.15，一级）"
    QString notAllowedText;  // why no ratio is enough
};

// The requirement for the entries picked (a position of -1 reads as the first entry):
// concrete C15 .. C80 and stirrup steel HPB300 .. HRB500 as positions of
// designdata/Materials.h, seismic grade 一级 .. 四级, axial ratio ≤0.3 .. 1.05, stirrup form,
// and the stirrup diameter d in mm, under `standard`. The standards compute alike; they
// cite their own clauses.
CodeRequirement codeRequirement(int concretePosition, int steelPosition, int seismicPosition, int axialPosition,
                                int formPosition, int d, const standards::Standard& standard = standards::kGb50010);

// The cell of section b x h under the code's check: the ratio as `cell` writes it, "-"
// on dark red below the requirement (and everywhere where no axial ratio is allowed),
// maroon text where the legs are further apart than the grade allows.
CellView codeCell(int b, int h, const Arrangement& a, const CodeRequirement& requirement);

}  // namespace vz::stirrups
