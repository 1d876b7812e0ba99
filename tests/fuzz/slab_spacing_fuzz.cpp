// The slab page's custom area from a typed spacing: empty, or the whole number of the
// area per metre of the leading number typed; never a fault.
//
// The expected area is worked out apart from the program's arithmetic: π as the exact
// ratio 314159265 / 10^8, the whole numerator (at most 25² × 314159265, exact) divided
// once, in extended precision. The program's double arithmetic lies within a relative
// 1e-15 of it (a few roundings of 2^-53 each), so its rounded area is pinned to the
// roundings of that interval: one whole number unless the area lies within the slack of
// a half.

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "numbers/NumbersAndLists.h"
#include "slabbars/SlabBarLogic.h"

namespace {

constexpr long double kSlack = 1e-15L;

void check(bool holds) {
    if (!holds) std::abort();
}

// A plain whole number: digits only, no sign, point, exponent or leading zero.
bool isPlainWholeNumber(const QString& text) {
    if (text.isEmpty() || (text.size() > 1 && text.front() == u'0')) return false;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return false;
    }
    return true;
}

void checkArea(int d, double spacing) {
    const QString area = vz::slabbars::customAreaText(d, spacing);
    if (!(d > 0 && spacing > 0)) {
        check(area.isEmpty());
        return;
    }
    const long double exact = static_cast<long double>(d) * d * 314159265.0L / (400000.0L * spacing);
    const long double slack = exact * kSlack;
    // An area beyond what a double holds is not shown; at the very edge either may be.
    if (exact - slack > DBL_MAX) check(area.isEmpty());
    if (exact + slack < DBL_MAX) check(!area.isEmpty());
    if (area.isEmpty()) return;
    check(isPlainWholeNumber(area));

    const QByteArray digits = area.toLatin1();
    const long double shown = std::strtold(digits.constData(), nullptr);
    if (exact + slack < 1e15L) {
        // Below 10^15 every whole number is written out in full, and is exact here.
        check(shown >= std::nearbyint(exact - slack) && shown <= std::nearbyint(exact + slack));
    } else {
        // Larger areas keep 15 significant digits, the rest zeros.
        qsizetype significant = digits.size();
        while (significant > 1 && digits[significant - 1] == '0') --significant;
        check(significant <= 15);
        check(std::fabs(shown - exact) <= exact * 1e-14L);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const double spacing = vz::leadingNumber(vz::fuzz::text(data, size));
    for (int d : {-6, 0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25}) checkArea(d, spacing);
    return 0;
}
