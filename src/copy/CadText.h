#pragma once
// Bar results as CAD text. In a drawing's text the reinforcement font draws the bar
// symbol from a control code: "%%130" for bars of 6 to 10 mm, "%%131" for 12 mm and
// more.

#include <QString>

namespace vz {

// Every "φ" with a character after it becomes the code of the diameter that follows;
// everything else is kept as it is.
QString CadText(const QString& text);

}  // namespace vz
