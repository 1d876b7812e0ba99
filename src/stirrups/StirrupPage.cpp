#include "stirrups/StirrupPage.h"

#include "general/modGeneral.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/TwoWayPaging.h"
#include "stirrups/MtLogic.h"

namespace vz {

namespace {

constexpr int kSizesPerPage = 10;
constexpr int kParameterFrameHeight = 1335;
// Kept free below the grid: the parameter frame and the gap above it.
constexpr int kReservedHeight = kParameterFrameHeight + 360;

// Default positions of the selectors after a build: 3 legs, 8 mm, 75 mm, 30 mm.
constexpr int kDefaultLegsPosition = 1;
constexpr int kDefaultDiameterPosition = 1;
constexpr int kDefaultSpacingPosition = 1;
constexpr int kDefaultCoverPosition = 3;

}  // namespace

StirrupPage::StirrupPage(QWidget* parent, const QString& spaceList) : spacings_(ListItems(spaceList)) {
    createControls(parent);
}

StirrupPage::~StirrupPage() = default;

void StirrupPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMt = new CellGrid(Fra, QStringLiteral("b"), QStringLiteral("h"));
    createParameterFrame();
    createArrows();

    QObject::connect(txtMt, &CellGrid::cellPointerMoved, Fra, [this](int i) { txtMt->hover(i, MtLastCell, true); });
    QObject::connect(txtMt, &CellGrid::cellClicked, Fra, [this](int i) {
        txtMtResult->setText(txtMt->text(i));
        txtMtResult->setCursorPosition(0);
    });
    QObject::connect(Fra, &PageFrame::pointerMoved, paging_, &TwoWayPaging::showStatePictures);
}

void StirrupPage::createParameterFrame() {
    fraMtOtherPara = MakeGroup(Fra, QStringLiteral("当前配筋:"), 120, 3960, 6435, kParameterFrameHeight);
    QGroupBox* f = fraMtOtherPara;
    cboMtZhiNumb = MakeSelector(f, 840, 345, 855, 300);
    MakeLabel(f, QStringLiteral("肢数b:"), 120, 368, 615, 255)->setBuddy(cboMtZhiNumb);
    cboMtZhiNumh = MakeSelector(f, 840, 817, 855, 300);
    MakeLabel(f, QStringLiteral("肢数h: "), 120, 840, 615, 255)->setBuddy(cboMtZhiNumh);
    cboMtGujingDia = MakeSelector(f, 3000, 345, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋直径:"), 1920, 368, 975, 255)->setBuddy(cboMtGujingDia);
    cboMtSpace = MakeSelector(f, 3000, 817, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋间距:"), 1920, 840, 975, 255)->setBuddy(cboMtSpace);
    cboMtBaoHuCeng = MakeSelector(f, 5400, 345, 855, 300);
    MakeLabel(f, QStringLiteral("保护层厚度:"), 4080, 368, 1095, 255)->setBuddy(cboMtBaoHuCeng);
    txtMtResult = new QLineEdit(f);
    MakeLabel(f, QStringLiteral("查询结果(%):"), 4080, 840, 1215, 255)->setBuddy(txtMtResult);
    txtMtResult->setGeometry(TwipsRect(5400, 832, 855, 300));
    txtMtResult->setReadOnly(true);

    for (QComboBox* combo : {cboMtZhiNumb, cboMtZhiNumh, cboMtGujingDia, cboMtSpace, cboMtBaoHuCeng}) {
        QObject::connect(combo, &QComboBox::activated, Fra, [this] { onSelectorClicked(); });
    }
}

void StirrupPage::createArrows() {
    paging_ = new TwoWayPaging(Fra, kMtSizeStart, kMtSizeLimit, kMtPageCount, {6915, 4560, 7575, 4560},
                               {7335, 4155, 7335, 4800});
    QObject::connect(paging_, &TwoWayPaging::pageChanged, Fra, [this] { ShowMtPage(); });
}

int StirrupPage::MtColPage() const { return paging_->columnPage(); }
int StirrupPage::MtRowPage() const { return paging_->rowPage(); }
PagingArrow* StirrupPage::columnArrow(int index) const { return paging_->columnArrow(index); }
PagingArrow* StirrupPage::rowArrow(int index) const { return paging_->rowArrow(index); }

void StirrupPage::BuildMtTable() {
    MtBuilding = true;
    MtRows = kSizesPerPage + 1;
    MtCols = MtRows;

    txtMt->resetTemplate();
    // A cell that cannot be made leaves a hole; the page goes on without it.
    txtMt->createCells(MtRows, MtCols, false);
    paging_->reset();
    paging_->labelHeaders(*txtMt);
    txtMt->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MtRows, MtCols, kReservedHeight));
    txtMt->coverCornerCell();
    fillSelectors();

    MtBuilding = false;
    FillMtTable();
}

void StirrupPage::fillSelectors() {
    fillSelector(cboMtGujingDia, ListItems(kBarDiameterList), kDefaultDiameterPosition);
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
    paging_->labelHeaders(*txtMt);
    FillMtTable();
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
            txtMt->show(CellIndex(r, c, MtCols), MtCell(b, h, a));
        }
    }
}

void StirrupPage::unloadCells() { txtMt->removeCells(); }

}  // namespace vz
