#include "stirrups/StirrupPage.h"

#include <vector>

#include "app/general/modGeneral.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
#include "grid/Colours.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "grid/SectionSizes.h"
#include "stirrups/MtLogic.h"

namespace vz {

namespace {

constexpr int kFrameWidth = 8175;
constexpr int kFrameHeight = 5415;
constexpr int kSizesPerPage = 10;
constexpr int kParameterFrameHeight = 1335;
// Kept free below the grid: the parameter frame and the gap above it.
constexpr int kReservedHeight = kParameterFrameHeight + 360;

const QString kMtDiameterList = QStringLiteral("6,8,10,12,14,16,18,20,22,25,28,30,32,36,40");

// Default positions of the selectors after a build: 3 legs, 8 mm, 75 mm, 30 mm.
constexpr int kDefaultLegsPosition = 1;
constexpr int kDefaultDiameterPosition = 1;
constexpr int kDefaultSpacingPosition = 1;
constexpr int kDefaultCoverPosition = 3;

QStringList ListItems(const QString& list) {
    const QString comma = QStringLiteral(",");
    QStringList items;
    const int count = CountListItems(list, comma);
    for (int n = 1; n <= count; ++n) items << GetListItem(list, n, comma);
    return items;
}

PagingArrow* MakeArrow(PagingArrow::Direction direction, QWidget* parent, int left, int top,
                       const QString& toolTip) {
    auto* arrow = new PagingArrow(direction, parent);
    arrow->place(left, top);
    arrow->setHighlightToolTip(toolTip);
    return arrow;
}

QColor ColourOf(MtColour colour) {
    switch (colour) {
        case MtColour::White: return colours::kData;
        case MtColour::Black: return colours::kText;
        case MtColour::DarkRed: return colours::kDarkRed;
        case MtColour::Maroon: return colours::kMaroon;
    }
    return colours::kText;
}

}  // namespace

StirrupPage::StirrupPage(QWidget* parent, const QString& spaceList) : spacings_(ListItems(spaceList)) {
    createControls(parent);
}

StirrupPage::~StirrupPage() = default;

void StirrupPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    Fra->resize(TwipsRect(0, 0, kFrameWidth, kFrameHeight).size());
    txtMt = new CellGrid(Fra, QStringLiteral("b"), QStringLiteral("h"));
    createParameterFrame();
    createArrows();

    QObject::connect(txtMt, &CellGrid::cellPointerMoved, Fra, [this](int i) { txtMt->hover(i, MtLastCell, true); });
    QObject::connect(txtMt, &CellGrid::cellClicked, Fra, [this](int i) {
        txtMtResult->setText(txtMt->text(i));
        txtMtResult->setCursorPosition(0);
    });
    QObject::connect(Fra, &PageFrame::pointerMoved, Fra, [this] { showArrowStatePictures(); });
}

