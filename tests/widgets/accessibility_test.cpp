// What assistive technology reads of the real window, through Qt's accessibility
// interfaces: cells, result and sum boxes, selectors, toolbar buttons, paging arrows
// and the pin, each with a name that makes sense read aloud.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "chooser/AnswerTable.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Beam bar table rows of some diameters.
constexpr int kRow6 = 1, kRow20 = 8, kRow25 = 10, kRow40 = 15;

// The interface belongs to Qt's own cache, so callers must not delete it. The check is an EXPECT
// because gtest's ASSERT macros need a void function; a missing interface is recorded as a failure
// and null is returned.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// Reads the name Qt works out for assistive technology. It can come from a caption, a tool tip or
// a label, so it need not equal the widget's accessibleName().
QString name(QObject* o) {
    return accessible(o)->text(QAccessible::Name);
}
QString value(QObject* o) {
    return accessible(o)->text(QAccessible::Value);
}
QString description(QObject* o) {
    return accessible(o)->text(QAccessible::Description);
}

// The names of what labels the control: a label whose buddy it is, or its frame.
QStringList labelNames(QObject* control) {
    QStringList names;
    // Asks only for the objects that act as labels of the control. There may be several, a buddy
    // label and a surrounding frame for instance, so callers look for the expected name among them
    // instead of comparing the whole list.
    for (const auto& [label, relation] : accessible(control)->relations(QAccessible::Label)) {
        names << label->text(QAccessible::Name);
    }
    return names;
}

// Presses through the accessibility action and not with a simulated mouse click. doAction returns
// nothing, so the action is first looked up among those on offer. An ASSERT that fails here leaves
// only this helper: the calling test goes on with the failure recorded.
void press(QObject* object) {
    QAccessibleActionInterface* actions = accessible(object)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

bool isUnavailable(QObject* object) {
    return accessible(object)->state().disabled;
}

class AccessibilityTest : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so each one starts with a newly opened window, and
    // picks, presses and page turns do not carry over.
    void SetUp() override {
        window = openWindow();
        beamBars = window->page<BeamBarPage>(PageId::BeamBars);
    }
    Cell beamBarCell(int r, int c) const { return Cell(beamBars->grid(), r, c); }
    // Changes page by way of the toolbar, as a user would. Tests that depend on a page being
    // visible call this first.
    void show(PageId page) { pressToolbarButton(*window, page); }
    ChooserPage* chooser() const { return window->page<ChooserPage>(PageId::Chooser); }

    std::unique_ptr<MainWindow> window;
    // Points at a page obtained from the window, so it must not be used once the window is gone.
    BeamBarPage* beamBars = nullptr;
};

// The accessible table of a grid and one of its cells.
QAccessibleTableInterface* tableOf(const CellGrid* grid) {
    QAccessibleInterface* table = accessible(grid->view());
    return table != nullptr ? table->tableInterface() : nullptr;
}

// Row 0 and column 0 are the grid's own header cells, which are part of the table, so data cells
// start at 1,1. Returns null when the view has no table interface, and callers assert on that.
QAccessibleInterface* accessibleCell(const CellGrid* grid, int row, int column) {
    QAccessibleTableInterface* table = tableOf(grid);
    return table != nullptr ? table->cellAt(row, column) : nullptr;
}

