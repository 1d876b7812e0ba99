#include "beambars/MbLogic.h"

#include <cmath>

#include "general/modGeneral.h"

namespace vz {

namespace {

int RoundUpToTen(int width) {
    if (width % 10 == 0) return width;
    return (static_cast<int>(std::floor(width / 10.0)) + 1) * 10;
}

QString Term(int count, int diameter) {
    return QString::number(count) + QStringLiteral("φ") + QString::number(diameter);
}

// The sum box forms the product in its own order, which can differ from a cell's in
// the last bit; both are made whole.
int TermArea(int count, int diameter) {
    return static_cast<int>(RoundHalfEven(((kPi * count) * diameter) * diameter / 4));
}

}  // namespace

int MbArea(int d, int n) { return static_cast<int>(RoundHalfEven(d * (n * kPi * d) / 4)); }

MbWidths MbMinWidths(int d, int n, int cover) {
    const double topSpacing = 1.5 * d >= 30 ? 1.5 * d : 30.0;
    const double bottomSpacing = d >= 25 ? d : 25.0;
    const double bars = 2.0 * cover + static_cast<double>(n) * d;
    const int top = static_cast<int>(RoundHalfEven((n - 1) * topSpacing + bars));
    const int bottom = static_cast<int>(RoundHalfEven((n - 1) * bottomSpacing + bars));
    return {RoundUpToTen(top), RoundUpToTen(bottom)};
}

QString MbResultText(int d, int n) { return Term(n, d) + QStringLiteral(" = ") + QString::number(MbArea(d, n)); }

QString MbCellToolTip(int d, int n, int cover) {
    const MbWidths w = MbMinWidths(d, n, cover);
    return MbResultText(d, n) + QStringLiteral("  ") + QString::number(w.top) + u'/' + QString::number(w.bottom);
}

long long MbSumArea(const std::vector<MbTerm>& terms) {
    long long total = 0;
    for (const MbTerm& t : terms) total += TermArea(t.count, t.diameter);
    return total;
}

QString MbSumExpression(const std::vector<MbTerm>& terms) {
    QString text;
    for (const MbTerm& t : terms) {
        if (!text.trimmed().isEmpty()) text += QStringLiteral(" + ");
        text += Term(t.count, t.diameter);
    }
    if (text.trimmed().isEmpty()) return QString();
    return text + QStringLiteral(" = ") + QString::number(MbSumArea(terms));
}

}  // namespace vz
