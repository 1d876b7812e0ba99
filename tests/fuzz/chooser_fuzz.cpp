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

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckBeam(const QString& areaText, const QString& widthText, BarPosition position) {
    const BeamAnswer answer = answerBeam({areaText, widthText, 30, position});
    Check(answer.reason.isEmpty() != answer.arrangements.empty() || areaText.trimmed().isEmpty());
    const double width = vz::LeadingNumber(widthText);
    for (const BeamArrangement& a : answer.arrangements) {
        Check(a.area >= answer.areaNeeded && a.width <= width);
        Check(a.width == leastBeamWidth(a.larger, a.smaller, 30, position));
    }
    Check(std::is_sorted(answer.arrangements.begin(), answer.arrangements.end(), beamBefore));
}

void CheckSlab(const QString& areaText) {
    const SlabAnswer answer = answerSlab(areaText);
    Check(answer.reason.isEmpty() != answer.arrangements.empty() || areaText.trimmed().isEmpty());
    for (std::size_t i = 0; i < answer.arrangements.size(); ++i) {
        Check(answer.arrangements[i].area >= answer.areaNeeded);
        if (i > 0) Check(answer.arrangements[i - 1].area <= answer.arrangements[i].area);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString width;
    QString area;
    vz::fuzz::SplitShortFirst(data, size, 12, width, area);
    for (BarPosition position : {BarPosition::Top, BarPosition::Bottom}) CheckBeam(area, width, position);
    CheckSlab(area);
    return 0;
}
