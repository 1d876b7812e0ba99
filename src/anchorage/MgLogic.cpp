#include "anchorage/MgLogic.h"

#include <cmath>

#include "general/modGeneral.h"

namespace vz {

namespace {

constexpr double kRibbedThickBarFactor = 1.1;  // ribbed bars thicker than 25 mm
constexpr int kThickBarAbove = 25;             // mm
constexpr double kLapFactor = 1.2;

// Item n (first = 1) of a factor list as a number.
double ListValue(const QString& list, int n) { return LeadingNumber(GetListItem(list, n, QStringLiteral(","))); }

// The list item of a selector's entry. A selector that shows no entry, or a position
// the list does not have, reads as the first entry, so ft never becomes 0.
double SelectedValue(const QString& list, int position) {
    const bool inList = position >= 0 && position < CountListItems(list, QStringLiteral(","));
    return ListValue(list, inList ? position + 1 : 1);
}

}  // namespace

MgRowFactors MgFactorsOfRow(int row, int concretePosition, int seismicPosition) {
    MgRowFactors f;
    f.ft = SelectedValue(kMgFtList, concretePosition);
    f.zeta = SelectedValue(kMgZetaList, seismicPosition);
    f.alpha = ListValue(kMgAlphaList, row);
    f.fy = ListValue(kMgFyList, row);
    // Row 1 holds the plain bars, which never get the factor for thick bars.
    f.ribbed = row >= 2;
    return f;
}

MgLengths MgAnchorageLengths(int row, int d, int concretePosition, int seismicPosition) {
    return MgLengthsOf(MgFactorsOfRow(row, concretePosition, seismicPosition), d);
}

MgLengths MgLengthsOf(const MgRowFactors& f, int d) {
    const double c = f.ribbed && d > kThickBarAbove ? kRibbedThickBarFactor : 1.0;
    // Multiplied from left to right and divided last: the tables agree to the last bit.
    const double la = c * f.zeta * f.alpha * f.fy * d / f.ft;
    // The lap length comes from the unrounded anchorage length.
    return {static_cast<int>(RoundHalfEven(la)), static_cast<int>(RoundHalfEven(kLapFactor * la))};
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
