#include "chooser/ChooserLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "beambars/BeamBarLogic.h"
#include "designdata/Bars.h"
#include "numbers/NumbersAndLists.h"
#include "slabbars/SlabBarLogic.h"

namespace vz::chooser {

namespace {

// From 2 bars (the corners) to 20 in a layer; a second diameter is one of the two next
// below the larger one.
constexpr int kMinBars = 2;
constexpr int kMaxBars = 20;
constexpr int kSmallerNeighbours = 2;

// Slab spacings in mm: up to 200 in any slab; in a slab thicker than 150 mm, on to 1.5
// times its thickness and at most 250.
constexpr std::array kSlabSpacings{70, 75, 80, 90, 100, 110, 120, 125, 130, 140, 150, 160, 170, 175, 180, 190, 200};
constexpr std::array kThickSlabSpacings{210, 220, 225, 230, 240, 250};
constexpr double kThinSlab = 150;
constexpr double kSpacingPerThickness = 1.5;

// The bar standard's weights of one metre of bar, in grams.
constexpr std::array<std::pair<int, int>, 14> kGramsPerMetre{{{6, 222},
                                                              {8, 395},
                                                              {10, 617},
                                                              {12, 888},
                                                              {14, 1210},
                                                              {16, 1580},
                                                              {18, 2000},
                                                              {20, 2470},
                                                              {22, 2980},
                                                              {25, 3850},
                                                              {28, 4830},
                                                              {32, 6310},
                                                              {36, 7990},
                                                              {40, 9870}}};

// A text that holds no number is shown this long in the reason line, then "…".
constexpr qsizetype kShownTextLength = 12;

const QString kNoArrangement = QStringLiteral("无满足要求的配筋：");
const QStringList kUnits{QStringLiteral("mm²"), QStringLiteral("mm2"), QStringLiteral("mm")};
const QStringList kPerMetreUnits = QStringList{QStringLiteral("mm²/m"), QStringLiteral("mm2/m")} + kUnits;

double clearSpacing(int diameter, BarPosition position) {
    if (position == BarPosition::Top) return std::max(30.0, 1.5 * diameter);
    return std::max(25.0, static_cast<double>(diameter));
}

// The clear distance between two layers of bars.
double layerGap(int diameter) {
    return std::max(25.0, static_cast<double>(diameter));
}

QString termText(BarTerm term) {
    return QString::number(term.count) + QStringLiteral("φ") + QString::number(term.diameter);
}

int barCount(const BeamArrangement& a) {
    return a.first.count + a.second.count;
}

// Bars that the beam's axis halves: an odd number of the larger bars takes the middle,
// which leaves no room for an odd number of the smaller ones beside it.
bool isSymmetric(int larger, int smaller) {
    return !(larger % 2 == 1 && (larger + smaller) % 2 == 0);
}

// The excess in per cent, to one decimal; +0.0 rather than -0.0. Multiplied before it is
// divided: for a whole area needed only the division rounds, to the double nearest the
// excess, and that double decides a half (the double nearest 0.35 % lies below it and
// goes down).
double excessPercent(int area, double areaNeeded) {
    return roundToDecimals(100.0 * (area - areaNeeded) / areaNeeded, 1) + 0.0;
}

QString percentText(double percent) {
    return QString::number(percent, 'f', 1) + u'%';
}

// numerator / denominator to the nearest whole number, halves to even, both above 0.
long long dividedHalfEven(long long numerator, long long denominator) {
    const long long quotient = numerator / denominator;
    const long long twiceRest = 2 * (numerator % denominator);
    const bool up = twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1);
    return up ? quotient + 1 : quotient;
}

// Hundredths as a decimal text: 1192 -> "11.92".
QString hundredthsText(long long hundredths) {
    return QString::number(hundredths / 100) + u'.' + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QString weightText(const BeamArrangement& a) {
    const long long grams = static_cast<long long>(a.first.count) * gramsPerMetre(a.first.diameter) +
                            static_cast<long long>(a.second.count) * gramsPerMetre(a.second.diameter);
    return hundredthsText(dividedHalfEven(grams, 10)) + QStringLiteral("kg/m");
}

// Bars of one metre's weight g at a spacing s weigh g / s kilograms per square metre.
QString slabWeightText(const SlabArrangement& a) {
    return hundredthsText(dividedHalfEven(100LL * gramsPerMetre(a.diameter), a.spacing)) + QStringLiteral("kg/m²");
}

std::vector<BeamArrangement> sortedBest(std::vector<BeamArrangement> candidates) {
    std::sort(candidates.begin(), candidates.end(), beamBefore);
    return candidates;
}

// Every arrangement in one layer that the chooser weighs, with its area and without a
// width, best first.
std::vector<BeamArrangement> makeOneLayerCandidates() {
    const std::vector<int> diameters = listNumbers(kBeamDiameterList);
    std::vector<BeamArrangement> candidates;
    // A term of no bars adds no area to the sum.
    const auto add = [&candidates](BarTerm larger, BarTerm smaller) {
        const int area = static_cast<int>(beambars::sumArea({larger, smaller}));
        candidates.push_back({Layers::One, larger, smaller, area, 0});
    };
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        for (int n1 = kMinBars; n1 <= kMaxBars; ++n1) {
            const BarTerm larger{n1, diameters[i]};
            add(larger, BarTerm{});
            for (std::size_t k = 1; k <= kSmallerNeighbours && k <= i; ++k) {
                for (int n2 = 1; n1 + n2 <= kMaxBars; ++n2) {
                    if (isSymmetric(n1, n2)) add(larger, BarTerm{n2, diameters[i - k]});
                }
            }
        }
    }
    return sortedBest(std::move(candidates));
}

// Every arrangement in two layers, best first: the inner bars stand over outer ones, so
// an odd number inside needs an odd number outside.
std::vector<BeamArrangement> makeTwoLayerCandidates() {
    std::vector<BeamArrangement> candidates;
    for (const int d : listNumbers(kBeamDiameterList)) {
        for (int outer = kMinBars; outer <= kMaxBars; ++outer) {
            for (int inner = kMinBars; inner <= outer; ++inner) {
                if (inner % 2 == 1 && outer % 2 == 0) continue;
                candidates.push_back({Layers::Two, {outer, d}, {inner, d}, beambars::area(d, outer + inner), 0});
            }
        }
    }
    return sortedBest(std::move(candidates));
}

// The candidates do not depend on the request: they are made and ordered once.
const std::vector<BeamArrangement>& beamCandidates(Layers layers) {
    static const std::vector<BeamArrangement> oneLayer = makeOneLayerCandidates();
    static const std::vector<BeamArrangement> twoLayers = makeTwoLayerCandidates();
    return layers == Layers::One ? oneLayer : twoLayers;
}

QString shortened(const QString& text) {
    return text.size() > kShownTextLength ? text.left(kShownTextLength) + u'…' : text;
}

// A box's number, or the reason why it gives none: it holds no number, or none above 0.
struct BoxNumber {
    double value = 0;
    QString reason;
};

BoxNumber readBox(const QString& text, const QStringList& units, const QString& askForNumber) {
    // An empty box asks for its number, as a box with nothing above 0 does.
    if (text.trimmed().isEmpty()) return {0, askForNumber};
    const std::optional<double> number = wholeNumber(text, units);
    if (!number) return {0, QStringLiteral("无法识别的数字：") + shortened(text.trimmed())};
    if (!(*number > 0)) return {0, askForNumber};
    return {*number, QString()};
}

// The largest area of the layers that the width takes, or none when not even two of
// the thinnest bars fit.
std::optional<int> largestAreaThatFits(const BeamRequest& request, Layers layers, double width) {
    std::optional<int> largest;
    for (const BeamArrangement& a : beamCandidates(layers)) {
        if (leastBeamWidth(a, request.cover, request.stirrup, request.position) > width) continue;
        largest = std::max(largest.value_or(0), a.area);
    }
    return largest;
}

QString layersText(Layers layers) {
    return layers == Layers::One ? QStringLiteral("一排") : QStringLiteral("两排");
}

// Why no arrangement reaches the area: the largest area that fits the width, and under
// one layer whether two reach it; or that not even the narrowest arrangement fits.
QString beamShortfallReason(const BeamRequest& request, double areaNeeded, double width) {
    const QString beam = kNoArrangement + QStringLiteral("梁宽") + numberText(width) + u'时';
    const std::optional<int> largest = largestAreaThatFits(request, request.layers, width);
    if (!largest) {
        static const int thinnest = listNumbers(kBeamDiameterList).front();
        const BarTerm narrowest{kMinBars * (request.layers == Layers::One ? 1 : 2), thinnest};
        return beam + layersText(request.layers) + QStringLiteral("放不下") + termText(narrowest);
    }
    QString reason = beam + layersText(request.layers) + QStringLiteral("最多可配") + QString::number(*largest);
    if (request.layers == Layers::One && largestAreaThatFits(request, Layers::Two, width).value_or(0) >= areaNeeded)
        reason += QStringLiteral("，可选两排");
    return reason;
}

QString barsText(const BeamArrangement& arrangement, BarPosition position, const QString& plus) {
    if (arrangement.layers == Layers::Two) {
        const int outer = arrangement.first.count;
        const int inner = arrangement.second.count;
        const auto [upper, lower] = position == BarPosition::Top ? std::pair(outer, inner) : std::pair(inner, outer);
        return termText({outer + inner, arrangement.first.diameter}) + u' ' + QString::number(upper) + u'/' +
               QString::number(lower);
    }
    if (arrangement.second.count == 0) return termText(arrangement.first);
    return termText(arrangement.first) + plus + termText(arrangement.second);
}

QString wholeWidthText(double width) {
    return QString::number(static_cast<long long>(std::ceil(width)));
}

// Best first: the least area, then the wider spacing, then the thinner bars.
bool slabBefore(const SlabArrangement& a, const SlabArrangement& b) {
    return std::tuple(a.area, -a.spacing, a.diameter) < std::tuple(b.area, -b.spacing, b.diameter);
}

}  // namespace

