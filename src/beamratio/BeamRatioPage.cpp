#include "beamratio/BeamRatioPage.h"

#include <QTableView>
#include "beamratio/BeamRatioLogic.h"
#include "general/NumbersAndLists.h"
#include "grid/BarPicks.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/GridLayout.h"
#include "pages/CheckSelectors.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"

namespace vz {

namespace {

constexpr int kSizesPerPage = 11;
constexpr int kCurrentBarsTop = 3840;  // the current-bars frame below the table
constexpr int kCurrentBarsHeight = 1455;
constexpr int kDefaultBarPosition = 1;  // "2" bars, "8" mm

// One line of an etched rule, one pixel high, from x1 to x2 at y (twips).
void MakeRuleLine(QWidget* parent, int x1, int x2, int y, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setGeometry(TwipsRect(x1, y, x2 - x1, kTwipsPerPixel));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

void MakeEtchedRule(QWidget* parent, int x1, int x2) {
    MakeRuleLine(parent, x1, x2, 360, parent->palette().color(QPalette::WindowText));
    MakeRuleLine(parent, x1, x2, 390, Qt::white);
}

// The caption of a bar type lies on its rule and hides the part of the rule behind it.
void MakeTypeCaption(QWidget* parent, const QString& caption, int left, int width) {
    QLabel* label = MakeLabel(parent, caption, left, 270, width, 255, false);
    label->setAutoFillBackground(true);
}

QComboBox* MakeBarSelector(QWidget* parent, int left, int top, const QString& toolTip) {
    QComboBox* combo = MakeSelector(parent, left, top, 855, 300);
    combo->setToolTip(toolTip);
    return combo;
}

SectionTablePage::Setup TableSetup() {
    return {"txtMp",
            QStringLiteral("梁配筋率表"),
            beamratio::kSizeStart,
            beamratio::kSizeLimit,
            beamratio::kSizePageCount,
            kSizesPerPage,
            {6915, 4680, 7575, 4680},
            {7335, 4260, 7335, 4920},
            "picMpHMove",
            "picMpVMove",
            kCurrentBarsTop,
            kCurrentBarsHeight,
            {{"cboMpJiaohe", "lblMpJiaohe"}, {"cboMpConcrete", "lblMpConcrete"}, {"cboMpGangjin", "lblMpGangjin"}},
            QStringLiteral("beamratio"),
            beamratio::kFixedCheck,
            QStringLiteral("钢筋:"),
            {{QStringLiteral("抗震等级:"),
              ListItems(beamratio::kSeismicList),
              0,
              "seismic",
              {"cboMpKangzhen", "lblMpKangzhen"}},
             {QStringLiteral("位置:"), ListItems(beamratio::kPlaceList), 0, "place", {"cboMpWeizhi", "lblMpWeizhi"}}}};
}

}  // namespace

BeamRatioPage::BeamRatioPage(QWidget* parent, BarPicks& beamBars)
    : SectionTablePage(parent, TableSetup()),
      beamBars_(beamBars),
      counts_(ListNumbers(beamratio::kCountList)),
      diameters_(ListNumbers(kBarDiameterList)),
      covers_(ListNumbers(kCoverList)) {
    createControls();
    beamBars_.setSumWrittenHandler([this] { inputsEdited_ = false; });
}

BeamRatioPage::~BeamRatioPage() = default;

void BeamRatioPage::createControls() {
    createCurrentBarsFrame();
    NameControls({{currentBarsFrame_, "fraMpCurrPeijing"},
                  {countSelectors_[0], "cboMpNum(0)"},
                  {countSelectors_[1], "cboMpNum(1)"},
                  {diameterSelectors_[0], "cboMpDia(0)"},
                  {diameterSelectors_[1], "cboMpDia(1)"},
                  {areaBox_, "txtMpArea"},
                  {coverSelector_, "cboMpBaoHuCeng"}});

    for (int k = 0; k < 2; ++k) {
        OnPick(countSelectors_[k], frame(), [this] { onBarPicked(); });
        OnPick(diameterSelectors_[k], frame(), [this] { onBarPicked(); });
    }
    OnPick(coverSelector_, frame(), [this] { refill(); });
}

void BeamRatioPage::createCurrentBarsFrame() {
    currentBarsFrame_ = MakeGroup(frame(), QStringLiteral("当前配筋:"), 120, kCurrentBarsTop, 6375, kCurrentBarsHeight);
    QGroupBox* f = currentBarsFrame_;
    const QString countTip = QStringLiteral("输入查询的钢筋根数");
    const QString diameterTip = QStringLiteral("输入查询的钢筋直径");

    // The two bar types side by side, each a caption on an etched rule over a count and a diameter.
    const struct {
        const char* caption;
        int ruleFrom, ruleTo, captionLeft, captionWidth;
        int labelLeft, countLabelWidth, diameterLabelWidth, selectorLeft;
    } types[] = {
        {"类型1", 120, 1680, 240, 460, 120, 555, 555, 840},
        {"类型2", 2280, 3600, 2400, 465, 2160, 615, 735, 2760},
    };
    for (int k = 0; k < 2; ++k) {
        const auto& t = types[k];
        MakeEtchedRule(f, t.ruleFrom, t.ruleTo);
        MakeTypeCaption(f, QString::fromUtf8(t.caption), t.captionLeft, t.captionWidth);
        countSelectors_[k] = MakeBarSelector(f, t.selectorLeft, 577, countTip);
        MakeLabel(f, QStringLiteral("根数:"), t.labelLeft, 600, t.countLabelWidth, 255)->setBuddy(countSelectors_[k]);
        diameterSelectors_[k] = MakeBarSelector(f, t.selectorLeft, 937, diameterTip);
        MakeLabel(f, QStringLiteral("直径: "), t.labelLeft, 960, t.diameterLabelWidth, 255)
            ->setBuddy(diameterSelectors_[k]);
    }

    areaBox_ = new QLineEdit(f);
    MakeLabel(f, QStringLiteral("面积(mm2):"), 3960, 600, 1095, 255)->setBuddy(areaBox_);
    areaBox_->setGeometry(TwipsRect(5160, 592, 975, 270));
    areaBox_->setReadOnly(true);
    SetBoxBackground(areaBox_, colours::kData);
    areaBox_->setToolTip(QStringLiteral("输入钢筋面积后回车确认"));
    coverSelector_ = MakeSelector(f, 5160, 937, 975, 300);
    MakeLabel(f, QStringLiteral("保护层厚度:"), 3960, 960, 1095, 255)->setBuddy(coverSelector_);
}

void BeamRatioPage::build() {
    buildTable();
    fillSelectors();
    beamBars_.forgetHoverArrow();
    refill();
}

void BeamRatioPage::fillSelectors() {
    // The same diameters as the beam bar table, so that each term of its sum is an entry here.
    for (int k = 0; k < 2; ++k) {
        FillSelector(diameterSelectors_[k], ListItems(kBarDiameterList), kDefaultBarPosition);
        FillSelector(countSelectors_[k], ListItems(beamratio::kCountList), kDefaultBarPosition);
    }
    // Both cover lists have the same entries: the page opens with the beam bar page's cover.
    FillSelector(coverSelector_, ListItems(kCoverList), beamBars_.coverPosition());
}

void BeamRatioPage::onBarPicked() {
    inputsEdited_ = true;
    refill();
}

void BeamRatioPage::refill() {
    area_ = inputsEdited_ ? areaFromSelectors() : areaFromBeamBars();
    cover_ = NumberAt(covers_, coverSelector_->currentIndex());
    const CheckSelectors& c = *checks();
    codeCheck_ = c.codeCheck();
    if (codeCheck_)
        limits_ = beamratio::codeLimits(c.position(0), c.position(1), c.position(2), c.position(3), *c.standard());
    grid()->refill();
}

double BeamRatioPage::areaFromSelectors() {
    std::array<beamratio::BarType, 2> bars;
    for (int k = 0; k < 2; ++k) {
        bars[k] = {static_cast<double>(NumberAt(counts_, countSelectors_[k]->currentIndex())),
                   static_cast<double>(NumberAt(diameters_, diameterSelectors_[k]->currentIndex()))};
    }
    const double area = beamratio::currentArea(bars);
    areaBox_->setText(NumberText(RoundHalfEven(area)));
    return area;
}

double BeamRatioPage::areaFromBeamBars() {
    const std::vector<BarTerm> bars = beamBars_.pickedBars();
    if (bars.empty()) return areaFromSelectors();

    // The selectors show the beam bar page's first two bar types; this is no pick of the user's.
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < bars.size()) {
            SelectEntry(countSelectors_[k], countSelectors_[k]->findText(QString::number(bars[k].count)));
            SelectEntry(diameterSelectors_[k], diameterSelectors_[k]->findText(QString::number(bars[k].diameter)));
        } else {
            countSelectors_[k]->setCurrentIndex(-1);
            diameterSelectors_[k]->setCurrentIndex(-1);
        }
    }
    const double area = static_cast<double>(beamBars_.pickedArea());
    areaBox_->setText(NumberText(area));
    return area;
}

CellView BeamRatioPage::sectionCell(double b, double h) const {
    return codeCheck_ ? beamratio::codeRatioCell(area_, b, h, cover_, limits_)
                      : beamratio::ratioCell(area_, b, h, cover_);
}

QStringList BeamRatioPage::tableOptions() const {
    QStringList bars;
    for (int k = 0; k < 2; ++k) {
        if (countSelectors_[k]->currentIndex() >= 0 && diameterSelectors_[k]->currentIndex() >= 0)
            bars << countSelectors_[k]->currentText() + u'φ' + diameterSelectors_[k]->currentText();
    }
    return QStringList{currentBarsFrame_->title() + u' ' + bars.join(QStringLiteral(" + ")),
                       QStringLiteral("面积(mm2): ") + areaBox_->text(),
                       QStringLiteral("保护层厚度: ") + coverSelector_->currentText()} +
           checks()->shownChoices();
}

}  // namespace vz
