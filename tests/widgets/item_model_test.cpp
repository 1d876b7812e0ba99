// The grid's model stays a sound Qt item model whatever is done to it: Qt's own model
// tester watches it through reshapes, refills, hovers and marks, and watches every
// page's models in the real window while the user works the pages.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "anchorage/AnchoragePage.h"
#include "app/MainWindow.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/BeamRatioPage.h"
#include "grid/CellGrid.h"
#include "grid/GridModel.h"
#include "pages/PagingArrow.h"
#include "pages/TwoWayPaging.h"
#include "slabbars/SlabBarPage.h"
#include "stirrups/StirrupPage.h"
#include "support/CellDriver.h"
#include "support/GridModelTestAccess.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// What Qt's model testers report while it lives: in Warning mode each fault the tester
// finds is a warning of the category qt.modeltest. Other messages go on as before.
class ModelTesterReports {
public:
    // The handler is process-wide and finds its object through current_, so only one of these may
    // live at a time. The handler it replaces is remembered for passing on other messages and for
    // the destructor.
    ModelTesterReports() : previous_(qInstallMessageHandler(&collect)) { current_ = this; }
    ~ModelTesterReports() {
        // The old handler goes back first, so that no message reaches collect() once current_ is
        // cleared.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // A copy would put the old handler back a second time, while the original may still be
    // collecting.
    ModelTesterReports(const ModelTesterReports&) = delete;
    ModelTesterReports& operator=(const ModelTesterReports&) = delete;

    const QStringList& reports() const { return reports_; }

private:
    // Static because Qt takes a plain function pointer, which cannot carry an object.
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool fault = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
        // qstrcmp accepts a null category, which a message context may have, where strcmp would
        // not.
        if (current_ != nullptr && fault && qstrcmp(context.category, "qt.modeltest") == 0) {
            current_->reports_ << message;
            return;
        }
        if (current_ != nullptr && current_->previous_ != nullptr) current_->previous_(type, context, message);
    }

    static inline ModelTesterReports* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList reports_;
};

// Warning mode lets a test run on after a fault and read all reports at the end; Fatal mode would
// abort the program at the first. The model is watched only as long as the caller keeps the
// returned tester.
std::unique_ptr<QAbstractItemModelTester> watch(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

// A table model that says it changed cells it does not have.
class ModelWithAFault : public QAbstractTableModel {
public:
    // A table's cells have no children, so a valid parent gives 0. With that the model is sound,
    // and the signal below is its only fault.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(index.row() * 2 + index.column()) : QVariant();
    }
    // In a 2 x 2 table index(5, 5) is an invalid index, so the signal names a range without a
    // valid end.
    void changeCellsOutside() { emit dataChanged(index(0, 0), index(5, 5)); }
};

// Shows that a fault does arrive in reports(). Without this, the empty lists expected by the other
// tests could just as well mean that nothing is being collected.
TEST(ModelTesterReportsTest, AFaultTheTesterFindsIsReported) {
    // Made before the tester, which already examines the model in its constructor, and destroyed
    // after it.
    ModelTesterReports seen;
    ModelWithAFault model;
    const auto tester = watch(&model);
    EXPECT_TRUE(seen.reports().isEmpty()) << seen.reports().join(u'\n').toStdString();
    model.changeCellsOutside();
    EXPECT_FALSE(seen.reports().isEmpty());
}

// A cell function whose texts tell the cells and the refill apart.
GridModel::CellFunction numberedCells(int refill) {
    return [refill](int row, int column) {
        // Refill 2 writes "2:1,3" into row 1, column 3, so each refill changes every text and a
        // stale cell would show.
        CellView cell = plainCell(QStringLiteral("%1:%2,%3").arg(refill).arg(row).arg(column));
        // The two conditions overlap on purpose of variety: row 2, column 1 gets only the
        // background, row 1, column 4 only the foreground, and row 2, column 4 both.
        if ((row + column) % 3 == 0) cell.background = CellColour::DarkRed;
        if ((row * column) % 4 == 0) cell.foreground = CellColour::Maroon;
        cell.toolTip = cell.text;
        return cell;
    };
}

