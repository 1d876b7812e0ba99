#pragma once
// The standards that the code checks of the beam ratio and stirrup pages follow, as their
// "校核:" selectors list them after the page's fixed check: GB 50010-2010 in its 2015
// revision, and the standard in force since 2024-08-01, GB/T 50010-2010 (2024年版), whose
// mandatory rules stand in GB 55008-2021. Both compute with the one set of strengths of
// designdata/Materials.h; they differ in the grades they offer and in where each rule stands,
// which every tool tip cites.

#include <QString>
#include <array>
#include <string_view>
#include <vector>

namespace vz::standards {

// The rules the code checks apply, each cited where it stands.
enum class Rule {
    LeastConcrete,          // the lowest concrete grade, by the steel
    LeastRatio,             // of a beam without seismic design, on b · h
    SeismicLeastRatio,      // of a frame beam, by seismic grade and place
    BalancedRatio,          // ξb · α1 · fc / fy of a singly reinforced section
    SeismicSupportMaximum,  // 2.5 % at the support of a seismic frame beam
    LegSpacing,             // of the stirrup legs at a frame column's end
    AxialRatioLimit,        // the greatest axial ratio of a grade-one frame column
    ConfinedColumnEnd,      // λv and the least ρv at a frame column's end
};
inline constexpr std::size_t kRuleCount = 8;

struct Standard {
    QString name;             // as the "校核:" selectors list it
    QString term;             // what its text calls it: "规范", "标准"
    double leastCube;         // fcu,k of the lowest concrete grade it offers
    double leastCubeWith500;  // of the lowest with steel of 500 N/mm² and more
    // The steel grades it offers, by their names in kSteelGrades of designdata/Materials.h,
    // in that table's order.
    std::vector<std::string_view> steels;
    std::array<QString, kRuleCount> clauses;  // where each rule stands: "8.5.1", "GB 55008-2021 4.4.6"

    QString cite(Rule rule) const { return clauses[static_cast<std::size_t>(rule)]; }
};

// The 2015 revision: every steel grade of the 2010 code, its clauses cited by their
// numbers alone.
inline const Standard kGb50010 = {
    .name = QStringLiteral("GB 50010-2010"),
    .term = QStringLiteral("规范"),
    .leastCube = 15,
    .leastCubeWith500 = 15,
    .steels = {"HPB300", "HRB335", "HRB400", "HRB500"},
    .clauses = {QStringLiteral("4.1.2"), QStringLiteral("8.5.1"), QStringLiteral("11.3.6"), QStringLiteral("6.2.7"),
                QStringLiteral("11.3.7"), QStringLiteral("11.4.15"), QStringLiteral("11.4.16"),
                QStringLiteral("11.4.17")},
};

// The 2024 revision: HRB335 deleted (4.2.1), reinforced concrete C25 at least and C30 with
// 500 MPa steel (4.1.2); its least ratios point to GB 55008-2021, tables 4.4.6 and 4.4.8-1,
// with the numbers of 8.5.1 and 11.3.6. Its other clauses kept their numbers.
inline const Standard kGbt2024 = {
    .name = QStringLiteral("GB/T 50010-2010 (2024)"),
    .term = QStringLiteral("标准"),
    .leastCube = 25,
    .leastCubeWith500 = 30,
    .steels = {"HPB300", "HRB400", "HRB500"},
    .clauses = {QStringLiteral("GB/T 50010-2010 (2024) 4.1.2"), QStringLiteral("GB 55008-2021 4.4.6"),
                QStringLiteral("GB 55008-2021 4.4.8"), QStringLiteral("GB/T 50010-2010 (2024) 6.2.7"),
                QStringLiteral("GB/T 50010-2010 (2024) 11.3.7"), QStringLiteral("GB/T 50010-2010 (2024) 11.4.15"),
                QStringLiteral("GB/T 50010-2010 (2024) 11.4.16"), QStringLiteral("GB/T 50010-2010 (2024) 11.4.17")},
};

// The standards in the order the "校核:" selectors list them, after the fixed check.
inline const std::array<const Standard*, 2> kStandards = {&kGb50010, &kGbt2024};

// The steel grades the standard offers, as positions of kSteelGrades in designdata/Materials.h;
// a name that table lacks is left out.
std::vector<int> steelGrades(const Standard& standard);

// fcu,k of the lowest concrete grade the standard allows with the steel at `steelPosition`
// (a position of -1 reads as the first steel).
double leastCube(const Standard& standard, int steelPosition);

// The concrete grades the standard offers with that steel, lowest first, as positions of
// designdata/Materials.h.
std::vector<int> concreteGrades(const Standard& standard, int steelPosition);

// True for a concrete grade that the standard offers, but not with that steel.
bool tooLowForTheSteel(const Standard& standard, int concretePosition, int steelPosition);

// What the concrete selector says when a pick raised its grade to the lowest the steel
// allows: "HRB500钢筋的混凝土不低于C30（GB/T 50010-2010 (2024) 4.1.2），已改为C30".
QString raisedConcreteNote(const Standard& standard, int steelPosition);

}  // namespace vz::standards
