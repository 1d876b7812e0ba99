#include "beambars/BeamBarPage.h"

#include <QKeySequence>
#include <QTableView>

#include "copy/CadText.h"
#include "general/modGeneral.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/Controls.h"
#include "grid/GridLayout.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"

namespace vz {

namespace {

constexpr int kCountsPerPage = 10;
constexpr int kSumFrameHeight = 615;      // kept free below the grid
constexpr int kDefaultCoverPosition = 3;  // "30"

}  // namespace

BeamBarPage::BeamBarPage(QWidget* parent, CreationFailureHandler onCreationFailure)
    : onCreationFailure_(std::move(onCreationFailure)),
      diameters_(ListNumbers(kBarDiameterList)),
      covers_(ListNumbers(kCoverList)) {
    createControls(parent);
}

BeamBarPage::~BeamBarPage() = default;

void BeamBarPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMb = new CellGrid(Fra, QStringLiteral("φ"), QStringLiteral("n"), QStringLiteral("梁钢筋表"));
    txtMb->setPointerShape(Qt::CrossCursor);
    txtMb->setCellFunction([this](int row, int column) { return cellView(row, column); });

    fraMbJieguo = MakeGroup(Fra, QStringLiteral("查询结果:"), 120, 4680, 1815, 615);
    txtMbJieguo = MakeResultBox(fraMbJieguo, 120, 240, 1530, 270, QPalette::Window);
    fraMbMianji = MakeGroup(Fra, QStringLiteral("面积合计:"), 2040, 4680, 3015, kSumFrameHeight);
    txtMbMianji = MakeResultBox(fraMbMianji, 240, 240, 2655, 280, QPalette::Button);
    InstallCadCopy(txtMbJieguo);
    InstallCadCopy(txtMbMianji);
    InstallCopyMenu(txtMbMianji);
    fraMbBaoHuCeng = MakeGroup(Fra, QStringLiteral("保护层厚度:"), 5160, 4680, 1455, 615);
    cboMbBaoHuCeng = MakeSelector(fraMbBaoHuCeng, 120, 240, 1095, 300);

    picMbMove[0] = new PagingArrow(PagingArrow::Direction::Left, Fra);
    picMbMove[1] = new PagingArrow(PagingArrow::Direction::Right, Fra);
    picMbMove[0]->place(6960, 4920);
    picMbMove[1]->place(7560, 4920);
    paging_ = new ArrowPair(picMbMove[0], picMbMove[1], 2, Fra);
    paging_->bindKeys(Fra, QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right));

    NameControls({{txtMb->view(), "txtMb"},
                  {fraMbJieguo, "fraMbJieguo"},
                  {txtMbJieguo, "txtMbJieguo"},
                  {fraMbMianji, "fraMbMianji"},
                  {txtMbMianji, "txtMbMianji"},
                  {fraMbBaoHuCeng, "fraMbBaoHuCeng"},
                  {cboMbBaoHuCeng, "cboMbBaoHuCeng"},
                  {picMbMove[0], "picMbMove(0)"},
                  {picMbMove[1], "picMbMove(1)"}});

    auto* explanation = new CellExplanation(txtMbJieguo, [this](const CellGrid&, CellPos cell) { explainCell(cell); });
    explanation->followHover(*txtMb);
    // The tool tip of the lit cell gives the widths for the cover: a new cover explains it anew.
    OnPick(cboMbBaoHuCeng, Fra, [this] { FillMbTable(); });
    QObject::connect(txtMb, &CellGrid::cellClicked, Fra, [this](CellPos cell) { onCellClicked(cell); });
    QObject::connect(Fra, &PageFrame::pointerMoved, paging_, &ArrowPair::showStatePictures);
    QObject::connect(paging_, &ArrowPair::highlighted, Fra, [this](int i) { MbHoverArrow = i; });
    QObject::connect(paging_, &ArrowPair::pageChanged, Fra, [this](int page) { onPageChanged(page); });
}

