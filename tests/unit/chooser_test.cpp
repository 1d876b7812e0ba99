// The bar chooser: the beam bars of one or two layers and the slab bars per metre that
// reach an area needed, their order, their texts and the reasons shown instead of them.
//
// Bar areas are π n d² / 4 with π = 3.14159265, each term made whole; slab areas
// 1000 π d² / (4 s), made whole. The cover c is to the stirrups' outer face: the main
// bars lie e = max(c + stirrup, d) from the face. A layer's least width is 2 e + the bars
// + (n − 1) clear spacings of the larger bar (top: 30 mm and 1.5 d at least; bottom: 25 mm
// and d), unrounded; the table shows it made whole upwards. The arithmetic stands beside
// each case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "NamedCases.h"
#include "chooser/ChooserLogic.h"
#include "designdata/Bars.h"

namespace vz::chooser {
void PrintTo(const BeamArrangement& a, std::ostream* os) {
    *os << arrangementText(a, BarPosition::Bottom).toStdString() << " = " << a.area << " in " << a.width;
}
void PrintTo(const SlabArrangement& a, std::ostream* os) {
    *os << arrangementText(a).toStdString() << " = " << a.area;
}
}  // namespace vz::chooser

using namespace vz;
using namespace vz::chooser;

namespace {

constexpr BarPosition kTop = BarPosition::Top;
constexpr BarPosition kBottom = BarPosition::Bottom;
constexpr Layers kOne = Layers::One;
constexpr Layers kTwo = Layers::Two;

BeamRequest request(const char* area, const char* width, BarPosition position, Layers layers = kOne, int cover = 20,
                    int stirrup = 8) {
    return {QString::fromUtf8(area), QString::fromUtf8(width), cover, stirrup, position, layers};
}

SlabRequest slab(const char* area, const char* thickness = "120") {
    return {QString::fromUtf8(area), QString::fromUtf8(thickness)};
}

QStringList texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

// The rows of an answer's first arrangements, each as the table shows it.
std::vector<QStringList> firstRows(const BeamAnswer& answer, std::size_t count) {
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < count && i < answer.arrangements.size(); ++i)
        rows.push_back(beamRowTexts(answer.arrangements[i], answer));
    return rows;
}

// ---- The first rows of worked requests ----

struct FirstRowsCase {
    const char* name;
    BeamRequest request;
    std::vector<QStringList> rows;  // 配筋, 面积, 超配, 梁宽
};

class ChooserBeamFirstRows : public ::testing::TestWithParam<FirstRowsCase> {};

