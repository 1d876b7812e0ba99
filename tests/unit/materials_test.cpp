// The grade tables of general/Materials.h and everything that lists their grades by
// position: the selectors' list texts, the anchorage table rows of each edition and the
// grades each standard of the code checks offers. A grade added to one of them and not
// to the others, or put in another place, shifts every position after it.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "anchorage/AnchorageLogic.h"
#include "general/Materials.h"
#include "general/NumbersAndLists.h"
#include "general/Standards.h"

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

struct EditionRowsCase {
    const char* name;
    anchorage::Edition edition;
    const std::array<materials::SteelGrade, 4>* steels;  // the edition's steel table
};

class AnchorageRows : public ::testing::TestWithParam<EditionRowsCase> {};

// Row r of the anchorage table is the r-th steel of its edition's table, and the
// page's row headers name those steels.
TEST_P(AnchorageRows, AreTheSteelsOfTheirEditionInTheirOrder) {
    const EditionRowsCase& c = GetParam();
    const anchorage::SteelRows& rows = anchorage::steelRows(c.edition);
    const QStringList headers = listItems(anchorage::rowList(c.edition));
    ASSERT_EQ(rows.size(), c.steels->size());
    ASSERT_EQ(static_cast<std::size_t>(headers.size()), c.steels->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].steel, &(*c.steels)[i]) << "row " << i + 1;
        EXPECT_EQ(headers[static_cast<qsizetype>(i)], materials::nameOf((*c.steels)[i])) << "row " << i + 1;
        // The shape factor of table 8.3.1 (9.3.1 in 2002): 0.16 for plain bars, 0.14 for ribbed.
        EXPECT_EQ(rows[i].alpha, (*c.steels)[i].ribbed ? 0.14 : 0.16) << "row " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, AnchorageRows,
    ::testing::Values(EditionRowsCase{"Gb2002", anchorage::Edition::Gb2002, &materials::kSteelGrades2002},
                      EditionRowsCase{"Gb2010", anchorage::Edition::Gb2010, &materials::kSteelGrades}),
    vz::testing::RowName());

// Each standard offers positions of the steel table, each once and in the table's
// order, as its selector lists them.
TEST(StandardGradePositions, LieInTheSteelTableInItsOrder) {
    for (const standards::Standard* standard : standards::kStandards) {
        ASSERT_FALSE(standard->steels.empty()) << standard->name.toStdString();
        for (std::size_t i = 0; i < standard->steels.size(); ++i) {
            const int steel = standard->steels[i];
            EXPECT_GE(steel, 0) << standard->name.toStdString();
            EXPECT_LT(steel, static_cast<int>(materials::kSteelGrades.size())) << standard->name.toStdString();
            if (i > 0) {
                EXPECT_GT(steel, standard->steels[i - 1]) << standard->name.toStdString();
            }
        }
        EXPECT_FALSE(standards::concreteGrades(*standard, standard->steels.front()).empty())
            << standard->name.toStdString();
    }
}

}  // namespace
