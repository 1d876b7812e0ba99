// The list helpers and number conventions every page reads its values with.

#include <gtest/gtest.h>

#include <cmath>

#include "general/modGeneral.h"
#include "grid/CellIndex.h"

using namespace vz;

namespace {

// Exercises the helpers that split delimited texts, convert between a cell index and its row and
// column, read a number off the front of a text, round, and write a number as text. Most tests
// loop over a table of literals with EXPECT checks, so a failing row is reported and the remaining
// rows still run. Two tests join helpers: the item count feeds the item lookup, and written
// numbers go back through the reader. No state passes between tests, so their order does not
// matter.
struct ListItemCase {
    const char* list;
    int n;
    const char* delimiter;
    const char* expected;
};

// Positions start at 1, and 0, -1 or a position past the end gives empty text instead of an error.
// Blanks at both ends of the whole list are dropped, so "2φ20 + 3φ22 " split at "+" gives "3φ22"
// for item 2.
TEST(GetListItem, ReadsItemsAsTheListTextsAreWritten) {
    const ListItemCase cases[] = {
        {"", 1, ",", ""},
        {"   ", 1, ",", ""},
        {"6,8", 0, ",", ""},
        {"6,8", -1, ",", ""},
        {"6,8", 3, ",", ""},
        {"6,8", 2, ",", "8"},
        {"6", 1, ",", "6"},
        {"6,8,10", 1, ",", "6"},
        {"6,8,10", 3, ",", "10"},
        {"6,8,10", 4, ",", ""},
        {" 6, 8 ,10 ", 2, ",", "8 "},  // the blank before the comma stays
        {"6,8,", 3, ",", ""},
        {",8", 1, ",", ""},       // an empty first item
        {",  8", 2, ",", "  8"},  // after an empty item the blanks are kept
        {"2φ20", 2, "φ", "20"},
        {"2φ20", 1, "φ", "2"},
        {"2φ20 + 3φ25 = 2101", 2, "=", "2101"},
        {"2φ20 + 3φ25 = 2101", 1, "=", "2φ20 + 3φ25 "},
        {"2φ20 + 3φ22 ", 1, "+", "2φ20 "},
        {"2φ20 + 3φ22 ", 2, "+", "3φ22"},
        {"aXbxc", 2, "x", "c"},  // case-sensitive
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetListItem(QString::fromUtf8(c.list), c.n, QString::fromUtf8(c.delimiter)),
                  QString::fromUtf8(c.expected))
            << "list '" << c.list << "' item " << c.n;
    }
}

TEST(CountListItems, CountsItemsIncludingEmptyOnes) {
    const struct {
        const char* list;
        const char* delimiter;
        int expected;
    } cases[] = {
        {"6,8,10,12,14,16,18,20,22,25,28,30,32,36,40", ",", 15},
        {"50,75,100,125,150,200,250,300", ",", 8},
        {"6,8,", ",", 3},
        {"", ",", 0},
        {"   ", ",", 0},
        {"no delimiter", ",", 1},
        {" 6, 8 ,10 ", ",", 3},
        {"6 8  10", "  ", 3},  // a delimiter of blanks counts as one blank
        {"", "", 0},
        {"abc", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountListItems(QString::fromUtf8(c.list), QString::fromUtf8(c.delimiter)), c.expected)
            << "list '" << c.list << "'";
    }
}

// The loop probes only position count + 1. A count that is too low shows up when that position
// holds text: 2 for "6,8,10" would fetch "10" instead of nothing.
TEST(ListHelpers, AgreeOnEveryItemAndTheOnePastTheCount) {
    for (const char* list : {"6,8,10", "6,8,", " a , b ,, c ", ",", "x"}) {
        const QString text = QString::fromUtf8(list);
        const int count = CountListItems(text, QStringLiteral(","));
        EXPECT_EQ(GetListItem(text, count + 1, QStringLiteral(",")), QString()) << list;
    }
    EXPECT_EQ(GetListItem(QStringLiteral(" a , b ,, c "), 3, QStringLiteral(",")), QString());
    // After an empty item the next one keeps its leading blank.
    EXPECT_EQ(GetListItem(QStringLiteral(" a , b ,, c "), 4, QStringLiteral(",")), QStringLiteral(" c"));
}

TEST(CellIndex, ConvertsBetweenIndexAndRowColumn) {
    // Rows and columns count from 0 and cells run row by row: 2 * 11 + 3 = 25.
    EXPECT_EQ(CellIndex(2, 3, 11), 25);
    // -7 can't come from a valid conversion, so it shows whether the outputs were written.
    int row = -7;
    int column = -7;
    EXPECT_TRUE(CellRowCol(25, 11, row, column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    // The successful call left 2 and 3 behind; resetting them lets the next checks prove that a
    // column count of 0 leaves both outputs untouched.
    row = column = -7;
    EXPECT_FALSE(CellRowCol(25, 0, row, column));
    EXPECT_EQ(row, -7);
    EXPECT_EQ(column, -7);
    EXPECT_TRUE(CellRowCol(0, 11, row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
}

TEST(LeadingNumber, TakesTheLongestNumberAtTheStart) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"6φ", 6},    {"150mm", 150}, {"112.5", 112.5}, {"-50", -50}, {" -50", -50},    {"abc", 0},  {"", 0},
        {"   ", 0},   {"12.", 12},    {"1.5.3", 1.5},   {"+7", 7},    {"-", 0},         {".5", 0.5}, {"-0", 0},
        {"1e308", 1}, {"nan", 0},     {"inf", 0},       {"３", 0},    {"20 = 628", 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    // -0.0 compares equal to 0, so the table row for "-0" can't detect a lost sign rule; only the
    // sign bit can.
    EXPECT_FALSE(std::signbit(LeadingNumber(QStringLiteral("-0"))));
}

TEST(Rounding, GoesToTheNearestWithHalvesToEven) {
    const struct {
        double value;
        double expected;
    } whole[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {147.5, 148}, {2.4999, 2}, {1256.6370, 1257}};
    for (const auto& c : whole) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;

    // Decided on the exact double: 0.285 and 0.125 lie at or below the half.
    const struct {
        double value;
        int decimals;
        double expected;
    } decimal[] = {{0.285, 2, 0.28},  {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.0005, 3, 1.0},
                   {0.99990, 3, 1.0}, {0.3995, 3, 0.4}, {2.675, 2, 2.67}, {-0.125, 2, -0.12}};
    // The comparison is exact, without tolerance. Scaling first would spoil 2.675: the double lies
    // just below the half, but times 100 it becomes 267.5 and would round to 268.
    for (const auto& c : decimal) EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.value;
}

TEST(NumberText, WritesTheShortestPlainDecimal) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1257, "1257"},
        {0.27, "0.27"},
        {1.5, "1.5"},
        {-50, "-50"},
        {112.5, "112.5"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {0.000012, "0.000012"},
        {2.0 / 3.0, "0.666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.expected)) << c.value;
    // These values have few digits, so their text holds them in full. 2.0 / 3.0 would not survive
    // the trip, as its text stops at 15 digits.
    for (double v : {0.583, 1.676, 4.37, 1768.0, 337.76, 0.914}) {
        EXPECT_EQ(LeadingNumber(NumberText(v)), v) << v;  // read back gives the value
    }
}

}  // namespace
