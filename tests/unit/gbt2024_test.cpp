// The code check of GB/T 50010-2010 (2024) beside that of GB 50010-2010 (2015): the grades
// it keeps, each with the strengths of its grade, the lowest concrete for 500 MPa steel,
// and for every grade both offer the same limits, cited where the 2024 edition and
// GB 55008-2021 put each rule.

#include <gtest/gtest.h>

#include <vector>

#include "Gbt2024Citations.h"
#include "NamedCases.h"
#include "beamratio/BeamRatioLogic.h"
#include "designdata/Materials.h"
#include "designdata/Standards.h"
#include "numbers/NumbersAndLists.h"
#include "stirrups/StirrupLogic.h"

using namespace vz;
using standards::kGb50010;
using standards::kGbt2024;

namespace {

// QString::toStdString encodes as UTF-8, so the Chinese texts compare with this file's string
// literals byte for byte and a failed EXPECT_EQ can print both sides.
std::string stdString(const QString& text) {
    return text.toStdString();
}

// Positions of designdata/Materials.h, as the selectors of GB 50010-2010 list the grades.
constexpr int kC15 = 0, kC20 = 1, kC25 = 2, kC30 = 3, kC40 = 5, kC80 = 13;
// These are positions in the shared tables, not in an edition's own list. HRB400 is the second
// steel the 2024 edition offers, yet its position stays 2.
constexpr int kHPB300 = 0, kHRB335 = 1, kHRB400 = 2, kHRB500 = 3;

// Table 4.1.4: fc and ft in N/mm², the same in both editions for the grades both list.
struct Concrete {
    // The cube strength without the letter C, because the grade test compares it with an item of
    // kConcreteGradeList and also reads it as a number: "30" must give fcuk = 30.
    const char* name;
    double fc, ft;
};
// Ascending order matters: the grade test compares row by row with the offered grades, and
// concretesFrom takes everything after its match as higher. Row i is the grade 15 + 5i, so row 13
// is C80.
const std::vector<Concrete> kConcretes = {
    {"15", 7.2, 0.91},  {"20", 9.6, 1.10},  {"25", 11.9, 1.27}, {"30", 14.3, 1.43}, {"35", 16.7, 1.57},
    {"40", 19.1, 1.71}, {"45", 21.1, 1.80}, {"50", 23.1, 1.89}, {"55", 25.3, 1.96}, {"60", 27.5, 2.04},
    {"65", 29.7, 2.09}, {"70", 31.8, 2.14}, {"75", 33.8, 2.18}, {"80", 35.9, 2.22},
};
// Gives the named grade and all those above it: "25" leaves 12 rows, C25 to C80, and "30" leaves
// 11. A name that is not in the table gives an empty list.
std::vector<Concrete> concretesFrom(const char* lowest) {
    std::vector<Concrete> from;
    for (const Concrete& c : kConcretes) {
        // Nothing is copied until the name matches. From then on the list is no longer empty, so
        // each later row follows without a further match. The std::string makes this a comparison
        // of characters, not of pointers.
        if (!from.empty() || std::string(c.name) == lowest) from.push_back(c);
    }
    return from;
}

// Tables 4.2.3 and 4.2.5: fy and Es in N/mm².
struct Steel {
    const char* name;
    double fy, es;
};

// listItemAt counts items from 1 while the positions here count from 0, hence the + 1: position 3
// asks for the fourth item, HRB500.
QString steelName(int position) {
    return listItemAt(materials::kSteelGradeList, position + 1, QStringLiteral(","));
}

// What one edition is expected to offer. concretes[s] belongs to steels[s], and the test indexes
// both with the same s, so a new row needs as many concrete lists as steels.
struct GradesCase {
    const char* name;
    const standards::Standard* standard;
    std::vector<Steel> steels;
    // By steel, in the order of `steels`: the concrete grades offered.
    std::vector<std::vector<Concrete>> concretes;
};

class StandardGrades : public ::testing::TestWithParam<GradesCase> {};

// A grade offered is a grade of the one set of tables, named by the standard: it must
// stand for the grade whose strengths it carries.
TEST_P(StandardGrades, OfferTheirGradesWithTheStrengthsOfThoseGrades) {
    const GradesCase& c = GetParam();
    const std::vector<int> steels = standards::steelGrades(*c.standard);
    // ASSERT rather than EXPECT, because the loop below indexes the returned list by the expected
    // count and must not run past its end.
    ASSERT_EQ(steels.size(), c.steels.size());
    for (std::size_t s = 0; s < c.steels.size(); ++s) {
        // The place in the edition's list and the position in the shared tables differ once a
        // grade is dropped: for the 2024 edition s = 1 gives position 2, HRB400.
        const int steel = steels[s];
        // The name is checked twice, in the edition's own list and in the shared list at the
        // returned position. Together they tie the name shown to the row whose fy and Es are
        // checked next.
        EXPECT_EQ(c.standard->steels[s], c.steels[s].name);
        EXPECT_EQ(stdString(steelName(steel)), c.steels[s].name);
        EXPECT_EQ(materials::kSteelGrades[static_cast<std::size_t>(steel)].fy, c.steels[s].fy) << c.steels[s].name;
        EXPECT_EQ(materials::kSteelGrades[static_cast<std::size_t>(steel)].Es, c.steels[s].es) << c.steels[s].name;

        // The offer depends on the steel: in the 2024 edition the list begins with C25 for HRB400
        // but with C30 for HRB500.
        const std::vector<int> offered = standards::concreteGrades(*c.standard, steel);
        ASSERT_EQ(offered.size(), c.concretes[s].size()) << c.steels[s].name;
        for (std::size_t k = 0; k < offered.size(); ++k) {
            const auto concrete = static_cast<std::size_t>(offered[k]);
            const Concrete& expected = c.concretes[s][k];
            EXPECT_EQ(stdString(listItemAt(materials::kConcreteGradeList, offered[k] + 1, QStringLiteral(","))),
                      expected.name);
            EXPECT_EQ(materials::kConcreteGrades[concrete].fc, expected.fc) << expected.name;
            EXPECT_EQ(materials::kConcreteGrades[concrete].ft, expected.ft) << expected.name;
            EXPECT_EQ(materials::kConcreteGrades[concrete].fcuk, std::stod(expected.name)) << expected.name;
        }
    }
}

// Both editions' rows use these same four constants, so a grade is held to the same strengths
// whichever edition offers it.
const Steel kHpb300{"HPB300", 270, 2.1e5};
const Steel kHrb335{"HRB335", 300, 2.0e5};
const Steel kHrb400{"HRB400", 360, 2.0e5};
const Steel kHrb500{"HRB500", 435, 2.0e5};

INSTANTIATE_TEST_SUITE_P(BothEditions, StandardGrades,
                         ::testing::Values(
                             // Every grade, whatever the steel, as the 2015 lists always had them.
                             GradesCase{"Gb50010_2015",
                                        &kGb50010,
                                        {kHpb300, kHrb335, kHrb400, kHrb500},
                                        {kConcretes, kConcretes, kConcretes, kConcretes}},
                             // HRB335 deleted (4.2.1); C25 at least, C30 with HRB500 (4.1.2).
                             GradesCase{"Gbt50010_2024",
                                        &kGbt2024,
                                        {kHpb300, kHrb400, kHrb500},
                                        {concretesFrom("25"), concretesFrom("25"), concretesFrom("30")}}),
                         vz::testing::RowName());

// tooLow is expected to be true where the edition has the concrete grade but not with this steel.
// A grade the edition lacks altogether gives false.
struct RaiseCase {
    const char* name;
    const standards::Standard* standard;
    int concrete, steel;
    bool tooLow;
};

class ConcreteForTheSteel : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(ConcreteForTheSteel, IsTooLowOnlyWhereTheStandardOffersItWithAnotherSteel) {
    const RaiseCase& c = GetParam();
    EXPECT_EQ(standards::tooLowForTheSteel(*c.standard, c.concrete, c.steel), c.tooLow);
}

// C25 and C30 with HRB500 lie on either side of the 2024 limit. The same C25 with HRB400, or under
// the 2015 edition, shows that the limit comes from both the steel and the edition.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, ConcreteForTheSteel,
    ::testing::Values(RaiseCase{"C25_HRB500", &kGbt2024, kC25, kHRB500, true},
                      RaiseCase{"C30_HRB500", &kGbt2024, kC30, kHRB500, false},
                      RaiseCase{"C25_HRB400", &kGbt2024, kC25, kHRB400, false},
                      RaiseCase{"C25_HPB300", &kGbt2024, kC25, kHPB300, false},
                      // Not a grade of the 2024 edition at all: no steel raises it, it is not offered.
                      RaiseCase{"C20_HRB500", &kGbt2024, kC20, kHRB500, false},
                      RaiseCase{"C15_HRB500_2015", &kGb50010, kC15, kHRB500, false},
                      RaiseCase{"C25_HRB500_2015", &kGb50010, kC25, kHRB500, false}),
    vz::testing::RowName());

