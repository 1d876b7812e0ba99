// The anchorage page's code edition and lap share in the real window: the defaults at
// start, picks as a user makes them, what a rebuild keeps and what it resets.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Table rows and diameter columns.
constexpr int kRow1 = 1, kRow2 = 2, kRow3 = 3, kRow4 = 4;
constexpr int kD10 = 1, kD22 = 7, kD28 = 9;
constexpr int kGb2010 = 1;
constexpr int kHalf = 1, kFull = 2;

class AnchorageEditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        pressToolbarButton(*window, PageId::Anchorage);
        page = window->page<AnchoragePage>(PageId::Anchorage);
    }
    QString anchorage(int row, int column) const { return Cell(page->anchorageTable(), row, column).text(); }
    QString lap(int row, int column) const { return Cell(page->lapTable(), row, column).text(); }
    QStringList rowHeaders(const CellGrid* table) const {
        QStringList texts;
        for (int r = 1; r <= 4; ++r) texts << Cell(table, r, 0).text();
        return texts;
    }

    std::unique_ptr<MainWindow> window;
    AnchoragePage* page = nullptr;
};

TEST_F(AnchorageEditionTest, OpensUnderThe2002EditionWithTheSmallestLapShare) {
    QComboBox* edition = page->editionSelector();
    QComboBox* share = page->lapShareSelector();
    EXPECT_EQ(edition->currentText(), QStringLiteral("GB 50010-2002"));
    EXPECT_EQ(edition->count(), 2);
    EXPECT_EQ(edition->itemText(1), QStringLiteral("GB 50010-2010"));
    EXPECT_EQ(share->currentText(), QStringLiteral("≤25%"));
    EXPECT_EQ(share->count(), 3);
    EXPECT_EQ(share->itemText(2), QStringLiteral("100%"));
    EXPECT_TRUE(edition->isVisible());
    EXPECT_TRUE(share->isVisible());
    // Each is captioned by a label that names it.
    QStringList captions;
    for (const QLabel* label : page->frame()->findChildren<QLabel*>()) {
        if (label->buddy() == edition || label->buddy() == share) captions << label->text();
    }
    EXPECT_EQ(captions, QStringList({"规范:", "接头百分率:"}));
    EXPECT_EQ(rowHeaders(page->anchorageTable()), QStringList({"HPB235", "HRB335", "HRB400", "RRB400"}));
    // C30, seismic grade one: la of HPB235 10 mm is 270.2, of HRB335 28 mm 1040.3.
    EXPECT_EQ(anchorage(kRow1, kD10), QStringLiteral("270"));
    EXPECT_EQ(anchorage(kRow2, kD28), QStringLiteral("1040"));
    EXPECT_EQ(lap(kRow2, kD28), QStringLiteral("1248"));
}

TEST_F(AnchorageEditionTest, The2010EditionRenamesTheRowsAndRecomputesBothTables) {
    pick(page->editionSelector(), kGb2010);
    for (const CellGrid* table : {page->anchorageTable(), page->lapTable()}) {
        EXPECT_EQ(rowHeaders(table), QStringList({"HPB300", "HRB335", "HRB400", "HRB500"}));
    }
    // C30 (ft 1.43), grade one (1.15): HPB300 0.16 x 270 / 1.43 x 10 x 1.15 = 347.4;
    // HRB500 0.14 x 435 / 1.43 x 28 x 1.1 x 1.15 = 1508.4; HRB400 22 mm 891.7, lap 1.2 x = 1070.0.
    EXPECT_EQ(anchorage(kRow1, kD10), QStringLiteral("347"));
    EXPECT_EQ(anchorage(kRow4, kD28), QStringLiteral("1508"));
    EXPECT_EQ(anchorage(kRow3, kD22), QStringLiteral("892"));
    EXPECT_EQ(lap(kRow3, kD22), QStringLiteral("1070"));

    moveOver(Cell(page->lapTable(), kRow3, kD22));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 892  搭接长度: 1070"));
}

