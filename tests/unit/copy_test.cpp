// The CAD text of bar results: each "φ" becomes the code of the diameter after it.

#include <gtest/gtest.h>

#include "NamedCases.h"
#include "copy/CadText.h"
#include "designdata/Bars.h"
#include "numbers/NumbersAndLists.h"

using namespace vz;

namespace {

struct CadCase {
    const char* text;
    const char* cad;
};

TEST(CadText, ChoosesTheCodeByTheDiameterThatFollows) {
    const CadCase cases[] = {
        {"4φ20 = 1257", "4%%13120 = 1257"},
        {"2φ10 + 2φ8 = 258", "2%%13010 + 2%%1308 = 258"},
        {"3φ12 = 339", "3%%13112 = 339"},
        {"2φ10", "2%%13010"},
        {"2φ8", "2%%1308"},
        {"φ6", "%%1306"},
        {"φ7", "%%1307"},
        {"φ9", "%%1309"},
        {"φ14", "%%13114"},
        {"φ18", "%%13118"},
        {"φ25", "%%13125"},
        {"φ40", "%%13140"},
        {"φ8 @ 200 + φ10 @ 150 = 775", "%%1308 @ 200 + %%13010 @ 150 = 775"},
    };
    for (const auto& c : cases) EXPECT_EQ(cadText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cad)) << c.text;
}

TEST(CadText, KeepsAFinalSymbolAndReadsPartialDiametersAtTheSelectionEdges) {
    const CadCase cases[] = {
        {"", ""},
        {"φ", "φ"},  // a φ at the end is kept
        {"4φ20 + 2φ", "4%%13120 + 2φ"},
        {"1257", "1257"},  // no φ: unchanged
        {"= 258", "= 258"},
        {"φ1", "%%1311"},      // a 1 that ends the text
        {"2φ1x", "2%%1301x"},  // a 1 before a non-digit
        {"φ1 ", "%%1301 "},
        {"φ x", "%%131 x"},  // no digit at all
        {"φφ8", "%%131%%1308"},
    };
    for (const auto& c : cases) EXPECT_EQ(cadText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cad)) << c.text;
}

struct SymbolCase {
    const char* name;
    CadSymbol symbol;
    const char* cad;  // of "4φ20 + 2φ8 = 1357"
};

const SymbolCase kSymbols[] = {
    {"ByDiameter", CadSymbol::ByDiameter, "4%%13120 + 2%%1308 = 1357"},
    {"Hpb300", CadSymbol::Hpb300, "4%%13020 + 2%%1308 = 1357"},
    {"Hrb335", CadSymbol::Hrb335, "4%%13120 + 2%%1318 = 1357"},
    {"Hrb400", CadSymbol::Hrb400, "4%%13220 + 2%%1328 = 1357"},
};

class CadTextSymbolTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(CadTextSymbolTest, AGradeGivesEveryBarItsCodeAndKeepsTheRest) {
    const SymbolCase& c = GetParam();
    EXPECT_EQ(cadText(QStringLiteral("4φ20 + 2φ8 = 1357"), c.symbol), QString::fromUtf8(c.cad));
    // What has no diameter after it stays as the diameter rule leaves it.
    EXPECT_EQ(cadText(QStringLiteral("2φ"), c.symbol), QStringLiteral("2φ"));
    EXPECT_EQ(cadText(QStringLiteral("= 258"), c.symbol), QStringLiteral("= 258"));
    EXPECT_EQ(cadText(QString(), c.symbol), QString());
}

INSTANTIATE_TEST_SUITE_P(Rules, CadTextSymbolTest, ::testing::ValuesIn(kSymbols), vz::testing::RowName());

// Every diameter a bar page offers (the slab diameters 6 to 25 are among them), with
// the code the reinforcement font draws it with: 10 is the last small bar, 12 the
// first large one.
struct DiameterCode {
    const char* name;
    int d;
    const char* code;
};

const DiameterCode kDiameterCodes[] = {
    // clang-format off
    {"D6", 6, "%%130"},
    {"D8", 8, "%%130"},
    {"D10", 10, "%%130"},
    {"D12", 12, "%%131"},
    {"D14", 14, "%%131"},
    {"D16", 16, "%%131"},
    {"D18", 18, "%%131"},
    {"D20", 20, "%%131"},
    {"D22", 22, "%%131"},
    {"D25", 25, "%%131"},
    {"D28", 28, "%%131"},
    {"D30", 30, "%%131"},
    {"D32", 32, "%%131"},
    {"D36", 36, "%%131"},
    {"D40", 40, "%%131"},
    // clang-format on
};

TEST(CadText, TheDiameterTableHoldsEveryDiameterOfTheBarList) {
    QStringList diameters;
    for (const DiameterCode& c : kDiameterCodes) diameters << QString::number(c.d);
    EXPECT_EQ(diameters, listItems(kBarDiameterList));
}

class CadTextDiameterTest : public ::testing::TestWithParam<DiameterCode> {};

TEST_P(CadTextDiameterTest, GivesTheCodeOfTheDiameterInBeamAndSlabTexts) {
    const DiameterCode& c = GetParam();
    const QString d = QString::number(c.d);
    const QString code = QString::fromLatin1(c.code);
    EXPECT_EQ(cadText(QStringLiteral("4φ") + d + QStringLiteral(" = 1")), QStringLiteral("4") + code + d + " = 1");
    EXPECT_EQ(cadText(QStringLiteral("φ") + d + QStringLiteral(" @ 150")), code + d + QStringLiteral(" @ 150"));
    // The second term of a sum, after another bar.
    EXPECT_EQ(cadText(QStringLiteral("2φ8 + 3φ") + d), QStringLiteral("2%%1308 + 3") + code + d);
}

INSTANTIATE_TEST_SUITE_P(BarList, CadTextDiameterTest, ::testing::ValuesIn(kDiameterCodes), vz::testing::RowName());

}  // namespace