// Consecutive numbers as texts: numbers(150, 4) gives "150" to "153".
QStringList numbers(int from, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString::number(from + i);
    return texts;
}

TEST(GridModelUnderTheModelTesterTest, EveryChangeKeepsTheModelSound) {
    ModelTesterReports seen;
    GridModel model(QStringLiteral("b"), QStringLiteral("h"), nullptr);
    const auto tester = watch(&model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // After each step: nothing reported, and the shape and hovered cell the step gives.
    const auto expectSound = [&](const char* step, int rows, int columns, CellPos hovered) {
        EXPECT_EQ(seen.reports(), QStringList{}) << step;
        EXPECT_EQ(model.rowCount(), rows) << step;
        EXPECT_EQ(model.columnCount(), columns) << step;
        EXPECT_EQ(model.hovered(), hovered) << step;
    };

    model.setShape(4, 5);
    // The shape counts the header row and column, so 4 x 5 takes 4 column headers and 3 row
    // headers.
    model.setHeaders(numbers(150, 4), numbers(6, 3));
    model.setCellFunction(numberedCells(1));
    expectSound("shape 4 x 5", 4, 5, {});
    model.refill();
    expectSound("fill", 4, 5, {});
    model.setHovered({2, 3});
    expectSound("hover a data cell", 4, 5, {2, 3});
    model.setHovered({2, 4});
    expectSound("hover the next cell of its row", 4, 5, {2, 4});
    // A header cannot be lit, and neither can a position outside the table. Both calls leave the
    // cell lit before as it is, rather than clearing it.
    model.setHovered({0, 2});
    expectSound("hover a header", 4, 5, {2, 4});
    model.setHovered({9, 9});
    expectSound("hover outside the table", 4, 5, {2, 4});
    model.setMarked({1, 1}, true);
    model.setMarked({3, 4}, true);
    model.setMarked({0, 1}, true);
    expectSound("mark two data cells and a header", 4, 5, {2, 4});
    model.setToolTip({3, 4}, QStringLiteral("tip"));
    expectSound("tool tip of a cell", 4, 5, {2, 4});
    // A new cell function and refill replace the contents but not the hover, which stays at row 2,
    // column 4.
    model.setCellFunction(numberedCells(2));
    model.refill();
    expectSound("refill", 4, 5, {2, 4});
    model.clearHovered();
    model.clearMarks();
    expectSound("clear the hover and the marks", 4, 5, {});
    // Calls setShape with the shape the model already has. The test makes five setShape calls and
    // expects four resets, so this one must not reset the model.
    model.setShape(4, 5);
    expectSound("the same shape again", 4, 5, {});

    model.setHovered({1, 1});
    model.setMarked({1, 2}, true);
    // Row 1, column 1 exists in the new shape as well, yet the hover is gone afterwards: a reshape
    // clears it wherever it was.
    model.setShape(7, 3);
    model.setHeaders(numbers(300, 2), numbers(8, 6));
    expectSound("lit and marked, reshaped to 7 x 3", 7, 3, {});
    model.setCellFunction(numberedCells(3));
    model.refill();
    model.setHovered({6, 2});
    model.setMarked({6, 2}, true);
    expectSound("refilled, its last cell lit and marked", 7, 3, {6, 2});

    // 12 x 12 needs 144 cells, more than the 10 allowed here, so the model ends up empty instead
    // of keeping its old 7 x 3 shape.
    GridModelTestAccess::setCellLimit(model, 10);
    model.setShape(12, 12);
    expectSound("a shape that cannot be held", 0, 0, {});
    // On an empty model each of these calls has to be harmless, and the hover must not take a cell
    // that does not exist.
    model.setHovered({1, 1});
    model.setMarked({1, 1}, true);
    model.refill();
    model.clearMarks();
    model.clearHovered();
    expectSound("worked while empty", 0, 0, {});
    GridModelTestAccess::setCellLimit(model, -1);
    model.setShape(3, 3);
    model.refill();
    model.setHovered({2, 2});
    expectSound("held again", 3, 3, {2, 2});

    // The tester saw the model reset by each new shape and its cells change.
    EXPECT_EQ(resets.count(), 4);
    // Only a lower bound, so the model stays free to join or split its change signals.
    EXPECT_GT(changes.count(), 20);
}

// The real window with Qt's model tester on every table of every page.
class PageModelsUnderTheModelTesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = openWindow();
        // Relies on the PageId values running from 0 to kPageCount - 1 without a gap. The testers
        // are in place before a test touches any page, hidden ones included.
        for (int id = 0; id < kPageCount; ++id) {
            for (CellGrid* grid : window->page(static_cast<PageId>(id))->grids())
                testers.push_back(watch(grid->model()));
        }
    }
    void TearDown() override {
        // Checked here once for every test of the fixture. The testers then go before the window,
        // whose tables hold the models they watch.
        EXPECT_EQ(seen.reports(), QStringList{});
        testers.clear();
        window.reset();
    }
    void show(PageId page) { pressToolbarButton(*window, page); }
    static void clickArrow(PagingArrow* arrow) {
        moveOver(arrow);
        click(arrow);
    }
    // The pointer goes over every data cell of the table, row by row.
    static void sweep(const CellGrid* grid) {
        // Starts at 1 because row 0 and column 0 are headers.
        for (int r = 1; r < grid->rows(); ++r) {
            for (int c = 1; c < grid->columns(); ++c) moveOver(Cell(grid, r, c));
        }
    }

    // Declared first, so it exists before the window and the testers and outlives them; what they
    // report while being made or destroyed is collected too.
    ModelTesterReports seen;
    std::unique_ptr<MainWindow> window;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(PageModelsUnderTheModelTesterTest, BeamBarsPickedPagedAndHovered) {
    BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
    CellGrid* grid = page->grid();
    sweep(grid);
    moveOver(Cell(grid, 0, 3));
    // Only two picks are held: the third one below pushes out this first, at row 8, column 4.
    // markedCells lists the rest by position and not by order of picking, so row 2 comes before
    // row 10.
    click(Cell(grid, 8, 4));
    click(Cell(grid, 10, 3));
    click(Cell(grid, 2, 2));  // the oldest pick drops out
    EXPECT_EQ(markedCells(grid), (std::vector<std::pair<int, int>>{{2, 2}, {10, 3}}));
    clickArrow(page->arrow(1));
    EXPECT_TRUE(page->secondPage());
    sweep(grid);
    click(Cell(grid, 10, 3));  // a third pick on the second page
    clickArrow(page->arrow(0));
    EXPECT_FALSE(page->secondPage());
    pick(page->coverSelector(), 3);
    // Ctrl+End goes to the last cell, row 15, column 10, and the keyboard lights it just as the
    // pointer would.
    pressKeyInTable(grid, Qt::Key_End, Qt::ControlModifier);
    pressKeyInTable(grid, Qt::Key_Space);
    EXPECT_EQ(grid->hovered(), (CellPos{15, 10}));
    EXPECT_FALSE(page->sumBox()->text().isEmpty());
}