// A plain TEST can share the fixture's name, since the parameterised suite is registered with the
// prefix BothEditions/.
TEST(ConcreteForTheSteel, TheNoteOfARaisedConcreteNamesTheSteelTheGradeAndTheClause) {
    // leastCube answers with the cube strength, not a position: 30 means C30, whose position is 3.
    // For the 2015 edition it is 15, the lowest grade in the table, so no steel raises the
    // concrete there.
    EXPECT_EQ(standards::leastCube(kGbt2024, kHRB500), 30);
    EXPECT_EQ(standards::leastCube(kGbt2024, kHRB400), 25);
    EXPECT_EQ(standards::leastCube(kGb50010, kHRB500), 15);
    EXPECT_EQ(stdString(standards::raisedConcreteNote(kGbt2024, kHRB500)),
              "HRB500钢筋的混凝土不低于C30（GB/T 50010-2010 (2024) 4.1.2），已改为C30");
}

// The 2024 check's texts as its tool tips show them, by hand from the rules (the numbers
// as in the 2015 check's cases: 45 x 1.43 / 360 = 0.179 %, ξb = 0.518, ...).
TEST(Gbt2024Citations, TheBeamLimitsCiteGb55008AndTheStandardsOwnClauses) {
    // For beams seismic position 0 is the non-seismic case and grade one is 1. The column check
    // below starts at grade one = 0, so the two sets of constants must not be mixed.
    constexpr int kNonSeismic = 0, kGradeOne = 1, kGradeThree = 3, kSupport = 0, kMidspan = 1;
    const beamratio::CodeLimits nonSeismic = beamratio::codeLimits(kC30, kHRB400, kNonSeismic, kSupport, kGbt2024);
    // The fixed minimum governs here because 0.179 % is below 0.2 %, and the text then quotes the
    // smaller formula value as well. Where the formula governs, as for C80 below, the wording
    // changes and names 0.2 % as the floor.
    EXPECT_EQ(stdString(nonSeismic.minimumText), "最小配筋率0.2%（GB 55008-2021 4.4.6，大于45ft/fy=0.179%，按b·h）");
    // The limit is worked out with the unrounded ξb: 0.8 / (1 + 360 / (2.0e5 × 0.0033)) = 0.51765,
    // and 0.51765 × 14.3 / 360 = 2.056 %. The printed 0.518 would give 2.058 %.
    EXPECT_EQ(stdString(nonSeismic.maximumText),
              "最大配筋率2.056%（GB/T 50010-2010 (2024) 6.2.7，界限配筋率ξb·α1·fc/fy，ξb=0.518）");
    const beamratio::CodeLimits support = beamratio::codeLimits(kC30, kHRB400, kGradeOne, kSupport, kGbt2024);
    // 80 × 1.43 / 360 = 0.318 %, below the fixed 0.4 % of a grade one support, so the fixed value
    // governs.
    EXPECT_EQ(stdString(support.minimumText), "最小配筋率0.4%（GB 55008-2021 4.4.8，大于80ft/fy=0.318%，按b·h）");
    EXPECT_EQ(stdString(support.maximumText), "最大配筋率2.5%（GB/T 50010-2010 (2024) 11.3.7，抗震梁支座）");
    // 45 x 2.22 / 435 = 0.2297 at midspan of a grade three beam, C80 and HRB500.
    EXPECT_EQ(stdString(beamratio::codeLimits(kC80, kHRB500, kGradeThree, kMidspan, kGbt2024).minimumText),
              "最小配筋率0.23%（GB 55008-2021 4.4.8，45ft/fy，不小于0.2%，按b·h）");
}