BeamAnswer answerBeam(const BeamRequest& request) {
    BeamAnswer answer;
    answer.request = request;
    if (request.areaText.trimmed().isEmpty()) return answer;
    const BoxNumber area = readBox(request.areaText, kUnits, QStringLiteral("请输入所需面积"));
    const BoxNumber width = readBox(request.widthText, kUnits, QStringLiteral("请输入梁宽"));
    answer.reason = !area.reason.isEmpty() ? area.reason : width.reason;
    if (!answer.reason.isEmpty()) return answer;
    answer.areaNeeded = area.value;

    // Ordered by area first, the candidates that reach the area are the first that does
    // and all after it.
    const std::vector<BeamArrangement>& candidates = beamCandidates(request.layers);
    const auto reaching = std::partition_point(candidates.begin(), candidates.end(),
                                               [&](const BeamArrangement& a) { return a.area < answer.areaNeeded; });
    answer.arrangements.reserve(static_cast<std::size_t>(candidates.end() - reaching));
    for (auto candidate = reaching; candidate != candidates.end(); ++candidate) {
        const double least = leastBeamWidth(*candidate, request.cover, request.stirrup, request.position);
        if (least > width.value) continue;
        answer.arrangements.push_back(*candidate);
        answer.arrangements.back().width = least;
    }
    if (answer.arrangements.empty()) answer.reason = beamShortfallReason(request, answer.areaNeeded, width.value);
    return answer;
}