void BeamBarPage::BuildMbTable() {
    MbRows = static_cast<int>(diameters_.size()) + 1;
    MbCols = kCountsPerPage + 1;
    if (!txtMb->build(MbRows, MbCols)) {
        onCreationFailure_(Fra);
        return;
    }
    txtMb->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MbRows, MbCols, kSumFrameHeight));

    cboMbBaoHuCeng->clear();
    cboMbBaoHuCeng->addItems(ListItems(kCoverList));
    cboMbBaoHuCeng->setCurrentIndex(kDefaultCoverPosition);

    MbSecondPage = false;
    MbHoverArrow = -1;
    paging_->setPage(1);
    ShowMbPage();
    // The kept selections are marked again, so that marks, slots and sum box agree.
    markSlotsOnPageShown();
}

int BeamBarPage::countOf(int column) const { return column + (MbSecondPage ? kCountsPerPage : 0); }
int BeamBarPage::diameterOf(int row) const { return NumberAt(diameters_, row - 1); }

CellView BeamBarPage::cellView(int row, int column) const {
    return PlainCell(QString::number(MbArea(diameterOf(row), countOf(column))));
}

void BeamBarPage::FillMbTable() { txtMb->refill(); }

void BeamBarPage::ShowMbPage() {
    QStringList counts;
    QStringList diameters;
    for (int c = 1; c < MbCols; ++c) counts << QString::number(countOf(c));
    for (int r = 1; r < MbRows; ++r) diameters << QString::number(diameterOf(r));
    txtMb->setHeaders(counts, diameters);
    FillMbTable();
}

void BeamBarPage::leave() { txtMb->release(); }

void BeamBarPage::toolbarPointerMoved() {
    if (MbHoverArrow != -1) picMbMove[MbHoverArrow]->showStatePicture();
}

void BeamBarPage::explainCell(CellPos cell) {
    const int n = countOf(cell.column);
    const int d = diameterOf(cell.row);
    txtMbJieguo->setText(MbResultText(d, n));
    const int cover = NumberAt(covers_, cboMbBaoHuCeng->currentIndex());
    txtMb->setToolTip(cell, MbCellToolTip(d, n, cover));
}

int BeamBarPage::columnOfCount(int count) const {
    const int column = MbSecondPage ? count - kCountsPerPage : count;
    return column >= 1 && column < MbCols ? column : 0;
}

void BeamBarPage::setMarkOfSlot(const SlotKey& slot, bool marked) {
    if (slot.isEmpty()) return;
    const int column = columnOfCount(slot.first);
    if (column == 0) return;
    txtMb->setMarked({slot.second, column}, marked);
}

void BeamBarPage::markSlotsOnPageShown() {
    for (int s = 0; s < 2; ++s) setMarkOfSlot(slots_.slot(s), true);
}

void BeamBarPage::onCellClicked(CellPos cell) {
    if (!cell.isDataCell()) return;
    txtMb->toggleSelection(cell, SlotKey{countOf(cell.column), cell.row}, slots_,
                           [this](const SlotKey& dropped) { setMarkOfSlot(dropped, false); });
    writeSumExpression();
}

std::vector<MbTerm> BeamBarPage::pickedBars() const {
    std::vector<MbTerm> terms;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.first <= 0 || slot.second < 1 || slot.second >= MbRows) continue;
        terms.push_back({slot.first, diameterOf(slot.second)});
    }
    return terms;
}

void BeamBarPage::writeSumExpression() {
    const QString expression = MbSumExpression(pickedBars());
    txtMbMianji->setText(expression);
    txtMbMianji->setCursorPosition(0);
    if (!expression.isEmpty() && onSumWritten_) onSumWritten_();
}

void BeamBarPage::onPageChanged(int page) {
    // Marks follow the slots: the marks of the page left go, those of the page shown come.
    txtMb->clearMarks();
    MbSecondPage = page == 2;
    ShowMbPage();
    markSlotsOnPageShown();
}

}  // namespace vz