TEST(Gbt2024Citations, TheColumnEndCitesTheStandardsOwnClauses) {
    constexpr int kGradeOne = 0, kGradeTwo = 1, kUpTo03 = 0, kAxial10 = 7, kOrdinary = 0;
    // C30 is below C35, so fc = 16.7 replaces its own 14.3: 0.1 × 16.7 / 360 = 0.464 %, where 14.3
    // would give 0.397 %. Either way the 0.8 % floor of grade one decides.
    const stirrups::CodeRequirement one =
        stirrups::codeRequirement(kC30, kHRB400, kGradeOne, kUpTo03, kOrdinary, 8, kGbt2024);
    EXPECT_EQ(
        stdString(one.ratioText),
        "0.8%（GB/T 50010-2010 (2024) 11.4.17：λv=0.1，λv·fc/fyv=0.1×16.7/360=0.464%（低于C35按C35的fc=16.7计算），"
        "一级不小于0.8%）");
    // Grade one has a fixed leg spacing of 200, so the diameter 8 passed above does not appear in
    // this text.
    EXPECT_EQ(stdString(one.legSpacingText), "肢距大于200（GB/T 50010-2010 (2024) 11.4.15，一级）");
    EXPECT_EQ(
        stdString(stirrups::codeRequirement(kC30, kHRB400, kGradeOne, kAxial10, kOrdinary, 8, kGbt2024).notAllowedText),
        "一级框架柱的轴压比不应大于0.9（GB/T 50010-2010 (2024) 11.4.16），标准不允许此轴压比");
    // 20 x 14 = 280 mm at grade two.
    EXPECT_EQ(
        stdString(stirrups::codeRequirement(kC40, kHRB500, kGradeTwo, kUpTo03, kOrdinary, 14, kGbt2024).legSpacingText),
        "肢距大于280（GB/T 50010-2010 (2024) 11.4.15，二级，取250与20d的较大值）");
}

