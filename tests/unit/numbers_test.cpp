// The list helpers and number conventions every page reads its values with.

#include <gtest/gtest.h>

#include <cmath>

#include "NamedCases.h"
#include "numbers/NumbersAndLists.h"

using namespace vz;

namespace {

// Pins down how texts are split into items and how numbers are read from text, rounded and written
// back. Splitting and rounding loop over tables inside a single test, while reading and writing
// use parameterised fixtures whose test body runs once per row, so each row passes or fails as a
// test of its own. Rows reach those bodies through GetParam() alone and no state is kept between
// them. Some tests join helpers, such as the last one, which feeds written text to the reader, so
// a changed convention in one helper can fail the tests of another.
struct ListItemCase {
    const char* list;
    // Counted from 1. The rows with 0, -1 and 3 for the two-item list "6,8" all expect empty text,
    // so a caller can't tell a bad position from an empty item by the result.
    int n;
    const char* delimiter;
    const char* expected;
};

// Blank handling depends on where the blank stands. In " 6, 8 ,10 " the one after the first comma
// is dropped and the one before the second stays, giving "8 ". The end of the whole list is
// trimmed, so the last item has no trailing blank: "2φ20 + 3φ22 " ends in "3φ22".
TEST(ListItemAt, ReadsItemsAsTheListTextsAreWritten) {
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
        // The literals hold UTF-8 bytes, and φ takes two of them. Decoding both list and delimiter
        // makes φ one character on each side, so "2φ20" splits into "2" and "20".
        EXPECT_EQ(listItemAt(QString::fromUtf8(c.list), c.n, QString::fromUtf8(c.delimiter)),
                  QString::fromUtf8(c.expected))
            << "list '" << c.list << "' item " << c.n;
    }
}

// A trailing delimiter opens one more, empty item, so "6,8," counts 3, yet a text that is empty or
// all blanks counts 0, not 1. With the two-blank delimiter, "6 8  10" must give 3: a literal
// search for two blanks would find 2 items, and a strict split at every single blank would find 4.
// An empty delimiter leaves a non-empty text as one item.
TEST(ListItemCount, CountsItemsIncludingEmptyOnes) {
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
        EXPECT_EQ(listItemCount(QString::fromUtf8(c.list), QString::fromUtf8(c.delimiter)), c.expected)
            << "list '" << c.list << "'";
    }
}

// Count and lookup have to share one idea of where items end, since callers can loop from 1 up to
// the count. The loop checks the position just past it, which must be empty. An undercount fails
// where that position holds text: 3 for " a , b ,, c " would fetch " c".
TEST(ListHelpers, AgreeOnEveryItemAndTheOnePastTheCount) {
    for (const char* list : {"6,8,10", "6,8,", " a , b ,, c ", ",", "x"}) {
        const QString text = QString::fromUtf8(list);
        const int count = listItemCount(text, QStringLiteral(","));
        EXPECT_EQ(listItemAt(text, count + 1, QStringLiteral(",")), QString()) << list;
    }
    // Comparing with QString() accepts any empty string, because Qt treats null and empty strings
    // as equal. The empty third item therefore looks the same as a position past the end.
    EXPECT_EQ(listItemAt(QStringLiteral(" a , b ,, c "), 3, QStringLiteral(",")), QString());
    // After an empty item the next one keeps its leading blank.
    EXPECT_EQ(listItemAt(QStringLiteral(" a , b ,, c "), 4, QStringLiteral(",")), QStringLiteral(" c"));
}

struct LeadingNumberCase {
    // googletest requires parameterised test names to be unique and made of letters, digits or
    // underscores, so keep new row names in that form and put the odd characters in the text.
    const char* name;
    const char* text;
    double expected;
};

// Holds no members; it ties the row type to a suite name. Both the Texts and the FullWidth rows
// run through the same test body below.
class LeadingNumberTest : public ::testing::TestWithParam<LeadingNumberCase> {};

// Reading stops at the first character that can't extend the number, and what was read so far
// counts: "1.2.3" gives 1.2 and "1e308" gives 1. A sign must be followed directly by a digit or
// point, so "- 5" and "+-5" give 0. Zero therefore means either a real zero or no number at all.
TEST_P(LeadingNumberTest, ReadsTheLongestAsciiDecimalAtTheStart) {
    const LeadingNumberCase& c = GetParam();
    const double value = leadingNumber(QString::fromUtf8(c.text));
    EXPECT_EQ(value, c.expected) << c.text;
    // EXPECT_EQ takes -0.0 and 0 as equal, so the sign bit is checked apart. This covers "-0" as
    // well as texts such as "-" and "-.", where a sign is read but no digit follows.
    if (c.expected == 0) {
        EXPECT_FALSE(std::signbit(value)) << "a zero reads as plain 0: " << c.text;
    }
}