TEST_F(AnchorageEditionTest, TheLapShareSetsTheLapFactorInEitherEdition) {
    const struct {
        int edition, share;
        const char* lap;  // HRB400 22 mm under 2010, HRB335 28 mm under 2002
    } cases[] = {
        {kGb2010, kHalf, "1248"},  // 1.4 x 891.69
        {kGb2010, kFull, "1427"},  // 1.6 x 891.69
        {0, kFull, "1664"},        // 1.6 x 1040.31
        {0, 0, "1248"},            // 1.2 x 1040.31, the lap table of today
    };
    for (const auto& c : cases) {
        pick(page->editionSelector(), c.edition);
        pick(page->lapShareSelector(), c.share);
        const bool current = c.edition == kGb2010;
        EXPECT_EQ(current ? lap(kRow3, kD22) : lap(kRow2, kD28), QString::fromLatin1(c.lap))
            << c.edition << "/" << c.share;
        // The anchorage table does not depend on the lap share.
        EXPECT_EQ(current ? anchorage(kRow3, kD22) : anchorage(kRow2, kD28),
                  current ? QStringLiteral("892") : QStringLiteral("1040"));
    }
}

TEST_F(AnchorageEditionTest, ARebuildKeepsTheEditionAndLapShareButResetsTheGrades) {
    pick(page->editionSelector(), kGb2010);
    pick(page->lapShareSelector(), kHalf);
    pick(page->concreteSelector(), 0);  // C15
    pick(page->seismicSelector(), 3);   // grade four
    pressToolbarButton(*window, PageId::BeamBars);
    pressToolbarButton(*window, PageId::Anchorage);

    EXPECT_EQ(page->editionSelector()->currentText(), QStringLiteral("GB 50010-2010"));
    EXPECT_EQ(page->lapShareSelector()->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(page->concreteSelector()->currentText(), QStringLiteral("30"));
    EXPECT_EQ(page->seismicSelector()->currentText(), QStringLiteral("1"));
    EXPECT_EQ(rowHeaders(page->lapTable()), QStringList({"HPB300", "HRB335", "HRB400", "HRB500"}));
    EXPECT_EQ(lap(kRow3, kD22), QStringLiteral("1248"));
}

TEST_F(AnchorageEditionTest, ALengthThatAMinimumSetsIsToldApartAndExplained) {
    constexpr int kC40 = 5, kC60 = 9, kGradeFour = 3;
    // 2002, C40, grade four: HPB235 10 mm gives 0.16 x 210 / 1.71 x 10 = 196.5, held to 250.
    pick(page->concreteSelector(), kC40);
    pick(page->seismicSelector(), kGradeFour);
    const Cell short2002(page->anchorageTable(), kRow1, kD10);
    EXPECT_EQ(short2002.text(), QStringLiteral("250"));
    EXPECT_EQ(short2002.foreground(), kDarkBlue);
    EXPECT_EQ(toolTipShownAt(short2002), QStringLiteral("计算值196，小于最小锚固长度250，取250"));
    // HRB335 10 mm: 0.14 x 300 / 1.71 x 10 = 245.6, also held; 12 mm (294.7) is computed.
    EXPECT_EQ(anchorage(kRow2, kD10), QStringLiteral("250"));
    const Cell computed(page->anchorageTable(), kRow2, kD10 + 1);
    EXPECT_EQ(computed.text(), QStringLiteral("295"));
    EXPECT_EQ(computed.foreground(), kTextBlack);
    EXPECT_EQ(computed.toolTip(), QString());

    // 2010, C60 (ft 2.04), grade four: the laps of the 10 mm bars were 1.2 x 211.8 = 254,
    // 1.2 x 205.9 = 247 and 1.2 x 247.1 = 296; each is 300 now. HRB500's, 358, is not.
    pick(page->editionSelector(), kGb2010);
    pick(page->concreteSelector(), kC60);
    for (int row : {kRow1, kRow2, kRow3}) {
        const Cell shortLap(page->lapTable(), row, kD10);
        EXPECT_EQ(shortLap.text(), QStringLiteral("300")) << row;
        EXPECT_EQ(shortLap.foreground(), kDarkBlue) << row;
    }
    EXPECT_EQ(toolTipShownAt(Cell(page->lapTable(), kRow3, kD10)),
              QStringLiteral("计算值296，小于最小搭接长度300，取300"));
    EXPECT_EQ(lap(kRow4, kD10), QStringLiteral("358"));
    EXPECT_EQ(anchorage(kRow3, kD10), QStringLiteral("247"));
    // The result box gives the values the cells show.
    moveOver(Cell(page->lapTable(), kRow3, kD10));
    EXPECT_EQ(page->resultBox()->text(), QStringLiteral("锚固长度: 247  搭接长度: 300"));
}

}  // namespace
