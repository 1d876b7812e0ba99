#include "chooser/ChooserLogic.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "beambars/BeamBarLogic.h"
#include "general/NumbersAndLists.h"
#include "slabbars/SlabBarLogic.h"

namespace vz::chooser {

namespace {

// Beam bars of one layer: from 2 bars (the corners) to 20, of the beam table's diameters
// from 12 mm up; a second diameter is one of the two next below the larger one.
constexpr int kLeastBeamDiameter = 12;
constexpr int kLargestBeamDiameter = 40;
constexpr int kLeastBarCount = 2;
constexpr int kMostBarCount = 20;
constexpr int kSmallerNeighbours = 2;

// Slab spacings in mm: at least 70, at most 200 in a slab up to 150 mm thick.
constexpr int kLeastSlabSpacing = 70;
constexpr int kLargestSlabSpacing = 200;
constexpr int kSlabSpacingStep = 10;
constexpr std::size_t kSlabSpacingCount = (kLargestSlabSpacing - kLeastSlabSpacing) / kSlabSpacingStep + 1;

const QString kNoArrangement = QStringLiteral("无满足要求的配筋：");

std::vector<int> beamDiameters() {
    std::vector<int> diameters = listNumbers(kBarDiameterList);
    std::erase_if(diameters, [](int d) { return d < kLeastBeamDiameter || d > kLargestBeamDiameter; });
    return diameters;
}

double clearSpacing(int diameter, BarPosition position) {
    if (position == BarPosition::Top) return std::max(30.0, 1.5 * diameter);
    return std::max(25.0, static_cast<double>(diameter));
}

int roundUpToTen(int width) {
    return static_cast<int>(std::ceil(width / 10.0)) * 10;
}

QString termText(BarTerm term) {
    return QString::number(term.count) + QStringLiteral("φ") + QString::number(term.diameter);
}

// The excess in per cent, to one decimal; +0.0 rather than -0.0. Multiplied before it is
// divided: for a whole area needed only the division rounds, to the double nearest the
// excess, and that double decides a half (0.35 % lies below it and goes down).
double excessPercent(int area, double areaNeeded) {
    return roundToDecimals(100.0 * (area - areaNeeded) / areaNeeded, 1) + 0.0;
}

QString percentText(double percent) {
    return QString::number(percent, 'f', 1) + u'%';
}

// Best first: the least area, then the wider spacing, then the thinner bars.
bool slabBefore(const SlabArrangement& a, const SlabArrangement& b) {
    return std::tuple(a.area, -a.spacing, a.diameter) < std::tuple(b.area, -b.spacing, b.diameter);
}

// Every arrangement of beam bars in one layer that the chooser weighs, with its area and
// without a width, best first.
std::vector<BeamArrangement> makeBeamCandidates() {
    const std::vector<int> diameters = beamDiameters();
    std::vector<BeamArrangement> candidates;
    // A term of no bars adds no area to the sum.
    const auto add = [&candidates](BarTerm larger, BarTerm smaller) {
        candidates.push_back({larger, smaller, static_cast<int>(beambars::sumArea({larger, smaller})), 0});
    };
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        for (int n1 = kLeastBarCount; n1 <= kMostBarCount; ++n1) {
            const BarTerm larger{n1, diameters[i]};
            add(larger, BarTerm{});
            for (std::size_t k = 1; k <= kSmallerNeighbours && k <= i; ++k) {
                for (int n2 = 1; n1 + n2 <= kMostBarCount; ++n2) add(larger, BarTerm{n2, diameters[i - k]});
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), beamBefore);
    return candidates;
}

// The candidates do not depend on the request: they are made and ordered once.
const std::vector<BeamArrangement>& beamCandidates() {
    static const std::vector<BeamArrangement> candidates = makeBeamCandidates();
    return candidates;
}

// Why no arrangement reaches the area: the largest area that fits the width, or that
// not even the narrowest arrangement, two of the thinnest bars, fits.
QString beamShortfallReason(const BeamRequest& request, double width) {
    bool anyFits = false;
    int largestArea = 0;
    for (const BeamArrangement& a : beamCandidates()) {
        if (leastBeamWidth(a.larger, a.smaller, request.cover, request.position) > width) continue;
        anyFits = true;
        largestArea = std::max(largestArea, a.area);
    }
    const QString beam = kNoArrangement + QStringLiteral("梁宽") + numberText(width);
    if (!anyFits) return beam + QStringLiteral("时一排放不下") + termText({kLeastBarCount, kLeastBeamDiameter});
    return beam + QStringLiteral("时一排最多可配") + QString::number(largestArea);
}

}  // namespace

BeamAnswer answerBeam(const BeamRequest& request) {
    BeamAnswer answer;
    if (request.areaText.trimmed().isEmpty()) return answer;
    answer.areaNeeded = leadingNumber(request.areaText);
    if (!(answer.areaNeeded > 0)) {
        answer.reason = QStringLiteral("请输入所需面积");
        return answer;
    }
    const double width = leadingNumber(request.widthText);
    if (!(width > 0)) {
        answer.reason = QStringLiteral("请输入梁宽");
        return answer;
    }

    // Ordered by area first, the candidates that reach the area are those from the first
    // that does on.
    const std::vector<BeamArrangement>& candidates = beamCandidates();
    const auto reaching = std::partition_point(candidates.begin(), candidates.end(),
                                               [&](const BeamArrangement& a) { return a.area < answer.areaNeeded; });
    answer.arrangements.reserve(static_cast<std::size_t>(candidates.end() - reaching));
    for (auto candidate = reaching; candidate != candidates.end(); ++candidate) {
        const int least = leastBeamWidth(candidate->larger, candidate->smaller, request.cover, request.position);
        if (least <= width)
            answer.arrangements.push_back({candidate->larger, candidate->smaller, candidate->area, least});
    }
    if (answer.arrangements.empty()) answer.reason = beamShortfallReason(request, width);
    return answer;
}

bool beamBefore(const BeamArrangement& a, const BeamArrangement& b) {
    const auto key = [](const BeamArrangement& x) {
        return std::tuple(x.area, x.larger.count + x.smaller.count, -x.larger.diameter, -x.larger.count,
                          -x.smaller.diameter);
    };
    return key(a) < key(b);
}

int leastBeamWidth(BarTerm larger, BarTerm smaller, int cover, BarPosition position) {
    const int bars = larger.count + smaller.count;
    const double width = 2.0 * cover + static_cast<double>(larger.count) * larger.diameter +
                         static_cast<double>(smaller.count) * smaller.diameter +
                         (bars - 1) * clearSpacing(larger.diameter, position);
    return roundUpToTen(static_cast<int>(roundHalfEven(width)));
}

QString arrangementText(const BeamArrangement& arrangement) {
    if (arrangement.smaller.count == 0) return termText(arrangement.larger);
    return termText(arrangement.larger) + QStringLiteral(" + ") + termText(arrangement.smaller);
}

QStringList beamRowTexts(const BeamArrangement& arrangement, double areaNeeded) {
    return {arrangementText(arrangement), QString::number(arrangement.area), excessText(arrangement.area, areaNeeded),
            QString::number(arrangement.width)};
}

QString beamExplanation(const BeamArrangement& arrangement, double areaNeeded) {
    return arrangementText(arrangement) + QStringLiteral(" = ") + QString::number(arrangement.area) +
           QStringLiteral("  超配") + percentText(excessPercent(arrangement.area, areaNeeded)) +
           QStringLiteral("  梁宽≥") + QString::number(arrangement.width);
}

SlabAnswer answerSlab(const QString& areaText) {
    SlabAnswer answer;
    if (areaText.trimmed().isEmpty()) return answer;
    answer.areaNeeded = leadingNumber(areaText);
    if (!(answer.areaNeeded > 0)) {
        answer.reason = QStringLiteral("请输入所需面积");
        return answer;
    }
    const std::vector<int> diameters = listNumbers(kSlabDiameterList);
    answer.arrangements.reserve(diameters.size() * kSlabSpacingCount);
    int largestArea = 0;
    for (const int d : diameters) {
        for (int s = kLeastSlabSpacing; s <= kLargestSlabSpacing; s += kSlabSpacingStep) {
            const int area = slabbars::area(d, s);
            largestArea = std::max(largestArea, area);
            if (area >= answer.areaNeeded) answer.arrangements.push_back({d, s, area});
        }
    }
    std::sort(answer.arrangements.begin(), answer.arrangements.end(), slabBefore);
    if (answer.arrangements.empty())
        answer.reason = kNoArrangement + QStringLiteral("每米最多可配") + QString::number(largestArea);
    return answer;
}

QString arrangementText(const SlabArrangement& arrangement) {
    return QStringLiteral("φ") + QString::number(arrangement.diameter) + u'@' + QString::number(arrangement.spacing);
}

QStringList slabRowTexts(const SlabArrangement& arrangement, double areaNeeded) {
    return {arrangementText(arrangement), QString::number(arrangement.area), excessText(arrangement.area, areaNeeded)};
}

QString slabExplanation(const SlabArrangement& arrangement, double areaNeeded) {
    return arrangementText(arrangement) + QStringLiteral(" = ") + QString::number(arrangement.area) +
           QStringLiteral("  超配") + percentText(excessPercent(arrangement.area, areaNeeded));
}

QString excessText(int area, double areaNeeded) {
    const double percent = excessPercent(area, areaNeeded);
    return (percent < 0 ? QString() : QStringLiteral("+")) + percentText(percent);
}

}  // namespace vz::chooser
