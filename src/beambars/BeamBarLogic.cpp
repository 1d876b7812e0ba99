#include "beambars/BeamBarLogic.h"

#include <cmath>

#include "designdata/Bars.h"
#include "numbers/NumbersAndLists.h"

namespace vz::beambars {

namespace {

int roundUpToTen(int width) {
    if (width % 10 == 0) return width;
    return (static_cast<int>(std::floor(width / 10.0)) + 1) * 10;
}

QString termText(int count, int diameter) {
    return QString::number(count) + QStringLiteral("φ") + QString::number(diameter);
}

// The sum box forms the product in its own order, which can differ from a cell's in
// the last bit; both are made whole.
int termArea(int count, int diameter) {
    return static_cast<int>(roundHalfEven(((kPi * count) * diameter) * diameter / 4));
}

}  // namespace

int area(int d, int n) {
    return static_cast<int>(roundHalfEven(d * (n * kPi * d) / 4));
}

Widths minWidths(int d, int n, int cover) {
    const double topSpacing = 1.5 * d >= 30 ? 1.5 * d : 30.0;
    const double bottomSpacing = d >= 25 ? d : 25.0;
    const double bars = 2.0 * cover + static_cast<double>(n) * d;
    const int top = static_cast<int>(roundHalfEven((n - 1) * topSpacing + bars));
    const int bottom = static_cast<int>(roundHalfEven((n - 1) * bottomSpacing + bars));
    return {roundUpToTen(top), roundUpToTen(bottom)};
}

QString resultText(int d, int n) {
    return termText(n, d) + QStringLiteral(" = ") + QString::number(area(d, n));
}

QString cellToolTip(int d, int n, int cover) {
    const Widths w = minWidths(d, n, cover);
    return resultText(d, n) + QStringLiteral("  ") + QString::number(w.top) + u'/' + QString::number(w.bottom);
}

long long sumArea(const std::vector<Term>& terms) {
    long long total = 0;
    for (const Term& t : terms) total += termArea(t.count, t.diameter);
    return total;
}

QString sumExpression(const std::vector<Term>& terms) {
    QString text;
    for (const Term& t : terms) {
        if (!text.trimmed().isEmpty()) text += QStringLiteral(" + ");
        text += termText(t.count, t.diameter);
    }
    if (text.trimmed().isEmpty()) return QString();
    return text + QStringLiteral(" = ") + QString::number(sumArea(terms));
}

}  // namespace vz::beambars
