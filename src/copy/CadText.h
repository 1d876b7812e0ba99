#pragma once
// Bar results as CAD text. In a drawing's text the reinforcement font draws the bar
// symbol from a control code: by the steel grade, "%%130" for HPB300 (plain bars),
// "%%131" for HRB335 and "%%132" for HRB400; or, by the diameter alone, "%%130" for
// bars of 6 to 10 mm and "%%131" for 12 mm and more.

#include <QString>

namespace vz {

// The rule that picks the code of a bar symbol, in the order the copy menus offer it.
enum class CadSymbol { ByDiameter, Hpb300, Hrb335, Hrb400 };
inline constexpr int kCadSymbolCount = 4;

// Every "φ" with a character after it becomes the code the rule gives (by diameter:
// the code of the diameter that follows); everything else is kept as it is.
QString cadText(const QString& text, CadSymbol symbol = CadSymbol::ByDiameter);

}  // namespace vz
