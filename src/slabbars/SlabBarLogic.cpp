#include "slabbars/SlabBarLogic.h"

#include <cmath>

#include "designdata/Bars.h"
#include "numbers/NumbersAndLists.h"

namespace vz::slabbars {

namespace {

constexpr int kLastEvenRow = 9;  // rows 1 .. 9: 6 to 22 mm in steps of 2
constexpr int kRowOf25 = 10;     // the one diameter off the even steps

QString termText(int d, int s) {
    return QStringLiteral("φ") + QString::number(d) + QStringLiteral(" @ ") + QString::number(s);
}

}  // namespace

int area(int d, int s) {
    if (s <= 0) return 0;
    // 1000 / s bars per metre, each of π d² / 4; divided last, as the table was made.
    return static_cast<int>(roundHalfEven(1000 * kPi * d * d / (4 * s)));
}

int rowLabel(int row) {
    if (row <= kLastEvenRow) return 2 * row + 4;
    if (row == kRowOf25) return 25;
    return 2 * row + 6;
}

QString customAreaText(int d, double s) {
    if (!(s > 0) || d <= 0) return QString();
    // The custom frame forms the product in its own order, which can differ from a
    // cell's in the last bit.
    const double area = d * (d * kPi) * 1000 / (s * 4);
    if (!std::isfinite(area)) return QString();
    return numberText(roundHalfEven(area));
}

QString resultText(int d, int s) {
    return termText(d, s) + QStringLiteral(" = ") + QString::number(area(d, s));
}

QString sumExpression(const std::vector<Term>& terms) {
    QString text;
    long long total = 0;
    for (const Term& t : terms) {
        total += area(t.diameter, t.spacing);
        if (!text.isEmpty()) text += QStringLiteral(" + ");
        text += termText(t.diameter, t.spacing);
    }
    if (text.isEmpty()) return QString();
    return text + QStringLiteral(" = ") + numberText(static_cast<double>(total));
}

}  // namespace vz::slabbars
