#include "stirrups/StirrupPage.h"

#include <QTableView>
#include "general/NumbersAndLists.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/CheckSelectors.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/TwoWayPaging.h"
#include "stirrups/StirrupLogic.h"

namespace vz {

namespace {

constexpr int kSizesPerPage = 10;
constexpr int kParameterFrameTop = 3960;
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
      legCounts_(ListNumbers(stirrups::kLegCountList)) {
    createControls(parent);
}

StirrupPage::~StirrupPage() = default;

void StirrupPage::createControls(QWidget* parent) {
    frame_ = new PageFrame(parent);
    grid_ = new CellGrid(frame_, QStringLiteral("b"), QStringLiteral("h"), QStringLiteral("体积配箍率表"));
    grid_->setCellFunction([this](int row, int column) { return cellView(row, column); });
    createParameterFrame();
    createArrows();
    createChecks();

    NameControls({{grid_->view(), "txtMt"},
                  {parameterFrame_, "fraMtOtherPara"},
                  {legsAcrossBSelector_, "cboMtZhiNumb"},
                  {legsAcrossHSelector_, "cboMtZhiNumh"},
                  {diameterSelector_, "cboMtGujingDia"},
                  {spacingSelector_, "cboMtSpace"},
                  {coverSelector_, "cboMtBaoHuCeng"},
                  {resultBox_, "txtMtResult"}});
    paging_->nameArrows("picMtHMove", "picMtVMove");

    auto* explanation = new CellExplanation(
        resultBox_, [this](const CellGrid& grid, CellPos cell) { resultBox_->setText(grid.text(cell)); });
    explanation->followClick(*grid_);
    QObject::connect(frame_, &PageFrame::pointerMoved, paging_, &TwoWayPaging::showStatePictures);
}

void StirrupPage::createParameterFrame() {
    parameterFrame_ =
        MakeGroup(frame_, QStringLiteral("当前配筋:"), 120, kParameterFrameTop, 6435, kParameterFrameHeight);
    QGroupBox* f = parameterFrame_;
    legsAcrossBSelector_ = MakeSelector(f, 840, 345, 855, 300);
    MakeLabel(f, QStringLiteral("肢数b:"), 120, 368, 615, 255)->setBuddy(legsAcrossBSelector_);
    legsAcrossHSelector_ = MakeSelector(f, 840, 817, 855, 300);
    MakeLabel(f, QStringLiteral("肢数h: "), 120, 840, 615, 255)->setBuddy(legsAcrossHSelector_);
    diameterSelector_ = MakeSelector(f, 3000, 345, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋直径:"), 1920, 368, 975, 255)->setBuddy(diameterSelector_);
    spacingSelector_ = MakeSelector(f, 3000, 817, 855, 300);
    MakeLabel(f, QStringLiteral("箍筋间距:"), 1920, 840, 975, 255)->setBuddy(spacingSelector_);
    coverSelector_ = MakeSelector(f, 5400, 345, 855, 300);
    MakeLabel(f, QStringLiteral("保护层厚度:"), 4080, 368, 1095, 255)->setBuddy(coverSelector_);
    resultBox_ = new QLineEdit(f);
    MakeLabel(f, QStringLiteral("查询结果(%):"), 4080, 840, 1215, 255)->setBuddy(resultBox_);
    resultBox_->setGeometry(TwipsRect(5400, 832, 855, 300));
    resultBox_->setReadOnly(true);

    for (QComboBox* combo :
         {legsAcrossBSelector_, legsAcrossHSelector_, diameterSelector_, spacingSelector_, coverSelector_}) {
        OnPick(combo, frame_, [this] { refill(); });
    }
}

void StirrupPage::createArrows() {
    paging_ = new TwoWayPaging(frame_, stirrups::kSizeStart, stirrups::kSizeLimit, stirrups::kSizePageCount,
                               {6915, 4560, 7575, 4560}, {7335, 4155, 7335, 4800});
    QObject::connect(paging_, &TwoWayPaging::pageChanged, frame_, [this] { showSizePage(); });
}

void StirrupPage::createChecks() {
    // In the room between the table and the parameter frame.
    checks_ = new CheckSelectors(
        frame_, QStringLiteral("Mt"), QStringLiteral("stirrups"), stirrups::kFixedCheck, QStringLiteral("箍筋:"),
        "Gujin",
        {{QStringLiteral("抗震等级:"), ListItems(stirrups::kSeismicList), 0, "seismic", "Kangzhen"},
         {QStringLiteral("轴压比:"), ListItems(stirrups::kAxialRatioList), 0, "axialRatio", "Zhouyabi"},
         {QStringLiteral("箍筋形式:"), ListItems(stirrups::kFormList), 0, "form", "Xingshi"}},
        kParameterFrameTop, [this] {
            layOutTable();
            refill();
        });
}

void StirrupPage::build() {
    rows_ = kSizesPerPage + 1;
    columns_ = rows_;

    // A table that cannot be made stays empty; the page goes on without it.
    grid_->build(rows_, columns_);
    paging_->reset();
    labelHeaders();
    layOutTable();
    fillSelectors();
    refill();
}

void StirrupPage::layOutTable() {
    grid_->layoutStandard(
        StandardCellSize(kPageFrameHeight, kPageFrameWidth, rows_, columns_, kReservedHeight + checks_->extraHeight()));
}

void StirrupPage::fillSelectors() {
    FillSelector(diameterSelector_, ListItems(kBarDiameterList), kDefaultDiameterPosition);
    FillSelector(coverSelector_, ListItems(kCoverList), kDefaultCoverPosition);
    FillSelector(legsAcrossBSelector_, ListItems(stirrups::kLegCountList), kDefaultLegsPosition);
    FillSelector(legsAcrossHSelector_, ListItems(stirrups::kLegCountList), kDefaultLegsPosition);
    FillSelector(spacingSelector_, spacingEntries_, kDefaultSpacingPosition);
}

void StirrupPage::labelHeaders() {
    paging_->labelHeaders(*grid_, columns_ - 1, heights_, widths_);
}

void StirrupPage::showSizePage() {
    labelHeaders();
    refill();
}

stirrups::Arrangement StirrupPage::selectedArrangement() const {
    stirrups::Arrangement a;
    a.d = NumberAt(diameters_, diameterSelector_->currentIndex());
    a.c = NumberAt(covers_, coverSelector_->currentIndex());
    a.nb = NumberAt(legCounts_, legsAcrossBSelector_->currentIndex());
    a.nh = NumberAt(legCounts_, legsAcrossHSelector_->currentIndex());
    a.s = NumberAt(spacings_, spacingSelector_->currentIndex());
    return a;
}

CellView StirrupPage::cellView(int row, int column) const {
    const int b = static_cast<int>(widths_[static_cast<std::size_t>(row - 1)]);
    const int h = static_cast<int>(heights_[static_cast<std::size_t>(column - 1)]);
    return codeCheck_ ? stirrups::codeCell(b, h, arrangement_, requirement_) : stirrups::cell(b, h, arrangement_);
}

void StirrupPage::refill() {
    arrangement_ = selectedArrangement();
    codeCheck_ = checks_->codeCheck();
    if (codeCheck_) {
        requirement_ =
            stirrups::codeRequirement(checks_->position(0), checks_->position(1), checks_->position(2),
                                      checks_->position(3), checks_->position(4), arrangement_.d, *checks_->standard());
    }
    grid_->refill();
}

void StirrupPage::leave() {
    grid_->release();
}

QStringList StirrupPage::tableOptions() const {
    return QStringList{QStringLiteral("肢数b: ") + legsAcrossBSelector_->currentText(),
                       QStringLiteral("肢数h: ") + legsAcrossHSelector_->currentText(),
                       QStringLiteral("箍筋直径: ") + diameterSelector_->currentText(),
                       QStringLiteral("箍筋间距: ") + spacingSelector_->currentText(),
                       QStringLiteral("保护层厚度: ") + coverSelector_->currentText()} +
           checks_->shownChoices();
}

}  // namespace vz
