// A number typed or pasted whole: what each text reads as, or that it is no number.

#include <gtest/gtest.h>

#include <optional>

#include "NamedCases.h"
#include "numbers/NumbersAndLists.h"

using namespace vz;

namespace {

// Checks wholeNumber against a table of texts, each paired with the number it must read as or with
// nullopt when the text is no number. Every row runs through one parameterized test with this one
// list of units, so rows differ only in their text and expected result. The rows that must read
// come first and the refused ones follow.
const QStringList kUnits{QStringLiteral("mm²/m"), QStringLiteral("mm²"), QStringLiteral("mm2"), QStringLiteral("mm")};

// The text is UTF-16 ended by a zero, which is how fromUtf16 finds its length, so full-width
// digits and unusual blanks can be written as escapes.
struct WholeCase {
    const char* name;
    const char16_t* text;
    std::optional<double> number;
};

class WholeNumber : public ::testing::TestWithParam<WholeCase> {};

// Both sides are optionals, so a refused text does not pass for 0. Numbers are compared exactly,
// without tolerance, and -0 equals 0, so the MinusZero row says nothing about the sign.
TEST_P(WholeNumber, ReadsTheWholeTextOrNothing) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(wholeNumber(QString::fromUtf16(c.text), kUnits), c.number);
}

constexpr std::nullopt_t kNone = std::nullopt;

// A separator counts only between whole groups: "1,520" reads as 1520, while "1,52", "1,5200" and
// "1520,000" are refused, as is a mix of comma and space. A text that is well formed but beyond a
// double, such as 1e400, is refused too. Full-width digits read; Arabic-Indic ones do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumber,
    ::testing::Values(
        WholeCase{"Plain", u"1520", 1520}, WholeCase{"Fraction", u"1520.5", 1520.5},
        WholeCase{"PointFirst", u".5", 0.5}, WholeCase{"PointLast", u"1520.", 1520},
        WholeCase{"Negative", u"-1520", -1520}, WholeCase{"Plus", u"+1520", 1520},
        WholeCase{"BlanksAround", u" \t1520\u3000 ", 1520},
        WholeCase{"FullWidthDigits", u"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19", 123456789},
        WholeCase{"FullWidthPoint", u"\uFF11\uFF0E\uFF15", 1.5}, WholeCase{"Comma", u"1,520", 1520},
        WholeCase{"FirstGroupOfThree", u"152,000", 152000}, WholeCase{"CommaThrice", u"1,520,000.25", 1520000.25},
        WholeCase{"FullWidthComma", u"\uFF11\uFF0C\uFF15\uFF12\uFF10", 1520}, WholeCase{"Space", u"1 520", 1520},
        WholeCase{"IdeographicSpace", u"1\u3000520", 1520}, WholeCase{"ThinSpace", u"1\u2009520", 1520},
        WholeCase{"NoBreakSpace", u"1\u00A0520", 1520}, WholeCase{"ExponentWithSign", u"1.52E+03", 1520},
        WholeCase{"Exponent", u"1.5e3", 1500}, WholeCase{"NegativeExponent", u"15200e-1", 1520},
        WholeCase{"GroupsAndExponent", u"1,520e1", 15200}, WholeCase{"Unit", u"1520mm²", 1520},
        WholeCase{"UnitAfterABlank", u"1520 mm2", 1520}, WholeCase{"Millimetres", u"250mm", 250},
        WholeCase{"UnitInCapitals", u"250MM", 250}, WholeCase{"PerMetre", u"1,200 mm²/m", 1200},
        WholeCase{"Zero", u"0", 0}, WholeCase{"MinusZero", u"-0", 0}, WholeCase{"Empty", u"", kNone},
        WholeCase{"Blank", u"  ", kNone}, WholeCase{"Letters", u"abc", kNone}, WholeCase{"Halved", u"1520/2", kNone},
        WholeCase{"GroupOfTwo", u"1,52", kNone}, WholeCase{"GroupOfFour", u"1,5200", kNone},
        WholeCase{"FirstGroupOfFour", u"1520,000", kNone}, WholeCase{"SpaceInTheMiddle", u"15 20", kNone},
        WholeCase{"SeparatorsMixed", u"1,520 000", kNone}, WholeCase{"SeparatorFirst", u",520", kNone},
        WholeCase{"SeparatorLast", u"1,520,", kNone}, WholeCase{"SeparatorInTheFraction", u"1.520,5", kNone},
        WholeCase{"TwoPoints", u"1.5.2", kNone}, WholeCase{"LetterBeforeThePoint", u"a.5", kNone},
        WholeCase{"ExponentAlone", u"e3", kNone}, WholeCase{"ExponentWithoutDigits", u"15e", kNone},
        WholeCase{"Infinity", u"inf", kNone}, WholeCase{"NotANumber", u"nan", kNone},
        WholeCase{"TooLarge", u"1e400", kNone}, WholeCase{"SignAlone", u"-", kNone},
        WholeCase{"UnitAlone", u"mm", kNone}, WholeCase{"UnitFirst", u"mm1520", kNone},
        WholeCase{"TwoUnits", u"1520mmmm", kNone}, WholeCase{"ArabicIndicDigits", u"\u0661\u0665", kNone}),
    vz::testing::RowName());

}  // namespace
