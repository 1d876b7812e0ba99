// The beam ratio page in the real window: layout, the current bars taken from the
// beam bar page or picked here, the ratio cells, hover and the two-way paging.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioLogic.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/SectionSizes.h"
#include "pages/TwoWayPaging.h"
#include "support/CellDriver.h"
#include "support/ExpectedColours.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Beam bar table rows of some diameters; its columns are the bar counts.
constexpr int kMbRow6 = 1, kMbRow20 = 8, kMbRow22 = 9;

// Cells of the beam ratio table on page 1: b 200 is row 2, h 400 column 6.
constexpr int kB150 = 1, kB200 = 2, kB250 = 3, kB650 = 11;
// On page 1 slot n stands for 50n + 100, so slot 6 is 400 and slot 11 is 650. After paging, the
// same indices address other sizes, which is why the paging tests use plain numbers for those
// cells.
constexpr int kH150 = 1, kH300 = 4, kH400 = 6, kH500 = 8, kH650 = 11;

// The header texts of page 1, 2 or 3 of the section sizes, whose sequence the unit
// tests pin: the window's headers must show that page.
QStringList sizePage(int page) {
    // The sequence comes from the page's own start and limit constants, so a change there moves
    // the expected headers along with the real ones.
    const std::vector<double> sizes = sectionSizes(beamratio::kSizeStart, beamratio::kSizeLimit);
    QStringList texts;
    for (int slot = 1; slot <= 11; ++slot) {
        double size = 0;
        // A slot without a size adds nothing, which makes the list shorter than the eleven texts
        // that columnHeaders() and rowHeaders() collect. The comparison therefore holds only when
        // each slot of the page has a size.
        if (sectionSizeOnPage(sizes, page, 11, slot, size)) texts << QString::number(size);
    }
    return texts;
}

// toStdString() gives UTF-8, so texts with φ or Chinese characters can be compared with plain
// literals, and googletest prints them readably on a failure.
std::string stdString(const QString& text) {
    return text.toStdString();
}

// The highlighted arrow's tool tip: its text and the key that works it.
QString withKey(const char* text, QKeyCombination key) {
    // NativeText spells the key in the platform's own way, so the expected text is built at run
    // time instead of being written out as a literal.
    return QString::fromUtf8(text) + QStringLiteral(" (") + QKeySequence(key).toString(QKeySequence::NativeText) + u')';
}

// Each test gets a fresh window, because the bars picked, the cover and the page numbers are kept
// in its pages. The usual order is: click bars on the beam bar page, call openPage(), then read
// cells through the helpers below.
class BeamRatioPageTest : public ::testing::Test {
protected:
    void SetUp() override { openWindow(); }
    // May be called again within a test to start over. It replaces the window and fetches page and
    // grid anew, since the old pointers die with the old window.
    void openWindow() {
        window = test::openWindow();
        page = window->page<BeamRatioPage>(PageId::BeamRatio);
        grid = page->grid();
    }
    void openPage() { pressToolbarButton(*window, PageId::BeamRatio); }
    void openBeamBars() { pressToolbarButton(*window, PageId::BeamBars); }
    // The count is used directly as the column and the arguments are swapped for Cell, which takes
    // the row first. The tests click straight after openWindow(); once the ratio page has been
    // opened they call openBeamBars() first.
    void clickBeamBar(int count, int row) {
        click(Cell(window->page<BeamBarPage>(PageId::BeamBars)->grid(), row, count));
    }
    // On the beam bar page: 2φ20 and 3φ22, the sum 2φ20 + 3φ22 = 1768.
    void selectTwentiesAndTwentyTwos() {
        // The click order matters: the first bars clicked become the first term of the sum, and so
        // the first bar type on the ratio page.
        clickBeamBar(2, kMbRow20);
        clickBeamBar(3, kMbRow22);
        // The terms are rounded one by one: 628 + 1140 = 1768. A failed ASSERT leaves only this
        // helper, so the calling test still runs on.
        ASSERT_EQ(stdString(window->page<BeamBarPage>(PageId::BeamBars)->sumBox()->text()), "2φ20 + 3φ22 = 1768");
    }

