// The bar chooser's answers from an area and a beam width as typed: never a fault, and
// every arrangement shown reaches the area read, fits the width read and stands in the
// answer's order; a table without arrangements says why, unless its area box is blank.

#include <algorithm>
#include <cstdlib>

#include "chooser/ChooserLogic.h"
#include "fuzz/FuzzInput.h"
#include "general/NumbersAndLists.h"

namespace {

using namespace vz::chooser;

void check(bool holds) {
    if (!holds) std::abort();
}

void checkBeam(const QString& areaText, const QString& widthText, BarPosition position) {
    const BeamAnswer answer = answerBeam({areaText, widthText, 30, position});
    check(answer.reason.isEmpty() != answer.arrangements.empty() || areaText.trimmed().isEmpty());
    const double width = vz::leadingNumber(widthText);
    for (const BeamArrangement& a : answer.arrangements) {
        check(a.area >= answer.areaNeeded && a.width <= width);
        check(a.width == leastBeamWidth(a.larger, a.smaller, 30, position));
    }
    check(std::is_sorted(answer.arrangements.begin(), answer.arrangements.end(), beamBefore));
}

void checkSlab(const QString& areaText) {
    const SlabAnswer answer = answerSlab(areaText);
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
    for (BarPosition position : {BarPosition::Top, BarPosition::Bottom}) checkBeam(area, width, position);
    checkSlab(area);
    return 0;
}
