#include "stirrups/StirrupPage.h"

#include <QTableView>
#include "designdata/Bars.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "numbers/NumbersAndLists.h"
#include "pages/CheckSelectors.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"
#include "stirrups/StirrupLogic.h"

namespace vz {

namespace {

constexpr int kSizesPerPage = 10;
constexpr int kParameterFrameTop = 3960;
constexpr int kParameterFrameHeight = 1335;

// Default positions of the selectors after a build: 3 legs, 8 mm, 75 mm, 30 mm.
constexpr int kDefaultLegsPosition = 1;
constexpr int kDefaultDiameterPosition = 1;
constexpr int kDefaultSpacingPosition = 1;
constexpr int kDefaultCoverPosition = 3;

SectionTablePage::Setup tableSetup() {
    return {
        "txtMt",
        QStringLiteral("体积配箍率表"),
        stirrups::kSizeStart,
        stirrups::kSizeLimit,
        stirrups::kSizePageCount,
        kSizesPerPage,
        {6915, 4560, 7575, 4560},
        {7335, 4155, 7335, 4800},
        "picMtHMove",
        "picMtVMove",
        kParameterFrameTop,
        kParameterFrameHeight,
        {{"cboMtJiaohe", "lblMtJiaohe"}, {"cboMtConcrete", "lblMtConcrete"}, {"cboMtGujin", "lblMtGujin"}},
        QStringLiteral("stirrups"),
        stirrups::kFixedCheck,
        QStringLiteral("箍筋:"),
        {{QStringLiteral("抗震等级:"),
          listItems(stirrups::kSeismicList),
          0,
          "seismic",
          {"cboMtKangzhen", "lblMtKangzhen"}},
         {QStringLiteral("轴压比:"),
          listItems(stirrups::kAxialRatioList),
          0,
          "axialRatio",
          {"cboMtZhouyabi", "lblMtZhouyabi"}},
         {QStringLiteral("箍筋形式:"), listItems(stirrups::kFormList), 0, "form", {"cboMtXingshi", "lblMtXingshi"}}}};
}

}  // namespace

StirrupPage::StirrupPage(QWidget* parent, const QString& spaceList)
    : SectionTablePage(parent, tableSetup()),
      spacingEntries_(listItems(spaceList)),
      spacings_(listNumbers(spaceList)),
      diameters_(listNumbers(kBarDiameterList)),
      covers_(listNumbers(kCoverList)),
      legCounts_(listNumbers(stirrups::kLegCountList)) {
    createControls();
}

StirrupPage::~StirrupPage() = default;

void StirrupPage::createControls() {
    createParameterFrame();
    nameControls({{parameterFrame_, "fraMtOtherPara"},
                  {legsAcrossBSelector_, "cboMtZhiNumb"},
                  {legsAcrossHSelector_, "cboMtZhiNumh"},
                  {diameterSelector_, "cboMtGujingDia"},
                  {spacingSelector_, "cboMtSpace"},
                  {coverSelector_, "cboMtBaoHuCeng"},
                  {resultBox_, "txtMtResult"}});

    auto* explanation = new CellExplanation(
        resultBox_, [this](const CellGrid& grid, CellPos cell) { resultBox_->setText(grid.text(cell)); });
    explanation->followClick(*grid());
}

void StirrupPage::createParameterFrame() {
    parameterFrame_ =
        makeGroup(frame(), QStringLiteral("当前配筋:"), 120, kParameterFrameTop, 6435, kParameterFrameHeight);
    QGroupBox* f = parameterFrame_;
    legsAcrossBSelector_ = makeSelector(f, 840, 345, 855, 300);
    makeLabel(f, QStringLiteral("肢数b:"), 120, 368, 615, 255)->setBuddy(legsAcrossBSelector_);
    legsAcrossHSelector_ = makeSelector(f, 840, 817, 855, 300);
    makeLabel(f, QStringLiteral("肢数h: "), 120, 840, 615, 255)->setBuddy(legsAcrossHSelector_);
    diameterSelector_ = makeSelector(f, 3000, 345, 855, 300);
    makeLabel(f, QStringLiteral("箍筋直径:"), 1920, 368, 975, 255)->setBuddy(diameterSelector_);
    spacingSelector_ = makeSelector(f, 3000, 817, 855, 300);
    makeLabel(f, QStringLiteral("箍筋间距:"), 1920, 840, 975, 255)->setBuddy(spacingSelector_);
    coverSelector_ = makeSelector(f, 5400, 345, 855, 300);
    makeLabel(f, QStringLiteral("保护层厚度:"), 4080, 368, 1095, 255)->setBuddy(coverSelector_);
    resultBox_ = new QLineEdit(f);
    makeLabel(f, QStringLiteral("查询结果(%):"), 4080, 840, 1215, 255)->setBuddy(resultBox_);
    resultBox_->setGeometry(twipsRect(5400, 832, 855, 300));
    resultBox_->setReadOnly(true);

    for (QComboBox* combo :
         {legsAcrossBSelector_, legsAcrossHSelector_, diameterSelector_, spacingSelector_, coverSelector_}) {
        onPick(combo, frame(), [this] { refill(); });
    }
}

void StirrupPage::build() {
    buildTable();
    fillSelectors();
    refill();
}

void StirrupPage::fillSelectors() {
    fillSelector(diameterSelector_, listItems(kBarDiameterList), kDefaultDiameterPosition);
    fillSelector(coverSelector_, listItems(kCoverList), kDefaultCoverPosition);
    fillSelector(legsAcrossBSelector_, listItems(stirrups::kLegCountList), kDefaultLegsPosition);
    fillSelector(legsAcrossHSelector_, listItems(stirrups::kLegCountList), kDefaultLegsPosition);
    fillSelector(spacingSelector_, spacingEntries_, kDefaultSpacingPosition);
}

stirrups::Arrangement StirrupPage::selectedArrangement() const {
    stirrups::Arrangement a;
    a.d = numberAt(diameters_, diameterSelector_->currentIndex());
    a.c = numberAt(covers_, coverSelector_->currentIndex());
    a.nb = numberAt(legCounts_, legsAcrossBSelector_->currentIndex());
    a.nh = numberAt(legCounts_, legsAcrossHSelector_->currentIndex());
    a.s = numberAt(spacings_, spacingSelector_->currentIndex());
    return a;
}

CellView StirrupPage::sectionCell(double b, double h) const {
    const int bi = static_cast<int>(b);
    const int hi = static_cast<int>(h);
    return codeCheck_ ? stirrups::codeCell(bi, hi, arrangement_, requirement_) : stirrups::cell(bi, hi, arrangement_);
}

void StirrupPage::refill() {
    arrangement_ = selectedArrangement();
    const CheckSelectors& c = *checks();
    codeCheck_ = c.codeCheck();
    if (codeCheck_) {
        requirement_ = stirrups::codeRequirement(c.position(0), c.position(1), c.position(2), c.position(3),
                                                 c.position(4), arrangement_.d, *c.standard());
    }
    grid()->refill();
}

QStringList StirrupPage::tableOptions() const {
    return QStringList{QStringLiteral("肢数b: ") + legsAcrossBSelector_->currentText(),
                       QStringLiteral("肢数h: ") + legsAcrossHSelector_->currentText(),
                       QStringLiteral("箍筋直径: ") + diameterSelector_->currentText(),
                       QStringLiteral("箍筋间距: ") + spacingSelector_->currentText(),
                       QStringLiteral("保护层厚度: ") + coverSelector_->currentText()} +
           checks()->shownChoices();
}

}  // namespace vz