// The ASCII digits 0-9 are digits to this reader, and so are the full-width digits and
// point that a Chinese input method types (U+FF10-U+FF19, U+FF0E), as their ASCII
// forms; a digit of another script ends the number (or is no number at all). U+0665,
// the Arabic-Indic five, narrowed to a byte is 'e', so "1٥5" read by a wider digit test
// turns into 1e5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(
        LeadingNumberCase{"StopsAtTheBarSymbol", "6φ", 6},
        LeadingNumberCase{"StopsAtTheUnit", "150mm", 150},
        LeadingNumberCase{"TakesTheFraction", "112.5", 112.5},
        LeadingNumberCase{"TakesTheMinus", "-50", -50},
        LeadingNumberCase{"SkipsLeadingBlanks", " -50", -50},
        LeadingNumberCase{"StopsAtABlank", "20 = 628", 20},
        LeadingNumberCase{"LettersAreNoNumber", "abc", 0},
        LeadingNumberCase{"EmptyTextIsNoNumber", "", 0},
        LeadingNumberCase{"BlanksAreNoNumber", "   ", 0},
        LeadingNumberCase{"PlusSign", "+7", 7},
        LeadingNumberCase{"MinusAloneIsNoNumber", "-", 0},
        LeadingNumberCase{"MinusZeroIsZero", "-0", 0},
        LeadingNumberCase{"PointFirst", ".5", 0.5},
        LeadingNumberCase{"MinusThenPoint", "-.5", -0.5},
        LeadingNumberCase{"PlusThenPoint", "+.5", 0.5},
        LeadingNumberCase{"PointLast", "5.", 5},
        LeadingNumberCase{"PointAfterTwoDigits", "12.", 12},
        LeadingNumberCase{"PointAloneIsNoNumber", ".", 0},
        LeadingNumberCase{"MinusPointIsNoNumber", "-.", 0},
        LeadingNumberCase{"TwoPointsInARow", "5..5", 5},
        LeadingNumberCase{"SecondPointEndsIt", "1.2.3", 1.2},
        LeadingNumberCase{"SecondPointAfterFive", "1.5.3", 1.5},
        LeadingNumberCase{"PlusMinusIsNoNumber", "+-5", 0},
        LeadingNumberCase{"MinusPlusIsNoNumber", "-+5", 0},
        LeadingNumberCase{"TwoMinusesAreNoNumber", "--5", 0},
        LeadingNumberCase{"BlankAfterTheSign", "- 5", 0},
        LeadingNumberCase{"NoExponent", "1e308", 1},
        LeadingNumberCase{"NoNan", "nan", 0},
        LeadingNumberCase{"NoInfinity", "inf", 0},
        LeadingNumberCase{"FullWidthDigit", "３", 3},
        LeadingNumberCase{"FullWidthSpacing", "１５０", 150},
        LeadingNumberCase{"FullWidthSpacingWithUnit", "１５０mm", 150},
        LeadingNumberCase{"FullWidthAmongAscii", "1２3", 123},
        LeadingNumberCase{"FullWidthAfterThePoint", "1.５", 1.5},
        LeadingNumberCase{"FullWidthPoint", "１２．５", 12.5},
        LeadingNumberCase{"FullWidthPointFirst", "．５", 0.5},
        LeadingNumberCase{"FullWidthPointAloneIsNoNumber", "．", 0},
        LeadingNumberCase{"MinusThenFullWidth", "-５", -5},
        LeadingNumberCase{"FullWidthMinusIsNoSign", "－５", 0},
        LeadingNumberCase{"DigitBeyondFullWidthNine", "1：", 1},
        LeadingNumberCase{"CharBeforeFullWidthZero", "／5", 0},
        LeadingNumberCase{"ArabicIndicDigits", "٢٥", 0},
        LeadingNumberCase{"ArabicIndicFiveEndsIt", "1٥5", 1},
        LeadingNumberCase{"ArabicIndicAfterThePoint", "2.٥", 2},
        LeadingNumberCase{"ArabicIndicBeforeDigits", "٣50", 0},
        LeadingNumberCase{"DevanagariDigits", "२५", 0},
        LeadingNumberCase{"DevanagariEndsIt", "2५0", 2},
        LeadingNumberCase{"DevanagariAfterThePoint", "7.०5", 7}),
    vz::testing::RowName());
