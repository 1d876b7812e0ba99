#include "pages/SectionTablePage.h"

#include <QTableView>

#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"

namespace vz {

namespace {

// Twips kept free between the table and the lower frame, besides the checks' extra rows.
constexpr int kGapAboveLowerFrame = 360;

}  // namespace

SectionTablePage::SectionTablePage(QWidget* parent, const Setup& setup)
    : frame_(new PageFrame(parent)),
      grid_(new CellGrid(frame_, QStringLiteral("b"), QStringLiteral("h"), setup.tableName)),
      paging_(new TwoWayPaging(frame_, setup.sizeStart, setup.sizeLimit, setup.pageCount, setup.columnArrows,
                               setup.rowArrows)),
      checks_(new CheckSelectors(frame_, setup.checkNames, setup.checkGroup, setup.fixedCheck, setup.steelCaption,
                                 setup.grades, setup.lowerFrameTop,
                                 [this] {
                                     layOutTable();
                                     refill();
                                 })),
      sizesPerPage_(setup.sizesPerPage),
      reservedBelowTable_(setup.lowerFrameHeight + kGapAboveLowerFrame) {
    grid_->setCellFunction([this](int row, int column) {
        return sectionCell(widths_[static_cast<std::size_t>(row - 1)], heights_[static_cast<std::size_t>(column - 1)]);
    });
    nameControls({{grid_->view(), setup.tableObjectName}});
    paging_->nameArrows(setup.acrossArrowsName, setup.downArrowsName);
    QObject::connect(paging_, &TwoWayPaging::pageChanged, frame_, [this] {
        labelHeaders();
        refill();
    });
    QObject::connect(frame_, &PageFrame::pointerMoved, paging_, &TwoWayPaging::showStatePictures);
}

SectionTablePage::~SectionTablePage() = default;

void SectionTablePage::buildTable() {
    // A table that cannot be made stays empty; the page goes on without it.
    grid_->build(tableSize(), tableSize());
    layOutTable();
    paging_->reset();
    labelHeaders();
}

void SectionTablePage::layOutTable() {
    grid_->layoutStandard(standardCellSize(kPageFrameHeight, kPageFrameWidth, tableSize(), tableSize(),
                                           reservedBelowTable_ + checks_->extraHeight()));
}

void SectionTablePage::labelHeaders() {
    paging_->labelHeaders(*grid_, sizesPerPage_, heights_, widths_);
}

void SectionTablePage::leave() {
    grid_->leavePage();
}

}  // namespace vz
