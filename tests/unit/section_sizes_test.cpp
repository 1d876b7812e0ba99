// The section size sequence and the run of it that each header page shows.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "beamratio/BeamRatioLogic.h"
#include "pages/SectionSizes.h"
#include "stirrups/StirrupLogic.h"

using namespace vz;

namespace {

// The two tables that page through section sizes: the beam ratio table with three
// pages of 11, the stirrup table with two pages of 10.
struct SequenceCase {
    const char* name;
    // Both numbers go to sectionSizes as they stand. Equal ones leave no room for a size: 150 and
    // 150 give an empty sequence.
    double start, limit;
    // Rising, without duplicates. Order and length both count in the comparison.
    std::vector<double> sizes;
};

class SectionSizeSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// The step depends on the size just reached: 750 + 50 = 800, then 800 + 100 = 900, so 850 is in
// neither table.
TEST_P(SectionSizeSequenceTest, StepsFiftyBelowEightHundredThenOneHundredUpToTheLimit) {
    const SequenceCase& c = GetParam();
    // The sizes are whole numbers, which a double holds exactly, so == needs no tolerance. Vectors
    // of different length are unequal, so one size too many at the limit fails as well.
    EXPECT_EQ(sectionSizes(c.start, c.limit), c.sizes);
}

// The beam ratio table has 33 sizes, which fill its three pages of 11 exactly. The stirrup table
// has 22, two more than its two pages of 10 can show.
INSTANTIATE_TEST_SUITE_P(
    Tables, SectionSizeSequenceTest,
    ::testing::Values(SequenceCase{"BeamRatio",
                                   beamratio::kSizeStart,
                                   beamratio::kSizeLimit,
                                   {150,  200,  250,  300,  350,  400,  450,  500,  550,  600,  650,
                                    700,  750,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,
                                    1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700}},
                      SequenceCase{"Stirrups",
                                   stirrups::kSizeStart,
                                   stirrups::kSizeLimit,
                                   {300, 350,  400,  450,  500,  550,  600,  650,  700,  750,  800,
                                    900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}},
                      SequenceCase{"EmptyWhenStartIsTheLimit", 150, 150, {}}),
    vz::testing::RowName());

// The sizes one header page shows in its slots 1 .. perPage; slots past the end of the
// sequence report false and leave the size alone.
struct HeaderPageCase {
    const char* name;
    double start, limit;
    // Pages count from 1, as slots do; page 0 has nothing to show.
    int perPage, page;
    // shown[0] belongs to slot 1. A list shorter than perPage demands that the slots after it
    // report false, an empty one that they all do.
    std::vector<double> shown;
};

class SectionSizeOnPageTest : public ::testing::TestWithParam<HeaderPageCase> {};

TEST_P(SectionSizeOnPageTest, ShowsItsRunOfTheSequenceAndNothingPastTheEnd) {
    const HeaderPageCase& c = GetParam();
    const std::vector<double> sizes = sectionSizes(c.start, c.limit);
    for (int slot = 1; slot <= c.perPage; ++slot) {
        // No sequence holds a negative size, so -1 still being there proves that the call wrote
        // nothing. It is set anew for each slot; otherwise the size of the slot before would
        // remain and fail the check of an empty slot.
        double size = -1;
        const bool shown = sectionSizeOnPage(sizes, c.page, c.perPage, slot, size);
        // On stirrup page 3, shown has two sizes: slots 1 and 2 must give 1800 and 1900, slots 3
        // to 10 nothing.
        if (slot <= static_cast<int>(c.shown.size())) {
            EXPECT_TRUE(shown) << "slot " << slot;
            EXPECT_EQ(size, c.shown[slot - 1]) << "slot " << slot;
        } else {
            EXPECT_FALSE(shown) << "slot " << slot;
            EXPECT_EQ(size, -1) << "slot " << slot;
        }
    }
}

// Slot s of page p shows size number (p - 1) x perPage + s, counted from 1. Beam ratio page 2
// starts at number 12, which is 700, and page 4 would start at number 34 of 33. Page 0 would run
// from -10 to 0, before the first size, so it needs refusing just as a page past the end does.
INSTANTIATE_TEST_SUITE_P(
    Tables, SectionSizeOnPageTest,
    ::testing::Values(HeaderPageCase{"BeamRatioPage0", beamratio::kSizeStart, beamratio::kSizeLimit, 11, 0, {}},
                      HeaderPageCase{"BeamRatioPage1",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     1,
                                     {150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650}},
                      HeaderPageCase{"BeamRatioPage2",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     2,
                                     {700, 750, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600}},
                      HeaderPageCase{"BeamRatioPage3",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     beamratio::kSizePageCount,
                                     {1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700}},
                      HeaderPageCase{"BeamRatioPastTheLastPage",
                                     beamratio::kSizeStart,
                                     beamratio::kSizeLimit,
                                     11,
                                     beamratio::kSizePageCount + 1,
                                     {}},
                      HeaderPageCase{"StirrupPage1",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     1,
                                     {300, 350, 400, 450, 500, 550, 600, 650, 700, 750}},
                      HeaderPageCase{"StirrupPage2",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     stirrups::kSizePageCount,
                                     {800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}},
                      // Generated but never reached: the arrows stop at page 2.
                      HeaderPageCase{"StirrupPastTheLastPage",
                                     stirrups::kSizeStart,
                                     stirrups::kSizeLimit,
                                     10,
                                     stirrups::kSizePageCount + 1,
                                     {1800, 1900}}),
    vz::testing::RowName());

}  // namespace