TEST_P(ChooserBeamFirstRows, AreTheBestInOrder) {
    const FirstRowsCase& c = GetParam();
    const BeamAnswer answer = answerBeam(c.request);
    EXPECT_EQ(answer.reason, QString());
    EXPECT_EQ(firstRows(answer, c.rows.size()), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBeamFirstRows,
    ::testing::Values(
        // e = max(20 + 8, d) = 28 up to φ28, 32 for φ32, 36 for φ36.
        FirstRowsCase{"BottomOfA250Beam",
                      request("1520", "250", kBottom),
                      {
                          texts({"4φ22", "1521", "+0.1%", "219"}),         // 56 + 88 + 3 · 25
                          texts({"2φ32", "1608", "+5.8%", "160"}),         // 64 + 64 + 32
                          texts({"2φ25 + 2φ20", "1610", "+5.9%", "221"}),  // 56 + 50 + 40 + 3 · 25
                          texts({"2φ28 + 1φ22", "1612", "+6.1%", "190"}),  // 56 + 56 + 22 + 2 · 28
                          texts({"2φ28 + 1φ25", "1723", "+13.4%", "193"}),
                          texts({"2φ25 + 2φ22", "1742", "+14.6%", "225"}), texts({"3φ28", "1847", "+21.5%", "196"}),
                          texts({"4φ25", "1963", "+29.1%", "231"}), texts({"2φ28 + 2φ22", "1992", "+31.1%", "240"}),
                          texts({"2φ36", "2036", "+33.9%", "180"}),  // 72 + 72 + 36
                      }},
        // 5φ20 = 1571 would need 56 + 100 + 4 · 25 = 256 in the 250 beam; in a 400 beam
        // 2φ22 + 3φ18 = 760 + 763 = 1523 (254) and 6φ18 = 1527 (289) come in, 3φ16 + 6φ14 =
        // 603 + 924 = 1527 (56 + 48 + 84 + 8 · 25 = 388) after the 6 bars of 6φ18.
        FirstRowsCase{"BottomOfA400Beam",
                      request("1520", "400", kBottom),
                      {
                          texts({"4φ22", "1521", "+0.1%", "219"}),
                          texts({"2φ22 + 3φ18", "1523", "+0.2%", "254"}),
                          texts({"6φ18", "1527", "+0.5%", "289"}),
                          texts({"3φ16 + 6φ14", "1527", "+0.5%", "388"}),
                      }},
        // Outer layer at the top: 56 + 5 · 22 + 4 · 33 = 298, 4 bars 56 + 88 + 99 = 243;
        // 5φ28 = 3078.8 -> 3079 in 56 + 84 + 2 · 42; 4φ32 in 64 + 64 + 48.
        FirstRowsCase{"TwoLayersAtTheTop",
                      request("3000", "300", kTop, kTwo),
                      {
                          texts({"8φ22 5/3", "3041", "+1.4%", "298"}),
                          texts({"8φ22 4/4", "3041", "+1.4%", "243"}),
                          texts({"5φ28 3/2", "3079", "+2.6%", "224"}),
                          texts({"10φ20 5/5", "3142", "+4.7%", "276"}),
                          texts({"4φ32 2/2", "3217", "+7.2%", "176"}),
                      }},
        // At the bottom the outer layer is the lower: 56 + 110 + 4 · 25 = 266.
        FirstRowsCase{"TwoLayersAtTheBottom",
                      request("3000", "300", kBottom, kTwo),
                      {texts({"8φ22 3/5", "3041", "+1.4%", "266"}), texts({"8φ22 4/4", "3041", "+1.4%", "219"})}},
        // 3φ36 = 3053.6 -> 3054 in 72 + 108 + 2 · 54 = 288; nothing else of 3000 fits.
        FirstRowsCase{
            "OneLayerAtTheTopHasOneAnswer", request("3000", "300", kTop), {texts({"3φ36", "3054", "+1.8%", "288"})}},
        // 6φ28 = 3694.5 -> 3695 in 56 + 112 + 3 · 42 = 294 or 56 + 84 + 2 · 42 = 224; 10φ22 =
        // 3801 in 56 + 110 + 4 · 33.
        FirstRowsCase{"TwoLayersTakeWhatOneCannot",
                      request("3500", "300", kTop, kTwo),
                      {texts({"6φ28 4/2", "3695", "+5.6%", "294"}), texts({"6φ28 3/3", "3695", "+5.6%", "224"}),
                       texts({"10φ22 5/5", "3801", "+8.6%", "298"})}},
        // 4φ22 needs 56 + 88 + 3 · 25 = 219 ≤ 225 unrounded (223 at a cover of 30 to the bars).
        FirstRowsCase{"TheWidthIsComparedUnrounded",
                      request("1520", "225", kBottom, kOne, 22, 8),
                      {texts({"4φ22", "1521", "+0.1%", "223"})}},
        // "1,520 mm²" is 1520 and "2.5E+02" 250, as typed in full.
        FirstRowsCase{"NumbersReadWhole",
                      request("1,520 mm²", "2.5E+02", kBottom),
                      {texts({"4φ22", "1521", "+0.1%", "219"}), texts({"2φ32", "1608", "+5.8%", "160"})}}),
    vz::testing::RowName());

// The exact width of 4φ22 in the 225 beam: 2 · (22 + 8) + 88 + 75 = 223.
TEST(ChooserBeamWidth, FitsTheBeamWithoutRoundingFirst) {
    const BeamArrangement bars{kOne, {4, 22}, {}, 1521, 0};
    EXPECT_EQ(leastBeamWidth(bars, 22, 8, kBottom), 223.0);
    // The half of 1.5 · 25 stays: 56 + 50 + 44 + 3 · 37.5 = 262.5, shown as 263.
    const BeamArrangement halves{kOne, {2, 25}, {2, 22}, 1742, 0};
    EXPECT_EQ(leastBeamWidth(halves, 20, 8, kTop), 262.5);
    EXPECT_EQ(
        beamRowTexts(BeamArrangement{kOne, {2, 25}, {2, 22}, 1742, 262.5}, answerBeam(request("1700", "300", kTop)))
            .at(3),
        QStringLiteral("263"));
}

// ---- Bar cover, centroid and weight ----

struct DepthCase {
    const char* name;
    BeamArrangement bars;
    int cover, stirrup;
    double barCover;
    int centroid;
};

class ChooserBeamDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(ChooserBeamDepth, PutsTheBarsInsideTheStirrups) {
    const DepthCase& c = GetParam();
    EXPECT_EQ(barCover(c.bars, c.cover, c.stirrup), c.barCover);
    EXPECT_EQ(centroidDepth(c.bars, c.cover, c.stirrup), c.centroid);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ChooserBeamDepth,
    ::testing::Values(
        // 28 + 11.
        DepthCase{"OneDiameter", {kOne, {4, 22}, {}, 1521, 0}, 20, 8, 28, 39},
        // (2 · 784 · 42 + 484 · 39) / 2052 = 84732 / 2052 = 41.29.
        DepthCase{"TwoDiametersByArea", {kOne, {2, 28}, {1, 22}, 1612, 0}, 20, 8, 28, 41},
        // A φ36's own diameter is more than 20 + 8: 36 + 18.
        DepthCase{"BarCoverNoLessThanTheBar", {kOne, {2, 36}, {}, 2036, 0}, 20, 8, 36, 54},
        // 28 + 12.5 = 40.5: the half goes to the even 40.
        DepthCase{"HalfToEven", {kOne, {3, 25}, {}, 1473, 0}, 20, 8, 28, 40},
        // Outer 28 + 12.5 = 40.5, inner 28 + 25 + 25 + 12.5 = 90.5: (4 · 40.5 + 2 · 90.5) / 6 = 57.17.
        DepthCase{"TwoLayers", {kTwo, {4, 25}, {2, 25}, 2945, 0}, 20, 8, 28, 57},
        // Bars thinner than 25 stand 25 apart: outer 28 + 11 = 39, inner 28 + 22 + 25 + 11 = 86:
        // (5 · 39 + 3 · 86) / 8 = 56.6 (22 apart would give 55.5 and 56).
        DepthCase{"TwoLayersOfThinBars", {kTwo, {5, 22}, {3, 22}, 3041, 0}, 20, 8, 28, 57},
        // 35 + 10 = 45 to the bars; inner 45 + 28 + 28 + 14 = 115, outer 59: (3 · 59 + 3 · 115) / 6 = 87.
        DepthCase{"TwoLayersCoverAndStirrup", {kTwo, {3, 28}, {3, 28}, 3695, 0}, 35, 10, 45, 87}),
    vz::testing::RowName());

TEST(ChooserBeamExplanation, TellsAreaExcessWidthCentroidAndWeight) {
    const BeamAnswer answer = answerBeam(request("1520", "250", kBottom));
    ASSERT_FALSE(answer.arrangements.empty());
    // 4 · 2.98 = 11.92.
    EXPECT_EQ(beamExplanation(answer.arrangements[0], answer),
              QStringLiteral("4φ22 = 1521  超配0.1%  梁宽≥219  as=39  11.92kg/m"));
    // 2 · 4.83 + 2.98 = 12.64.
    EXPECT_EQ(beamExplanation(answer.arrangements[3], answer),
              QStringLiteral("2φ28 + 1φ22 = 1612  超配6.1%  梁宽≥190  as=41  12.64kg/m"));
    // 6 · 3.85 = 23.10, its zero kept.
    const BeamAnswer two = answerBeam(request("2900", "300", kTop, kTwo));
    const auto sixOf25 = std::find_if(two.arrangements.begin(), two.arrangements.end(), [](const BeamArrangement& a) {
        return a.first == BarTerm{4, 25};
    });
    ASSERT_NE(sixOf25, two.arrangements.end());
    EXPECT_EQ(beamExplanation(*sixOf25, two), QStringLiteral("6φ25 4/2 = 2945  超配1.6%  梁宽≥269  as=57  23.10kg/m"));
}

TEST(ChooserBeamTexts, DrawTheBarsAsADrawingWritesThem) {
    const BeamArrangement pair{kOne, {2, 28}, {1, 22}, 1612, 190};
    EXPECT_EQ(arrangementText(pair, kTop), QStringLiteral("2φ28 + 1φ22"));
    EXPECT_EQ(drawingText(pair, kTop), QStringLiteral("2φ28+1φ22"));
    const BeamArrangement layers{kTwo, {5, 22}, {3, 22}, 3041, 298};
    EXPECT_EQ(drawingText(layers, kTop), QStringLiteral("8φ22 5/3"));
    EXPECT_EQ(drawingText(layers, kBottom), QStringLiteral("8φ22 3/5"));
}

TEST(ChooserWeights, AreTheBarStandardsTable) {
    const std::vector<std::pair<int, int>> table = {{6, 222},   {8, 395},   {10, 617},  {12, 888},  {14, 1210},
                                                    {16, 1580}, {18, 2000}, {20, 2470}, {22, 2980}, {25, 3850},
                                                    {28, 4830}, {32, 6310}, {36, 7990}, {40, 9870}};
    for (const auto& [d, grams] : table) EXPECT_EQ(gramsPerMetre(d), grams) << "φ" << d;
    EXPECT_EQ(gramsPerMetre(30), 0);
}

// ---- Every arrangement, worked out apart ----

const std::vector<int> kDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

struct Bars {
    int n1, d1, n2, d2, area;
    double width;
    bool operator==(const Bars&) const = default;
};

void PrintTo(const Bars& b, std::ostream* os) {
    *os << b.n1 << "φ" << b.d1 << " + " << b.n2 << "φ" << b.d2 << " = " << b.area << " in " << b.width;
}

int wholeTermArea(int n, int d) {
    return static_cast<int>(std::nearbyint(3.14159265 * n * d * d / 4));
}

double spacing(int d, BarPosition position) {
    return position == kTop ? std::max(30.0, 1.5 * d) : std::max(25.0, 1.0 * d);
}

double layerWidth(int n1, int d1, int n2, int d2, const BeamRequest& r) {
    const double e = std::max(r.cover + r.stirrup, d1);
    return 2 * e + n1 * d1 + n2 * d2 + (n1 + n2 - 1) * spacing(d1, r.position);
}

// Every count and diameter (or none) of a layer, sifted by the rules; one layer: d2 one
// of the two diameters of the list next below d1, and the larger bars' count odd only
// with an odd total; two layers: n1 outside, n2 inside, of one diameter. Then ordered.
std::vector<Bars> everyArrangement(double needed, double width, const BeamRequest& r) {
    std::vector<Bars> found;
    const auto keep = [&](Bars b) {
        if (b.area >= needed && b.width <= width) found.push_back(b);
    };
    for (std::size_t i1 = 0; i1 < kDiameters.size(); ++i1) {
        const int d1 = kDiameters[i1];
        for (int n1 = 0; n1 <= 20; ++n1) {
            for (int n2 = 0; n2 <= 20; ++n2) {
                if (r.layers == kTwo) {
                    if (n2 < 2 || n2 > n1 || (n2 % 2 == 1 && n1 % 2 == 0)) continue;
                    keep({n1, d1, n2, d1, wholeTermArea(n1 + n2, d1), layerWidth(n1, d1, 0, 0, r)});
                    continue;
                }
                if (n1 < 2 || n1 + n2 > 20) continue;
                if (n1 % 2 == 1 && (n1 + n2) % 2 == 0) continue;
                if (n2 == 0) keep({n1, d1, 0, 0, wholeTermArea(n1, d1), layerWidth(n1, d1, 0, 0, r)});
                for (std::size_t i2 = i1 >= 2 ? i1 - 2 : 0; n2 > 0 && i2 < i1; ++i2) {
                    const int d2 = kDiameters[i2];
                    keep(
                        {n1, d1, n2, d2, wholeTermArea(n1, d1) + wholeTermArea(n2, d2), layerWidth(n1, d1, n2, d2, r)});
                }
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Bars& a, const Bars& b) {
        return std::tuple(a.area, a.n1 + a.n2, -a.d1, -a.n1, -a.d2) <
               std::tuple(b.area, b.n1 + b.n2, -b.d1, -b.n1, -b.d2);
    });
    return found;
}

std::vector<Bars> asBars(const std::vector<BeamArrangement>& arrangements) {
    std::vector<Bars> bars;
    for (const BeamArrangement& a : arrangements)
        bars.push_back({a.first.count, a.first.diameter, a.second.count, a.second.diameter, a.area, a.width});
    return bars;
}

struct PropertyCase {
    const char* name;
    BeamRequest request;
    double needed, width;  // as the request reads
    std::size_t count;     // how many arrangements the rules give, 0 to leave it uncounted
};

class ChooserBeamAnswer : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ChooserBeamAnswer, HoldsEveryArrangementThatReachesAndFitsInOrder) {
    const PropertyCase& c = GetParam();
    const std::vector<Bars> expected = everyArrangement(c.needed, c.width, c.request);
    const std::vector<Bars> answered = asBars(answerBeam(c.request).arrangements);
    ASSERT_FALSE(expected.empty());
    if (c.count > 0) EXPECT_EQ(expected.size(), c.count);
    ASSERT_EQ(answered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(answered[i], expected[i]) << "arrangement " << i;
}

// One layer: 11 diameters of 2 to 20 bars, 209; 19 pairs of diameters (14 with 12, the
// 9 from 16 up with their two neighbours below) with n1 = 2 … 19 and n2 = 1 … 20 − n1:
// 171 of each pair, of which those of an odd n1 and an odd n2 go (9 + 8 + … + 1 = 45 for
// n1 = 3, 5, …, 19), 126 stay: 209 + 19 · 126 = 2603. Two layers: n_out = 2 … 20 over
// n_in = 2 … n_out, 1 + 2 + … + 19 = 190, less an odd n_in under an even n_out (1 + 2 +
// … + 9 = 45 for n_out = 4, 6, …, 20): 145 for each diameter, 1595.
INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBeamAnswer,
    ::testing::Values(PropertyCase{"EveryOneLayer", request("1", "3000", kBottom), 1, 3000, 2603},
                      PropertyCase{"EveryTwoLayers", request("1", "3000", kTop, kTwo), 1, 3000, 1595},
                      PropertyCase{"BottomBeam300", request("1700", "300", kBottom), 1700, 300, 0},
                      PropertyCase{"TopBeam600", request("2500", "600", kTop, kOne, 25, 10), 2500, 600, 0},
                      PropertyCase{"LargeCover", request("6000", "800", kBottom, kOne, 50, 12), 6000, 800, 0},
                      PropertyCase{"TwoLayersBeam350", request("4000", "350", kBottom, kTwo, 30, 10), 4000, 350, 0},
                      PropertyCase{"Fractions", request("1846.5", "450.5", kTop, kOne, 35, 6), 1846.5, 450.5, 0}),
    vz::testing::RowName());

// No two arrangements of the chooser have the same area, count and corner bars, so the
// last rules are shown on arrangements of areas set by hand: the order reads the fields.
struct OrderCase {
    const char* name;
    BeamArrangement first, second;
};

class ChooserBeamOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ChooserBeamOrder, PutsTheFirstBeforeTheSecond) {
    const OrderCase& c = GetParam();
    EXPECT_TRUE(beamBefore(c.first, c.second));
    EXPECT_FALSE(beamBefore(c.second, c.first));
    EXPECT_FALSE(beamBefore(c.first, c.first));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ChooserBeamOrder,
    ::testing::Values(
        OrderCase{"SmallerAreaBeforeFewerBars", {kOne, {10, 12}, {}, 1131, 0}, {kOne, {2, 28}, {}, 1232, 0}},
        OrderCase{"FewerBarsBeforeLargerCornerBars", {kOne, {2, 16}, {1, 14}, 1000, 0}, {kOne, {4, 25}, {}, 1000, 0}},
        OrderCase{
            "LargerCornerBarsBeforeMoreOfThem", {kOne, {2, 22}, {6, 18}, 1000, 0}, {kOne, {6, 20}, {2, 16}, 1000, 0}},
        OrderCase{
            "MoreCornerBarsBeforeALargerSecond", {kOne, {5, 20}, {1, 16}, 1000, 0}, {kOne, {3, 20}, {3, 18}, 1000, 0}},
        OrderCase{"LargerSecondDiameterLast", {kOne, {3, 20}, {2, 18}, 1000, 0}, {kOne, {3, 20}, {2, 16}, 1000, 0}},
        OrderCase{"LargerDiameterOfTwoLayers", {kTwo, {3, 28}, {3, 28}, 3695, 0}, {kTwo, {3, 22}, {3, 22}, 3695, 0}},
        OrderCase{"MoreBarsOutside", {kTwo, {5, 22}, {3, 22}, 3041, 0}, {kTwo, {4, 22}, {4, 22}, 3041, 0}}),
    vz::testing::RowName());

