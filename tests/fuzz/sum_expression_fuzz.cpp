// The beam ratio page's reading of a beam bar sum expression. Any text is read
// without fault; an expression the beam bar page writes is read back exactly.

#include <cstdlib>
#include <vector>

#include "beambars/MbLogic.h"
#include "beamratio/MpLogic.h"
#include "fuzz/FuzzInput.h"
#include "general/modGeneral.h"

namespace {

void ReadAnyText(const QString& text) {
    const vz::MpSumReading reading = vz::MpReadSumExpression(text);
    if (!reading.hasSelection && (reading.terms[0] || reading.terms[1])) std::abort();
    if (reading.hasSelection && reading.area != vz::LeadingNumber(vz::GetListItem(text, 2, QStringLiteral("=")))) {
        std::abort();
    }
}

// Two slots' worth of bars from the first bytes, as the beam bar page would write them.
void ReadBackWrittenExpression(const uint8_t* data, size_t size) {
    const QStringList diameters = vz::ListItems(vz::kBarDiameterList);
    std::vector<vz::MbTerm> terms;
    for (size_t i = 0; i + 1 < size && terms.size() < 2; i += 2) {
        terms.push_back({1 + data[i] % 20, diameters[data[i + 1] % diameters.size()].toInt()});
    }
    const QString written = vz::MbSumExpression(terms);
    const vz::MpSumReading reading = vz::MpReadSumExpression(written);
    if (reading.hasSelection != !terms.empty()) std::abort();
    for (size_t k = 0; k < 2; ++k) {
        if (k >= terms.size()) {
            if (reading.terms[k]) std::abort();
            continue;
        }
        if (!reading.terms[k]) std::abort();
        if (reading.terms[k]->count != QString::number(terms[k].count)) std::abort();
        if (reading.terms[k]->diameter != QString::number(terms[k].diameter)) std::abort();
    }
    if (!terms.empty() && vz::NumberText(reading.area) != vz::GetListItem(written, 2, QStringLiteral("=")))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAnyText(vz::fuzz::Text(data, size));
    ReadBackWrittenExpression(data, size);
    return 0;
}