// clang-format on

// Each full-width digit and the point between ASCII digits, as its ASCII form: one read
// as no digit would end the number before it ("1９1" as 1).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FullWidth, LeadingNumberTest,
    ::testing::Values(
        LeadingNumberCase{"Zero", "1０1", 101},
        LeadingNumberCase{"One", "1１1", 111},
        LeadingNumberCase{"Two", "1２1", 121},
        LeadingNumberCase{"Three", "1３1", 131},
        LeadingNumberCase{"Four", "1４1", 141},
        LeadingNumberCase{"Five", "1５1", 151},
        LeadingNumberCase{"Six", "1６1", 161},
        LeadingNumberCase{"Seven", "1７1", 171},
        LeadingNumberCase{"Eight", "1８1", 181},
        LeadingNumberCase{"Nine", "1９1", 191},
        LeadingNumberCase{"Point", "1．25", 1.25},
        LeadingNumberCase{"AllFullWidth", "１９０８．４", 1908.4}),
    vz::testing::RowName());
// clang-format on

struct WholeNumberCase {
    const char* name;
    const char* text;
    // An int, so fractions have to be rounded away and values outside its range need a rule of
    // their own: "99999999999" gives 0, neither a clipped nor a wrapped number.
    int expected;
};

class LeadingWholeNumberTest : public ::testing::TestWithParam<WholeNumberCase> {};

// Follows the reader's rules first and rounds after: "1٥5" stops at 1, while "112.5" is read whole
// and goes to the even neighbour 112. Likewise "3.5" gives 4, "-2.5" gives -2 and "-.5" gives 0.
// No sign check is needed here, as an int has no negative zero.
TEST_P(LeadingWholeNumberTest, RoundsTheLeadingNumberHalvesToEven) {
    const WholeNumberCase& c = GetParam();
    EXPECT_EQ(leadingWholeNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingWholeNumberTest,
    ::testing::Values(
        WholeNumberCase{"SelectorEntry", "150", 150},
        WholeNumberCase{"WithUnit", "150mm", 150},
        WholeNumberCase{"TypedFraction", "112.5", 112},
        WholeNumberCase{"HalfToEvenDown", "2.5", 2},
        WholeNumberCase{"HalfToEvenUp", "3.5", 4},
        WholeNumberCase{"NegativeHalf", "-2.5", -2},
        WholeNumberCase{"MinusPointFive", "-.5", 0},
        WholeNumberCase{"NoNumber", "abc", 0},
        WholeNumberCase{"FullWidthDigits", "２０", 20},
        WholeNumberCase{"FullWidthAmongAscii", "2０", 20},
        WholeNumberCase{"ArabicIndicDigits", "٥0", 0},
        WholeNumberCase{"ArabicIndicEndsIt", "1٥5", 1},
        WholeNumberCase{"DevanagariEndsIt", "20२", 20},
        WholeNumberCase{"TwoSigns", "+-5", 0},
        WholeNumberCase{"PastTheWholeNumbers", "99999999999", 0}),
    vz::testing::RowName());
// clang-format on

TEST(Rounding, GoesToTheNearestWithHalvesToEven) {
    // The rows ending in .5 are exact in binary, so they are true ties: 147.5 goes up to 148 but
    // 2.5 goes down to 2. 2.4999 shows that a value merely close to a half is no tie.
    const struct {
        double value;
        double expected;
    } whole[] = {
        // clang-format off
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {147.5, 148},
        {2.4999, 2},
        {1256.6370, 1257},
        // clang-format on
    };
    for (const auto& c : whole) EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;

    // Decided on the exact double: 0.285 and 0.125 lie at or below the half.
    const struct {
        double value;
        int decimals;
        double expected;
    } decimal[] = {
        // clang-format off
        {0.285, 2, 0.28},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {1.0005, 3, 1.0},
        {0.99990, 3, 1.0},
        {0.3995, 3, 0.4},
        {2.675, 2, 2.67},
        {-0.125, 2, -0.12},
        // clang-format on
    };
    // Exact equality means the result must be the very double the literal stands for. 0.375 is a
    // true tie, 37.5 hundredths, and goes to 0.38. 2.675 is stored slightly below its half and
    // must give 2.67; multiplying by 100 first would round the product to exactly 267.5 and lead
    // to 2.68.
    for (const auto& c : decimal) EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.expected) << c.value;
}