    // Row 0 and column 0 are the headers, so data cells run from 1 to 11 in both directions.
    Cell cell(int r, int c) const { return Cell(grid, r, c); }
    std::string text(int r, int c) const { return stdString(cell(r, c).text()); }
    std::string toolTip(int r, int c) const { return stdString(cell(r, c).toolTip()); }
    QColor background(int r, int c) const { return cell(r, c).background(); }
    QColor foreground(int r, int c) const { return cell(r, c).foreground(); }
    QVariant data(int r, int c, int role) const { return grid->model()->data(grid->model()->index(r, c), role); }
    std::string area() const { return stdString(page->areaBox()->text()); }
    // Order: count and diameter of the first bar type, then of the second. A selector with no
    // entry chosen reads as an empty string.
    QStringList selectorTexts() const {
        return {page->countSelector(0)->currentText(), page->diameterSelector(0)->currentText(),
                page->countSelector(1)->currentText(), page->diameterSelector(1)->currentText()};
    }
    QStringList columnHeaders() const {
        QStringList texts;
        for (int c = 1; c <= 11; ++c) texts << cell(0, c).text();
        return texts;
    }
    QStringList rowHeaders() const {
        QStringList texts;
        for (int r = 1; r <= 11; ++r) texts << cell(r, 0).text();
        return texts;
    }
    // A user's pick of the entry that reads `value`.
    static void pickEntry(QComboBox* selector, int value) {
        // findText() matches the whole text by default, so looking for 1 does not stop at 10 or
        // 12. It returns -1 when there is no such entry.
        const int position = selector->findText(QString::number(value));
        // Leaves before pick() could be handed position -1. ASSERT needs a function returning
        // void, which is why the helper returns nothing.
        ASSERT_GE(position, 0) << value;
        pick(selector, position);
    }
    // The pointer is moved onto the arrow before the click, so the arrow is highlighted first, as
    // it would be for a user. The tests on highlighting depend on this step.
    static void clickArrow(PagingArrow* arrow) {
        moveOver(arrow);
        click(arrow);
    }
    // Order: left, right, up, down. The key names the picture shown, which tells whether an arrow
    // is usable or greyed on the current page.
    QStringList arrowKeys() const {
        return {page->paging()->columnArrow(0)->pictureKey(), page->paging()->columnArrow(1)->pictureKey(),
                page->paging()->rowArrow(0)->pictureKey(), page->paging()->rowArrow(1)->pictureKey()};
    }

    // Owns the window; page and grid below merely point into it and are valid until the next
    // openWindow().
    std::unique_ptr<MainWindow> window;
    BeamRatioPage* page = nullptr;
    CellGrid* grid = nullptr;
};