// The names of the header cells a table cell reports. Qt makes those interfaces anew
// for each call and leaves them to the caller, so they are handed to Qt's registry and
// deleted through it once read.
QStringList headerNames(const QList<QAccessibleInterface*>& headers) {
    QStringList names;
    for (QAccessibleInterface* header : headers) {
        names << header->text(QAccessible::Name);
        // The name has to be read before this line, since the header interface no longer exists
        // after it.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }
    return names;
}

// Pairs each page's grids with the expected shapes by index, so both lists must be in the same
// order.
TEST_F(AccessibilityTest, EachGridIsATableNamedAfterItsPageTable) {
    for (const PageRow& row : pageTable()) {
        show(row.id);
        const std::vector<CellGrid*> grids = window->page(row.id)->grids();
        // An ASSERT and not an EXPECT, because the loop below uses one index for both lists and
        // would run past the shorter one.
        ASSERT_EQ(grids.size(), row.grids.size()) << row.id;
        for (std::size_t g = 0; g < grids.size(); ++g) {
            const GridShape& c = row.grids[g];
            SCOPED_TRACE(c.name);
            QAccessibleInterface* table = accessible(grids[g]->view());
            EXPECT_EQ(table->role(), QAccessible::Table);
            EXPECT_EQ(table->text(QAccessible::Name), QString::fromUtf8(c.name));
            ASSERT_NE(table->tableInterface(), nullptr);
            EXPECT_EQ(table->tableInterface()->rowCount(), c.rows);
            EXPECT_EQ(table->tableInterface()->columnCount(), c.columns);
            // Holds because the page was shown at the top of the loop; a table on a page that is
            // not current would report itself invisible.
            EXPECT_FALSE(table->state().invisible);
        }
    }
}

// Shows each page in turn and, for each, looks at the tables of all pages: a cell must be visible
// exactly when its page is the one shown.
TEST_F(AccessibilityTest, OnlyTheShownPagesCellsAreOnTheScreen) {
    struct Shown {
        PageId page;
        std::vector<CellGrid*> grids;
    };
    std::vector<Shown> pages;
    // Each page built once, so that every table has its cells.
    for (const PageRow& row : pageTable()) {
        show(row.id);
        // These grid pointers are used again after other pages have been shown, so the test relies
        // on the grids staying in place when the page changes.
        pages.push_back({row.id, window->page(row.id)->grids()});
        ASSERT_EQ(pages.back().grids.size(), row.grids.size()) << row.id;
    }
    for (const Shown& shown : pages) {
        SCOPED_TRACE(shown.page);
        show(shown.page);
        for (const Shown& page : pages) {
            for (const CellGrid* grid : page.grids) {
                // The first and the last data cell of each table.
                for (const CellPos at : {CellPos{1, 1}, CellPos{grid->rows() - 1, grid->columns() - 1}}) {
                    QAccessibleInterface* cell = accessibleCell(grid, at.row, at.column);
                    ASSERT_NE(cell, nullptr) << page.page;
                    // Compares addresses to tell whether this is the shown page. That works
                    // because both loops walk the same vector by reference and it no longer grows.
                    EXPECT_EQ(cell->state().invisible, &page != &shown)
                        << page.page << " " << at.row << "," << at.column;
                }
            }
        }
    }
}

// Row 20 and column 4 stand for four bars of 20 mm: 4 x π x 20² / 4 = 1256.6, shown as 1257.
TEST_F(AccessibilityTest, CellIsNamedByItsTextAndDescribedByItsToolTip) {
    QAccessibleInterface* cell = accessibleCell(beamBars->grid(), kRow20, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("1257"));
    EXPECT_EQ(cell->text(QAccessible::Description), QString());  // no tool tip before the first hover

    // Hovering is what gives the cell its tool tip. The interface fetched earlier is deliberately
    // asked again, so it must report the present state and not that of the time it was fetched.
    moveOver(beamBarCell(kRow20, 4));
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("4φ20 = 1257  230/220"));
}

