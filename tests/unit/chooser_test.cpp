// The bar chooser: the beam bars of one layer and the slab bars per metre that reach an
// area needed, their order, their texts and the reasons shown instead of them.
//
// Bar areas are π n d² / 4 with π = 3.14159265, each term made whole; slab areas
// 1000 π d² / (4 s), made whole. Widths are 2 · cover + the bars + (n − 1) clear
// spacings of the larger bar (top: 30 mm and 1.5 d at least; bottom: 25 mm and d),
// made whole, then raised to a multiple of 10. The arithmetic stands beside each case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "NamedCases.h"
#include "beambars/BeamBarLogic.h"
#include "chooser/ChooserLogic.h"

namespace vz::chooser {
void PrintTo(const BeamArrangement& a, std::ostream* os) {
    *os << arrangementText(a).toStdString() << " = " << a.area << " in " << a.width;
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

BeamRequest request(const char* area, const char* width, int cover, BarPosition position) {
    return {QString::fromUtf8(area), QString::fromUtf8(width), cover, position};
}

QStringList texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

// The first arrangements of an answer, as their bars read.
QStringList firstArrangements(const BeamAnswer& answer, std::size_t count) {
    QStringList texts;
    for (std::size_t i = 0; i < count && i < answer.arrangements.size(); ++i)
        texts << arrangementText(answer.arrangements[i]);
    return texts;
}

// ---- The best beam arrangement ----

struct BestBeamCase {
    const char* name;
    BeamRequest request;
    QStringList row;  // 配筋, 面积, 超配, 梁宽
    const char* explanation;
};

class ChooserBestBeam : public ::testing::TestWithParam<BestBeamCase> {};

TEST_P(ChooserBestBeam, ComesFirstWithItsAreaExcessAndWidth) {
    const BestBeamCase& c = GetParam();
    const BeamAnswer answer = answerBeam(c.request);
    ASSERT_FALSE(answer.arrangements.empty()) << answer.reason.toStdString();
    EXPECT_EQ(answer.reason, QString());
    EXPECT_EQ(beamRowTexts(answer.arrangements.front(), answer.areaNeeded), c.row);
    EXPECT_EQ(beamExplanation(answer.arrangements.front(), answer.areaNeeded), QString::fromUtf8(c.explanation));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBestBeam,
    ::testing::Values(
        // 4φ20 = 1256.6 -> 1257 in 60 + 80 + 3 · 25 = 215 -> 220; 7 / 1250 = 0.56 %.
        BestBeamCase{"OneDiameter", request("1250", "250", 30, kBottom), texts({"4φ20", "1257", "+0.6%", "220"}),
                     "4φ20 = 1257  超配0.6%  梁宽≥220"},
        BestBeamCase{"ExactlyTheAreaNeeded", request("1257", "250", 30, kBottom),
                     texts({"4φ20", "1257", "+0.0%", "220"}), "4φ20 = 1257  超配0.0%  梁宽≥220"},
        // 2φ22 = 760.3 -> 760, 3φ20 = 942.5 -> 942: 1702 in 60 + 44 + 60 + 4 · 25 = 264 -> 270.
        // Of one diameter, 7φ18 = 1781 needs 60 + 126 + 6 · 25 = 336 -> 340 and 6φ20 = 1885
        // needs 305 -> 310; the least that fits is 3φ28 = 1847.
        BestBeamCase{"TwoDiametersBelowEveryOneDiameter", request("1700", "300", 30, kBottom),
                     texts({"2φ22 + 3φ20", "1702", "+0.1%", "270"}), "2φ22 + 3φ20 = 1702  超配0.1%  梁宽≥270"},
        BestBeamCase{"TheLeastWidthItselfFits", request("1700", "270", 30, kBottom),
                     texts({"2φ22 + 3φ20", "1702", "+0.1%", "270"}), "2φ22 + 3φ20 = 1702  超配0.1%  梁宽≥270"},
        // One below 270 also drops 3φ20 + 3φ18 = 942 + 763 = 1705 (60 + 60 + 54 + 5 · 25 = 299
        // -> 300); 2φ28 = 1231.5 -> 1232, 1φ25 = 490.9 -> 491: 1723 in 60 + 56 + 25 + 2 · 28 =
        // 197 -> 200; 23 / 1700 = 1.35 %.
        BestBeamCase{"NarrowerBeamTakesAnother", request("1700", "269", 30, kBottom),
                     texts({"2φ28 + 1φ25", "1723", "+1.4%", "200"}), "2φ28 + 1φ25 = 1723  超配1.4%  梁宽≥200"},
        BestBeamCase{"FullWidthDigits", request("１７００", "３００", 30, kBottom),
                     texts({"2φ22 + 3φ20", "1702", "+0.1%", "270"}), "2φ22 + 3φ20 = 1702  超配0.1%  梁宽≥270"},
        BestBeamCase{"UnitsAfterTheNumbers", request("1700mm²", " 300mm", 30, kBottom),
                     texts({"2φ22 + 3φ20", "1702", "+0.1%", "270"}), "2φ22 + 3φ20 = 1702  超配0.1%  梁宽≥270"},
        // 4φ20 = 1257 and 1φ18 = 254.47 -> 254: 1511 in 50 + 98 + 4 · 25 = 248 -> 250 at the
        // bottom; 11 / 1500 = 0.73 %.
        BestBeamCase{"BottomBars", request("1500", "250", 25, kBottom), texts({"4φ20 + 1φ18", "1511", "+0.7%", "250"}),
                     "4φ20 + 1φ18 = 1511  超配0.7%  梁宽≥250"},
        // At the top 4φ20 + 1φ18 needs 50 + 98 + 4 · 30 = 268 -> 270; 4φ22 = 1520.53 -> 1521
        // takes 50 + 88 + 3 · 33 = 237 -> 240 (at the bottom 213 -> 220); 21 / 1500 = 1.4 %.
        BestBeamCase{"TopBarsFurtherApart", request("1500", "250", 25, kTop), texts({"4φ22", "1521", "+1.4%", "240"}),
                     "4φ22 = 1521  超配1.4%  梁宽≥240"},
        // 2φ25 = 981.7 -> 982 and 2φ22 = 760: 1742 in 80 + 50 + 44 + 3 · 25 = 249 -> 250;
        // 12 / 1730 = 0.69 %.
        BestBeamCase{"CoverForty", request("1730", "250", 40, kBottom), texts({"2φ25 + 2φ22", "1742", "+0.7%", "250"}),
                     "2φ25 + 2φ22 = 1742  超配0.7%  梁宽≥250"}),
    vz::testing::RowName());

// ---- Equal areas ----

struct TieCase {
    const char* name;
    BeamRequest request;
    QStringList first;  // the first arrangements, all of the same area
};

class ChooserBeamTie : public ::testing::TestWithParam<TieCase> {};

TEST_P(ChooserBeamTie, IsBrokenByTheOrderRules) {
    const TieCase& c = GetParam();
    const BeamAnswer answer = answerBeam(c.request);
    const auto count = static_cast<std::size_t>(c.first.size());
    EXPECT_EQ(firstArrangements(answer, count), c.first);
    ASSERT_GT(answer.arrangements.size(), count);
    for (std::size_t i = 1; i < count; ++i) EXPECT_EQ(answer.arrangements[i].area, answer.arrangements[0].area);
    EXPECT_GT(answer.arrangements[count].area, answer.arrangements[0].area) << "a tie left out";
}

INSTANTIATE_TEST_SUITE_P(Requests, ChooserBeamTie,
                         ::testing::Values(
                             // 3φ28 = π · 3 · 784 / 4 = 1847.3, 12φ14 = π · 12 · 196 / 4 the same (12 · 196 =
                             // 3 · 784), 3φ16 = 603.2 -> 603 and 11φ12 = 1244.1 -> 1244: all 1847. Fewer bars
                             // first, although 3φ16 + 11φ12 has the larger corner bars than 12φ14 and 12φ14
                             // more of them than 3φ28. Widths 200, 60 + 168 + 11 · 25 = 503 -> 510, 60 + 48 + 132 +
                             // 13 · 25 = 565 -> 570.
                             TieCase{"FewerBarsFirst", request("1847", "600", 30, kBottom),
                                     texts({"3φ28", "12φ14", "3φ16 + 11φ12"})},
                             // 2φ22 = 760.3 -> 760 and 6φ18 = 1526.8 -> 1527; 6φ20 = 1885.0 -> 1885 and 2φ16 =
                             // 402.1 -> 402; 8φ16 = 1608.495 -> 1608 and 6φ12 = 678.6 -> 679: all 2287. Of the two
                             // of 8 bars the one with the larger corner bars first, although it has fewer of them.
                             TieCase{"LargerCornerBarsFirst", request("2287", "600", 30, kBottom),
                                     texts({"2φ22 + 6φ18", "6φ20 + 2φ16", "8φ16 + 6φ12"})}),
                         vz::testing::RowName());

// No two arrangements of the chooser have the same area, count and corner bars, so the
// last two rules are shown on arrangements of areas set by hand: the order reads the
// fields alone.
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
        OrderCase{"SmallerAreaBeforeFewerBars", {{10, 12}, {}, 1131, 0}, {{2, 28}, {}, 1232, 0}},
        OrderCase{"FewerBarsBeforeLargerCornerBars", {{2, 16}, {1, 14}, 1000, 0}, {{4, 25}, {}, 1000, 0}},
        OrderCase{"LargerCornerBarsBeforeMoreOfThem", {{2, 22}, {6, 18}, 1000, 0}, {{6, 20}, {2, 16}, 1000, 0}},
        OrderCase{"MoreCornerBarsBeforeALargerSecond", {{5, 20}, {1, 16}, 1000, 0}, {{3, 20}, {3, 18}, 1000, 0}},
        OrderCase{"LargerSecondDiameterLast", {{3, 20}, {2, 18}, 1000, 0}, {{3, 20}, {2, 16}, 1000, 0}}),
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
    ::testing::Values(ReasonCase{"EmptyArea", request("", "300", 30, kBottom), ""},
                      ReasonCase{"BlankArea", request("   ", "300", 30, kBottom), ""},
                      ReasonCase{"AreaNotANumber", request("As", "300", 30, kBottom), "请输入所需面积"},
                      ReasonCase{"AreaZero", request("0", "300", 30, kBottom), "请输入所需面积"},
                      ReasonCase{"AreaNegative", request("-1700", "300", 30, kBottom), "请输入所需面积"},
                      ReasonCase{"AreaBeforeWidth", request("As", "", 30, kBottom), "请输入所需面积"},
                      ReasonCase{"EmptyWidth", request("1700", "", 30, kBottom), "请输入梁宽"},
                      ReasonCase{"WidthNotANumber", request("1700", "b300", 30, kBottom), "请输入梁宽"},
                      ReasonCase{"WidthZero", request("1700", "０", 30, kBottom), "请输入梁宽"},
                      ReasonCase{"WidthNegative", request("1700", "-300", 30, kBottom), "请输入梁宽"},
                      // 3φ36 = 3053.6 -> 3054 in 60 + 108 + 2 · 36 = 240; 3φ40 needs 60 + 120 + 80 = 260,
                      // 2φ40 + 1φ36 256 -> 260, 2φ36 + 1φ32 = 2036 + 804 = 2840 only.
                      ReasonCase{"NothingReachesTheArea", request("9000", "250", 30, kBottom),
                                 "无满足要求的配筋：梁宽250时一排最多可配3054"},
                      // At the top 3φ36 needs 60 + 108 + 2 · 54 = 276 and 3φ32 60 + 96 + 2 · 48 = 252 ->
                      // 260; 2φ40 = 2513.3 -> 2513 in 60 + 80 + 60 = 200.
                      ReasonCase{"NothingReachesTheAreaAtTheTop", request("9000", "250", 30, kTop),
                                 "无满足要求的配筋：梁宽250时一排最多可配2513"},
                      // 2φ12 = 226.2 -> 226 in 60 + 24 + 25 = 109 -> 110; 2φ14 needs 113 -> 120.
                      ReasonCase{"OnlyTheNarrowestFits", request("300", "110", 30, kBottom),
                                 "无满足要求的配筋：梁宽110时一排最多可配226"},
                      // At the top 2φ12 needs 60 + 24 + 30 = 114 -> 120.
                      ReasonCase{"NothingFits", request("300", "110", 30, kTop),
                                 "无满足要求的配筋：梁宽110时一排放不下2φ12"},
                      ReasonCase{"NothingFitsTheWidthAsRead", request("300", "１０５．５mm", 30, kBottom),
                                 "无满足要求的配筋：梁宽105.5时一排放不下2φ12"}),
    vz::testing::RowName());

