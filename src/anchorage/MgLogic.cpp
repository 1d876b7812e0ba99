#include "anchorage/MgLogic.h"

#include <cmath>

#include "general/modGeneral.h"

namespace vz {

namespace {

constexpr double kRibbedThickBarFactor = 1.1;  // ζa of ribbed bars thicker than 25 mm
constexpr int kThickBarAbove = 25;             // mm
const QString kComma = QStringLiteral(",");

// What an edition of the code sets: lists by table row (rows 1 .. 4) or by entry of
// the concrete grade selector (C15 .. C80).
struct EditionLists {
    QString rows;   // steel grades
    QString alpha;  // bar shape factor
    QString fy;     // steel design tensile strength, N/mm²
    QString ft;     // concrete design tensile strength, N/mm²
};

const EditionLists& ListsOf(MgEdition edition) {
    // 2002: from C40 on ft stays that of C40.
    static const EditionLists gb2002{
        kMgRowList, QStringLiteral("0.16,0.14,0.14,0.14"), QStringLiteral("210,300,360,360"),
        QStringLiteral("0.91,1.1,1.27,1.43,1.57,1.71,1.71,1.71,1.71,1.71,1.71,1.71,1.71,1.71")};
    // 2010: ft rises to C60; above C60 it stays that of C60.
    static const EditionLists gb2010{
        QStringLiteral("HPB300,HRB335,HRB400,HRB500"), QStringLiteral("0.16,0.14,0.14,0.14"),
        QStringLiteral("270,300,360,435"),
        QStringLiteral("0.91,1.1,1.27,1.43,1.57,1.71,1.8,1.89,1.96,2.04,2.04,2.04,2.04,2.04")};
    return edition == MgEdition::Gb2010 ? gb2010 : gb2002;
}

// Seismic anchorage factor ζaE by entry of the seismic grade selector (grades one ..
// four), the same in both editions.
const QString kSeismicFactorList = QStringLiteral("1.15,1.15,1.05,1");

// Item n (first = 1) of a factor list as a number.
double ListValue(const QString& list, int n) { return LeadingNumber(GetListItem(list, n, kComma)); }

bool IsEntryOf(const QString& entries, int position) {
    return position >= 0 && position < CountListItems(entries, kComma);
}

// The list item of a selector's entry. A selector that shows no entry, or a position
// the list does not have, reads as the first entry, so ft never becomes 0.
double SelectedValue(const QString& list, int position) {
    return ListValue(list, IsEntryOf(list, position) ? position + 1 : 1);
}

}  // namespace

MgEdition MgEditionAt(int position) {
    return IsEntryOf(kMgEditionList, position) ? static_cast<MgEdition>(position) : MgEdition::Gb2002;
}

MgLapShare MgLapShareAt(int position) {
    return IsEntryOf(kMgLapShareList, position) ? static_cast<MgLapShare>(position) : MgLapShare::UpTo25;
}

double MgLapFactor(MgLapShare lapShare) {
    switch (lapShare) {
        case MgLapShare::Half: return 1.4;
        case MgLapShare::Full: return 1.6;
        case MgLapShare::UpTo25: break;
    }
    return 1.2;
}

const QString& MgRowList(MgEdition edition) { return ListsOf(edition).rows; }

MgRowFactors MgFactorsOfRow(int row, int concretePosition, int seismicPosition, MgEdition edition) {
    const EditionLists& lists = ListsOf(edition);
    MgRowFactors f;
    f.ft = SelectedValue(lists.ft, concretePosition);
    f.zeta = SelectedValue(kSeismicFactorList, seismicPosition);
    f.alpha = ListValue(lists.alpha, row);
    f.fy = ListValue(lists.fy, row);
    // Row 1 holds the plain bars, which never get the factor for thick bars.
    f.ribbed = row >= 2;
    return f;
}

MgLengths MgAnchorageLengths(int row, int d, int concretePosition, int seismicPosition, MgEdition edition,
                             MgLapShare lapShare) {
    return MgLengthsOf(MgFactorsOfRow(row, concretePosition, seismicPosition, edition), d, lapShare);
}

MgLengths MgLengthsOf(const MgRowFactors& f, int d, MgLapShare lapShare) {
    const double c = f.ribbed && d > kThickBarAbove ? kRibbedThickBarFactor : 1.0;
    // One product order for both editions, multiplied from left to right and divided
    // last. The 2002 tables keep their last bit only in this order. The 2010 code
    // writes la = ζa · (α · fy / ft · d) instead, but its lists make many exact halves
    // (HRB500, C45, grade three, 20 mm: 710.5), and which whole number a half goes to
    // depends on the order of the roundings; with one order a bar whose factors the
    // two editions share (HRB335 and HRB400 up to C40) shows the same lengths in both.
    const double la = c * f.zeta * f.alpha * f.fy * d / f.ft;
    // The lap length comes from the unrounded anchorage length.
    return {static_cast<int>(RoundHalfEven(la)), static_cast<int>(RoundHalfEven(MgLapFactor(lapShare) * la))};
}

int MgColumnWidth(int frameWidth, int columns) {
    const double share = (frameWidth - 2.0 * kGridMargin - kMgCornerWidth) / (columns - 1);
    return static_cast<int>(std::floor(share)) + kCellOverlap / 2;
}

TwipsBox MgCellBox(int row, int column, const TwipsBox& corner, int columnWidth) {
    TwipsBox box;
    if (column == 0) {
        box.left = corner.left;
        box.width = corner.width;
    } else {
        // The first diameter column touches the header column; the others overlap.
        box.left = corner.left + corner.width + (column - 1) * (columnWidth - kCellOverlap);
        box.width = columnWidth;
    }
    if (row == 0) {
        box.top = corner.top;
        box.height = corner.height;
    } else {
        box.top = corner.top + corner.height + (row - 1) * (kMgCellHeight - kCellOverlap);
        box.height = kMgCellHeight;
    }
    return box;
}

QString MgResultText(const QString& anchorage, const QString& lap) {
    return QStringLiteral("锚固长度: ") + anchorage + QStringLiteral("  搭接长度: ") + lap;
}

}  // namespace vz
