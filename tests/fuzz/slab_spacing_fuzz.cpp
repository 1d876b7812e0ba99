// The slab page's custom area from a typed spacing: empty, or the whole number of the
// area per metre of the leading number typed; never a fault.

#include <cmath>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "general/NumbersAndLists.h"
#include "slabbars/SlabBarLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const double spacing = vz::LeadingNumber(vz::fuzz::Text(data, size));
    for (int d : {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25}) {
        const QString area = vz::slabbars::customAreaText(d, spacing);
        const double expected = d * (d * vz::kPi) * 1000 / (spacing * 4);
        const bool shown = d > 0 && spacing > 0 && std::isfinite(expected);
        if (area.isEmpty() == shown) std::abort();
        if (!shown) continue;
        for (QChar ch : area) {
            if (!ch.isDigit()) std::abort();  // a plain whole number: no sign, point or exponent
        }
        // Within half a unit, or within the 15 digits the number text keeps.
        if (std::fabs(area.toDouble() - expected) > 0.5 + expected * 1e-14) std::abort();
    }
    return 0;
}