// ---- Least widths ----

struct WidthCase {
    const char* name;
    BarTerm larger, smaller;
    int cover;
    BarPosition position;
    int width;
};

class ChooserBeamWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ChooserBeamWidth, TakesTheSpacingOfTheLargerBars) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(leastBeamWidth(c.larger, c.smaller, c.cover, c.position), c.width);
}

INSTANTIATE_TEST_SUITE_P(Bars, ChooserBeamWidth,
                         ::testing::Values(
                             // 60 + 50 + 44 + 3 · 37.5 = 266.5 -> 266 -> 270 (with the 33 of φ22: 253 -> 260).
                             WidthCase{"TopSpacingOfTheLargerBars", {2, 25}, {2, 22}, 30, kTop, 270},
                             // 60 + 84 + 75 + 5 · 28 = 359 -> 360 (with the 25 of φ25: 344 -> 350).
                             WidthCase{"BottomSpacingOfTheLargerBars", {3, 28}, {3, 25}, 30, kBottom, 360},
                             // 60 + 100 + 88 + 7 · 37.5 = 510.5 -> 510, a multiple of 10 already (511 would give 520).
                             WidthCase{"HalfToEvenBeforeRaising", {4, 25}, {4, 22}, 30, kTop, 510},
                             // 60 + 56 + 50 + 3 · 28 = 250 stays.
                             WidthCase{"MultipleOfTenStays", {2, 28}, {2, 25}, 30, kBottom, 250},
                             // 60 + 54 + 32 + 4 · 30 = 266 -> 270 (with 1.5 · 18 = 27: 254 -> 260).
                             WidthCase{"TopThirtyBelowTwenty", {3, 18}, {2, 16}, 30, kTop, 270},
                             // 60 + 66 + 40 + 4 · 25 = 266 -> 270 (with the 22 of φ22: 254 -> 260).
                             WidthCase{"BottomTwentyFiveBelowTwentyFive", {3, 22}, {2, 20}, 30, kBottom, 270}),
                         vz::testing::RowName());

