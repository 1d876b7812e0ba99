#pragma once
// Design strengths of GB 50010 that more than one page reads: the concrete grades C15 ..
// C80 and the steel grades of bars and stirrups, a row of a table each, which the
// selectors' entries and the table headers are made from. A standard names the steel
// grades it offers by their names here (designdata/Standards.h for the code checks,
// anchorage/AnchorageLogic.cpp for the anchorage page's editions), and a selector lists
// them in the table's order; a grade added to a table shows wherever a standard names
// it. The code checks follow GB 50010-2010, whose 2024 revision kept the strengths of
// every grade it still lists, so both read kSteelGrades; the anchorage page also offers
// GB 50010-2002 and its steels.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vz::materials {

struct ConcreteGrade {
    int fcuk;   // the cube strength fcu,k in N/mm², which names the grade: 30 is C30
    double fc;  // axial compressive design strength, N/mm²
    double ft;  // tensile design strength, N/mm²
};

// Table 4.1.4 of GB 50010-2010; its 2002 edition gives the same strengths.
inline constexpr auto kConcreteGrades = std::to_array<ConcreteGrade>({
    {15, 7.2, 0.91},
    {20, 9.6, 1.10},
    {25, 11.9, 1.27},
    {30, 14.3, 1.43},
    {35, 16.7, 1.57},
    {40, 19.1, 1.71},
    {45, 21.1, 1.80},
    {50, 23.1, 1.89},
    {55, 25.3, 1.96},
    {60, 27.5, 2.04},
    {65, 29.7, 2.09},
    {70, 31.8, 2.14},
    {75, 33.8, 2.18},
    {80, 35.9, 2.22},
});

struct SteelGrade {
    std::string_view name;  // as the selectors and table headers list it
    double fyk;             // yield strength, N/mm², the steel's class
    double fy;              // tensile design strength, N/mm²
    double Es;              // modulus of elasticity, N/mm²
    bool ribbed;            // ribbed bars, not plain (HPB) ones
};

// The bar steels of GB 50010-2010: fyk from table 4.2.2-1, fy from 4.2.3, Es from 4.2.5.
inline constexpr auto kSteelGrades = std::to_array<SteelGrade>({
    {"HPB300", 300, 270, 2.1e5, false},
    {"HRB335", 335, 300, 2.0e5, true},
    {"HRB400", 400, 360, 2.0e5, true},
    {"HRB500", 500, 435, 2.0e5, true},
});

// The bar steels of GB 50010-2002, which the anchorage page offers: fyk from table
// 4.2.2-1, fy from 4.2.3-1, Es from 4.2.4.
inline constexpr auto kSteelGrades2002 = std::to_array<SteelGrade>({
    {"HPB235", 235, 210, 2.1e5, false},
    {"HRB335", 335, 300, 2.0e5, true},
    {"HRB400", 400, 360, 2.0e5, true},
    {"RRB400", 400, 360, 2.0e5, true},
});

// The position of the first grade of a table that `is` holds for, -1 when it holds for none.
template <typename Grade, typename Test>
constexpr int positionWhere(std::span<const Grade> grades, Test is) {
    const auto found = std::find_if(grades.begin(), grades.end(), is);
    return found == grades.end() ? -1 : static_cast<int>(found - grades.begin());
}

// The position of a grade in its table: of the steel named `name`, of the concrete of
// cube strength `fcuk`; -1 when the table has no such grade.
constexpr int positionOf(std::span<const SteelGrade> grades, std::string_view name) {
    return positionWhere(grades, [name](const SteelGrade& grade) { return grade.name == name; });
}
constexpr int positionOf(std::span<const ConcreteGrade> grades, int fcuk) {
    return positionWhere(grades, [fcuk](const ConcreteGrade& grade) { return grade.fcuk == fcuk; });
}

// The positions of the steels named, in the order named; a name the table lacks is left
// out (and the materials test fails on it).
inline std::vector<int> positionsOf(std::span<const SteelGrade> grades, std::span<const std::string_view> names) {
    std::vector<int> positions;
    for (const std::string_view name : names) {
        const int position = positionOf(grades, name);
        if (position >= 0) positions.push_back(position);
    }
    return positions;
}

// What the selectors show until a user picks another grade: C30 and HRB400.
inline constexpr int kDefaultConcretePosition = positionOf(kConcreteGrades, 30);
inline constexpr int kDefaultSteelPosition = positionOf(kSteelGrades, "HRB400");
static_assert(kDefaultConcretePosition >= 0 && kDefaultSteelPosition >= 0, "a default grade the tables lack");

// The grade's name as the program shows it: "HRB400".
inline QString nameOf(const SteelGrade& grade) {
    return QString::fromLatin1(grade.name.data(), static_cast<qsizetype>(grade.name.size()));
}

// A selector's list text of the grades of a table, in its order:
// "HPB300,HRB335,HRB400,HRB500"; "15,20, .. ,80" (the cube strengths) for concrete.
template <std::size_t N>
QString listText(const std::array<SteelGrade, N>& grades) {
    QStringList names;
    for (const SteelGrade& grade : grades) names << nameOf(grade);
    return names.join(u',');
}
template <std::size_t N>
QString listText(const std::array<ConcreteGrade, N>& grades) {
    QStringList names;
    for (const ConcreteGrade& grade : grades) names << QString::number(grade.fcuk);
    return names.join(u',');
}
inline const QString kConcreteGradeList = listText(kConcreteGrades);
inline const QString kSteelGradeList = listText(kSteelGrades);

// The entry at a selector's position among `count` entries: a selector that shows none
// (-1) reads as its first entry. Any other position outside the entries is a fault of
// the caller, which a debug build stops at; a release build still reads inside the
// table, as no handler may stop half-way.
inline std::size_t entryOf(int position, std::size_t count) {
    Q_ASSERT_X(position >= -1 && position < static_cast<int>(count), "materials::entryOf",
               "a position outside the entries");
    return position > 0 && position < static_cast<int>(count) ? static_cast<std::size_t>(position) : 0;
}

// The grade of a selector's entry in a table, as entryOf reads the position.
template <typename Grade, std::size_t N>
const Grade& gradeAt(const std::array<Grade, N>& grades, int position) {
    return grades[entryOf(position, N)];
}
inline const ConcreteGrade& concreteAt(int position) {
    return gradeAt(kConcreteGrades, position);
}
inline const SteelGrade& steelAt(int position) {
    return gradeAt(kSteelGrades, position);
}

}  // namespace vz::materials