// A data cell reports the top cell of its column and the first cell of its row. A header cell
// reports itself in one direction and the corner in the other, and the corner then reads φ as a
// column header and n as a row header.
TEST_F(AccessibilityTest, CellsHaveTheHeaderRowAndColumnAsTheirHeaders) {
    const struct {
        int row, column;
        const char* name;
        const char* columnHeader;
        const char* rowHeader;
    } cases[] = {
        {kRow20, 4, "1257", "4", "20"},
        {kRow6, 1, "28", "1", "6"},
        {kRow40, 10, "12566", "10", "40"},
        {kRow25, 3, "1473", "3", "25"},
        {kRow20, 0, "20", "φ", "20"},  // a header cell: the corner names what its
                                       // column lists
        {0, 4, "4", "4", "n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = accessibleCell(beamBars->grid(), c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleTableCellInterface* tableCell = cell->tableCellInterface();
        ASSERT_NE(tableCell, nullptr);
        EXPECT_EQ(tableCell->rowIndex(), c.row);
        EXPECT_EQ(tableCell->columnIndex(), c.column);
        // Comparing with a list of one entry also checks that there is exactly one header in each
        // direction.
        EXPECT_EQ(headerNames(tableCell->columnHeaderCells()), QStringList(QString::fromUtf8(c.columnHeader)));
        EXPECT_EQ(headerNames(tableCell->rowHeaderCells()), QStringList(QString::fromUtf8(c.rowHeader)));
    }
}

// After paging forward the same cell positions stand for other bar counts. Column 3 is now 13
// bars, so 20 mm gives 13 x 314.16 = 4084, and column 1 is 11 bars, so 40 mm gives 11 x 1256.64 =
// 13823.
TEST_F(AccessibilityTest, CellHeadersFollowTheSecondPage) {
    press(beamBars->arrow(1));
    ASSERT_TRUE(beamBars->secondPage());
    QAccessibleInterface* cell = accessibleCell(beamBars->grid(), kRow20, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("4084"));
    EXPECT_EQ(headerNames(cell->tableCellInterface()->columnHeaderCells()), QStringList(QStringLiteral("13")));
    EXPECT_EQ(accessibleCell(beamBars->grid(), kRow40, 1)->text(QAccessible::Name), QStringLiteral("13823"));
}

// Walks every table view found under the page's frame, not only those the page lists as its grids,
// and requires a name for each cell, headers included.
TEST_F(AccessibilityTest, EveryPageNamesEveryCellItShows) {
    for (const PageEntry& entry : pageCatalogue()) {
        SCOPED_TRACE(entry.id);
        show(entry.id);
        // Comes after the page is shown and before its cells are read, so that the tables are
        // checked with answers in them.
        giveAnswers(*window, entry.id);
        const PageFrame* frame = window->page(window->currentPage())->frame();
        int cells = 0;
        for (const QTableView* view : frame->findChildren<QTableView*>()) {
            // The cast is needed only because the accessibility query takes a non-const object;
            // nothing is changed through it.
            QAccessibleTableInterface* table = accessible(const_cast<QTableView*>(view))->tableInterface();
            ASSERT_NE(table, nullptr);
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    ++cells;
                    EXPECT_FALSE(table->cellAt(r, c)->text(QAccessible::Name).isEmpty()) << r << "," << c;
                }
            }
        }
        // The count starts again for each page. Without this check a page with no tables, or with
        // empty ones, would pass without a single name having been looked at.
        EXPECT_GT(cells, 90);
    }
}

// The slab, anchorage and chooser boxes are read without their pages being shown first, so their
// names must be there from the start.
TEST_F(AccessibilityTest, ResultAndSumBoxesAreNamedByTheirFrameCaptions) {
    EXPECT_EQ(name(beamBars->resultBox()), QStringLiteral("查询结果"));
    EXPECT_EQ(name(beamBars->sumBox()), QStringLiteral("面积合计"));
    EXPECT_EQ(name(window->page<SlabBarPage>(PageId::SlabBars)->resultBox()), QStringLiteral("查询结果"));
    EXPECT_EQ(name(window->page<SlabBarPage>(PageId::SlabBars)->sumBox()), QStringLiteral("面积合计"));
    EXPECT_EQ(name(window->page<AnchoragePage>(PageId::Anchorage)->resultBox()), QStringLiteral("查询结果"));
    // This name keeps the colon of its caption, unlike the chooser's inputs, whose names leave it
    // out.
    EXPECT_EQ(name(window->page<SlabBarPage>(PageId::SlabBars)->areaBox()), QStringLiteral("面积(mm2):"));
    EXPECT_EQ(name(chooser()->resultBox()), QStringLiteral("查询结果"));

    moveOver(beamBarCell(kRow20, 4));
    EXPECT_EQ(value(beamBars->resultBox()), QStringLiteral("4φ20 = 1257"));
    click(beamBarCell(kRow20, 4));
    click(beamBarCell(kRow25, 3));
    // The total adds the rounded areas as displayed, 1257 + 1473 = 2730. Adding the exact areas,
    // 1256.64 + 1472.62, would round to 2729.
    EXPECT_EQ(value(beamBars->sumBox()), QStringLiteral("4φ20 + 3φ25 = 2730"));
}

