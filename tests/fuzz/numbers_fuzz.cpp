// The number readers and the number text: any text reads as a finite or infinite
// leading number, and as a finite whole number or none, without fault; a number text
// reads back as its value, also read whole.

#include <cmath>
#include <cstdlib>
#include <optional>

#include "fuzz/FuzzInput.h"
#include "numbers/NumbersAndLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = vz::fuzz::text(data, size);
    const std::optional<double> readWhole = vz::wholeNumber(text, {QStringLiteral("mm")});
    if (readWhole && !std::isfinite(*readWhole)) std::abort();
    const double value = vz::leadingNumber(text);
    if (std::isnan(value)) std::abort();
    // Past the range of normal doubles 15 digits no longer pin a value down.
    if (!std::isfinite(value) || (value != 0 && std::fabs(value) < 1e-300)) return 0;

    const QString shown = vz::numberText(value);
    const double back = vz::leadingNumber(shown);
    if (vz::wholeNumber(shown) != back) std::abort();
    // 15 significant digits: the text is the value to within its last digit, and
    // writing it again changes nothing.
    if (std::fabs(back - value) > std::fabs(value) * 1e-14) std::abort();
    if (vz::numberText(back) != shown) std::abort();
    if (std::fabs(value) < 1e15 && value == std::trunc(value) && back != value) std::abort();

    const double whole = vz::roundHalfEven(value);
    if (std::fabs(whole - value) > 0.5) std::abort();
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const double rounded = vz::roundToDecimals(value, decimals);
        // Off by at most half a unit of the last decimal, give or take the spacing of doubles there.
        const double slack = 0.5 * std::pow(10.0, -decimals) + 4 * std::fabs(value) * 1e-16;
        if (std::fabs(value) < 1e12 && std::fabs(rounded - value) > slack) std::abort();
    }
    return 0;
}
