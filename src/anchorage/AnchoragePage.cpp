#include "anchorage/AnchoragePage.h"

#include "anchorage/MgLogic.h"
#include "general/modGeneral.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
#include "grid/Colours.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"

namespace vz {

namespace {

constexpr int kTitleWidth = 1575;
constexpr int kTitleHeight = 255;
constexpr int kAnchorageTitleTop = 180;
constexpr int kTitleGap = 60;                // between a title and its table
constexpr int kTableGap = 720;               // between the anchorage table and the lap table
constexpr int kRowCount = 5;                 // the header row and four steel grades
constexpr int kDefaultConcretePosition = 3;  // C30
constexpr int kDefaultSeismicPosition = 0;   // grade one

const QString kComma = QStringLiteral(",");

}  // namespace

AnchoragePage::AnchoragePage(QWidget* parent) { createControls(parent); }

AnchoragePage::~AnchoragePage() = default;

void AnchoragePage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    lblMaogu = MakeLabel(Fra, QStringLiteral("钢筋锚固长度表"), 3960, 240, kTitleWidth, kTitleHeight);
    lblDajie = MakeLabel(Fra, QStringLiteral("钢筋搭接长度表"), 4560, 1560, kTitleWidth, kTitleHeight);
    txtMg = new CellGrid(Fra, QStringLiteral("等级"), QStringLiteral("φ"));
    txtDj = new CellGrid(Fra, QStringLiteral("等级"), QStringLiteral("φ"));

    fraMgConcrete = MakeGroup(Fra, QStringLiteral("混凝土等级:"), 120, 4680, 1575, 615);
    cboMgConcrete = MakeSelector(fraMgConcrete, 120, 240, 1335, 300);
    fraMgKangZhen = MakeGroup(Fra, QStringLiteral("抗震等级:"), 1800, 4680, 1575, 615);
    cboMgKangzhen = MakeSelector(fraMgKangZhen, 120, 240, 1335, 300);
    Frame2 = MakeGroup(Fra, QStringLiteral("查询结果:"), 3480, 4680, 4335, 615);
    txtMgJieguo = new QLineEdit(Frame2);
    txtMgJieguo->setGeometry(TwipsRect(120, 240, 4095, 270));
    txtMgJieguo->setReadOnly(true);
    txtMgJieguo->setAccessibleName(CaptionAsName(Frame2->title()));

    QObject::connect(txtMg, &CellGrid::cellPointerMoved, Fra, [this](int i) { onCellPointerMoved(txtMg, i); });
    QObject::connect(txtDj, &CellGrid::cellPointerMoved, Fra, [this](int i) { onCellPointerMoved(txtDj, i); });
    QObject::connect(cboMgConcrete, &QComboBox::activated, Fra, [this] { ComputeMgLengths(); });
    QObject::connect(cboMgKangzhen, &QComboBox::activated, Fra, [this] { ComputeMgLengths(); });
}

void AnchoragePage::BuildMgTables() {
    MgRows = kRowCount;
    MgCols = CountListItems(kMgDiameterList, kComma) + 1;

    const int titleLeft = (kPageFrameWidth - kTitleWidth) / 2;
    lblMaogu->setGeometry(TwipsRect(titleLeft, kAnchorageTitleTop, kTitleWidth, kTitleHeight));
    const int columnWidth = MgColumnWidth(kPageFrameWidth, MgCols);
    const TwipsBox anchorageCorner{kGridMargin, kAnchorageTitleTop + kTitleHeight + kTitleGap, kMgCornerWidth,
                                   kMgCellHeight};
    const TwipsBox lastAnchorageCell = MgCellBox(MgRows - 1, MgCols - 1, anchorageCorner, columnWidth);
    const TwipsBox lapCorner{anchorageCorner.left, lastAnchorageCell.top + anchorageCorner.height + kTableGap,
                             anchorageCorner.width, anchorageCorner.height};
    lblDajie->setGeometry(TwipsRect(titleLeft, lapCorner.top - kTitleHeight - kTitleGap, kTitleWidth, kTitleHeight));

    buildTable(txtMg, anchorageCorner, columnWidth);
    buildTable(txtDj, lapCorner, columnWidth);
    fillSelectors();
    ComputeMgLengths();
}