TEST_F(BeamRatioPageTest, OpensAsATableOfElevenWidthsByElevenHeights) {
    // Counted before the page is opened, so that the comparison further down shows that opening
    // creates no widgets.
    const qsizetype widgets = window->findChildren<QWidget*>().size();
    openPage();
    EXPECT_EQ(window->currentPage(), PageId::BeamRatio);
    EXPECT_TRUE(page->frame()->isVisible());
    // Eleven sizes plus the header row; the columns are counted the same way.
    EXPECT_EQ(grid->rows(), 12);
    EXPECT_EQ(grid->columns(), 12);
    EXPECT_EQ(window->findChildren<QWidget*>().size(), widgets);  // the table was there before
    EXPECT_EQ(columnHeaders(), sizePage(1));
    EXPECT_EQ(rowHeaders(), sizePage(1));
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(background(0, i), kHeaderYellow) << i;
        EXPECT_EQ(background(i, 0), kHeaderYellow) << i;
    }
    EXPECT_EQ(grid->rowLabel(), QStringLiteral("b"));
    EXPECT_EQ(grid->columnLabel(), QStringLiteral("h"));
    // The corner picture fills cell 0: 500 x 300 twips at (60, 120), up to the first
    // header cells at 560 and 420.
    EXPECT_EQ(cell(0, 0).geometry(), QRect(4, 8, 33, 20));
    EXPECT_EQ(background(0, 0), kHeaderYellow);

    // Cells of 701 x 304 twips from (560, 420), each shown up to where the next one
    // starts (1231, 694); the last ends at 7971 x 3464.
    EXPECT_EQ(cell(1, 1).geometry(), QRect(37, 28, 45, 18));
    // Positions are in twips at 15 to the pixel: 1231 / 15 = 82.07, so 82. Cell (1, 1) starts at
    // 37 and is therefore 45 wide, although 701 twips alone would give 47.
    EXPECT_EQ(cell(0, 2).geometry().left(), 82);  // 560 + 671
    const QRect last = cell(11, 11).geometry();
    // QRect::right() is left + width - 1, so 1 is added to get the edge. The edges are rounded,
    // not cut off: 7971 / 15 = 531.4 gives 531 and 3464 / 15 = 230.9 gives 231.
    EXPECT_EQ(last.right() + 1, 531);
    EXPECT_EQ(last.bottom() + 1, 231);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(5, 5)) & Qt::ItemIsEditable);
    EXPECT_EQ(data(5, 5, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST_F(BeamRatioPageTest, CurrentBarsFrameHoldsTheSelectorsWithTheirEntries) {
    openPage();
    QGroupBox* frame = page->currentBarsFrame();
    EXPECT_EQ(frame->title(), QStringLiteral("当前配筋:"));
    EXPECT_EQ(frame->geometry(), QRect(8, 256, 425, 97));
    // Both bar types offer the same lists. Counts run up to 20 with position = count - 1, which
    // the picks by position in later tests rely on.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(page->countSelector(k)->count(), 20) << k;
        EXPECT_EQ(page->countSelector(k)->itemText(19), QStringLiteral("20")) << k;
        EXPECT_EQ(page->diameterSelector(k)->count(), 15) << k;
        EXPECT_EQ(page->diameterSelector(k)->itemText(0), QStringLiteral("6")) << k;
        EXPECT_EQ(page->diameterSelector(k)->itemText(14), QStringLiteral("40")) << k;
        EXPECT_EQ(page->countSelector(k)->toolTip(), QStringLiteral("输入查询的钢筋根数")) << k;
        EXPECT_EQ(page->diameterSelector(k)->toolTip(), QStringLiteral("输入查询的钢筋直径")) << k;
        EXPECT_FALSE(page->countSelector(k)->isEditable()) << k;
    }
    // 2760 / 15 = 184 and 577 / 15 = 38.5, shown at 38. The twips noted beside the other positions
    // convert in the same way.
    EXPECT_EQ(page->countSelector(1)->geometry().topLeft(), QPoint(184, 38));    // 2760, 577
    EXPECT_EQ(page->diameterSelector(0)->geometry().topLeft(), QPoint(56, 62));  // 840, 937
    EXPECT_EQ(page->coverSelector()->count(), 14);
    EXPECT_EQ(page->coverSelector()->itemText(13), QStringLiteral("80"));
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(page->areaBox()->isReadOnly());
    EXPECT_EQ(page->areaBox()->toolTip(), QStringLiteral("输入钢筋面积后回车确认"));
    EXPECT_EQ(page->areaBox()->geometry().topLeft(), QPoint(344, 39));  // 5160, 592
}

TEST_F(BeamRatioPageTest, FirstOpeningWithoutBeamBarSelectionUsesTwoBarsOfEight) {
    openPage();
    EXPECT_EQ(selectorTexts(), (QStringList{"2", "8", "2", "8"}));
    // Four bars of 8 in total: 4 x 50.27 = 201.06.
    EXPECT_EQ(area(), "201");
    EXPECT_FALSE(page->inputsEdited());
    // The ratio is area / (b x (h - cover)): 201 / (150 x (150 - 30)) = 1.117 %, shown with two
    // decimals.
    EXPECT_EQ(text(kB150, kH150), "1.12");
    EXPECT_EQ(text(kB200, kH400), "0.27");
    EXPECT_EQ(toolTip(kB200, kH400), "200X400时配筋率是0.27%");
    EXPECT_EQ(background(kB200, kH400), kDataWhite);
    EXPECT_EQ(foreground(kB200, kH400), kTextBlack);
    // 201 / (650 x 620) is about 0.05 %, under the lower limit of 0.2 %, so the cell shows a dash
    // on dark red and the tool tip gives the reason.
    EXPECT_EQ(text(kB650, kH650), "-");
    EXPECT_EQ(background(kB650, kH650), kDarkRed);
    EXPECT_EQ(toolTip(kB650, kH650), "配筋率小于0.2%");
}

TEST_F(BeamRatioPageTest, TakesTheBarsOfTheBeamBarSum) {
    selectTwentiesAndTwentyTwos();
    openPage();
    EXPECT_EQ(selectorTexts(), (QStringList{"2", "20", "3", "22"}));
    EXPECT_EQ(area(), "1768");
    EXPECT_FALSE(page->inputsEdited());

    // 1768 / (150 x 120) = 9.8 %, over the upper limit of 5 %. The look is the same as below the
    // lower limit; the tool tip tells the two apart.
    EXPECT_EQ(text(kB150, kH150), "-");
    EXPECT_EQ(toolTip(kB150, kH150), "配筋率大于5%");
    EXPECT_EQ(background(kB150, kH150), kDarkRed);
    EXPECT_EQ(foreground(kB150, kH150), kTextBlack);
    // 1768 / (150 x 270) = 4.37 %. From above 2.5 % up to 5 % the value is still shown, but in
    // dark red on white, the reverse of a dash cell's emphasis.
    EXPECT_EQ(text(kB150, kH300), "4.37");
    EXPECT_EQ(foreground(kB150, kH300), kDarkRed);
    EXPECT_EQ(background(kB150, kH300), kDataWhite);
    // 1768 / (250 x 470) = 1.505 %, which rounds to 1.50; the trailing zero is dropped.
    EXPECT_EQ(text(kB250, kH500), "1.5");
    EXPECT_EQ(text(kB200, kH400), "2.39");
    EXPECT_EQ(foreground(kB200, kH400), kTextBlack);
}

TEST_F(BeamRatioPageTest, AOneTermSumClearsTheSecondType) {
    clickBeamBar(2, kMbRow20);
    openPage();
    EXPECT_EQ(selectorTexts(), (QStringList{"2", "20", "", ""}));
    // Index -1 means that no entry is chosen, as opposed to an entry with an empty text.
    EXPECT_EQ(page->countSelector(1)->currentIndex(), -1);
    EXPECT_EQ(page->diameterSelector(1)->currentIndex(), -1);
    EXPECT_EQ(area(), "628");
    // 628 / (150 x 120) = 3.49 %: the single term makes up the whole area.
    EXPECT_EQ(text(kB150, kH150), "3.49");

    // A pick now counts the empty second type as nothing.
    pick(page->countSelector(0), 2);  // 3
    EXPECT_TRUE(page->inputsEdited());
    // 3 x 314.16 = 942.48, with nothing added for the second type.
    EXPECT_EQ(area(), "942");
}

TEST_F(BeamRatioPageTest, PickingAnyBarSelectorSwitchesToThisPagesBars) {
    // `count` chooses between the count and the diameter selector, `type` is the bar type 0 or 1,
    // and `position` is the list index, not the value: count position 3 is 4 bars, diameter
    // position 9 is 25.
    const struct {
        bool count;
        int type, position;
        const char* area;
        const char* b200h400;
    } cases[] = {
        {true, 0, 3, "2397", "3.24"},   // 4φ20 + 3φ22
        {false, 0, 9, "2122", "2.87"},  // 2φ25 + 3φ22
        {true, 1, 0, "1008", "1.36"},   // 2φ20 + 1φ22
        {false, 1, 5, "1232", "1.66"},  // 2φ20 + 3φ16
        {true, 0, 1, "1769", "2.39"},   // the same bars, now without rounding each term
    };
    for (const auto& c : cases) {
        // inputsEdited() stays set after a pick, so each case needs a new window to show that its
        // own pick sets it.
        openWindow();
        selectTwentiesAndTwentyTwos();
        openPage();
        QComboBox* selector = c.count ? page->countSelector(c.type) : page->diameterSelector(c.type);
        pick(selector, c.position);
        EXPECT_TRUE(page->inputsEdited()) << c.area;
        // After a pick the area is summed unrounded and rounded once: 628.32 + 1140.40 = 1768.72
        // gives 1769, where the beam bar page's rounded terms gave 1768.
        EXPECT_EQ(area(), c.area);
        EXPECT_EQ(text(kB200, kH400), c.b200h400) << c.area;
    }
}

TEST_F(BeamRatioPageTest, ABeamBarClickSwitchesTheSourceBack) {
    selectTwentiesAndTwentyTwos();
    openPage();
    pick(page->countSelector(0), 3);  // 4
    ASSERT_EQ(area(), "2397");
    pick(page->coverSelector(), 3);  // a refill keeps this page's bars
    EXPECT_EQ(area(), "2397");

    // Reopened before any beam bar click: the defaults, not the beam bar sum.
    openBeamBars();
    openPage();
    // Reopening resets the selectors but not the flag, and the flag is what keeps the beam bar sum
    // from being taken over here.
    EXPECT_TRUE(page->inputsEdited());
    EXPECT_EQ(selectorTexts(), (QStringList{"2", "8", "2", "8"}));
    EXPECT_EQ(area(), "201");
    EXPECT_EQ(text(kB150, kH150), "1.12");

    openBeamBars();
    // The sum holds two terms, so a third choice pushes out the oldest: 2φ20 goes, 3φ22 moves to
    // the front and the area is 1140 + 28 = 1168.
    clickBeamBar(1, kMbRow6);  // 2φ20 drops out
    ASSERT_EQ(stdString(window->page<BeamBarPage>(PageId::BeamBars)->sumBox()->text()), "3φ22 + 1φ6 = 1168");
    // Checked before the ratio page is opened again: the click on the beam bar page itself clears
    // the flag.
    EXPECT_FALSE(page->inputsEdited());
    openPage();
    EXPECT_EQ(selectorTexts(), (QStringList{"3", "22", "1", "6"}));
    EXPECT_EQ(area(), "1168");
    EXPECT_EQ(text(kB200, kH400), "1.58");
}

TEST_F(BeamRatioPageTest, ABeamBarClickThatEmptiesTheSumLeavesTheSourceAlone) {
    clickBeamBar(2, kMbRow20);
    openPage();
    // Any bar selector sets the flag, even this diameter pick for a second type that has no count
    // yet.
    pick(page->diameterSelector(1), 0);
    ASSERT_TRUE(page->inputsEdited());
    openBeamBars();
    // A second click on a chosen cell removes it. Unlike the click in the test above, this one
    // leaves no bars to take over, and the flag stays set.
    clickBeamBar(2, kMbRow20);  // taken back: the sum is empty
    ASSERT_TRUE(window->page<BeamBarPage>(PageId::BeamBars)->sumBox()->text().isEmpty());
    EXPECT_TRUE(page->inputsEdited());
}

TEST_F(BeamRatioPageTest, ACoverPickRefillsButNeverSwitchesTheSource) {
    selectTwentiesAndTwentyTwos();
    openPage();
    pick(page->coverSelector(), 2);  // 25
    EXPECT_FALSE(page->inputsEdited());
    EXPECT_EQ(area(), "1768");
    // The smaller cover raises the effective height from 370 to 375, so the ratio falls from 2.39
    // to 1768 / (200 x 375) = 2.36 % while the area stays the same.
    EXPECT_EQ(text(kB200, kH400), "2.36");
    EXPECT_EQ(toolTip(kB200, kH400), "200X400时配筋率是2.36%");
}

TEST_F(BeamRatioPageTest, OpensWithTheBeamBarPagesCover) {
    selectTwentiesAndTwentyTwos();
    // Has to come before openPage(), because the ratio page takes the cover over when it opens.
    pick(window->page<BeamBarPage>(PageId::BeamBars)->coverSelector(), 5);  // 40
    openPage();
    EXPECT_EQ(page->coverSelector()->currentText(), QStringLiteral("40"));
    // 1768 / (200 x 360) = 2.456 %, against 2.39 % with the cover of 30.
    EXPECT_EQ(text(kB200, kH400), "2.46");
    EXPECT_FALSE(page->inputsEdited());
}

TEST_F(BeamRatioPageTest, HoverLightsTheHeadersButKeepsDashCellsDarkRed) {
    openPage();
    moveOver(cell(kB200, kH400));
    EXPECT_EQ(background(kB200, kH400), kHoverBlue);
    EXPECT_EQ(background(0, kH400), kHoverBlue);
    EXPECT_EQ(background(kB200, 0), kHoverBlue);

    // With the default bars this is a dash cell. It keeps its dark red under the pointer, so only
    // its two headers show where the pointer is.
    moveOver(cell(kB650, kH650));
    EXPECT_EQ(background(kB650, kH650), kDarkRed);
    EXPECT_EQ(background(0, kH650), kHoverBlue);
    EXPECT_EQ(background(kB650, 0), kHoverBlue);
    EXPECT_EQ(background(kB200, kH400), kDataWhite);
    EXPECT_EQ(background(0, kH400), kHeaderYellow);
    EXPECT_EQ(background(kB200, 0), kHeaderYellow);

    moveOver(cell(kB200, kH400));
    EXPECT_EQ(background(kB650, kH650), kDarkRed);  // not reset to white
    EXPECT_EQ(background(0, kH650), kHeaderYellow);

    // Headers, the corner and the frame leave the highlight in place.
    moveOver(cell(0, 3));
    moveOver(cell(7, 0));
    moveOver(cell(0, 0));
    moveOver(page->frame(), QPoint(2, 2));
    EXPECT_EQ(background(kB200, kH400), kHoverBlue);
    EXPECT_EQ(background(0, 3), kHeaderYellow);
    EXPECT_EQ(background(7, 0), kHeaderYellow);
    // The hovered position itself is kept too, not just the colours.
    EXPECT_EQ(grid->hovered(), (CellPos{kB200, kH400}));
}

// The three limits at their rounded value and a hundredth to either side, each reached
// by picking the first bar type on this page (the second stays 2φ8, the cover 30).
// The rows were found by trying every count and diameter of the lists over the first
// page's sections; at each limit the unrounded ratio lies just above it, so only the
// rounded ratio decides.
struct LimitCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int count, diameter;  // the first bar type
    const char* area;
    // Row 7 gives b = 450 and column 8 gives h = 500; the cover of 30 then leaves the 450 x 470
    // noted beside the first case.
    int row, column;  // b = 50 row + 100, h = 50 column + 100
    const char* text;
    QColor background, foreground;
    const char* toolTip;
};