// ---- What is said instead ----

struct ReasonCase {
    const char* name;
    BeamRequest request;
    const char* reason;
};

class ChooserBeamReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ChooserBeamReason, LeavesTheTableEmpty) {
    const ReasonCase& c = GetParam();
    const BeamAnswer answer = answerBeam(c.request);
    EXPECT_EQ(answer.reason, QString::fromUtf8(c.reason));
    EXPECT_TRUE(answer.arrangements.empty()) << answer.arrangements.size() << " arrangements";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBeamReason,
    ::testing::Values(
        ReasonCase{"EmptyArea", request("", "300", kBottom), ""},
        ReasonCase{"BlankArea", request(" \t　", "300", kBottom), ""},
        ReasonCase{"AreaNotANumber", request("As", "300", kBottom), "无法识别的数字：As"},
        ReasonCase{"AreaHalved", request("1520/2", "300", kBottom), "无法识别的数字：1520/2"},
        ReasonCase{"LongTextShortened", request("1520 mm² needed", "300", kBottom), "无法识别的数字：1520 mm² nee…"},
        ReasonCase{"AreaZero", request("0", "300", kBottom), "请输入所需面积"},
        ReasonCase{"AreaNegative", request("-1,700", "300", kBottom), "请输入所需面积"},
        ReasonCase{"AreaBeforeWidth", request("0", "", kBottom), "请输入所需面积"},
        ReasonCase{"EmptyWidth", request("1700", " ", kBottom), "请输入梁宽"},
        ReasonCase{"WidthNotANumber", request("1700", "15 20", kBottom), "无法识别的数字：15 20"},
        ReasonCase{"WidthZero", request("1700", "０", kBottom), "请输入梁宽"},
        ReasonCase{"WidthTooLargeForANumber", request("1700", std::string(400, '9').c_str(), kBottom),
                   "无法识别的数字：999999999999…"},
        // One layer at the top of a 300 beam: 3φ36 = 3054 in 288 is the most; two layers
        // reach 3500 with 6φ28 4/2 in 294.
        ReasonCase{"TwoLayersOffered", request("3500", "300", kTop),
                   "无满足要求的配筋：梁宽300时一排最多可配3054，可选两排"},
        // The most two layers take in the 300 beam, 6φ36 3/3 = 6107.26 -> 6107 in 72 + 108 +
        // 2 · 54 = 288, reaches 6107 exactly.
        ReasonCase{"TwoLayersReachingTheAreaExactly", request("6107", "300", kTop),
                   "无满足要求的配筋：梁宽300时一排最多可配3054，可选两排"},
        // 20 bars in two layers of 3000 width: 40φ40 = 50265 at most, in any layer.
        ReasonCase{"NothingReachesTheArea", request("60000", "3000", kTop),
                   "无满足要求的配筋：梁宽3000时一排最多可配25133"},
        ReasonCase{"NothingReachesTwoLayers", request("60000", "3000", kTop, kTwo),
                   "无满足要求的配筋：梁宽3000时两排最多可配50265"},
        // 2φ12 needs 56 + 24 + 30 = 110 at the top.
        ReasonCase{"NothingFits", request("300", "109.5", kTop), "无满足要求的配筋：梁宽109.5时一排放不下2φ12"},
        ReasonCase{"NothingFitsTwoLayers", request("300", "109", kTop, kTwo),
                   "无满足要求的配筋：梁宽109时两排放不下4φ12"}),
    vz::testing::RowName());