void AnchoragePage::buildTable(CellGrid* table, const TwipsBox& corner, int columnWidth) {
    table->resetTemplate();
    table->placeCell(0, corner);
    // A cell that cannot be made is left out; the rest of the table still works.
    table->createCells(MgRows, MgCols, false);
    for (int r = 0; r < MgRows; ++r) {
        for (int c = 0; c < MgCols; ++c) {
            if (r == 0 && c == 0) continue;
            const int index = CellIndex(r, c, MgCols);
            table->placeCell(index, MgCellBox(r, c, corner, columnWidth));
            if (r == 0) table->setText(index, GetListItem(kMgDiameterList, c, kComma));
            if (c == 0) table->setText(index, GetListItem(kMgRowList, r, kComma));
            CellGrid::setBackground(table->cell(index), r == 0 || c == 0 ? colours::kHeader : colours::kData);
        }
    }
    table->coverCornerCell();
}

void AnchoragePage::fillSelectors() {
    cboMgConcrete->clear();
    cboMgConcrete->addItems(NumberRange(15, 80, 5));
    selectEntry(cboMgConcrete, kDefaultConcretePosition);
    cboMgKangzhen->clear();
    cboMgKangzhen->addItems(NumberRange(1, 4));
    selectEntry(cboMgKangzhen, kDefaultSeismicPosition);
}

void AnchoragePage::selectEntry(QComboBox* selector, int position) {
    selector->setCurrentIndex(position);
    ComputeMgLengths();
}

void AnchoragePage::ComputeMgLengths() {
    const int concrete = cboMgConcrete->currentIndex();
    const int seismic = cboMgKangzhen->currentIndex();
    for (int r = 1; r < MgRows; ++r) {
        const MgRowFactors factors = MgFactorsOfRow(r, concrete, seismic);
        for (int c = 1; c < MgCols; ++c) {
            const MgLengths lengths = MgLengthsOf(factors, LeadingWholeNumber(txtMg->text(c)));
            const int index = CellIndex(r, c, MgCols);
            txtMg->setText(index, QString::number(lengths.anchorage));
            txtDj->setText(index, QString::number(lengths.lap));
        }
    }
}

void AnchoragePage::unloadCells() {
    txtMg->removeCells();
    txtDj->removeCells();
}

void AnchoragePage::onCellPointerMoved(CellGrid* table, int index) {
    int r = 0;
    int c = 0;
    if (!CellRowCol(index, MgCols, r, c) || r == 0 || c == 0 || r >= MgRows) return;
    // Only one cell of the page is marked at a time, whichever table holds it.
    showMark(txtDj, DjLastCell, false);
    showMark(txtMg, MgLastCell, false);
    showMark(table, index, true);
    (table == txtMg ? MgLastCell : DjLastCell) = index;
    txtMgJieguo->setText(MgResultText(txtMg->text(index), txtDj->text(index)));
    txtMgJieguo->setCursorPosition(0);
}

void AnchoragePage::showMark(CellGrid* table, int index, bool on) {
    int r = 0;
    int c = 0;
    if (index < 1 || !CellRowCol(index, MgCols, r, c)) return;
    const QColor& header = on ? colours::kHover : colours::kHeader;
    CellGrid::setBackground(table->cell(0, c), header);
    CellGrid::setBackground(table->cell(r, 0), header);
    CellGrid::setBackground(table->cell(index), on ? colours::kHover : colours::kData);
    CellGrid::setMarked(twinTable(table)->cell(index), on);
}

}  // namespace vz
