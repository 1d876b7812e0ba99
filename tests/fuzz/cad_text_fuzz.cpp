// CAD text of any selection: every character other than a replaced φ is kept, in
// order, and each φ that has a character after it becomes %%130 or %%131.

#include <cstdlib>

#include "copy/CadText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = vz::fuzz::text(data, size);
    const QString cad = vz::cadText(text);
    const QChar phi(0x03C6);
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == phi && i + 1 < text.size()) {
            const QStringView code = QStringView(cad).mid(at, 5);
            if (code != u"%%130" && code != u"%%131") std::abort();
            at += 5;
        } else {
            if (at >= cad.size() || cad[at] != text[i]) std::abort();
            ++at;
        }
    }
    if (at != cad.size()) std::abort();
    return 0;
}
