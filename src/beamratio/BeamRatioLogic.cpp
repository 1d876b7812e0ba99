#include "beamratio/BeamRatioLogic.h"

#include <QStringBuilder>

#include "general/NumbersAndLists.h"

namespace vz::beamratio {

namespace {

constexpr double kLowestRatio = 0.2;
constexpr double kHighRatio = 2.5;
constexpr double kHighestRatio = 5;

CellView OutOfLimits(const QString& toolTip) {
    return {QStringLiteral("-"), CellColour::DarkRed, CellColour::Black, toolTip};
}

}  // namespace

double currentArea(const std::array<BarType, 2>& bars) {
    double area = 0;
    for (const BarType& bar : bars) area += kPi * bar.diameter * bar.diameter * bar.count / 4;
    return area;
}

CellView ratioCell(double area, double b, double h, double cover) {
    const double h0 = h - cover;
    // A section without a usable height or width has no ratio to speak of.
    const double ratio = h0 > 0 && b > 0 ? RoundToDecimals(100 * area / (b * h0), 2) : 0.0;
    if (ratio <= kLowestRatio) return OutOfLimits(QStringLiteral("配筋率小于0.2%"));
    if (ratio > kHighestRatio) return OutOfLimits(QStringLiteral("配筋率大于5%"));

    const QString text = NumberText(ratio);
    const CellColour foreground = ratio > kHighRatio ? CellColour::DarkRed : CellColour::Black;
    // Built in one piece: the tool tip is written for every cell of every fill.
    const QString toolTip = NumberText(b) % u'X' % NumberText(h) % u"时配筋率是" % text % u'%';
    return {text, CellColour::White, foreground, toolTip};
}

}  // namespace vz::beamratio
