// The bar chooser's answers from an area and a beam width (or slab thickness) as typed:
// never a fault, and every arrangement shown reaches the area read, fits the width read
// and stands in the answer's order; a table without arrangements says why, unless its
// area box is blank, and no reason reads an infinite number.

#include <algorithm>
#include <cstdlib>

#include "chooser/ChooserLogic.h"
#include "fuzz/FuzzInput.h"
#include "numbers/NumbersAndLists.h"

namespace {

using namespace vz::chooser;

void check(bool holds) {
    if (!holds) std::abort();
}

void checkBeam(const QString& areaText, const QString& widthText, BarPosition position, Layers layers) {
    const BeamAnswer answer = answerBeam({areaText, widthText, 20, 8, position, layers});
    check(answer.reason.isEmpty() != answer.arrangements.empty() || areaText.trimmed().isEmpty());
    // The numbers a reason writes are read from the boxes: never infinite.
    if (answer.reason.startsWith(QStringLiteral("无满足要求的配筋")))
        check(!answer.reason.contains(QStringLiteral("inf")) && !answer.reason.contains(QStringLiteral("nan")));
    const double width = vz::wholeNumber(widthText, {QStringLiteral("mm")}).value_or(0);
    for (const BeamArrangement& a : answer.arrangements) {
        check(a.layers == layers && a.area >= answer.areaNeeded && a.width <= width);
        check(a.width == leastBeamWidth(a, 20, 8, position));
    }
    check(std::is_sorted(answer.arrangements.begin(), answer.arrangements.end(), beamBefore));
}

void checkSlab(const QString& areaText, const QString& thicknessText) {
    const SlabAnswer answer = answerSlab({areaText, thicknessText});
    check(answer.reason.isEmpty() != answer.arrangements.empty() || areaText.trimmed().isEmpty());
    for (std::size_t i = 0; i < answer.arrangements.size(); ++i) {
        check(answer.arrangements[i].area >= answer.areaNeeded);
        if (i > 0) check(answer.arrangements[i - 1].area <= answer.arrangements[i].area);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString width;
    QString area;
    vz::fuzz::splitShortFirst(data, size, 12, width, area);
    for (BarPosition position : {BarPosition::Top, BarPosition::Bottom}) {
        for (Layers layers : {Layers::One, Layers::Two}) checkBeam(area, width, position, layers);
    }
    checkSlab(area, width);
    return 0;
}