TEST_F(PageModelsUnderTheModelTesterTest, BeamRatioAndStirrupsPickedAndPagedBothWays) {
    show(PageId::BeamRatio);
    BeamRatioPage* ratio = window->page<BeamRatioPage>(PageId::BeamRatio);
    sweep(ratio->grid());
    pick(ratio->countSelector(0), 4);
    pick(ratio->diameterSelector(1), 6);
    pick(ratio->coverSelector(), 2);
    clickArrow(ratio->paging()->columnArrow(1));
    clickArrow(ratio->paging()->rowArrow(1));
    // Pages count from 1, so one click on the forward arrow leads to page 2 in each direction.
    EXPECT_EQ(ratio->paging()->columnPage(), 2);
    EXPECT_EQ(ratio->paging()->rowPage(), 2);
    // The column header shows that the table itself was paged and refilled, not only the page
    // number.
    EXPECT_EQ(ratio->grid()->text({0, 1}), QStringLiteral("700"));
    sweep(ratio->grid());
    clickArrow(ratio->paging()->columnArrow(0));
    clickArrow(ratio->paging()->rowArrow(0));

    show(PageId::Stirrups);
    StirrupPage* stirrups = window->page<StirrupPage>(PageId::Stirrups);
    sweep(stirrups->grid());
    pick(stirrups->legsAcrossBSelector(), 2);
    pick(stirrups->spacingSelector(), 4);
    clickArrow(stirrups->paging()->columnArrow(1));
    clickArrow(stirrups->paging()->rowArrow(1));
    EXPECT_EQ(stirrups->grid()->text({0, 1}), QStringLiteral("800"));
    EXPECT_EQ(stirrups->grid()->text({1, 0}), QStringLiteral("800"));
    sweep(stirrups->grid());
    click(Cell(stirrups->grid(), 4, 4));
    // Alt with an arrow key pages back like the arrows on the page: the first column header, 800
    // after the clicks above, is 300 again below.
    pressKeyInTable(stirrups->grid(), Qt::Key_Up, Qt::AltModifier);
    pressKeyInTable(stirrups->grid(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(stirrups->grid()->text({0, 1}), QStringLiteral("300"));
}

TEST_F(PageModelsUnderTheModelTesterTest, SlabBarsAndAnchoragePickedAndHovered) {
    show(PageId::SlabBars);
    SlabBarPage* slab = window->page<SlabBarPage>(PageId::SlabBars);
    sweep(slab->grid());
    click(Cell(slab->grid(), 3, 4));
    click(Cell(slab->grid(), 5, 6));
    click(Cell(slab->grid(), 5, 6));  // taken back
    EXPECT_EQ(markedCells(slab->grid()), (std::vector<std::pair<int, int>>{{3, 4}}));
    pick(slab->diameterSelector(), 2);

    show(PageId::Anchorage);
    AnchoragePage* anchorage = window->page<AnchoragePage>(PageId::Anchorage);
    sweep(anchorage->anchorageTable());
    // This page has two tables with a model each, and both have their own tester.
    sweep(anchorage->lapTable());
    pick(anchorage->concreteSelector(), 4);
    pick(anchorage->seismicSelector(), 1);
    pick(anchorage->editionSelector(), 1);
    pick(anchorage->lapShareSelector(), 2);
    // Hovered after the picks, so the result is worked out from the refilled table.
    moveOver(Cell(anchorage->anchorageTable(), 2, 5));
    EXPECT_EQ(anchorage->anchorageTable()->hovered(), (CellPos{2, 5}));
    EXPECT_FALSE(anchorage->resultBox()->text().isEmpty());
}

TEST_F(PageModelsUnderTheModelTesterTest, PageSwitchesRefillTheModelsWhileTheyAreLit) {
    // Some pages come twice in a round, so they are left and shown again in changing company, and
    // the second round returns to pages whose last cell was left lit.
    const PageId pages[] = {PageId::BeamBars,  PageId::BeamRatio, PageId::SlabBars, PageId::Stirrups,
                            PageId::Anchorage, PageId::BeamBars,  PageId::SlabBars, PageId::BeamRatio};
    for (int round = 0; round < 2; ++round) {
        for (const PageId id : pages) {
            SCOPED_TRACE(id);
            show(id);
            const Page* page = window->page(window->currentPage());
            for (CellGrid* grid : page->grids()) {
                // With the header row alone, the last row below would be row 0, which cannot be
                // hovered.
                ASSERT_GT(grid->rows(), 1);
                // The last cell stays lit when the next page is shown, so a refill on returning
                // meets a model with a hovered cell.
                moveOver(Cell(grid, grid->rows() - 1, grid->columns() - 1));
                EXPECT_EQ(grid->hovered(), (CellPos{grid->rows() - 1, grid->columns() - 1}));
            }
        }
    }
}

}  // namespace
