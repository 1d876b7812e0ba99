#include "beamratio/BeamRatioPage.h"

#include "general/modGeneral.h"
#include "beambars/BeamBarPage.h"
#include "beamratio/MpLogic.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
#include "grid/Colours.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/TwoWayPaging.h"

namespace vz {

namespace {

constexpr int kTableRows = 12;            // header row included
constexpr int kCurrentBarsHeight = 1455;  // the current-bars frame below the table
constexpr int kReservedBelowTable = kCurrentBarsHeight + 360;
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

}  // namespace

BeamRatioPage::BeamRatioPage(QWidget* parent, BeamBarPage& beamBars) : beamBars_(beamBars) {
    createControls(parent);
    beamBars_.setSumWrittenHandler([this] { MpInputsEdited = false; });
}

BeamRatioPage::~BeamRatioPage() = default;

void BeamRatioPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMp = new CellGrid(Fra, QStringLiteral("b"), QStringLiteral("h"));
    createCurrentBarsFrame();
    createArrows();

    QObject::connect(txtMp, &CellGrid::cellPointerMoved, Fra, [this](int i) { txtMp->hover(i, MpLastCell, true); });
    for (int k = 0; k < 2; ++k) {
        QObject::connect(cboMpNum[k], &QComboBox::activated, Fra, [this] { onBarPicked(); });
        QObject::connect(cboMpDia[k], &QComboBox::activated, Fra, [this] { onBarPicked(); });
    }
    QObject::connect(cboMpBaoHuCeng, &QComboBox::activated, Fra, [this] { FillMpTable(); });
}

void BeamRatioPage::createCurrentBarsFrame() {
    fraMpCurrPeijing = MakeGroup(Fra, QStringLiteral("当前配筋:"), 120, 3840, 6375, kCurrentBarsHeight);
    QGroupBox* f = fraMpCurrPeijing;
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
        cboMpNum[k] = MakeBarSelector(f, t.selectorLeft, 577, countTip);
        MakeLabel(f, QStringLiteral("根数:"), t.labelLeft, 600, t.countLabelWidth, 255)->setBuddy(cboMpNum[k]);
        cboMpDia[k] = MakeBarSelector(f, t.selectorLeft, 937, diameterTip);
        MakeLabel(f, QStringLiteral("直径: "), t.labelLeft, 960, t.diameterLabelWidth, 255)->setBuddy(cboMpDia[k]);
    }

    txtMpArea = new QLineEdit(f);
    MakeLabel(f, QStringLiteral("面积(mm2):"), 3960, 600, 1095, 255)->setBuddy(txtMpArea);
    txtMpArea->setGeometry(TwipsRect(5160, 592, 975, 270));
    txtMpArea->setReadOnly(true);
    CellGrid::setBackground(txtMpArea, colours::kData);
    txtMpArea->setToolTip(QStringLiteral("输入钢筋面积后回车确认"));
    cboMpBaoHuCeng = MakeSelector(f, 5160, 937, 975, 300);
    MakeLabel(f, QStringLiteral("保护层厚度:"), 3960, 960, 1095, 255)->setBuddy(cboMpBaoHuCeng);
}

void BeamRatioPage::createArrows() {
    paging_ = new TwoWayPaging(Fra, kMpSizeStart, kMpSizeLimit, kMpPageCount, {6915, 4680, 7575, 4680},
                               {7335, 4260, 7335, 4920});
    QObject::connect(paging_, &TwoWayPaging::pageChanged, Fra, [this] { ShowMpPage(); });
    QObject::connect(Fra, &PageFrame::pointerMoved, paging_, &TwoWayPaging::showStatePictures);
}

int BeamRatioPage::MpColPage() const { return paging_->columnPage(); }
int BeamRatioPage::MpRowPage() const { return paging_->rowPage(); }
PagingArrow* BeamRatioPage::columnArrow(int index) const { return paging_->columnArrow(index); }
PagingArrow* BeamRatioPage::rowArrow(int index) const { return paging_->rowArrow(index); }

