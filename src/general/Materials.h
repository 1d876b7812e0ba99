#pragma once
// Design strengths of GB 50010-2010 that more than one page's code check reads: the
// concrete grades C15 .. C80 and the steel grades of bars and stirrups, each by its
// position in these tables, which is the position of its entry in the selectors of
// GB 50010-2010. Its 2024 revision kept the strengths of every grade it still lists, so
// general/Standards.h offers these same positions under either.

#include <QString>
#include <array>

namespace vz::materials {

// The concrete grades, as the selectors list them: "15" is C15.
inline const QString kConcreteGradeList = QStringLiteral("15,20,25,30,35,40,45,50,55,60,65,70,75,80");
inline constexpr int kDefaultConcretePosition = 3;  // C30

// Table 4.1.4, N/mm²: axial compressive strength fc and tensile strength ft.
inline constexpr std::array<double, 14> kFc = {7.2,  9.6,  11.9, 14.3, 16.7, 19.1, 21.1,
                                               23.1, 25.3, 27.5, 29.7, 31.8, 33.8, 35.9};
inline constexpr std::array<double, 14> kFt = {0.91, 1.10, 1.27, 1.43, 1.57, 1.71, 1.80,
                                               1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};

// The bar steels, as the selectors list them; table 4.2.3 gives fy in N/mm², 4.2.5 Es.
inline const QString kSteelGradeList = QStringLiteral("HPB300,HRB335,HRB400,HRB500");
inline constexpr int kDefaultSteelPosition = 2;  // HRB400
inline constexpr std::array<double, 4> kFy = {270, 300, 360, 435};
inline constexpr std::array<double, 4> kEs = {2.1e5, 2.0e5, 2.0e5, 2.0e5};
// Table 4.2.2-1: the yield strength fyk in N/mm², the steel's class.
inline constexpr std::array<double, 4> kFyk = {300, 335, 400, 500};

// The concrete grade fcu,k of an entry: 15 .. 80.
inline constexpr double CubeStrength(int concretePosition) {
    return 15 + 5.0 * concretePosition;
}

// An entry's position kept inside 0 .. count - 1: a selector that shows none reads as
// its first entry.
inline constexpr std::size_t EntryOf(int position, std::size_t count) {
    return position >= 0 && static_cast<std::size_t>(position) < count ? static_cast<std::size_t>(position) : 0;
}

}  // namespace vz::materials
