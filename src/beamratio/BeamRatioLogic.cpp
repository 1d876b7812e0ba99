#include "beamratio/BeamRatioLogic.h"

#include <QStringBuilder>
#include <algorithm>

#include "designdata/Bars.h"
#include "designdata/Materials.h"
#include "numbers/NumbersAndLists.h"

namespace vz::beamratio {

namespace {

constexpr double kMinRatio = 0.2;
constexpr double kHighRatio = 2.5;
constexpr double kMaxRatio = 5;

CellView outOfLimits(const QString& toolTip) {
    return {QStringLiteral("-"), CellColour::DarkRed, CellColour::Black, toolTip};
}

// The ratio of the section, rounded as the cell shows it; 0 for a section without a
// usable height or width, which has no ratio to speak of.
double shownRatio(double area, double b, double h0) {
    return h0 > 0 && b > 0 ? roundToDecimals(100 * area / (b * h0), 2) : 0.0;
}

QString percent(double ratio) {
    return numberText(roundToDecimals(ratio, 3)) + u'%';
}

QString section(double b, double h) {
    return numberText(b) + u'X' + numberText(h);
}

// The least ratio by seismic grade (非抗震, 一级 .. 四级) and place (支座, 跨中): a
// fixed ratio in % and a factor k of k · ft / fy.
struct MinimumRule {
    double ratio;
    int ftFactor;
};
constexpr MinimumRule kMinimumRules[5][2] = {
    {{0.20, 45}, {0.20, 45}},  // 8.5.1 (GB 55008-2021 table 4.4.6)
    {{0.40, 80}, {0.30, 65}},  // 11.3.6 (GB 55008-2021 table 4.4.8-1), grade one
    {{0.30, 65}, {0.25, 55}},  // grade two
    {{0.25, 55}, {0.20, 45}},  // grades three and four
    {{0.25, 55}, {0.20, 45}},
};
constexpr double kSeismicSupportMaximum = 2.5;  // %, 11.3.7

// β1 and α1 run straight from C50 (0.8 and 1.0) to C80 (0.74 and 0.94) (6.2.6).
double fromC50ToC80(double atC50, double atC80, double fcu) {
    if (fcu <= 50) return atC50;
    return atC50 + (atC80 - atC50) * (fcu - 50) / 30;
}

}  // namespace

double currentArea(const std::array<BarType, 2>& bars) {
    double area = 0;
    for (const BarType& bar : bars) area += kPi * bar.diameter * bar.diameter * bar.count / 4;
    return area;
}

CellView ratioCell(double area, double b, double h, double cover) {
    const double ratio = shownRatio(area, b, h - cover);
    if (ratio <= kMinRatio) return outOfLimits(QStringLiteral("配筋率小于0.2%"));
    if (ratio > kMaxRatio) return outOfLimits(QStringLiteral("配筋率大于5%"));

    const QString text = numberText(ratio);
    const CellColour foreground = ratio > kHighRatio ? CellColour::DarkRed : CellColour::Black;
    // Built in one piece: the tool tip is written for every cell of every fill.
    const QString toolTip = numberText(b) % u'X' % numberText(h) % u"时配筋率是" % text % u'%';
    return {text, CellColour::White, foreground, toolTip};
}

namespace {

double balancedDepth(const materials::ConcreteGrade& concrete, const materials::SteelGrade& steel) {
    const double beta1 = fromC50ToC80(0.8, 0.74, concrete.fcuk);
    const double ecu = std::min(0.0033, 0.0033 - (concrete.fcuk - 50) * 1e-5);
    return beta1 / (1 + steel.fy / (steel.Es * ecu));
}

double balancedRatio(const materials::ConcreteGrade& concrete, const materials::SteelGrade& steel) {
    const double alpha1 = fromC50ToC80(1.0, 0.94, concrete.fcuk);
    return 100 * balancedDepth(concrete, steel) * alpha1 * concrete.fc / steel.fy;
}

}  // namespace

double balancedDepth(int concretePosition, int steelPosition) {
    return balancedDepth(materials::concreteAt(concretePosition), materials::steelAt(steelPosition));
}

double balancedRatio(int concretePosition, int steelPosition) {
    return balancedRatio(materials::concreteAt(concretePosition), materials::steelAt(steelPosition));
}

CodeLimits codeLimits(int concretePosition, int steelPosition, int seismicPosition, int placePosition,
                      const standards::Standard& standard) {
    const materials::ConcreteGrade& concrete = materials::concreteAt(concretePosition);
    const materials::SteelGrade& steel = materials::steelAt(steelPosition);
    const std::size_t seismic = materials::entryOf(seismicPosition, 5);
    const bool support = materials::entryOf(placePosition, 2) == 0;
    const bool seismicBeam = seismic > 0;

    const MinimumRule rule = kMinimumRules[seismic][support ? 0 : 1];
    const double byStrength = rule.ftFactor * concrete.ft / steel.fy;
    const QString clause =
        standard.cite(seismicBeam ? standards::Rule::SeismicLeastRatio : standards::Rule::LeastRatio);
    const QString ftRule = QString::number(rule.ftFactor) + QStringLiteral("ft/fy");
    CodeLimits limits;
    limits.minimum = std::max(rule.ratio, byStrength);
    limits.minimumText = QStringLiteral("最小配筋率") + percent(limits.minimum) + QStringLiteral("（") + clause +
                         u'，' +
                         (byStrength > rule.ratio ? ftRule + QStringLiteral("，不小于") + percent(rule.ratio)
                                                  : QStringLiteral("大于") + ftRule + u'=' + percent(byStrength)) +
                         QStringLiteral("，按b·h）");
    if (seismicBeam && support) {
        limits.maximum = kSeismicSupportMaximum;
        limits.maximumText = QStringLiteral("最大配筋率2.5%（") +
                             standard.cite(standards::Rule::SeismicSupportMaximum) + QStringLiteral("，抗震梁支座）");
    } else {
        limits.maximum = balancedRatio(concrete, steel);
        limits.maximumText = QStringLiteral("最大配筋率") + percent(limits.maximum) + QStringLiteral("（") +
                             standard.cite(standards::Rule::BalancedRatio) +
                             QStringLiteral("，界限配筋率ξb·α1·fc/fy，ξb=") +
                             numberText(roundToDecimals(balancedDepth(concrete, steel), 3)) + QStringLiteral("）");
    }
    return limits;
}

CellView codeRatioCell(double area, double b, double h, double cover, const CodeLimits& limits) {
    // The least steel is asked of the gross section b · h (8.5.1).
    if (area * 100 < limits.minimum * b * h || b <= 0 || h <= 0)
        return outOfLimits(section(b, h) % u"时As/(b·h)是" % percent(b > 0 && h > 0 ? 100 * area / (b * h) : 0) %
                           u"，小于" % limits.minimumText);
    const double ratio = shownRatio(area, b, h - cover);
    const QString text = numberText(ratio);
    if (ratio > limits.maximum)
        return {text, CellColour::White, CellColour::DarkRed,
                section(b, h) % u"时配筋率是" % text % u"%，大于" % limits.maximumText};
    return {text, CellColour::White, CellColour::Black,
            section(b, h) % u"时配筋率是" % text % u"%；" % limits.minimumText % u'，' % limits.maximumText};
}

}  // namespace vz::beamratio