void StirrupPage::createParameterFrame() {
    fraMtOtherPara = MakeGroup(Fra, QStringLiteral("当前配筋:"), 120, 3960, 6435, kParameterFrameHeight);
    QGroupBox* f = fraMtOtherPara;
    MakeLabel(f, QStringLiteral("肢数b:"), 120, 368, 615, 255);
    cboMtZhiNumb = MakeSelector(f, 840, 345, 855, 300);
    MakeLabel(f, QStringLiteral("肢数h: "), 120, 840, 615, 255);
    cboMtZhiNumh = MakeSelector(f, 840, 817, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋直径:"), 1920, 368, 975, 255);
    cboMtGujingDia = MakeSelector(f, 3000, 345, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋间距:"), 1920, 840, 975, 255);
    cboMtSpace = MakeSelector(f, 3000, 817, 855, 300);
    MakeLabel(f, QStringLiteral("保护层厚度:"), 4080, 368, 1095, 255);
    cboMtBaoHuCeng = MakeSelector(f, 5400, 345, 855, 300);
    MakeLabel(f, QStringLiteral("查询结果(%):"), 4080, 840, 1215, 255);
    txtMtResult = new QLineEdit(f);
    txtMtResult->setGeometry(TwipsRect(5400, 832, 855, 300));
    txtMtResult->setReadOnly(true);

    for (QComboBox* combo : {cboMtZhiNumb, cboMtZhiNumh, cboMtGujingDia, cboMtSpace, cboMtBaoHuCeng}) {
        QObject::connect(combo, &QComboBox::activated, Fra, [this] { onSelectorClicked(); });
    }
}

void StirrupPage::createArrows() {
    using Direction = PagingArrow::Direction;
    picMtHMove[0] = MakeArrow(Direction::Left, Fra, 6915, 4560, QStringLiteral("前一页"));
    picMtHMove[1] = MakeArrow(Direction::Right, Fra, 7575, 4560, QStringLiteral("后一页"));
    picMtVMove[0] = MakeArrow(Direction::Up, Fra, 7335, 4155, QStringLiteral("上一页"));
    picMtVMove[1] = MakeArrow(Direction::Down, Fra, 7335, 4800, QStringLiteral("下一页"));
    columnPaging_ = new ArrowPair(picMtHMove[0], picMtHMove[1], kMtPageCount, Fra);
    rowPaging_ = new ArrowPair(picMtVMove[0], picMtVMove[1], kMtPageCount, Fra);
    for (ArrowPair* pair : {columnPaging_, rowPaging_}) {
        QObject::connect(pair, &ArrowPair::pageChanged, Fra, [this] { ShowMtPage(); });
    }
}

int StirrupPage::MtColPage() const { return columnPaging_->page(); }
int StirrupPage::MtRowPage() const { return rowPaging_->page(); }

void StirrupPage::BuildMtTable() {
    MtBuilding = true;
    MtRows = kSizesPerPage + 1;
    MtCols = MtRows;

    txtMt->resetTemplate();
    // A cell that cannot be made leaves a hole; the page goes on without it.
    txtMt->createCells(MtRows, MtCols, false);
    columnPaging_->setPage(1);
    rowPaging_->setPage(1);
    labelHeaders();
    txtMt->layoutStandard(StandardCellSize(kFrameHeight, kFrameWidth, MtRows, MtCols, kReservedHeight));
    txtMt->coverCornerCell();
    fillSelectors();

    MtBuilding = false;
    FillMtTable();
}

void StirrupPage::fillSelectors() {
    fillSelector(cboMtGujingDia, ListItems(kMtDiameterList), kDefaultDiameterPosition);
    fillSelector(cboMtBaoHuCeng, NumberRange(15, 80, 5), kDefaultCoverPosition);
    fillSelector(cboMtZhiNumb, NumberRange(2, 20), kDefaultLegsPosition);
    fillSelector(cboMtZhiNumh, NumberRange(2, 20), kDefaultLegsPosition);
    fillSelector(cboMtSpace, spacings_, kDefaultSpacingPosition);
}

void StirrupPage::fillSelector(QComboBox* combo, const QStringList& entries, int position) {
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(position);
    // Selecting from code is a Click like the user's; the building flag holds it off.
    onSelectorClicked();
}

void StirrupPage::onSelectorClicked() {
    if (!MtBuilding) FillMtTable();
}

void StirrupPage::ShowMtPage() {
    labelHeaders();
    FillMtTable();
}

void StirrupPage::labelHeaders() {
    const std::vector<double> sizes = SectionSizes(kMtSizeStart, kMtSizeLimit);
    const int perPage = MtCols - 1;
    double size = 0;
    for (int c = 1; c < MtCols; ++c) {
        if (SectionSizeOnPage(sizes, MtColPage(), perPage, c, size)) txtMt->setText(c, NumberText(size));
    }
    for (int r = 1; r < MtRows; ++r) {
        if (SectionSizeOnPage(sizes, MtRowPage(), perPage, r, size)) {
            txtMt->setText(CellIndex(r, 0, MtCols), NumberText(size));
        }
    }
}

MtArrangement StirrupPage::selectedArrangement() const {
    MtArrangement a;
    a.d = LeadingWholeNumber(cboMtGujingDia->currentText());
    a.c = LeadingWholeNumber(cboMtBaoHuCeng->currentText());
    a.nb = LeadingWholeNumber(cboMtZhiNumb->currentText());
    a.nh = LeadingWholeNumber(cboMtZhiNumh->currentText());
    a.s = LeadingWholeNumber(cboMtSpace->currentText());
    return a;
}

void StirrupPage::FillMtTable() {
    const MtArrangement a = selectedArrangement();
    for (int r = 1; r < MtRows; ++r) {
        const int b = LeadingWholeNumber(txtMt->text(CellIndex(r, 0, MtCols)));
        for (int c = 1; c < MtCols; ++c) {
            const int h = LeadingWholeNumber(txtMt->text(c));
            showCell(CellIndex(r, c, MtCols), MtCell(b, h, a));
        }
    }
}

void StirrupPage::showCell(int index, const MtCellView& view) {
    QLineEdit* cell = txtMt->cell(index);
    if (cell == nullptr) return;
    txtMt->setText(index, view.text);
    CellGrid::setBackground(cell, ColourOf(view.background));
    CellGrid::setForeground(cell, ColourOf(view.foreground));
    cell->setToolTip(view.toolTip);
}

void StirrupPage::showArrowStatePictures() {
    columnPaging_->showStatePictures();
    rowPaging_->showStatePictures();
}

void StirrupPage::unloadCells() { txtMt->removeCells(); }

}  // namespace vz