// The cases pin which side each limit belongs to: a rounded 0.2 is already a dash, 2.5 is still
// black, and 5 is still shown, in dark red. A change from < to <= in the page's logic would break
// one of the RoundsTo cases.
const LimitCase kLimitCases[] = {
    // 6φ8 + 2φ8 = 402.12 over 450 x 470: 0.1901
    {"JustBelowLowest", 6, 8, "402", 7, 8, "-", kDarkRed, kTextBlack, "配筋率小于0.2%"},
    // 13φ6 + 2φ8 = 468.10 over 450 x 520: 0.20004
    {"RoundsToLowest", 13, 6, "468", 7, 9, "-", kDarkRed, kTextBlack, "配筋率小于0.2%"},
    // 3φ10 + 2φ8 = 336.15 over 500 x 320: 0.2101
    {"JustAboveLowest", 3, 10, "336", 8, 5, "0.21", kDataWhite, kTextBlack, "500X350时配筋率是0.21%"},
    // 11φ12 + 2φ8 = 1344.60 over 200 x 270: 2.4900
    {"JustBelowHigh", 11, 12, "1345", 2, 4, "2.49", kDataWhite, kTextBlack, "200X300时配筋率是2.49%"},
    // 14φ10 + 2φ8 = 1200.09 over 150 x 320: 2.50018
    {"RoundsToHigh", 14, 10, "1200", 1, 5, "2.5", kDataWhite, kTextBlack, "150X350时配筋率是2.5%"},
    // 15φ14 + 2φ8 = 2409.60 over 300 x 320: 2.5100
    {"JustAboveHigh", 15, 14, "2410", 4, 5, "2.51", kDataWhite, kDarkRed, "300X350时配筋率是2.51%"},
    // 9φ30 + 2φ8 = 6462.26 over 350 x 370: 4.9902
    {"JustBelowHighest", 9, 30, "6462", 5, 6, "4.99", kDataWhite, kDarkRed, "350X400时配筋率是4.99%"},
    // 11φ25 + 2φ8 = 5500.14 over 500 x 220: 5.00013
    {"RoundsToHighest", 11, 25, "5500", 8, 3, "5", kDataWhite, kDarkRed, "500X250时配筋率是5%"},
    // 5φ25 + 2φ8 = 2554.90 over 300 x 170: 5.0096
    {"JustAboveHighest", 5, 25, "2555", 4, 2, "-", kDarkRed, kTextBlack, "配筋率大于5%"},
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from BeamRatioPageTest.
class BeamRatioLimitTest : public BeamRatioPageTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BeamRatioLimitTest, TheCellShowsWhichSideOfTheLimitTheRoundedRatioIsOn) {
    const LimitCase& c = GetParam();
    openPage();
    // Each pick refills the table, so after this one the first type is briefly c.count bars of 8;
    // the cells are read after the second pick.
    pickEntry(page->countSelector(0), c.count);
    pickEntry(page->diameterSelector(0), c.diameter);
    // Confirms that the second type still has its default 2φ8, which is part of each area in the
    // table.
    ASSERT_EQ(selectorTexts(), (QStringList{QString::number(c.count), QString::number(c.diameter), "2", "8"}));
    EXPECT_EQ(area(), c.area);
    EXPECT_EQ(text(c.row, c.column), c.text);
    EXPECT_EQ(background(c.row, c.column), c.background);
    EXPECT_EQ(foreground(c.row, c.column), c.foreground);
    EXPECT_EQ(toolTip(c.row, c.column), c.toolTip);
    EXPECT_EQ(stdString(toolTipShownAt(cell(c.row, c.column))), c.toolTip);
}

