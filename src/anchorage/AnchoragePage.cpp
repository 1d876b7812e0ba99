#include "anchorage/AnchoragePage.h"

#include <QTableView>
#include <algorithm>
#include <cmath>

#include "anchorage/AnchorageLogic.h"
#include "designdata/Materials.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "numbers/NumbersAndLists.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"

namespace vz {

namespace {

constexpr int kTitleWidth = 1575;
constexpr int kTitleHeight = 255;
constexpr int kAnchorageTitleTop = 180;
constexpr int kTitleGap = 60;               // between a title and its table
constexpr int kTableGap = 720;              // between the anchorage table and the lap table
constexpr int kTablesBottom = 4035;         // the lowest a table reaches, clear of the code selectors
constexpr int kDefaultSeismicPosition = 0;  // grade one

const QString kComma = QStringLiteral(",");
const QString kEditionKey = QStringLiteral("anchorage/edition");
const QString kLapShareKey = QStringLiteral("anchorage/lapShare");
// The seismic grades one to four.
const QString kSeismicGradeList = QStringLiteral("1,2,3,4");

}  // namespace

namespace anchorage {

int columnWidth(int frameWidth, int columns) {
    const double share = (frameWidth - 2.0 * kGridMargin - kTableCornerWidth) / (columns - 1);
    return static_cast<int>(std::floor(share)) + kCellOverlap / 2;
}

TwipsBox cellBox(int row, int column, const TwipsBox& corner, int columnWidth) {
    TwipsBox box;
    if (column == 0) {
        box.left = corner.left;
        box.width = corner.width;
    } else {
        // The first diameter column touches the header column; the others overlap.
        box.left = corner.left + corner.width + (column - 1) * (columnWidth - kCellOverlap);
        box.width = columnWidth;
    }
    if (row == 0) {
        box.top = corner.top;
    } else {
        // The first steel touches the header row; the others overlap.
        box.top = corner.top + corner.height + (row - 1) * (corner.height - kCellOverlap);
    }
    box.height = corner.height;
    return box;
}

TableCorners tableCorners(int steels) {
    const int top = kAnchorageTitleTop + kTitleHeight + kTitleGap;
    // A table is its header row and `steels` rows, each but the first overlapping the one
    // above: (steels + 1) rows high less steels - 1 overlaps.
    const int tableRoom = (kTablesBottom - top - kTableGap) / 2;
    const int fitting = (tableRoom + (steels - 1) * kCellOverlap) / (steels + 1);
    const int rowHeight = std::min(kTableCellHeight, fitting - fitting % kTwipsPerPixel);
    const int tableHeight = (steels + 1) * rowHeight - (steels - 1) * kCellOverlap;
    return {{kGridMargin, top, kTableCornerWidth, rowHeight},
            {kGridMargin, top + tableHeight + kTableGap, kTableCornerWidth, rowHeight}};
}

}  // namespace anchorage

AnchoragePage::AnchoragePage(QWidget* parent) : diameters_(listNumbers(anchorage::kDiameterList)) {
    createControls(parent);
}

AnchoragePage::~AnchoragePage() = default;

void AnchoragePage::createControls(QWidget* parent) {
    frame_ = new PageFrame(parent);
    anchorageTitle_ = makeLabel(frame_, QStringLiteral("钢筋锚固长度表"), 3960, 240, kTitleWidth, kTitleHeight);
    lapTitle_ = makeLabel(frame_, QStringLiteral("钢筋搭接长度表"), 4560, 1560, kTitleWidth, kTitleHeight);
    anchorageTable_ = new CellGrid(frame_, QStringLiteral("等级"), QStringLiteral("φ"), anchorageTitle_->text());
    lapTable_ = new CellGrid(frame_, QStringLiteral("等级"), QStringLiteral("φ"), lapTitle_->text());
    linkAsTwins(*anchorageTable_, *lapTable_);
    anchorageTable_->setCellFunction([this](int row, int column) {
        return anchorage::anchorageCell(factorsOf(row), diameterOf(column), lapShare());
    });
    lapTable_->setCellFunction(
        [this](int row, int column) { return anchorage::lapCell(factorsOf(row), diameterOf(column), lapShare()); });

    concreteFrame_ = makeGroup(frame_, QStringLiteral("混凝土等级:"), 120, 4680, 1575, 615);
    concreteSelector_ = makeSelector(concreteFrame_, 120, 240, 1335, 300);
    seismicFrame_ = makeGroup(frame_, QStringLiteral("抗震等级:"), 1800, 4680, 1575, 615);
    seismicSelector_ = makeSelector(seismicFrame_, 120, 240, 1335, 300);
    resultFrame_ = makeGroup(frame_, QStringLiteral("查询结果:"), 3480, 4680, 4335, 615);
    resultBox_ = new QLineEdit(resultFrame_);
    resultBox_->setGeometry(twipsRect(120, 240, 4095, 270));
    resultBox_->setReadOnly(true);
    resultBox_->setAccessibleName(captionAsName(resultFrame_->title()));

    nameControls({{anchorageTitle_, "lblMaogu"},
                  {lapTitle_, "lblDajie"},
                  {anchorageTable_->view(), "txtMg"},
                  {lapTable_->view(), "txtDj"},
                  {concreteFrame_, "fraMgConcrete"},
                  {concreteSelector_, "cboMgConcrete"},
                  {seismicFrame_, "fraMgKangZhen"},
                  {seismicSelector_, "cboMgKangzhen"},
                  {resultFrame_, "Frame2"},
                  {resultBox_, "txtMgJieguo"}});

    // One box explains the lit cell of either table with both lengths.
    auto* explanation = new CellExplanation(resultBox_, [this](const CellGrid&, CellPos cell) {
        resultBox_->setText(anchorage::resultText(anchorageTable_->text(cell), lapTable_->text(cell)));
    });
    explanation->followHover(*anchorageTable_);
    explanation->followHover(*lapTable_);
    onPick(concreteSelector_, frame_, [this] { refill(); });
    onPick(seismicSelector_, frame_, [this] { refill(); });
    createCodeSelectors();
}

void AnchoragePage::createCodeSelectors() {
    // In the room between the lap table and the grade selectors. Unlike the grades,
    // these picks are kept from one run to the next, and a rebuild of the page keeps them.
    editionLabel_ = makeLabel(frame_, anchorage::kEditionCaption, 120, 4260, 600, 255, false);
    editionSelector_ = makeSelector(frame_, 720, 4230, 1815, 300);
    lapShareLabel_ = makeLabel(frame_, anchorage::kLapShareCaption, 3480, 4260, 1215, 255, false);
    lapShareSelector_ = makeSelector(frame_, 4695, 4230, 975, 300);
    nameControls({{editionLabel_, "lblMgGuifan"},
                  {editionSelector_, "cboMgGuifan"},
                  {lapShareLabel_, "lblMgJietou"},
                  {lapShareSelector_, "cboMgJietou"}});
    editionLabel_->setBuddy(editionSelector_);
    lapShareLabel_->setBuddy(lapShareSelector_);
    editionSelector_->addItems(listItems(anchorage::kEditionList));
    lapShareSelector_->addItems(listItems(anchorage::kLapShareList));
    selectKeptEntry(editionSelector_, kEditionKey, 0);
    selectKeptEntry(lapShareSelector_, kLapShareKey, 0);
    onPick(editionSelector_, frame_, [this] {
        keepEntry(editionSelector_, kEditionKey);
        showEditionRows();
        refill();
    });
    onPick(lapShareSelector_, frame_, [this] {
        keepEntry(lapShareSelector_, kLapShareKey);
        refill();
    });
}

anchorage::Edition AnchoragePage::edition() const {
    return anchorage::editionAt(editionSelector_->currentIndex());
}
anchorage::LapShare AnchoragePage::lapShare() const {
    return anchorage::lapShareAt(lapShareSelector_->currentIndex());
}

void AnchoragePage::build() {
    layOutTables();
    fillSelectors();
    refill();
}

// The titles and both tables, a row for each steel of the edition (the header row
// besides) and a column for each diameter.
void AnchoragePage::layOutTables() {
    rows_ = rowCountOf(edition());
    columns_ = listItemCount(anchorage::kDiameterList, kComma) + 1;

    const int titleLeft = (kPageFrameWidth - kTitleWidth) / 2;
    anchorageTitle_->setGeometry(twipsRect(titleLeft, kAnchorageTitleTop, kTitleWidth, kTitleHeight));
    const int columnWidth = anchorage::columnWidth(kPageFrameWidth, columns_);
    const auto [anchorageCorner, lapCorner] = anchorage::tableCorners(rows_ - 1);
    lapTitle_->setGeometry(twipsRect(titleLeft, lapCorner.top - kTitleHeight - kTitleGap, kTitleWidth, kTitleHeight));

    buildTable(anchorageTable_, anchorageCorner, columnWidth);
    buildTable(lapTable_, lapCorner, columnWidth);
}

void AnchoragePage::buildTable(CellGrid* table, const TwipsBox& corner, int columnWidth) {
    // A table that cannot be made stays empty; the rest of the page still works.
    table->build(rows_, columns_);
    table->layout(
        [&corner, columnWidth](int row, int column) { return anchorage::cellBox(row, column, corner, columnWidth); });
    table->setHeaders(listItems(anchorage::kDiameterList, kComma), listItems(anchorage::rowList(edition()), kComma));
}

int AnchoragePage::rowCountOf(anchorage::Edition edition) {
    return static_cast<int>(anchorage::steelRows(edition).size()) + 1;
}

// The rows of the edition picked: named anew where it has as many steels as the tables
// have rows. An edition with another number is laid out anew, and the cell lit stays lit
// where the tables still have it, as it does when the rows are only named anew.
void AnchoragePage::showEditionRows() {
    if (rowCountOf(edition()) == rows_) {
        for (CellGrid* table : {anchorageTable_, lapTable_})
            table->setHeaders({}, listItems(anchorage::rowList(edition()), kComma));
        return;
    }
    CellGrid* lit = anchorageTable_->hovered().isDataCell() ? anchorageTable_ : lapTable_;
    const CellPos cell = lit->hovered();
    layOutTables();
    lit->hover(cell);
}

void AnchoragePage::fillSelectors() {
    fillSelector(concreteSelector_, listItems(materials::kConcreteGradeList), materials::kDefaultConcretePosition);
    fillSelector(seismicSelector_, listItems(kSeismicGradeList), kDefaultSeismicPosition);
}

const anchorage::RowFactors& AnchoragePage::factorsOf(int row) const {
    return rowFactors_[static_cast<std::size_t>(row - 1)];
}

int AnchoragePage::diameterOf(int column) const {
    return numberAt(diameters_, column - 1);
}

void AnchoragePage::refill() {
    const int concrete = concreteSelector_->currentIndex();
    const int seismic = seismicSelector_->currentIndex();
    rowFactors_.clear();
    for (int r = 1; r < rows_; ++r) rowFactors_.push_back(anchorage::factorsOfRow(r, concrete, seismic, edition()));
    anchorageTable_->refill();
    lapTable_->refill();
}

void AnchoragePage::leave() {
    anchorageTable_->leavePage();
    lapTable_->leavePage();
}

QStringList AnchoragePage::tableOptions() const {
    return {editionLabel_->text() + u' ' + editionSelector_->currentText(),
            concreteFrame_->title() + u' ' + concreteSelector_->currentText(),
            seismicFrame_->title() + u' ' + seismicSelector_->currentText(),
            lapShareLabel_->text() + u' ' + lapShareSelector_->currentText()};
}

}  // namespace vz