struct NumberTextCase {
    const char* name;
    double value;
    const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

// Digits past the fifteenth are rounded off and, in whole numbers, filled with zeros, never
// written as an exponent. 1234567890123455 is a tie after 15 digits and goes to the even
// 1234567890123460, while 1234567890123445 goes down to 1234567890123440. A carry may lengthen the
// text: 999999999999999.5 becomes 1000000000000000.
TEST_P(NumberTextTest, WritesTheShortestPlainDecimalOfAtMost15Digits) {
    const NumberTextCase& c = GetParam();
    // The row's name is printed because a stream shows a double with six digits by default, which
    // would make 1e15 and 1e15 + 1 look alike in a failure message.
    EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.expected)) << c.name;
}

// The texts beyond 15 significant digits were worked out with Python's decimal module:
// the exact value of the double rounded to 15 significant digits, halves to even.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        NumberTextCase{"Zero", 0, "0"},
        NumberTextCase{"MinusZero", -0.0, "0"},
        NumberTextCase{"Whole", 1257, "1257"},
        NumberTextCase{"Ratio", 0.27, "0.27"},
        NumberTextCase{"Half", 1.5, "1.5"},
        NumberTextCase{"Negative", -50, "-50"},
        NumberTextCase{"Spacing", 112.5, "112.5"},
        NumberTextCase{"ShortestReadBack", 0.1 + 0.2, "0.3"},
        NumberTextCase{"SmallFraction", 0.000012, "0.000012"},
        NumberTextCase{"TwoThirds", 2.0 / 3.0, "0.666666666666667"},
        NumberTextCase{"FractionOf16Digits", 0.1234567890123456, "0.123456789012346"},
        NumberTextCase{"TieBelow1e15ToEven", 100000000000000.5, "100000000000000"},
        NumberTextCase{"SeventeenDigitsBelow1e15", 123456789012345.67, "123456789012346"},
        NumberTextCase{"FifteenNinesWhole", 999999999999999.0, "999999999999999"},
        NumberTextCase{"FifteenNinesAndAHalfRoundUp", 999999999999999.5, "1000000000000000"},
        NumberTextCase{"TieJustBelow1e15ToEven", 999999999999998.5, "999999999999998"},
        NumberTextCase{"FractionJustBelow1e15", 999999999999999.9, "1000000000000000"},
        NumberTextCase{"Exactly1e15", 1e15, "1000000000000000"},
        NumberTextCase{"OneAbove1e15", 1e15 + 1, "1000000000000000"},
        NumberTextCase{"HalfAbove1e15", 1e15 + 0.5, "1000000000000000"},
        NumberTextCase{"SixteenDigits", 1234567890123456.0, "1234567890123460"},
        NumberTextCase{"SixteenDigitsTieUp", 1234567890123455.0, "1234567890123460"},
        NumberTextCase{"SixteenDigitsTieDown", 1234567890123445.0, "1234567890123440"},
        NumberTextCase{"NegativeSixteenDigits", -1234567890123456.0, "-1234567890123460"},
        NumberTextCase{"JustBelow1e16", 9999999999999998.0, "10000000000000000"},
        NumberTextCase{"Exactly1e16", 1e16, "10000000000000000"},
        NumberTextCase{"SeventeenDigits", 12345678901234567.0, "12345678901234600"},
        NumberTextCase{"JustBelow1e17", 99999999999999984.0, "100000000000000000"},
        NumberTextCase{"Exactly1e17", 1e17, "100000000000000000"},
        NumberTextCase{"JustAbove1e17", 100000000000000016.0, "100000000000000000"},
        NumberTextCase{"EighteenDigits", 123456789012345678.0, "123456789012346000"}),
    vz::testing::RowName());
// clang-format on

TEST(NumberText, ReadsBackAsTheValueItWasMadeFrom) {
    // Only values of few digits belong here, since their text is complete and reads back to the
    // same double. A value needing more than 15 digits, such as 2.0 / 3.0 written as
    // 0.666666666666667, would come back changed.
    for (double v : {0.583, 1.676, 4.37, 1768.0, 337.76, 0.914}) {
        EXPECT_EQ(leadingNumber(numberText(v)), v) << v;
    }
}

}  // namespace
