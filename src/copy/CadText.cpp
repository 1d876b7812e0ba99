#include "copy/CadText.h"

namespace vz {

namespace {

const QChar kBarSymbol(0x03C6);                          // φ
const QString kSmallBarsCode = QStringLiteral("%%130");  // 6 to 10 mm
const QString kLargeBarsCode = QStringLiteral("%%131");  // 12 mm and more
const QString kHpb300Code = QStringLiteral("%%130");
const QString kHrb335Code = QStringLiteral("%%131");
const QString kHrb400Code = QStringLiteral("%%132");

// A digit's value; 0 for any other character.
int digitValue(QChar c) {
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// The code of the bar whose diameter starts at `first` in the text: diameters starting
// with 6 to 9 are small, "1" is small only as 10 (or a "1" before a non-digit).
const QString& codeOfDiameterAt(const QString& text, qsizetype first) {
    const int leading = digitValue(text[first]);
    if (leading >= 6) return kSmallBarsCode;
    if (leading == 1) {
        const bool secondIsZero = first + 1 < text.size() && digitValue(text[first + 1]) == 0;
        return secondIsZero ? kSmallBarsCode : kLargeBarsCode;
    }
    return kLargeBarsCode;
}

const QString& codeAt(const QString& text, qsizetype first, CadSymbol symbol) {
    switch (symbol) {
        case CadSymbol::Hpb300: return kHpb300Code;
        case CadSymbol::Hrb335: return kHrb335Code;
        case CadSymbol::Hrb400: return kHrb400Code;
        case CadSymbol::ByDiameter: break;
    }
    return codeOfDiameterAt(text, first);
}

}  // namespace

QString cadText(const QString& text, CadSymbol symbol) {
    QString cad;
    cad.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool isSymbolBeforeDiameter = text[i] == kBarSymbol && i + 1 < text.size();
        if (isSymbolBeforeDiameter) {
            cad += codeAt(text, i + 1, symbol);
        } else {
            cad += text[i];
        }
    }
    return cad;
}

}  // namespace vz