void BeamRatioPage::BuildMpTable() {
    MpBuilding = true;
    MpRows = kTableRows;
    MpCols = MpRows;

    txtMp->resetTemplate();
    // A cell that cannot be made is left out; the page goes on without it.
    txtMp->createCells(MpRows, MpCols, false);
    txtMp->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MpRows, MpCols, kReservedBelowTable));
    paging_->reset();
    paging_->labelHeaders(*txtMp);
    txtMp->coverCornerCell();

    fillSelectors();
    beamBars_.forgetHoverArrow();
    MpBuilding = false;
    FillMpTable();
}

void BeamRatioPage::fillSelectors() {
    // The same diameters as the beam bar table, so that each term of its sum is an entry here.
    for (int k = 0; k < 2; ++k) {
        cboMpDia[k]->clear();
        cboMpDia[k]->addItems(ListItems(kBarDiameterList));
        selectBarEntry(cboMpDia[k], kDefaultBarPosition);
        cboMpNum[k]->clear();
        cboMpNum[k]->addItems(NumberRange(1, 20));
        selectBarEntry(cboMpNum[k], kDefaultBarPosition);
    }
    // Both cover lists have the same entries: the page opens with the beam bar page's cover.
    cboMpBaoHuCeng->clear();
    cboMpBaoHuCeng->addItems(NumberRange(15, 80, 5));
    cboMpBaoHuCeng->setCurrentIndex(beamBars_.coverSelector()->currentIndex());
    FillMpTable();  // the cover's Click, which waits for the end of the build
}

void BeamRatioPage::selectBarEntry(QComboBox* combo, int position) {
    if (position < 0) return;  // not an entry: the selector stays as it is
    combo->setCurrentIndex(position);
    // A selection from code raises the Click that a pick raises; while the page is
    // building or copying the beam bar page's bars it does not count as the user's.
    onBarPicked();
}

void BeamRatioPage::ShowMpPage() {
    paging_->labelHeaders(*txtMp);
    FillMpTable();
}

void BeamRatioPage::unloadCells() { txtMp->removeCells(); }

void BeamRatioPage::onBarPicked() {
    if (MpBuilding) return;
    MpInputsEdited = true;
    FillMpTable();
}

void BeamRatioPage::FillMpTable() {
    if (MpBuilding) return;
    fillRatioCells(MpInputsEdited ? areaFromSelectors() : areaFromBeamBars());
}

double BeamRatioPage::areaFromSelectors() {
    std::array<MpBarType, 2> bars;
    for (int k = 0; k < 2; ++k) {
        bars[k] = {LeadingNumber(cboMpNum[k]->currentText()), LeadingNumber(cboMpDia[k]->currentText())};
    }
    const double area = MpCurrentArea(bars);
    txtMpArea->setText(NumberText(RoundHalfEven(area)));
    return area;
}

double BeamRatioPage::areaFromBeamBars() {
    const MpSumReading sum = MpReadSumExpression(beamBars_.sumBox()->text());
    if (!sum.hasSelection) return areaFromSelectors();

    MpBuilding = true;
    for (int k = 0; k < 2; ++k) {
        if (sum.terms[k]) {
            selectBarEntry(cboMpNum[k], cboMpNum[k]->findText(sum.terms[k]->count));
            selectBarEntry(cboMpDia[k], cboMpDia[k]->findText(sum.terms[k]->diameter));
        } else {
            cboMpNum[k]->setCurrentIndex(-1);
            cboMpDia[k]->setCurrentIndex(-1);
        }
    }
    txtMpArea->setText(NumberText(sum.area));
    MpBuilding = false;
    return sum.area;
}

void BeamRatioPage::fillRatioCells(double area) {
    const double cover = LeadingNumber(cboMpBaoHuCeng->currentText());
    for (int r = 1; r < MpRows; ++r) {
        const double b = LeadingNumber(txtMp->text(CellIndex(r, 0, MpCols)));
        for (int c = 1; c < MpCols; ++c) {
            txtMp->show(CellIndex(r, c, MpCols), MpRatioCell(area, b, LeadingNumber(txtMp->text(c)), cover));
        }
    }
}

}  // namespace vz
