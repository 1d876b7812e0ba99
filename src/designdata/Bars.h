#pragma once
// The bars of the tables: the diameters and covers the pages offer, the bar term that
// sums of bars are written in, and the π that every bar area is computed with.

#include <QString>

namespace vz {

// π as every area of the program is computed with: to eight decimals, the value the
// program's tables were made with. Every area must match those tables, and one computed
// with the exact π (std::numbers::pi) can round to a different cell text.
inline constexpr double kPi = 3.14159265;

// The bar diameters in mm of the beam tables and of the bar and stirrup selectors.
inline const QString kBarDiameterList = QStringLiteral("6,8,10,12,14,16,18,20,22,25,28,30,32,36,40");
// The bar diameters in mm of the slab bar table and of the bar chooser's slab bars.
inline const QString kSlabDiameterList = QStringLiteral("6,8,10,12,14,16,18,20,22,25");
// The concrete covers in mm that the cover selectors offer.
inline const QString kCoverList = QStringLiteral("15,20,25,30,35,40,45,50,55,60,65,70,75,80");

// So many bars of one diameter, 4φ20 as {4, 20}: a pick of the beam bar table, or one
// group of bars of an arrangement the bar chooser offers.
struct BarTerm {
    int count = 0;
    int diameter = 0;
    bool operator==(const BarTerm&) const = default;
};

}  // namespace vz