// Every grade both editions offer, every seismic grade and place, or axial ratio and form:
// the same numbers, and the same texts once the citations are those of 2015.
const int kSharedConcretes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};  // C25 .. C80
// HRB335 is left out because the 2024 edition does not offer it. The loops still pair C25 with
// HRB500, which that edition does not offer together, so the limits must agree for that pair too.
const int kSharedSteels[] = {kHPB300, kHRB400, kHRB500};

// Runs 12 concretes × 3 steels × 5 seismic positions (non-seismic and four grades) × 2 places =
// 360 combinations.
TEST(Gbt2024SameRules, BeamLimitsAreThoseOfGb50010ForEverySharedGrade) {
    for (int concrete : kSharedConcretes) {
        for (int steel : kSharedSteels) {
            for (int seismic = 0; seismic < 5; ++seismic) {
                for (int place = 0; place < 2; ++place) {
                    const auto a = beamratio::codeLimits(concrete, steel, seismic, place, kGb50010);
                    const auto b = beamratio::codeLimits(concrete, steel, seismic, place, kGbt2024);
                    // Names the failing combination, since one test covers them all. The grade
                    // follows from the position: 15 + 5 × 2 = C25, 15 + 5 × 13 = C80.
                    const std::string where = "C" + std::to_string(15 + 5 * concrete) + " " +
                                              stdString(steelName(steel)) + " seismic " + std::to_string(seismic) +
                                              " place " + std::to_string(place);
                    EXPECT_EQ(b.minimum, a.minimum) << where;
                    EXPECT_EQ(b.maximum, a.maximum) << where;
                    // The texts must differ before the citations are exchanged. Without this, a
                    // standard argument that had no effect could go unnoticed, as the numbers are
                    // equal anyway.
                    EXPECT_NE(b.minimumText, a.minimumText) << where;
                    // Once the citations are put back to those of 2015, the rest of the text must
                    // match character for character, including the printed numbers.
                    EXPECT_EQ(stdString(vz::testing::with2015Citations(b.minimumText)), stdString(a.minimumText))
                        << where;
                    EXPECT_EQ(stdString(vz::testing::with2015Citations(b.maximumText)), stdString(a.maximumText))
                        << where;
                }
            }
        }
    }
}

TEST(Gbt2024SameRules, ColumnEndRequirementsAreThoseOfGb50010ForEverySharedGrade) {
    for (int concrete : kSharedConcretes) {
        for (int steel : kSharedSteels) {
            // Four positions, not the five of the beams: the column check has no non-seismic case
            // and counts from grade one = 0.
            for (int seismic = 0; seismic < 4; ++seismic) {
                for (int axial = 0; axial < 9; ++axial) {
                    for (int form = 0; form < 2; ++form) {
                        // The diameters lie on both sides of the 250 in the leg spacing rule: 20d
                        // is 120, 240 and 280, so 250 governs for the first two and 20d for 14.
                        for (int d : {6, 12, 14}) {
                            const auto a =
                                stirrups::codeRequirement(concrete, steel, seismic, axial, form, d, kGb50010);
                            const auto b =
                                stirrups::codeRequirement(concrete, steel, seismic, axial, form, d, kGbt2024);
                            const std::string where = "C" + std::to_string(15 + 5 * concrete) + " " +
                                                      stdString(steelName(steel)) + " grade " +
                                                      std::to_string(seismic) + " axial " + std::to_string(axial) +
                                                      " form " + std::to_string(form) + " d " + std::to_string(d);
                            EXPECT_EQ(b.allowed, a.allowed) << where;
                            EXPECT_EQ(b.ratio, a.ratio) << where;
                            EXPECT_EQ(b.legSpacing, a.legSpacing) << where;
                            // This also runs for axial ratios that are not allowed, so the ratio
                            // text must carry its edition's citation there as well.
                            EXPECT_NE(b.ratioText, a.ratioText) << where;
                            EXPECT_EQ(stdString(vz::testing::with2015Citations(b.ratioText)), stdString(a.ratioText))
                                << where;
                            EXPECT_EQ(stdString(vz::testing::with2015Citations(b.legSpacingText)),
                                      stdString(a.legSpacingText))
                                << where;
                            // Compared whether or not the axial ratio is allowed, so the editions
                            // must also agree on when this text is given.
                            EXPECT_EQ(stdString(vz::testing::with2015Citations(b.notAllowedText)),
                                      stdString(a.notAllowedText))
                                << where;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
