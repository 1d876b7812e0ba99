#include "general/Standards.h"

#include "general/Materials.h"
#include "general/NumbersAndLists.h"

namespace vz::standards {

namespace {

constexpr double kStrongSteel = 500;  // N/mm², fyk

}  // namespace

double LeastCube(const Standard& standard, int steelPosition) {
    return materials::SteelAt(steelPosition).fyk >= kStrongSteel ? standard.leastCubeWith500 : standard.leastCube;
}

std::vector<int> ConcreteGrades(const Standard& standard, int steelPosition) {
    std::vector<int> grades;
    for (int concrete = 0; concrete < static_cast<int>(materials::kConcreteGrades.size()); ++concrete) {
        if (materials::ConcreteAt(concrete).fcuk >= LeastCube(standard, steelPosition)) grades.push_back(concrete);
    }
    return grades;
}

bool TooLowForTheSteel(const Standard& standard, int concretePosition, int steelPosition) {
    const double fcu = materials::ConcreteAt(concretePosition).fcuk;
    return fcu >= standard.leastCube && fcu < LeastCube(standard, steelPosition);
}

QString RaisedConcreteNote(const Standard& standard, int steelPosition) {
    const QString steel = materials::NameOf(materials::SteelAt(steelPosition));
    const QString least = u'C' + NumberText(LeastCube(standard, steelPosition));
    return steel + QStringLiteral("钢筋的混凝土不低于") + least + QStringLiteral("（") +
           standard.cite(Rule::LeastConcrete) + QStringLiteral("），已改为") + least;
}

}  // namespace vz::standards