// ---- Excess ----

struct ExcessCase {
    const char* name;
    int area;
    double needed;
    const char* text;
};

class ChooserExcess : public ::testing::TestWithParam<ExcessCase> {};

TEST_P(ChooserExcess, IsToOneDecimalWithItsSign) {
    const ExcessCase& c = GetParam();
    EXPECT_EQ(excessText(c.area, c.needed), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Areas, ChooserExcess,
                         ::testing::Values(ExcessCase{"Small", 1257, 1250, "+0.6%"},  // 0.56
                                           ExcessCase{"None", 1700, 1700, "+0.0%"},
                                           // 0.35 exactly, but the double nearest to it lies below: down.
                                           ExcessCase{"NearestDoubleBelowAHalf", 2007, 2000, "+0.3%"},
                                           ExcessCase{"HalfDownToEven", 4010, 4000, "+0.2%"},    // 0.25, a double
                                           ExcessCase{"HalfUpToEven", 4030, 4000, "+0.8%"},      // 0.75, a double
                                           ExcessCase{"FractionNeeded", 1742, 1700.5, "+2.4%"},  // 41.5 / 1700.5 = 2.44
                                           ExcessCase{"Double", 2000, 1000, "+100.0%"}),
                         vz::testing::RowName());

// ---- Slab bars ----

std::vector<QStringList> firstSlabRows(const SlabAnswer& answer, std::size_t count) {
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < count && i < answer.arrangements.size(); ++i)
        rows.push_back(slabRowTexts(answer.arrangements[i], answer.areaNeeded));
    return rows;
}