// Each input of the chooser is named by its label without the colon and labelled by that
// label; a box reads what is typed.
TEST_F(AccessibilityTest, TheChoosersInputsAreNamedByTheirLabels) {
    const struct {
        QWidget* control;
        const char* name;
        const char* label;
    } cases[] = {
        {chooser()->beamAreaBox(), "需要面积", "需要面积:"},
        {chooser()->beamWidthBox(), "梁宽", "梁宽:"},
        {chooser()->positionSelector(), "位置", "位置:"},
        {chooser()->layersSelector(), "排数", "排数:"},
        {chooser()->coverSelector(), "保护层厚度", "保护层厚度:"},
        {chooser()->stirrupSelector(), "箍筋直径", "箍筋直径:"},
        {chooser()->slabAreaBox(), "每米需要面积", "每米需要面积:"},
        {chooser()->slabThicknessBox(), "板厚", "板厚:"},
    };
    // The controls in the table above were fetched before this, so they must be the same objects
    // once the page is shown.
    show(PageId::Chooser);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the property set on the widget itself, which holds for boxes and selectors alike
        // on any platform; the name Qt derives is checked for line edits only.
        EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.name));
        // A selector's accessible name on Linux is the entry it shows (Qt leaves its name
        // to the label it is labelled by); a box's is its own.
        if (qobject_cast<QLineEdit*>(c.control) != nullptr) {
            EXPECT_EQ(name(c.control), QString::fromUtf8(c.name));
        }
        // The relation gives the label's own text, which still ends in a colon, so the expected
        // string differs from the control's name.
        EXPECT_TRUE(labelNames(c.control).contains(QString::fromUtf8(c.label)))
            << labelNames(c.control).join(u'|').toStdString();
    }
    QTest::keyClicks(chooser()->beamAreaBox(), "1520");
    EXPECT_EQ(accessible(chooser()->beamAreaBox())->role(), QAccessible::EditableText);
    EXPECT_EQ(value(chooser()->beamAreaBox()), QStringLiteral("1520"));
    // Nothing has been typed here: 250 is the width the box already holds.
    EXPECT_EQ(value(chooser()->beamWidthBox()), QStringLiteral("250"));
    // The reason under a table is read as it stands.
    QTest::keyClicks(chooser()->slabAreaBox(), "abc");
    EXPECT_EQ(name(chooser()->slabTable()->reasonLine()), QStringLiteral("无法识别的数字：abc"));
    // The arrows are buttons named by their direction, unavailable at the ends.
    const AnswerTable* beam = chooser()->beamTable();
    EXPECT_EQ(name(beam->arrow(0)), QStringLiteral("前一页"));
    EXPECT_EQ(name(beam->arrow(1)), QStringLiteral("后一页"));
    EXPECT_TRUE(isUnavailable(beam->arrow(0)));
    // One press leads to the page whose first data row is headed 11, and from there the back arrow
    // becomes available.
    press(beam->arrow(1));
    EXPECT_EQ(Cell(beam->grid(), 1, 0).text(), QStringLiteral("11"));
    EXPECT_FALSE(isUnavailable(beam->arrow(0)));
}

