#include "stirrups/StirrupPage.h"

#include <QTableView>
#include "general/modGeneral.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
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

StirrupPage::StirrupPage(QWidget* parent, const QString& spaceList)
    : spacingEntries_(ListItems(spaceList)),
      spacings_(ListNumbers(spaceList)),
      diameters_(ListNumbers(kBarDiameterList)),
      covers_(ListNumbers(kCoverList)),
      legCounts_(ListNumbers(kMtLegCountList)) {
    createControls(parent);
}

StirrupPage::~StirrupPage() = default;

void StirrupPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMt = new CellGrid(Fra, QStringLiteral("b"), QStringLiteral("h"), QStringLiteral("体积配箍率表"));
    txtMt->setCellFunction([this](int row, int column) { return cellView(row, column); });
    createParameterFrame();
    createArrows();

    NameControls({{txtMt->view(), "txtMt"},
                  {fraMtOtherPara, "fraMtOtherPara"},
                  {cboMtZhiNumb, "cboMtZhiNumb"},
                  {cboMtZhiNumh, "cboMtZhiNumh"},
                  {cboMtGujingDia, "cboMtGujingDia"},
                  {cboMtSpace, "cboMtSpace"},
                  {cboMtBaoHuCeng, "cboMtBaoHuCeng"},
                  {txtMtResult, "txtMtResult"}});
    paging_->nameArrows("picMtHMove", "picMtVMove");

    auto* explanation = new CellExplanation(
        txtMtResult, [this](const CellGrid& grid, CellPos cell) { txtMtResult->setText(grid.text(cell)); });
    explanation->followClick(*txtMt);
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
        OnPick(combo, Fra, [this] { onSelectorClicked(); });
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

    // A table that cannot be made stays empty; the page goes on without it.
    txtMt->build(MtRows, MtCols);
    paging_->reset();
    labelHeaders();
    txtMt->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MtRows, MtCols, kReservedHeight));
    fillSelectors();

    MtBuilding = false;
    FillMtTable();
}

void StirrupPage::fillSelectors() {
    // Selecting from code is a Click like the user's; the building flag holds it off.
    const auto clicked = [this] { onSelectorClicked(); };
    FillSelector(cboMtGujingDia, ListItems(kBarDiameterList), kDefaultDiameterPosition, clicked);
    FillSelector(cboMtBaoHuCeng, ListItems(kCoverList), kDefaultCoverPosition, clicked);
    FillSelector(cboMtZhiNumb, ListItems(kMtLegCountList), kDefaultLegsPosition, clicked);
    FillSelector(cboMtZhiNumh, ListItems(kMtLegCountList), kDefaultLegsPosition, clicked);
    FillSelector(cboMtSpace, spacingEntries_, kDefaultSpacingPosition, clicked);
}

void StirrupPage::onSelectorClicked() {
    if (!MtBuilding) FillMtTable();
}

void StirrupPage::labelHeaders() { paging_->labelHeaders(*txtMt, MtCols - 1, heights_, widths_); }

void StirrupPage::ShowMtPage() {
    labelHeaders();
    FillMtTable();
}

MtArrangement StirrupPage::selectedArrangement() const {
    MtArrangement a;
    a.d = NumberAt(diameters_, cboMtGujingDia->currentIndex());
    a.c = NumberAt(covers_, cboMtBaoHuCeng->currentIndex());
    a.nb = NumberAt(legCounts_, cboMtZhiNumb->currentIndex());
    a.nh = NumberAt(legCounts_, cboMtZhiNumh->currentIndex());
    a.s = NumberAt(spacings_, cboMtSpace->currentIndex());
    return a;
}

CellView StirrupPage::cellView(int row, int column) const {
    const int b = static_cast<int>(widths_[static_cast<std::size_t>(row - 1)]);
    const int h = static_cast<int>(heights_[static_cast<std::size_t>(column - 1)]);
    return MtCell(b, h, arrangement_);
}

void StirrupPage::FillMtTable() {
    arrangement_ = selectedArrangement();
    txtMt->refill();
}

void StirrupPage::leave() { txtMt->release(); }

}  // namespace vz
