#include "beamratio/BeamRatioPage.h"

#include <QTableView>
#include "beamratio/BeamRatioLogic.h"
#include "designdata/Bars.h"
#include "grid/CellGrid.h"
#include "grid/Colours.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
#include "numbers/NumbersAndLists.h"
#include "pages/BarPicks.h"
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
void makeRuleLine(QWidget* parent, int x1, int x2, int y, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setGeometry(twipsRect(x1, y, x2 - x1, kTwipsPerPixel));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

void makeEtchedRule(QWidget* parent, int x1, int x2) {
    makeRuleLine(parent, x1, x2, 360, parent->palette().color(QPalette::WindowText));
    makeRuleLine(parent, x1, x2, 390, Qt::white);
}

// The caption of a bar type lies on its rule and hides the part of the rule behind it.
void makeTypeCaption(QWidget* parent, const QString& caption, int left, int width) {
    QLabel* label = makeLabel(parent, caption, left, 270, width, 255, false);
    label->setAutoFillBackground(true);
}

QComboBox* makeBarSelector(QWidget* parent, int left, int top, const QString& toolTip) {
    QComboBox* combo = makeSelector(parent, left, top, 855, 300);
    combo->setToolTip(toolTip);
    return combo;
}

SectionTablePage::Setup tableSetup() {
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
              listItems(beamratio::kSeismicList),
              0,
              "seismic",
              {"cboMpKangzhen", "lblMpKangzhen"}},
             {QStringLiteral("位置:"), listItems(beamratio::kPlaceList), 0, "place", {"cboMpWeizhi", "lblMpWeizhi"}}}};
}

}  // namespace

BeamRatioPage::BeamRatioPage(QWidget* parent, BarPicks& beamBars)
    : SectionTablePage(parent, tableSetup()),
      beamBars_(beamBars),
      counts_(listNumbers(beamratio::kCountList)),
      diameters_(listNumbers(kBarDiameterList)),
      covers_(listNumbers(kCoverList)) {
    createControls();
    beamBars_.setSumWrittenHandler([this] { inputsEdited_ = false; });
}

BeamRatioPage::~BeamRatioPage() = default;

void BeamRatioPage::createControls() {
    createCurrentBarsFrame();
    nameControls({{currentBarsFrame_, "fraMpCurrPeijing"},
                  {countSelectors_[0], "cboMpNum(0)"},
                  {countSelectors_[1], "cboMpNum(1)"},
                  {diameterSelectors_[0], "cboMpDia(0)"},
                  {diameterSelectors_[1], "cboMpDia(1)"},
                  {areaBox_, "txtMpArea"},
                  {coverSelector_, "cboMpBaoHuCeng"}});

    for (int k = 0; k < 2; ++k) {
        onPick(countSelectors_[k], frame(), [this] { onBarPicked(); });
        onPick(diameterSelectors_[k], frame(), [this] { onBarPicked(); });
    }
    onPick(coverSelector_, frame(), [this] { refill(); });
}

void BeamRatioPage::createCurrentBarsFrame() {
    currentBarsFrame_ = makeGroup(frame(), QStringLiteral("当前配筋:"), 120, kCurrentBarsTop, 6375, kCurrentBarsHeight);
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
        makeEtchedRule(f, t.ruleFrom, t.ruleTo);
        makeTypeCaption(f, QString::fromUtf8(t.caption), t.captionLeft, t.captionWidth);
        countSelectors_[k] = makeBarSelector(f, t.selectorLeft, 577, countTip);
        makeLabel(f, QStringLiteral("根数:"), t.labelLeft, 600, t.countLabelWidth, 255)->setBuddy(countSelectors_[k]);
        diameterSelectors_[k] = makeBarSelector(f, t.selectorLeft, 937, diameterTip);
        makeLabel(f, QStringLiteral("直径: "), t.labelLeft, 960, t.diameterLabelWidth, 255)
            ->setBuddy(diameterSelectors_[k]);
    }

    areaBox_ = new QLineEdit(f);
    makeLabel(f, QStringLiteral("面积(mm2):"), 3960, 600, 1095, 255)->setBuddy(areaBox_);
    areaBox_->setGeometry(twipsRect(5160, 592, 975, 270));
    areaBox_->setReadOnly(true);
    setBoxBackground(areaBox_, colours::kData);
    areaBox_->setToolTip(QStringLiteral("输入钢筋面积后回车确认"));
    coverSelector_ = makeSelector(f, 5160, 937, 975, 300);
    makeLabel(f, QStringLiteral("保护层厚度:"), 3960, 960, 1095, 255)->setBuddy(coverSelector_);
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
        fillSelector(diameterSelectors_[k], listItems(kBarDiameterList), kDefaultBarPosition);
        fillSelector(countSelectors_[k], listItems(beamratio::kCountList), kDefaultBarPosition);
    }
    // Both cover lists have the same entries: the page opens with the beam bar page's cover.
    fillSelector(coverSelector_, listItems(kCoverList), beamBars_.coverPosition());
}

void BeamRatioPage::onBarPicked() {
    inputsEdited_ = true;
    refill();
}

void BeamRatioPage::refill() {
    area_ = inputsEdited_ ? areaFromSelectors() : areaFromBeamBars();
    cover_ = numberAt(covers_, coverSelector_->currentIndex());
    const CheckSelectors& c = *checks();
    codeCheck_ = c.codeCheck();
    if (codeCheck_)
        limits_ = beamratio::codeLimits(c.position(0), c.position(1), c.position(2), c.position(3), *c.standard());
    grid()->refill();
}

double BeamRatioPage::areaFromSelectors() {
    std::array<beamratio::BarType, 2> bars;
    for (int k = 0; k < 2; ++k) {
        bars[k] = {static_cast<double>(numberAt(counts_, countSelectors_[k]->currentIndex())),
                   static_cast<double>(numberAt(diameters_, diameterSelectors_[k]->currentIndex()))};
    }
    const double area = beamratio::currentArea(bars);
    areaBox_->setText(numberText(roundHalfEven(area)));
    return area;
}

double BeamRatioPage::areaFromBeamBars() {
    const std::vector<BarTerm> bars = beamBars_.pickedBars();
    if (bars.empty()) return areaFromSelectors();

    // The selectors show the beam bar page's first two bar types; this is no pick of the user's.
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < bars.size()) {
            selectEntry(countSelectors_[k], countSelectors_[k]->findText(QString::number(bars[k].count)));
            selectEntry(diameterSelectors_[k], diameterSelectors_[k]->findText(QString::number(bars[k].diameter)));
        } else {
            countSelectors_[k]->setCurrentIndex(-1);
            diameterSelectors_[k]->setCurrentIndex(-1);
        }
    }
    const double area = static_cast<double>(beamBars_.pickedArea());
    areaBox_->setText(numberText(area));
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
