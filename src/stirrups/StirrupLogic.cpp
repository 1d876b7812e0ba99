#include "stirrups/StirrupLogic.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

#include "designdata/Bars.h"
#include "designdata/Materials.h"
#include "numbers/NumbersAndLists.h"

namespace vz::stirrups {

namespace {

constexpr double kMinRatio = 0.4;
constexpr double kMaxLegSpacing = 300;

// Area in mm² of one stirrup leg; d × d is formed as a whole number first.
double legArea(int d) {
    return (d * d) * kPi / 4;
}

bool legsTooFarApart(int hc, int bc, const Arrangement& a, double limit = kMaxLegSpacing) {
    const double alongH = static_cast<double>(hc) / (a.nh - 1);
    const double alongB = static_cast<double>(bc) / (a.nb - 1);
    return alongH > limit || alongB > limit;
}

// λv of 11.4.17 by seismic grade (一级, 二级, 三级 and 四级), stirrup form (ordinary or
// compound, spiral or compound spiral) and axial ratio (≤0.3 .. 1.05); 0 where the
// code allows no such axial ratio (grade one above 0.9, 11.4.16).
constexpr double kLambda[3][2][9] = {
    {{0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, 0, 0}, {0.08, 0.09, 0.11, 0.13, 0.15, 0.18, 0.21, 0, 0}},
    {{0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24}, {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22}},
    {{0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22}, {0.05, 0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.18, 0.20}},
};
// The least ρv in % by seismic grade, and fc not taken below that of C35 (11.4.17).
constexpr double kMinRatioByGrade[4] = {0.8, 0.6, 0.4, 0.4};
constexpr double kMinFc = 16.7;

QString ratio(double ratio) {
    return numberText(roundToDecimals(ratio, 3));
}

}  // namespace

double ratio(int b, int h, const Arrangement& a) {
    const int hc = h - 2 * a.c;
    const int bc = b - 2 * a.c;
    const double as1 = legArea(a.d);
    // The order of the products is part of the result: the whole-number products
    // are exact, and the table's last digits depend on where the doubles come in.
    return (a.nb * as1 * hc + (a.nh * bc) * as1) * 100 / ((hc * bc) * a.s);
}

CellView cell(int b, int h, const Arrangement& a) {
    const double rounded = roundToDecimals(ratio(b, h, a), 3);
    const bool tooFarApart = legsTooFarApart(h - 2 * a.c, b - 2 * a.c, a);

    CellView view;
    view.foreground = tooFarApart ? CellColour::Maroon : CellColour::Black;
    if (rounded < kMinRatio) {
        view.text = QStringLiteral("-");
        view.background = CellColour::DarkRed;
        view.toolTip = QStringLiteral("配箍率小于0.4%");
        return view;
    }
    view.text = numberText(rounded);
    view.toolTip = tooFarApart ? QStringLiteral("肢距大于300") : QStringLiteral("配箍率等于") + view.text;
    return view;
}

CodeRequirement codeRequirement(int concretePosition, int steelPosition, int seismicPosition, int axialPosition,
                                int formPosition, int d, const standards::Standard& standard) {
    const materials::ConcreteGrade& concrete = materials::concreteAt(concretePosition);
    const materials::SteelGrade& steel = materials::steelAt(steelPosition);
    const std::size_t grade = materials::entryOf(seismicPosition, 4);
    const QString gradeName = listItemAt(kSeismicList, static_cast<int>(grade) + 1, QStringLiteral(","));
    const double lambda = kLambda[std::min<std::size_t>(grade, 2)][materials::entryOf(formPosition, 2)]
                                 [materials::entryOf(axialPosition, 9)];

    CodeRequirement r;
    // 11.4.15: 200 mm at grade one, 250 mm or 20 d at grades two and three, 300 mm at four.
    const double legSpacings[4] = {200, std::max(250.0, 20.0 * d), std::max(250.0, 20.0 * d), 300};
    r.legSpacing = legSpacings[grade];
    r.legSpacingText = QStringLiteral("肢距大于") + numberText(r.legSpacing) + QStringLiteral("（") +
                       standard.cite(standards::Rule::LegSpacing) + u'，' + gradeName +
                       (grade == 1 || grade == 2 ? QStringLiteral("，取250与20d的较大值）") : QStringLiteral("）"));
    r.allowed = lambda > 0;
    r.notAllowedText = QStringLiteral("一级框架柱的轴压比不应大于0.9（") +
                       standard.cite(standards::Rule::AxialRatioLimit) + QStringLiteral("），") + standard.term +
                       QStringLiteral("不允许此轴压比");
    const bool belowC35 = concrete.fc < kMinFc;
    const double fc = belowC35 ? kMinFc : concrete.fc;
    const double byStrength = 100 * lambda * fc / steel.fy;
    r.ratio = std::max(byStrength, kMinRatioByGrade[grade]);
    // Below C35 the 16.7 is C35's fc, not the concrete's own: the text says so.
    const QString c35Floor = belowC35 ? QStringLiteral("（低于C35按C35的fc=16.7计算）") : QString();
    r.ratioText = ratio(r.ratio) % u"%（" % standard.cite(standards::Rule::ConfinedColumnEnd) % u"：λv=" %
                  numberText(lambda) % u"，λv·fc/fyv=" % numberText(lambda) % u'×' % numberText(fc) % u'/' %
                  numberText(steel.fy) % u'=' % ratio(byStrength) % u'%' % c35Floor % u'，' % gradeName % u"不小于" %
                  numberText(kMinRatioByGrade[grade]) % u"%）";
    return r;
}

CellView codeCell(int b, int h, const Arrangement& a, const CodeRequirement& requirement) {
    const double rounded = roundToDecimals(ratio(b, h, a), 3);
    const bool tooFarApart = legsTooFarApart(h - 2 * a.c, b - 2 * a.c, a, requirement.legSpacing);

    CellView view;
    view.foreground = tooFarApart ? CellColour::Maroon : CellColour::Black;
    if (!requirement.allowed || rounded < requirement.ratio) {
        view.text = QStringLiteral("-");
        view.background = CellColour::DarkRed;
        // Like the beam ratio table's, the tip names the section and the ratio the cell hides.
        view.toolTip = requirement.allowed ? numberText(b) % u'X' % numberText(h) % u"时ρv是" % ratio(rounded) %
                                                 u"%，小于" % requirement.ratioText
                                           : requirement.notAllowedText;
        return view;
    }
    view.text = numberText(rounded);
    const QString ratioTip = QStringLiteral("配箍率等于") % view.text % u"，要求" % requirement.ratioText;
    view.toolTip = tooFarApart ? requirement.legSpacingText % u'；' % ratioTip : ratioTip;
    return view;
}

}  // namespace vz::stirrups