// The width of bars of one diameter is the one the beam bar table shows.
TEST(ChooserBeamWidthOfOneDiameter, IsTheBeamBarTableWidth) {
    const int diameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40};
    const int covers[] = {15, 25, 30, 35, 80};
    for (const int d : diameters) {
        for (int n = 1; n <= 20; ++n) {
            for (const int cover : covers) {
                const beambars::Widths table = beambars::minWidths(d, n, cover);
                EXPECT_EQ(leastBeamWidth({n, d}, {}, cover, kTop), table.top) << n << "φ" << d << " cover " << cover;
                EXPECT_EQ(leastBeamWidth({n, d}, {}, cover, kBottom), table.bottom)
                    << n << "φ" << d << " cover " << cover;
            }
        }
    }
}

// ---- Every arrangement, worked out apart ----

// The diameters from 12 mm of the beam bar table.
const std::vector<int> kBeamDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40};

struct Bars {
    int n1, d1, n2, d2, area, width;
    bool operator==(const Bars&) const = default;
};

void PrintTo(const Bars& b, std::ostream* os) {
    *os << b.n1 << "φ" << b.d1 << " + " << b.n2 << "φ" << b.d2 << " = " << b.area << " in " << b.width;
}

int wholeTermArea(int n, int d) {
    return static_cast<int>(std::nearbyint(3.14159265 * n * d * d / 4));
}