INSTANTIATE_TEST_SUITE_P(Limits, BeamRatioLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(BeamRatioPageTest, PagingColumnsForwardAndBackRestoresTheirHeaders) {
    selectTwentiesAndTwentyTwos();
    openPage();
    EXPECT_EQ(arrowKeys(), (QStringList{"leftGreyed", "rightUsable", "upGreyed", "downUsable"}));

    // The steps build on each other: forward to the last page and back to the first. `arrow` is 0
    // for back and 1 for forward, `page` is the page reached, and `keys` are the pictures of the
    // column arrows there.
    const struct {
        int arrow;
        int page;
        const char* keys[2];
        const char* b150FirstColumn;
    } steps[] = {
        {1, 2, {"leftUsable", "rightUsable"}, "1.76"},  // h 700
        {1, 3, {"leftUsable", "rightGreyed"}, "0.71"},  // h 1700
        {0, 2, {"leftUsable", "rightUsable"}, "1.76"},
        {0, 1, {"leftGreyed", "rightUsable"}, "-"},  // h 150
    };
    for (const auto& s : steps) {
        clickArrow(page->paging()->columnArrow(s.arrow));
        EXPECT_EQ(page->paging()->columnPage(), s.page);
        EXPECT_EQ(columnHeaders(), sizePage(s.page)) << s.page;
        EXPECT_EQ(rowHeaders(), sizePage(1)) << s.page;
        EXPECT_EQ(stdString(page->paging()->columnArrow(0)->pictureKey()), s.keys[0]) << s.page;
        EXPECT_EQ(stdString(page->paging()->columnArrow(1)->pictureKey()), s.keys[1]) << s.page;
        // The area stays 1768 while the height in the first column changes: 1768 / (150 x 670) =
        // 1.76 % for h 700 and 1768 / (150 x 1670) = 0.71 % for h 1700.
        EXPECT_EQ(text(kB150, 1), s.b150FirstColumn) << s.page;
        EXPECT_EQ(stdString(page->paging()->rowArrow(0)->pictureKey()), "upGreyed");
        EXPECT_EQ(stdString(page->paging()->rowArrow(1)->pictureKey()), "downUsable");
    }
}

TEST_F(BeamRatioPageTest, TheClickedArrowStaysLitOnlyWhileItLeadsSomewhere) {
    openPage();
    clickArrow(page->paging()->columnArrow(1));
    EXPECT_TRUE(page->paging()->columnArrow(1)->isHighlighted());
    // A plain click without moving the pointer. It reaches the last page, where this arrow is
    // greyed and has to lose its highlight although the pointer has not left it.
    click(page->paging()->columnArrow(1));  // still under the pointer
    EXPECT_EQ(page->paging()->columnPage(), 3);
    EXPECT_FALSE(page->paging()->columnArrow(1)->isHighlighted());
    EXPECT_EQ(columnHeaders(), sizePage(3));
}

TEST_F(BeamRatioPageTest, RowsPageIndependentlyOfColumns) {
    selectTwentiesAndTwentyTwos();
    openPage();
    clickArrow(page->paging()->rowArrow(1));
    EXPECT_EQ(page->paging()->rowPage(), 2);
    EXPECT_EQ(rowHeaders(), sizePage(2));
    EXPECT_EQ(columnHeaders(), sizePage(1));
    // 1768 / (700 x 120) = 2.105 %, held as 2.10 and shown without the zero. The tool tip uses the
    // sizes of the current page, not those of page 1.
    EXPECT_EQ(text(1, 1), "2.1");  // b 700, h 150
    EXPECT_EQ(toolTip(1, 1), "700X150时配筋率是2.1%");
    EXPECT_EQ(arrowKeys(), (QStringList{"leftGreyed", "rightUsable", "upUsable", "downUsable"}));

    clickArrow(page->paging()->columnArrow(1));
    EXPECT_EQ(rowHeaders(), sizePage(2));
    EXPECT_EQ(columnHeaders(), sizePage(2));
    EXPECT_EQ(text(1, 1), "0.38");  // b 700, h 700

    clickArrow(page->paging()->rowArrow(1));
    EXPECT_EQ(rowHeaders(), sizePage(3));
    EXPECT_EQ(arrowKeys(), (QStringList{"leftUsable", "rightUsable", "upUsable", "downGreyed"}));
    clickArrow(page->paging()->rowArrow(0));
    // Two steps back, from row page 3 to page 1; the columns stay on page 2 throughout.
    clickArrow(page->paging()->rowArrow(0));
    EXPECT_EQ(rowHeaders(), sizePage(1));
    EXPECT_EQ(columnHeaders(), sizePage(2));
    EXPECT_EQ(text(1, 1), "1.76");  // b 150, h 700
    EXPECT_EQ(arrowKeys(), (QStringList{"leftUsable", "rightUsable", "upGreyed", "downUsable"}));
}

TEST_F(BeamRatioPageTest, GreyedArrowsIgnoreThePointer) {
    openPage();
    // On page 1 the back arrows of both pairs are greyed, since there is no earlier page to lead
    // to.
    for (PagingArrow* greyed : {page->paging()->columnArrow(0), page->paging()->rowArrow(0)}) {
        moveOver(greyed);
        EXPECT_FALSE(greyed->isHighlighted());
        EXPECT_TRUE(greyed->toolTip().isEmpty());
        // The click must have no effect; the page numbers and headers after the loop show it.
        click(greyed);
    }
    EXPECT_EQ(page->paging()->columnPage(), 1);
    EXPECT_EQ(page->paging()->rowPage(), 1);
    EXPECT_EQ(columnHeaders(), sizePage(1));
    EXPECT_EQ(rowHeaders(), sizePage(1));
}

TEST_F(BeamRatioPageTest, ArrowsLightUpPerPairAndTheFrameResetsAllFour) {
    openPage();
    moveOver(page->paging()->columnArrow(1));
    EXPECT_TRUE(page->paging()->columnArrow(1)->isHighlighted());
    EXPECT_EQ(page->paging()->columnArrow(1)->toolTip(), withKey("后一页", Qt::ALT | Qt::Key_Right));
    moveOver(page->paging()->rowArrow(1));
    EXPECT_TRUE(page->paging()->rowArrow(1)->isHighlighted());
    EXPECT_EQ(page->paging()->rowArrow(1)->toolTip(), withKey("下一页", Qt::ALT | Qt::Key_Down));
    EXPECT_TRUE(page->paging()->columnArrow(1)->isHighlighted());  // the other pair is left alone

    // Moving onto the bare frame clears both pairs, whereas moving from one pair to the other did
    // not.
    moveOver(page->frame(), QPoint(2, 2));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(page->paging()->columnArrow(i)->isHighlighted()) << i;
        EXPECT_FALSE(page->paging()->rowArrow(i)->isHighlighted()) << i;
    }
    EXPECT_TRUE(page->paging()->rowArrow(1)->toolTip().isEmpty());

    // Goes to column page 2 first, because the back arrow is greyed on page 1 and would not light
    // up.
    clickArrow(page->paging()->columnArrow(1));
    moveOver(page->paging()->columnArrow(0));
    EXPECT_EQ(page->paging()->columnArrow(0)->toolTip(), withKey("前一页", Qt::ALT | Qt::Key_Left));
    // Within a pair the highlight passes from one arrow to the other.
    EXPECT_FALSE(page->paging()->columnArrow(1)->isHighlighted());
    moveOver(window->toolbar());
    EXPECT_TRUE(
        page->paging()->columnArrow(0)->isHighlighted());  // the toolbar takes only the beam bar page's highlight

    // Up at 7335, 4260 and down at 7335, 4920; back and forward at 4680.
    EXPECT_EQ(page->paging()->rowArrow(0)->pos(), QPoint(489, 284));
    EXPECT_EQ(page->paging()->rowArrow(1)->pos(), QPoint(489, 328));
    EXPECT_EQ(page->paging()->columnArrow(0)->pos(), QPoint(461, 312));
    EXPECT_EQ(page->paging()->columnArrow(1)->pos(), QPoint(505, 312));
}