// Each selector must read as the entry it shows and be tied to its caption by a label relation.
// Captions are compared to the character, so the trailing blank in some of them matters.
TEST_F(AccessibilityTest, SelectorsOfferTheirEntryAndAreLabelled) {
    struct Case {
        const char* what;
        QComboBox* selector;
        const char* label;
    };
    const Case cases[] = {
        {"beam bar cover", beamBars->coverSelector(), "保护层厚度:"},
        {"slab diameter", window->page<SlabBarPage>(PageId::SlabBars)->diameterSelector(), "直径φ: "},
        {"slab spacing", window->page<SlabBarPage>(PageId::SlabBars)->spacingSelector(), "间距@:"},
        {"concrete", window->page<AnchoragePage>(PageId::Anchorage)->concreteSelector(), "混凝土等级:"},
        {"seismic grade", window->page<AnchoragePage>(PageId::Anchorage)->seismicSelector(), "抗震等级:"},
        {"code edition", window->page<AnchoragePage>(PageId::Anchorage)->editionSelector(), "规范:"},
        {"lap share", window->page<AnchoragePage>(PageId::Anchorage)->lapShareSelector(), "接头百分率:"},
        {"beam ratio count 2", window->page<BeamRatioPage>(PageId::BeamRatio)->countSelector(1), "根数:"},
        {"beam ratio diameter 1", window->page<BeamRatioPage>(PageId::BeamRatio)->diameterSelector(0), "直径: "},
        {"beam ratio cover", window->page<BeamRatioPage>(PageId::BeamRatio)->coverSelector(), "保护层厚度:"},
        {"stirrup legs across b", window->page<StirrupPage>(PageId::Stirrups)->legsAcrossBSelector(), "肢数b:"},
        {"stirrup spacing", window->page<StirrupPage>(PageId::Stirrups)->spacingSelector(), "箍筋间距:"},
        {"chooser position", chooser()->positionSelector(), "位置:"},
        {"chooser cover", chooser()->coverSelector(), "保护层厚度:"},
    };
    // The selectors above were collected before these pages were shown, so showing a page must not
    // replace them.
    show(PageId::BeamRatio);
    show(PageId::Stirrups);
    show(PageId::SlabBars);
    show(PageId::Anchorage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(accessible(c.selector)->role(), QAccessible::ComboBox);
        // Rules out an empty selector, for which the next comparison would hold with two empty
        // strings.
        EXPECT_FALSE(c.selector->currentText().isEmpty());
        EXPECT_EQ(value(c.selector), c.selector->currentText());
        EXPECT_TRUE(labelNames(c.selector).contains(QString::fromUtf8(c.label)))
            << labelNames(c.selector).join(u'|').toStdString();
    }

    // Picks another entry to see that the accessible value follows the selection and is not fixed
    // at the start.
    pick(beamBars->coverSelector(), 2);
    EXPECT_EQ(value(beamBars->coverSelector()), QStringLiteral("25"));
}

