#include "stirrups/StirrupLogic.h"

#include "general/NumbersAndLists.h"

namespace vz::stirrups {

namespace {

constexpr double kMinimumRatio = 0.4;
constexpr double kMaximumLegSpacing = 300;

// Area in mm² of one stirrup leg; d × d is formed as a whole number first.
double LegArea(int d) { return (d * d) * kPi / 4; }

bool LegsTooFarApart(int hc, int bc, const Arrangement& a) {
    const double alongH = static_cast<double>(hc) / (a.nh - 1);
    const double alongB = static_cast<double>(bc) / (a.nb - 1);
    return alongH > kMaximumLegSpacing || alongB > kMaximumLegSpacing;
}

}  // namespace

double ratio(int b, int h, const Arrangement& a) {
    const int hc = h - 2 * a.c;
    const int bc = b - 2 * a.c;
    const double as1 = LegArea(a.d);
    // The order of the products is part of the result: the whole-number products
    // are exact, and the table's last digits depend on where the doubles come in.
    return (a.nb * as1 * hc + (a.nh * bc) * as1) * 100 / ((hc * bc) * a.s);
}

CellView cell(int b, int h, const Arrangement& a) {
    const double rounded = RoundToDecimals(ratio(b, h, a), 3);
    const bool tooFarApart = LegsTooFarApart(h - 2 * a.c, b - 2 * a.c, a);

    CellView view;
    view.foreground = tooFarApart ? CellColour::Maroon : CellColour::Black;
    if (rounded < kMinimumRatio) {
        view.text = QStringLiteral("-");
        view.background = CellColour::DarkRed;
        view.toolTip = QStringLiteral("配箍率小于0.4%");
        return view;
    }
    view.text = NumberText(rounded);
    view.toolTip = tooFarApart ? QStringLiteral("肢距大于300") : QStringLiteral("配箍率等于") + view.text;
    return view;
}

}  // namespace vz::stirrups