struct SlabRowsCase {
    const char* name;
    SlabRequest request;
    std::vector<QStringList> rows;  // 配筋, 每米面积, 超配
};

class ChooserSlabFirstRows : public ::testing::TestWithParam<SlabRowsCase> {};

TEST_P(ChooserSlabFirstRows, AreTheBestInOrder) {
    const SlabRowsCase& c = GetParam();
    const SlabAnswer answer = answerSlab(c.request);
    EXPECT_EQ(answer.reason, QString());
    EXPECT_EQ(firstSlabRows(answer, c.rows.size()), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserSlabFirstRows,
    ::testing::Values(
        // 1000 π 10² / 800 = 392.7; φ8@125 = 402.1; φ6@70 = 403.9; φ10@190 = 413.4; φ8@120 = 418.9.
        SlabRowsCase{
            "Spacings75And125",
            slab("390"),
            {texts({"φ10@200", "393", "+0.8%"}), texts({"φ8@125", "402", "+3.1%"}), texts({"φ6@70", "404", "+3.6%"}),
             texts({"φ10@190", "413", "+5.9%"}), texts({"φ8@120", "419", "+7.4%"})}},
        // φ16@200 = 1005.3, φ14@150 = 1026.3.
        SlabRowsCase{
            "ThinSlab", slab("1000"), {texts({"φ16@200", "1005", "+0.5%"}), texts({"φ14@150", "1026", "+2.6%"})}},
        // Up to 250 in a 200 slab: φ18@250 = 1017.9.
        SlabRowsCase{"ThickSlab",
                     slab("1000", "200"),
                     {texts({"φ16@200", "1005", "+0.5%"}), texts({"φ18@250", "1018", "+1.8%"})}},
        SlabRowsCase{"NumbersReadWhole",
                     slab("１，０００mm²/m", "200 mm"),
                     {texts({"φ16@200", "1005", "+0.5%"}), texts({"φ18@250", "1018", "+1.8%"})}}),
    vz::testing::RowName());

struct SpacingsCase {
    const char* name;
    double thickness;
    std::vector<int> beyond200;
};

class ChooserSlabSpacings : public ::testing::TestWithParam<SpacingsCase> {};

TEST_P(ChooserSlabSpacings, GoPast200InAThickSlabOnly) {
    const SpacingsCase& c = GetParam();
    std::vector<int> expected = {70, 75, 80, 90, 100, 110, 120, 125, 130, 140, 150, 160, 170, 175, 180, 190, 200};
    expected.insert(expected.end(), c.beyond200.begin(), c.beyond200.end());
    EXPECT_EQ(slabSpacings(c.thickness), expected);
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, ChooserSlabSpacings,
                         ::testing::Values(SpacingsCase{"Thin", 100, {}}, SpacingsCase{"AtTheLimit", 150, {}},
                                           // 1.5 · 150.5 = 225.75.
                                           SpacingsCase{"JustThicker", 150.5, {210, 220, 225}},
                                           SpacingsCase{"Of160", 160, {210, 220, 225, 230, 240}},
                                           SpacingsCase{"Thick", 400, {210, 220, 225, 230, 240, 250}}),
                         vz::testing::RowName());

// φ8@160 = 1000 π 64 / 640 and φ6@90 = 1000 π 36 / 360: both 314.2 -> 314. The wider
// spacing first, although its bars are the thicker.
TEST(ChooserSlabTie, PutsTheWiderSpacingFirst) {
    const SlabAnswer answer = answerSlab(slab("314"));
    ASSERT_GE(answer.arrangements.size(), 3u);
    EXPECT_EQ(answer.arrangements[0], (SlabArrangement{8, 160, 314}));
    EXPECT_EQ(answer.arrangements[1], (SlabArrangement{6, 90, 314}));
    EXPECT_GT(answer.arrangements[2].area, 314);
}

// 10 diameters at 17 spacings: 170 arrangements, all above 1.
TEST(ChooserSlabCandidates, AreEveryDiameterAtEverySpacing) {
    const SlabAnswer answer = answerSlab(slab("1"));
    ASSERT_EQ(answer.arrangements.size(), 170u);
    EXPECT_EQ(answer.arrangements.front(), (SlabArrangement{6, 200, 141}));
    EXPECT_EQ(answer.arrangements.back(), (SlabArrangement{25, 70, 7012}));
    EXPECT_TRUE(std::is_sorted(answer.arrangements.begin(), answer.arrangements.end(),
                               [](const SlabArrangement& a, const SlabArrangement& b) {
                                   return std::tuple(a.area, -a.spacing) < std::tuple(b.area, -b.spacing);
                               }));
}

TEST(ChooserSlabExplanation, TellsTheWeightPerSquareMetre) {
    // 0.617 · 1000 / 150 = 4.113.
    EXPECT_EQ(slabExplanation({10, 150, 524}, 500), QStringLiteral("φ10@150 = 524  超配4.8%  4.11kg/m²"));
    // 0.222 · 1000 / 200 = 1.11 exactly; 0.395 · 1000 / 125 = 3.16; 3.85 · 1000 / 70 = 55.0.
    EXPECT_EQ(slabExplanation({6, 200, 141}, 141), QStringLiteral("φ6@200 = 141  超配0.0%  1.11kg/m²"));
    EXPECT_EQ(slabExplanation({8, 125, 402}, 390), QStringLiteral("φ8@125 = 402  超配3.1%  3.16kg/m²"));
    EXPECT_EQ(slabExplanation({25, 70, 7012}, 7012), QStringLiteral("φ25@70 = 7012  超配0.0%  55.00kg/m²"));
    // 0.222 · 1000 / 80 = 2.775 exactly: the half goes to the even 2.78.
    EXPECT_EQ(slabExplanation({6, 80, 353}, 353), QStringLiteral("φ6@80 = 353  超配0.0%  2.78kg/m²"));
    // 0.617 · 1000 / 80 = 7.7125 -> 7.71; 2.00 · 1000 / 75 = 26.667 -> 26.67.
    EXPECT_EQ(slabExplanation({10, 80, 982}, 982), QStringLiteral("φ10@80 = 982  超配0.0%  7.71kg/m²"));
    EXPECT_EQ(slabExplanation({18, 75, 3393}, 3393), QStringLiteral("φ18@75 = 3393  超配0.0%  26.67kg/m²"));
}

struct SlabReasonCase {
    const char* name;
    SlabRequest request;
    const char* reason;
};

class ChooserSlabReason : public ::testing::TestWithParam<SlabReasonCase> {};

TEST_P(ChooserSlabReason, LeavesTheTableEmpty) {
    const SlabReasonCase& c = GetParam();
    const SlabAnswer answer = answerSlab(c.request);
    EXPECT_EQ(answer.reason, QString::fromUtf8(c.reason));
    EXPECT_TRUE(answer.arrangements.empty()) << answer.arrangements.size() << " arrangements";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserSlabReason,
    ::testing::Values(SlabReasonCase{"Empty", slab(""), ""}, SlabReasonCase{"Blank", slab("  "), ""},
                      SlabReasonCase{"NotANumber", slab("1,200.5.0"), "无法识别的数字：1,200.5.0"},
                      SlabReasonCase{"Zero", slab("0"), "请输入所需面积"},
                      SlabReasonCase{"Negative", slab("-500"), "请输入所需面积"},
                      SlabReasonCase{"ThicknessNotANumber", slab("500", "12o"), "无法识别的数字：12o"},
                      SlabReasonCase{"ThicknessZero", slab("500", "0"), "请输入板厚"},
                      SlabReasonCase{"NothingReaches", slab("7013"), "无满足要求的配筋：每米最多可配7012"}),
    vz::testing::RowName());

}  // namespace