TEST_F(AccessibilityTest, ToolbarButtonsAreNamedByTheirCaptions) {
    struct Case {
        QAction* action;
        const char* caption;
        const char* toolTip;
    };
    std::vector<Case> cases;
    // Captions and tool tips come from the shared page table, so a page added there is covered
    // here without further change.
    for (const PageRow& row : pageTable()) cases.push_back({window->button(row.id), row.caption, row.toolTip});
    // The exit button has no page and so no row in the table. Its empty tool tip means that its
    // description must be empty too.
    cases.push_back({window->exitButton(), "退出", ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // An action has no accessible interface of its own to ask for a role; the toolbar's button
        // for it does. The result is null when the action is not in this toolbar.
        QWidget* button = window->toolbar()->widgetForAction(c.action);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(accessible(button)->role(), QAccessible::Button);
        EXPECT_EQ(name(button), QString::fromUtf8(c.caption));
        EXPECT_EQ(description(button), QString::fromUtf8(c.toolTip));
    }
}

TEST_F(AccessibilityTest, BeamBarArrowsAreButtonsNamedByDirectionThatCanBePressed) {
    PagingArrow* back = beamBars->arrow(0);
    PagingArrow* forward = beamBars->arrow(1);
    EXPECT_EQ(accessible(back)->role(), QAccessible::Button);
    EXPECT_EQ(name(back), QStringLiteral("前一页"));
    EXPECT_EQ(name(forward), QStringLiteral("后一页"));
    EXPECT_TRUE(isUnavailable(back));
    EXPECT_FALSE(isUnavailable(forward));
    // An unavailable arrow offers no action at all, so press() on it would fail at its check for
    // the press action.
    EXPECT_TRUE(accessible(back)->actionInterface()->actionNames().isEmpty());

    press(forward);
    EXPECT_TRUE(beamBars->secondPage());
    // The header row starts at 1 on the first page and at 11 on the second, which shows that the
    // table really moved and not just the flag.
    EXPECT_EQ(beamBarCell(0, 1).text(), QStringLiteral("11"));
    EXPECT_FALSE(isUnavailable(back));
    EXPECT_TRUE(isUnavailable(forward));

    press(back);
    EXPECT_FALSE(beamBars->secondPage());
    EXPECT_EQ(beamBarCell(0, 1).text(), QStringLiteral("1"));
}

// Covers the pages that turn in two directions: column arrows say previous and next page, row
// arrows use the wording for up and down, so the four can be told apart by ear.
TEST_F(AccessibilityTest, TwoWayArrowsAreNamedByTheirToolTips) {
    struct Case {
        const char* page;
        PagingArrow* arrow;
        const char* name;
    };
    BeamRatioPage* ratio = window->page<BeamRatioPage>(PageId::BeamRatio);
    StirrupPage* stirrups = window->page<StirrupPage>(PageId::Stirrups);
    const Case cases[] = {
        {"beam ratio", ratio->paging()->columnArrow(0), "前一页"},
        {"beam ratio", ratio->paging()->columnArrow(1), "后一页"},
        {"beam ratio", ratio->paging()->rowArrow(0), "上一页"},
        {"beam ratio", ratio->paging()->rowArrow(1), "下一页"},
        {"stirrups", stirrups->paging()->columnArrow(0), "前一页"},
        {"stirrups", stirrups->paging()->columnArrow(1), "后一页"},
        {"stirrups", stirrups->paging()->rowArrow(0), "上一页"},
        {"stirrups", stirrups->paging()->rowArrow(1), "下一页"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.name);
        EXPECT_EQ(accessible(c.arrow)->role(), QAccessible::Button);
        EXPECT_EQ(name(c.arrow), QString::fromUtf8(c.name));
    }

    show(PageId::BeamRatio);
    PagingArrow* down = ratio->paging()->rowArrow(1);
    moveOver(down);
    // Makes sure the hover reached the arrow before its description is read, so a lost mouse move
    // is not mistaken for a wrong tool tip.
    ASSERT_TRUE(down->isHighlighted());
    // The shortcut is formatted in the platform's native form on the expected side too, since
    // Alt+Down is not written the same way everywhere.
    EXPECT_EQ(description(down), QStringLiteral("下一页 (") +
                                     QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText) + u')');
    press(down);
    // Paging down changes the rows alone: the first data row is now headed 700, while its first
    // column is still headed 150.
    EXPECT_EQ(Cell(ratio->grid(), 1, 0).text(), QStringLiteral("700"));
    QAccessibleInterface* cell = accessibleCell(ratio->grid(), 1, 1);
    EXPECT_EQ(headerNames(cell->tableCellInterface()->rowHeaderCells()), QStringList(QStringLiteral("700")));
    EXPECT_EQ(headerNames(cell->tableCellInterface()->columnHeaderCells()), QStringList(QStringLiteral("150")));
}

// The window opens pinned, and the name tells the present state, so it changes with each press.
// The second press brings back both the state and the first name, which shows that the action
// toggles.
TEST_F(AccessibilityTest, PinIsAButtonNamedByItsToolTipThatCanBePressed) {
    PinPicture* pin = window->pin();
    EXPECT_EQ(accessible(pin)->role(), QAccessible::Button);
    EXPECT_EQ(name(pin), QStringLiteral("总在最前"));
    EXPECT_EQ(description(pin), QStringLiteral("总在最前"));

    press(pin);
    EXPECT_FALSE(pin->isPinned());
    EXPECT_EQ(name(pin), QStringLiteral("普通"));
    press(pin);
    EXPECT_TRUE(pin->isPinned());
    EXPECT_EQ(name(pin), QStringLiteral("总在最前"));
}

}  // namespace