bool beamBefore(const BeamArrangement& a, const BeamArrangement& b) {
    // For two layers the second diameter is the first's, and the count of the first the
    // bars outside.
    const auto key = [](const BeamArrangement& x) {
        return std::tuple(x.area, barCount(x), -x.first.diameter, -x.first.count, -x.second.diameter);
    };
    return key(a) < key(b);
}

double barCover(const BeamArrangement& arrangement, int cover, int stirrup) {
    return std::max(static_cast<double>(cover + stirrup), static_cast<double>(arrangement.first.diameter));
}

double leastBeamWidth(const BeamArrangement& arrangement, int cover, int stirrup, BarPosition position) {
    const BarTerm larger = arrangement.first;
    // Of two layers the outer one is the wider.
    const BarTerm between = arrangement.layers == Layers::One ? arrangement.second : BarTerm{};
    const int bars = larger.count + between.count;
    return 2 * barCover(arrangement, cover, stirrup) + static_cast<double>(larger.count) * larger.diameter +
           static_cast<double>(between.count) * between.diameter + (bars - 1) * clearSpacing(larger.diameter, position);
}

int centroidDepth(const BeamArrangement& arrangement, int cover, int stirrup) {
    const double face = barCover(arrangement, cover, stirrup);
    const BarTerm first = arrangement.first;
    const BarTerm second = arrangement.second;
    if (arrangement.layers == Layers::Two) {
        const double d = first.diameter;
        const double outer = face + d / 2;
        const double inner = face + d + layerGap(first.diameter) + d / 2;
        return static_cast<int>(roundHalfEven((first.count * outer + second.count * inner) / barCount(arrangement)));
    }
    // Each bar's centre weighted by its area, π / 4 left out of both sums.
    const auto weight = [](BarTerm t) { return static_cast<double>(t.count) * t.diameter * t.diameter; };
    const double moment =
        weight(first) * (face + first.diameter / 2.0) + weight(second) * (face + second.diameter / 2.0);
    return static_cast<int>(roundHalfEven(moment / (weight(first) + weight(second))));
}

