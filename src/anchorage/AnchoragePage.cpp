#include "anchorage/AnchoragePage.h"

#include <QTableView>
#include "anchorage/MgLogic.h"
#include "general/modGeneral.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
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
// The seismic grades one to four.
const QString kSeismicGradeList = QStringLiteral("1,2,3,4");

}  // namespace

AnchoragePage::AnchoragePage(QWidget* parent) : diameters_(ListNumbers(kMgDiameterList)) { createControls(parent); }

AnchoragePage::~AnchoragePage() = default;

void AnchoragePage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    lblMaogu = MakeLabel(Fra, QStringLiteral("钢筋锚固长度表"), 3960, 240, kTitleWidth, kTitleHeight);
    lblDajie = MakeLabel(Fra, QStringLiteral("钢筋搭接长度表"), 4560, 1560, kTitleWidth, kTitleHeight);
    txtMg = new CellGrid(Fra, QStringLiteral("等级"), QStringLiteral("φ"), lblMaogu->text());
    txtDj = new CellGrid(Fra, QStringLiteral("等级"), QStringLiteral("φ"), lblDajie->text());
    LinkAsTwins(*txtMg, *txtDj);
    txtMg->setCellFunction(
        [this](int row, int column) { return PlainCell(QString::number(lengthsOf(row, column).anchorage)); });
    txtDj->setCellFunction(
        [this](int row, int column) { return PlainCell(QString::number(lengthsOf(row, column).lap)); });

    fraMgConcrete = MakeGroup(Fra, QStringLiteral("混凝土等级:"), 120, 4680, 1575, 615);
    cboMgConcrete = MakeSelector(fraMgConcrete, 120, 240, 1335, 300);
    fraMgKangZhen = MakeGroup(Fra, QStringLiteral("抗震等级:"), 1800, 4680, 1575, 615);
    cboMgKangzhen = MakeSelector(fraMgKangZhen, 120, 240, 1335, 300);
    Frame2 = MakeGroup(Fra, QStringLiteral("查询结果:"), 3480, 4680, 4335, 615);
    txtMgJieguo = new QLineEdit(Frame2);
    txtMgJieguo->setGeometry(TwipsRect(120, 240, 4095, 270));
    txtMgJieguo->setReadOnly(true);
    txtMgJieguo->setAccessibleName(CaptionAsName(Frame2->title()));

    NameControls({{lblMaogu, "lblMaogu"},
                  {lblDajie, "lblDajie"},
                  {txtMg->view(), "txtMg"},
                  {txtDj->view(), "txtDj"},
                  {fraMgConcrete, "fraMgConcrete"},
                  {cboMgConcrete, "cboMgConcrete"},
                  {fraMgKangZhen, "fraMgKangZhen"},
                  {cboMgKangzhen, "cboMgKangzhen"},
                  {Frame2, "Frame2"},
                  {txtMgJieguo, "txtMgJieguo"}});

    // One box explains the lit cell of either table with both lengths.
    auto* explanation = new CellExplanation(txtMgJieguo, [this](const CellGrid&, CellPos cell) {
        txtMgJieguo->setText(MgResultText(txtMg->text(cell), txtDj->text(cell)));
    });
    explanation->followHover(*txtMg);
    explanation->followHover(*txtDj);
    OnPick(cboMgConcrete, Fra, [this] { ComputeMgLengths(); });
    OnPick(cboMgKangzhen, Fra, [this] { ComputeMgLengths(); });
    createCodeSelectors();
}

void AnchoragePage::createCodeSelectors() {
    // In the room between the lap table and the grade selectors. Unlike the grades,
    // these picks hold for the whole run: a rebuild of the page keeps them.
    lblMgGuifan = MakeLabel(Fra, kMgEditionCaption, 120, 4260, 600, 255, false);
    cboMgGuifan = MakeSelector(Fra, 720, 4230, 1815, 300);
    lblMgJietou = MakeLabel(Fra, kMgLapShareCaption, 3480, 4260, 1215, 255, false);
    cboMgJietou = MakeSelector(Fra, 4695, 4230, 975, 300);
    NameControls({{lblMgGuifan, "lblMgGuifan"},
                  {cboMgGuifan, "cboMgGuifan"},
                  {lblMgJietou, "lblMgJietou"},
                  {cboMgJietou, "cboMgJietou"}});
    lblMgGuifan->setBuddy(cboMgGuifan);
    lblMgJietou->setBuddy(cboMgJietou);
    cboMgGuifan->addItems(ListItems(kMgEditionList));
    cboMgJietou->addItems(ListItems(kMgLapShareList));
    cboMgGuifan->setCurrentIndex(0);
    cboMgJietou->setCurrentIndex(0);
    OnPick(cboMgGuifan, Fra, [this] {
        labelRows();
        ComputeMgLengths();
    });
    OnPick(cboMgJietou, Fra, [this] { ComputeMgLengths(); });
}

MgEdition AnchoragePage::edition() const { return MgEditionAt(cboMgGuifan->currentIndex()); }
MgLapShare AnchoragePage::lapShare() const { return MgLapShareAt(cboMgJietou->currentIndex()); }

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
    // A table that cannot be made stays empty; the rest of the page still works.
    table->build(MgRows, MgCols);
    table->layout([&corner, columnWidth](int row, int column) { return MgCellBox(row, column, corner, columnWidth); });
    table->setHeaders(ListItems(kMgDiameterList, kComma), ListItems(MgRowList(edition()), kComma));
}

void AnchoragePage::labelRows() {
    for (CellGrid* table : {txtMg, txtDj}) table->setHeaders({}, ListItems(MgRowList(edition()), kComma));
}

void AnchoragePage::fillSelectors() {
    // A selection from code counts like the user's pick: the tables follow it.
    const auto picked = [this] { ComputeMgLengths(); };
    FillSelector(cboMgConcrete, ListItems(kMgConcreteGradeList), kDefaultConcretePosition, picked);
    FillSelector(cboMgKangzhen, ListItems(kSeismicGradeList), kDefaultSeismicPosition, picked);
}

MgLengths AnchoragePage::lengthsOf(int row, int column) const {
    return MgLengthsOf(rowFactors_[static_cast<std::size_t>(row - 1)], NumberAt(diameters_, column - 1), lapShare());
}

void AnchoragePage::ComputeMgLengths() {
    const int concrete = cboMgConcrete->currentIndex();
    const int seismic = cboMgKangzhen->currentIndex();
    rowFactors_.clear();
    for (int r = 1; r < MgRows; ++r) rowFactors_.push_back(MgFactorsOfRow(r, concrete, seismic, edition()));
    txtMg->refill();
    txtDj->refill();
}

void AnchoragePage::leave() {
    txtMg->release();
    txtDj->release();
}

}  // namespace vz
