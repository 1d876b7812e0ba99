// The CAD text of bar results: each "φ" becomes the code of the diameter after it.

#include <gtest/gtest.h>

#include "copy/CadText.h"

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
    for (const auto& c : cases) EXPECT_EQ(CadText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cad)) << c.text;
}

TEST(CadText, EdgesOfTheSelection) {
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
    for (const auto& c : cases) EXPECT_EQ(CadText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cad)) << c.text;
}

TEST(CopyCadText, ReturnsTheCadTextEvenWithoutAClipboard) {
    // No application object here, so there is no clipboard to write to.
    EXPECT_EQ(CopyCadText(QStringLiteral("2φ10 + 2φ8 = 258")), QStringLiteral("2%%13010 + 2%%1308 = 258"));
    EXPECT_EQ(CopyCadText(QString()), QString());
}

}  // namespace