QString arrangementText(const BeamArrangement& arrangement, BarPosition position) {
    return barsText(arrangement, position, QStringLiteral(" + "));
}

QString drawingText(const BeamArrangement& arrangement, BarPosition position) {
    return barsText(arrangement, position, QStringLiteral("+"));
}

QStringList beamRowTexts(const BeamArrangement& arrangement, const BeamAnswer& answer) {
    return {arrangementText(arrangement, answer.request.position), QString::number(arrangement.area),
            excessText(arrangement.area, answer.areaNeeded), wholeWidthText(arrangement.width)};
}

QString beamExplanation(const BeamArrangement& arrangement, const BeamAnswer& answer) {
    const BeamRequest& request = answer.request;
    return arrangementText(arrangement, request.position) + QStringLiteral(" = ") + QString::number(arrangement.area) +
           QStringLiteral("  超配") + percentText(excessPercent(arrangement.area, answer.areaNeeded)) +
           QStringLiteral("  梁宽≥") + wholeWidthText(arrangement.width) + QStringLiteral("  as=") +
           QString::number(centroidDepth(arrangement, request.cover, request.stirrup)) + QStringLiteral("  ") +
           weightText(arrangement);
}

std::vector<int> slabSpacings(double thickness) {
    std::vector<int> spacings(kSlabSpacings.begin(), kSlabSpacings.end());
    if (thickness > kThinSlab) {
        for (const int s : kThickSlabSpacings) {
            if (s <= kSpacingPerThickness * thickness) spacings.push_back(s);
        }
    }
    return spacings;
}

SlabAnswer answerSlab(const SlabRequest& request) {
    SlabAnswer answer;
    if (request.areaText.trimmed().isEmpty()) return answer;
    const BoxNumber area = readBox(request.areaText, kPerMetreUnits, QStringLiteral("请输入所需面积"));
    const BoxNumber thickness = readBox(request.thicknessText, kUnits, QStringLiteral("请输入板厚"));
    answer.reason = !area.reason.isEmpty() ? area.reason : thickness.reason;
    if (!answer.reason.isEmpty()) return answer;
    answer.areaNeeded = area.value;

    // The list is read once, not at every keystroke.
    static const std::vector<int> diameters = listNumbers(kSlabDiameterList);
    const std::vector<int> spacings = slabSpacings(thickness.value);
    answer.arrangements.reserve(diameters.size() * spacings.size());
    int largestArea = 0;
    for (const int d : diameters) {
        for (const int s : spacings) {
            const int a = slabbars::area(d, s);
            largestArea = std::max(largestArea, a);
            if (a >= answer.areaNeeded) answer.arrangements.push_back({d, s, a});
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
           QStringLiteral("  超配") + percentText(excessPercent(arrangement.area, areaNeeded)) + QStringLiteral("  ") +
           slabWeightText(arrangement);
}

QString excessText(int area, double areaNeeded) {
    const double percent = excessPercent(area, areaNeeded);
    return (percent < 0 ? QString() : QStringLiteral("+")) + percentText(percent);
}

int gramsPerMetre(int diameter) {
    for (const auto& [d, grams] : kGramsPerMetre) {
        if (d == diameter) return grams;
    }
    return 0;
}

}  // namespace vz::chooser
