// The grade tables of designdata/Materials.h and everything that offers their grades: the
// selectors' list texts, the anchorage table rows of each edition and the grades each
// standard of the code checks offers, which name the grades they offer. A grade of the
// tables that nothing names, or a name that no table has, is a fault of the data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NamedCases.h"
#include "anchorage/AnchorageLogic.h"
#include "designdata/Materials.h"
#include "designdata/Standards.h"
#include "numbers/NumbersAndLists.h"

using namespace vz;

namespace {

TEST(MaterialLists, SelectorEntriesAreTheGradesOfTheTablesInTheirOrder) {
    const QStringList steels = listItems(materials::kSteelGradeList);
    ASSERT_EQ(static_cast<std::size_t>(steels.size()), materials::kSteelGrades.size());
    for (std::size_t i = 0; i < materials::kSteelGrades.size(); ++i)
        EXPECT_EQ(steels[static_cast<qsizetype>(i)], materials::nameOf(materials::kSteelGrades[i])) << i;

    // C15 .. C80 by steps of 5 (table 4.1.4), each entry naming its grade's cube strength.
    const QStringList concretes = listItems(materials::kConcreteGradeList);
    ASSERT_EQ(concretes.size(), 14);
    ASSERT_EQ(materials::kConcreteGrades.size(), 14U);
    for (std::size_t i = 0; i < materials::kConcreteGrades.size(); ++i) {
        EXPECT_EQ(materials::kConcreteGrades[i].fcuk, 15 + 5 * static_cast<int>(i)) << i;
        EXPECT_EQ(concretes[static_cast<qsizetype>(i)], QString::number(materials::kConcreteGrades[i].fcuk)) << i;
    }

    EXPECT_EQ(concretes.value(materials::kDefaultConcretePosition), QStringLiteral("30"));
    EXPECT_EQ(steels.value(materials::kDefaultSteelPosition), QStringLiteral("HRB400"));
}

TEST(MaterialLists, AGradeIsFoundByItsNameOrItsCubeStrengthAndAnotherIsNot) {
    EXPECT_EQ(materials::positionOf(materials::kSteelGrades, "HRB500"), 3);
    EXPECT_EQ(materials::positionOf(materials::kSteelGrades2002, "RRB400"), 3);
    EXPECT_EQ(materials::positionOf(materials::kSteelGrades, "RRB400"), -1);
    EXPECT_EQ(materials::positionOf(materials::kSteelGrades, "hrb400"), -1);
    EXPECT_EQ(materials::positionOf(materials::kSteelGrades, ""), -1);
    EXPECT_EQ(materials::positionOf(materials::kConcreteGrades, 15), 0);
    EXPECT_EQ(materials::positionOf(materials::kConcreteGrades, 80), 13);
    EXPECT_EQ(materials::positionOf(materials::kConcreteGrades, 10), -1);
    EXPECT_EQ(materials::positionOf(materials::kConcreteGrades, 32), -1);
}

// Who offers which steels of which table: each standard of the code checks, and each
// edition the anchorage page's selector lists.
struct Offer {
    std::string who;
    std::span<const materials::SteelGrade> table;
    std::vector<std::string_view> names;
};

std::vector<Offer> everyOffer() {
    std::vector<Offer> offers;
    for (const standards::Standard* standard : standards::kStandards)
        offers.push_back({"the check of " + standard->name.toStdString(), materials::kSteelGrades, standard->steels});
    for (int entry = 0; entry < listItemCount(anchorage::kEditionList, QStringLiteral(",")); ++entry) {
        const anchorage::EditionSteels& steels = anchorage::editionSteels(anchorage::editionAt(entry));
        offers.push_back({"the anchorage page under " +
                              listItemAt(anchorage::kEditionList, entry + 1, QStringLiteral(",")).toStdString(),
                          steels.table, steels.names});
    }
    return offers;
}

bool isTable(std::span<const materials::SteelGrade> table, std::span<const materials::SteelGrade> other) {
    return table.data() == other.data() && table.size() == other.size();
}

// Each name is a grade of the table it is read in, each once and in the table's order,
// as the selectors and table rows list them.
TEST(SteelsOffered, AreNamedByGradesOfTheirTableEachOnceInItsOrder) {
    for (const Offer& offer : everyOffer()) {
        EXPECT_FALSE(offer.names.empty()) << offer.who;
        int previous = -1;
        for (const std::string_view name : offer.names) {
            const int position = materials::positionOf(offer.table, name);
            if (position < 0) {
                ADD_FAILURE() << offer.who << " names " << name << ", which its table lacks";
                continue;
            }
            EXPECT_GT(position, previous) << offer.who << " names " << name << " twice or out of order";
            previous = std::max(previous, position);
        }
    }
}

struct SteelTable {
    const char* name;
    std::span<const materials::SteelGrade> grades;
};

void PrintTo(const SteelTable& table, std::ostream* os) {
    *os << table.name;
}

class SteelTables : public ::testing::TestWithParam<SteelTable> {};

TEST_P(SteelTables, OfferEveryGradeSomewhere) {
    const std::vector<Offer> offers = everyOffer();
    for (const materials::SteelGrade& grade : GetParam().grades) {
        const bool offered = std::any_of(offers.begin(), offers.end(), [&](const Offer& offer) {
            return isTable(offer.table, GetParam().grades) &&
                   std::find(offer.names.begin(), offer.names.end(), grade.name) != offer.names.end();
        });
        EXPECT_TRUE(offered) << grade.name << " is offered by no page and no standard";
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SteelTables,
                         ::testing::Values(SteelTable{"Of2010", materials::kSteelGrades},
                                           SteelTable{"Of2002", materials::kSteelGrades2002}),
                         vz::testing::RowName());

struct Row {
    const char* steel;
    double fy;     // N/mm²
    double alpha;  // the shape factor of table 8.3.1 (9.3.1 in 2002)
};

struct EditionRowsCase {
    const char* name;
    anchorage::Edition edition;
    std::vector<Row> rows;
};

void PrintTo(const EditionRowsCase& c, std::ostream* os) {
    *os << c.name;
}

class AnchorageRows : public ::testing::TestWithParam<EditionRowsCase> {};

// The rows of the anchorage tables are the grades their edition names, from its table,
// with the shape factor of their surface: 0.16 for plain bars, 0.14 for ribbed ones.
TEST_P(AnchorageRows, AreTheSteelsTheirEditionNamesWithTheShapeFactorOfTheirSurface) {
    const EditionRowsCase& c = GetParam();
    const anchorage::SteelRows& rows = anchorage::steelRows(c.edition);
    const anchorage::EditionSteels& steels = anchorage::editionSteels(c.edition);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(rows[i]->name, c.rows[i].steel) << "row " << row;
        EXPECT_TRUE(rows[i] >= steels.table.data() && rows[i] < steels.table.data() + steels.table.size())
            << "row " << row << " is not a grade of its edition's table";
        const anchorage::RowFactors factors =
            anchorage::factorsOfRow(row, materials::kDefaultConcretePosition, 0, c.edition);
        EXPECT_EQ(factors.fy, c.rows[i].fy) << "row " << row;
        EXPECT_EQ(factors.alpha, c.rows[i].alpha) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, AnchorageRows,
    ::testing::Values(
        EditionRowsCase{"Gb2002",
                        anchorage::Edition::Gb2002,
                        {{"HPB235", 210, 0.16}, {"HRB335", 300, 0.14}, {"HRB400", 360, 0.14}, {"RRB400", 360, 0.14}}},
        EditionRowsCase{"Gb2010",
                        anchorage::Edition::Gb2010,
                        {{"HPB300", 270, 0.16}, {"HRB335", 300, 0.14}, {"HRB400", 360, 0.14}, {"HRB500", 435, 0.14}}}),
    vz::testing::RowName());

}  // namespace
