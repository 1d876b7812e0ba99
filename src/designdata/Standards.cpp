#include "designdata/Standards.h"

#include "designdata/Materials.h"
#include "numbers/NumbersAndLists.h"

namespace vz::standards {

namespace {

constexpr double kStrongSteel = 500;  // N/mm², fyk

}  // namespace

std::vector<int> steelGrades(const Standard& standard) {
    return materials::positionsOf(materials::kSteelGrades, standard.steels);
}

double leastCube(const Standard& standard, int steelPosition) {
    return materials::steelAt(steelPosition).fyk >= kStrongSteel ? standard.leastCubeWith500 : standard.leastCube;
}

std::vector<int> concreteGrades(const Standard& standard, int steelPosition) {
    std::vector<int> grades;
    for (int concrete = 0; concrete < static_cast<int>(materials::kConcreteGrades.size()); ++concrete) {
        if (materials::concreteAt(concrete).fcuk >= leastCube(standard, steelPosition)) grades.push_back(concrete);
    }
    return grades;
}

bool tooLowForTheSteel(const Standard& standard, int concretePosition, int steelPosition) {
    const double fcu = materials::concreteAt(concretePosition).fcuk;
    return fcu >= standard.leastCube && fcu < leastCube(standard, steelPosition);
}

QString raisedConcreteNote(const Standard& standard, int steelPosition) {
    const QString steel = materials::nameOf(materials::steelAt(steelPosition));
    const QString least = u'C' + numberText(leastCube(standard, steelPosition));
    return steel + QStringLiteral("钢筋的混凝土不低于") + least + QStringLiteral("（") +
           standard.cite(Rule::LeastConcrete) + QStringLiteral("），已改为") + least;
}

}  // namespace vz::standards
