// A desktop without any CJK font: the window's fonts fall back to a Latin face, the
// captions lose their glyphs, and every number on every page must still be drawn.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>

#include "app/frmTextGrid.h"
#include "grid/Page.h"
#include "grid/PageFrame.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Set before the test program's application reads its fonts: the font set of the
// end-to-end test, which has only Latin faces.
const QString kFontsConf =
    QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../e2e/no_cjk_fonts.conf"));
const bool kFontsConfSet = qputenv("FONTCONFIG_FILE", QFile::encodeName(kFontsConf));

const char* const kPageKeys[] = {"mb", "mp", "ms", "tjpg", "mg"};

bool IsNumberCharacter(QChar c) { return c.isDigit() || c == u'.' || c == u'-'; }

// The number texts in the visible boxes of the page, each checked against the glyphs
// of the box's own font; the count of boxes with a number is returned.
int ExpectNumbersDrawable(const QWidget* frame, const char* page) {
    int boxes = 0;
    for (const QLineEdit* box : frame->findChildren<QLineEdit*>()) {
        const QString text = box->text();
        if (!box->isVisible() || text.isEmpty() || !IsNumberCharacter(text.front())) continue;
        ++boxes;
        const QFontMetrics metrics(box->font());
        for (QChar c : text) {
            if (IsNumberCharacter(c)) {
                EXPECT_TRUE(metrics.inFontUcs4(c.unicode())) << page << ": '" << c.toLatin1() << "'";
            }
        }
    }
    return boxes;
}

TEST(NoCjkFonts, TheFontSetHasNoCjkFace) {
    ASSERT_TRUE(kFontsConfSet);
    ASSERT_TRUE(QFileInfo::exists(kFontsConf)) << kFontsConf.toStdString();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
    auto window = OpenWindow();
    // The first caption's first character, which only a CJK face has.
    EXPECT_FALSE(QFontMetrics(window->font()).inFontUcs4(U'梁'));
}

TEST(NoCjkFonts, EveryPageDrawsItsNumbers) {
    auto window = OpenWindow();
    for (int i = 0; i < frmTextGrid::kPageCount; ++i) {
        PressToolbarButton(*window, QString::fromLatin1(kPageKeys[i]));
        ASSERT_EQ(window->currentPage(), i) << kPageKeys[i];
        // Each page shows a table of at least six rows of numbers.
        EXPECT_GE(ExpectNumbersDrawable(window->page(i)->frame(), kPageKeys[i]), 6 * 5) << kPageKeys[i];
    }
}

}  // namespace