TEST_F(BeamRatioPageTest, ReopeningStartsBothDirectionsOnPageOne) {
    openPage();
    clickArrow(page->paging()->columnArrow(1));
    clickArrow(page->paging()->rowArrow(1));
    openBeamBars();
    // Leaves a highlighted arrow behind on the beam bar page, to show that changing pages through
    // the toolbar clears it; -1 below means that no arrow is highlighted.
    moveOver(window->page<BeamBarPage>(PageId::BeamBars)->arrow(1));
    ASSERT_EQ(window->page<BeamBarPage>(PageId::BeamBars)->hoverArrow(), 1);
    openPage();
    EXPECT_EQ(window->page<BeamBarPage>(PageId::BeamBars)->hoverArrow(), -1);
    EXPECT_EQ(page->paging()->columnPage(), 1);
    EXPECT_EQ(page->paging()->rowPage(), 1);
    EXPECT_EQ(columnHeaders(), sizePage(1));
    EXPECT_EQ(rowHeaders(), sizePage(1));
    EXPECT_EQ(arrowKeys(), (QStringList{"leftGreyed", "rightUsable", "upGreyed", "downUsable"}));
    // No bars were chosen in this test, so the cell is back at the value of the default 2φ8 + 2φ8
    // for b 150 and h 150.
    EXPECT_EQ(text(kB150, kH150), "1.12");
}

}  // namespace