// In whole half millimetres, so that a half stays exact and is seen for what it is.
int leastWidth(int n1, int d1, int n2, int d2, int cover, BarPosition position) {
    const int twiceSpacing = position == kTop ? std::max(60, 3 * d1) : std::max(50, 2 * d1);
    const int twice = 4 * cover + 2 * n1 * d1 + 2 * n2 * d2 + (n1 + n2 - 1) * twiceSpacing;
    int whole = twice / 2;
    if (twice % 2 == 1 && whole % 2 == 1) ++whole;  // a half goes to the even neighbour
    return (whole + 9) / 10 * 10;
}

// Whether d2 (0 for none) may stand beside d1: one of the two diameters of the list
// next below it.
bool maySecond(std::size_t i1, std::size_t i2) {
    return i2 < i1 && i1 - i2 <= 2;
}

// Every pair of counts 0 to 20 and of diameters (or none), sifted by the rules of one
// layer; then ordered by the rules of the answer.
std::vector<Bars> everyArrangement(double needed, double width, int cover, BarPosition position) {
    std::vector<Bars> found;
    const std::size_t none = kBeamDiameters.size();
    for (std::size_t i1 = 0; i1 < kBeamDiameters.size(); ++i1) {
        for (std::size_t i2 = 0; i2 <= none; ++i2) {
            for (int n1 = 0; n1 <= 20; ++n1) {
                for (int n2 = 0; n2 <= 20; ++n2) {
                    const bool second = i2 != none;
                    if (n1 < 2 || n1 + n2 > 20 || second != (n2 > 0)) continue;
                    if (second && !maySecond(i1, i2)) continue;
                    const int d1 = kBeamDiameters[i1];
                    const int d2 = second ? kBeamDiameters[i2] : 0;
                    const int area = wholeTermArea(n1, d1) + wholeTermArea(n2, d2);
                    const int least = leastWidth(n1, d1, n2, d2, cover, position);
                    if (area >= needed && least <= width) found.push_back({n1, d1, n2, d2, area, least});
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
    for (const BeamArrangement& a : arrangements) {
        bars.push_back({a.larger.count, a.larger.diameter, a.smaller.count, a.smaller.diameter, a.area, a.width});
    }
    return bars;
}

struct PropertyCase {
    const char* name;
    BeamRequest request;
    double needed, width;  // as the request reads
};

class ChooserBeamAnswer : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ChooserBeamAnswer, HoldsEveryArrangementThatReachesAndFitsInOrder) {
    const PropertyCase& c = GetParam();
    const std::vector<Bars> expected = everyArrangement(c.needed, c.width, c.request.cover, c.request.position);
    const std::vector<Bars> answered = asBars(answerBeam(c.request).arrangements);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(answered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(answered[i], expected[i]) << "arrangement " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBeamAnswer,
    ::testing::Values(PropertyCase{"Every", request("1", "3000", 30, kBottom), 1, 3000},
                      PropertyCase{"EveryAtTheTop", request("1", "3000", 30, kTop), 1, 3000},
                      PropertyCase{"BottomBeam300", request("1700", "300", 30, kBottom), 1700, 300},
                      PropertyCase{"TopBeam600", request("2500", "600", 25, kTop), 2500, 600},
                      PropertyCase{"LargeCover", request("6000", "800", 50, kBottom), 6000, 800},
                      PropertyCase{"Fractions", request("1846.5", "450.5", 35, kTop), 1846.5, 450.5}),
    vz::testing::RowName());

// 12 diameters of 2 to 20 bars: 12 · 19 = 228; 21 pairs (14 with 12, and each of the 10
// from 16 up with its two neighbours below) of n1 = 2 to 19 and n2 = 1 to 20 − n1:
// 21 · (18 + 17 + … + 1) = 21 · 171 = 3591. In all 3819.
TEST(ChooserBeamCandidates, AreEveryArrangementOfOneLayer) {
    EXPECT_EQ(answerBeam(request("1", "3000", 30, kTop)).arrangements.size(), 3819u);
    EXPECT_EQ(everyArrangement(1, 3000, 30, kTop).size(), 3819u);
}

// ---- Texts ----

TEST(ChooserBeamTexts, WriteTheRowAndItsExplanation) {
    const BeamArrangement bars{{2, 25}, {2, 22}, 1742, 250};
    // 41 / 1701 = 2.41 %.
    EXPECT_EQ(beamRowTexts(bars, 1701), texts({"2φ25 + 2φ22", "1742", "+2.4%", "250"}));
    EXPECT_EQ(beamExplanation(bars, 1701), QStringLiteral("2φ25 + 2φ22 = 1742  超配2.4%  梁宽≥250"));
    EXPECT_EQ(arrangementText(BeamArrangement{{4, 20}, {}, 1257, 220}), QStringLiteral("4φ20"));
}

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

struct BestSlabCase {
    const char* name;
    const char* areaText;
    QStringList row;  // 配筋, 每米面积, 超配
    const char* explanation;
};

class ChooserBestSlab : public ::testing::TestWithParam<BestSlabCase> {};

TEST_P(ChooserBestSlab, ComesFirstWithItsAreaAndExcess) {
    const BestSlabCase& c = GetParam();
    const SlabAnswer answer = answerSlab(QString::fromUtf8(c.areaText));
    ASSERT_FALSE(answer.arrangements.empty()) << answer.reason.toStdString();
    EXPECT_EQ(answer.reason, QString());
    EXPECT_EQ(slabRowTexts(answer.arrangements.front(), answer.areaNeeded), c.row);
    EXPECT_EQ(slabExplanation(answer.arrangements.front(), answer.areaNeeded), QString::fromUtf8(c.explanation));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ChooserBestSlab,
    ::testing::Values(
        // 1000 π 8² / (4 · 100) = 502.7 -> 503; φ10@150 = 523.6 -> 524 comes next.
        BestSlabCase{"JustAbove", "500", texts({"φ8@100", "503", "+0.6%"}), "φ8@100 = 503  超配0.6%"},
        BestSlabCase{"ExactlyTheArea", "524", texts({"φ10@150", "524", "+0.0%"}), "φ10@150 = 524  超配0.0%"},
        // φ16@200 = 1005.3 -> 1005; φ14@150 = 1026.3, φ12@110 = 1028.1.
        BestSlabCase{"WidestSpacing", "1000", texts({"φ16@200", "1005", "+0.5%"}), "φ16@200 = 1005  超配0.5%"},
        BestSlabCase{"FullWidthDigits", "１０００", texts({"φ16@200", "1005", "+0.5%"}), "φ16@200 = 1005  超配0.5%"},
        // φ6@200 = 141.4 -> 141, the least of all; φ6@210 would be 134.6.
        BestSlabCase{"TheLeast", "130", texts({"φ6@200", "141", "+8.5%"}), "φ6@200 = 141  超配8.5%"},
        // φ25@70 = 1000 π 625 / 280 = 7012.48 -> 7012, the largest of all.
        BestSlabCase{"TheLargest", "7012", texts({"φ25@70", "7012", "+0.0%"}), "φ25@70 = 7012  超配0.0%"}),
    vz::testing::RowName());

// φ8@160 = 1000 π 64 / 640 and φ6@90 = 1000 π 36 / 360: both 314.2 -> 314. The wider
// spacing first, although its bars are the thicker.
TEST(ChooserSlabTie, PutsTheWiderSpacingFirst) {
    const SlabAnswer answer = answerSlab(QStringLiteral("314"));
    ASSERT_GE(answer.arrangements.size(), 3u);
    EXPECT_EQ(answer.arrangements[0], (SlabArrangement{8, 160, 314}));
    EXPECT_EQ(answer.arrangements[1], (SlabArrangement{6, 90, 314}));
    EXPECT_GT(answer.arrangements[2].area, 314);
}

// 10 diameters at 14 spacings (70, 80, ..., 200): 140 arrangements, all above 1.
TEST(ChooserSlabCandidates, AreEveryDiameterAtEverySpacing) {
    const SlabAnswer answer = answerSlab(QStringLiteral("1"));
    ASSERT_EQ(answer.arrangements.size(), 140u);
    EXPECT_EQ(answer.arrangements.front(), (SlabArrangement{6, 200, 141}));
    EXPECT_EQ(answer.arrangements.back(), (SlabArrangement{25, 70, 7012}));
    EXPECT_TRUE(std::is_sorted(answer.arrangements.begin(), answer.arrangements.end(),
                               [](const SlabArrangement& a, const SlabArrangement& b) {
                                   return std::tuple(a.area, -a.spacing) < std::tuple(b.area, -b.spacing);
                               }));
}

struct SlabReasonCase {
    const char* name;
    const char* areaText;
    const char* reason;
};

class ChooserSlabReason : public ::testing::TestWithParam<SlabReasonCase> {};

TEST_P(ChooserSlabReason, LeavesTheTableEmpty) {
    const SlabReasonCase& c = GetParam();
    const SlabAnswer answer = answerSlab(QString::fromUtf8(c.areaText));
    EXPECT_EQ(answer.reason, QString::fromUtf8(c.reason));
    EXPECT_TRUE(answer.arrangements.empty()) << answer.arrangements.size() << " arrangements";
}

INSTANTIATE_TEST_SUITE_P(Requests, ChooserSlabReason,
                         ::testing::Values(SlabReasonCase{"Empty", "", ""}, SlabReasonCase{"Blank", "  ", ""},
                                           SlabReasonCase{"NotANumber", "As", "请输入所需面积"},
                                           SlabReasonCase{"Zero", "0", "请输入所需面积"},
                                           SlabReasonCase{"Negative", "-500", "请输入所需面积"},
                                           SlabReasonCase{"NothingReaches", "7013",
                                                          "无满足要求的配筋：每米最多可配7012"}),
                         vz::testing::RowName());

}  // namespace
