#include "beambars/BeamBarPage.h"

#include "general/modGeneral.h"
#include "beambars/MbLogic.h"
#include "copy/CadText.h"
#include "grid/CellGrid.h"
#include "grid/CellIndex.h"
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
    : onCreationFailure_(std::move(onCreationFailure)) {
    createControls(parent);
}

BeamBarPage::~BeamBarPage() = default;

void BeamBarPage::createControls(QWidget* parent) {
    Fra = new PageFrame(parent);
    txtMb = new CellGrid(Fra, QStringLiteral("φ"), QStringLiteral("n"));
    txtMb->templateCell()->setCursor(Qt::CrossCursor);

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

    QObject::connect(txtMb, &CellGrid::cellPointerMoved, Fra, [this](int i) { onCellPointerMoved(i); });
    QObject::connect(txtMb, &CellGrid::cellClicked, Fra, [this](int i) { onCellClicked(i); });
    QObject::connect(Fra, &PageFrame::pointerMoved, paging_, &ArrowPair::showStatePictures);
    QObject::connect(paging_, &ArrowPair::highlighted, Fra, [this](int i) { MbHoverArrow = i; });
    QObject::connect(paging_, &ArrowPair::pageChanged, Fra, [this](int page) { onPageChanged(page); });
}

void BeamBarPage::BuildMbTable() {
    MbRows = CountListItems(kBarDiameterList, QStringLiteral(",")) + 1;
    MbCols = kCountsPerPage + 1;

    txtMb->resetTemplate();
    if (!txtMb->createCells(MbRows, MbCols, true)) {
        onCreationFailure_(Fra);
        return;
    }
    for (int c = 1; c < MbCols; ++c) txtMb->setText(c, QString::number(c));
    for (int r = 1; r < MbRows; ++r) {
        txtMb->setText(CellIndex(r, 0, MbCols), GetListItem(kBarDiameterList, r, QStringLiteral(",")));
    }
    txtMb->layoutStandard(StandardCellSize(kPageFrameHeight, kPageFrameWidth, MbRows, MbCols, kSumFrameHeight));
    FillMbTable();
    txtMb->coverCornerCell();

    cboMbBaoHuCeng->clear();
    cboMbBaoHuCeng->addItems(NumberRange(15, 80, 5));
    cboMbBaoHuCeng->setCurrentIndex(kDefaultCoverPosition);

    MbSecondPage = false;
    MbHoverArrow = -1;
    paging_->setPage(1);
    // The kept selections are marked again, so that marks, slots and sum box agree.
    markSlotsOnPageShown();
}

void BeamBarPage::FillMbTable() {
    for (int r = 1; r < MbRows; ++r) {
        const int d = LeadingWholeNumber(txtMb->text(CellIndex(r, 0, MbCols)));
        for (int c = 1; c < MbCols; ++c) {
            const int n = LeadingWholeNumber(txtMb->text(c));
            txtMb->setText(CellIndex(r, c, MbCols), QString::number(MbArea(d, n)));
        }
    }
}

void BeamBarPage::ShowMbPage() {
    const int offset = MbSecondPage ? kCountsPerPage : 0;
    for (int c = 1; c < MbCols; ++c) txtMb->setText(c, QString::number(c + offset));
    FillMbTable();
}

void BeamBarPage::unloadCells() { txtMb->removeCells(); }

void BeamBarPage::toolbarPointerMoved() {
    if (MbHoverArrow != -1) picMbMove[MbHoverArrow]->showStatePicture();
}

void BeamBarPage::onCellPointerMoved(int index) {
    if (!txtMb->hover(index, MbLastCell)) return;
    int r = 0;
    int c = 0;
    CellRowCol(index, MbCols, r, c);
    const int n = LeadingWholeNumber(txtMb->text(c));
    const int d = LeadingWholeNumber(txtMb->text(CellIndex(r, 0, MbCols)));
    txtMbJieguo->setText(MbResultText(d, n));
    txtMbJieguo->setCursorPosition(0);
    const int cover = LeadingWholeNumber(cboMbBaoHuCeng->currentText());
    if (QLineEdit* cell = txtMb->cell(index)) cell->setToolTip(MbCellToolTip(d, n, cover));
}

int BeamBarPage::columnOfCount(int count) const {
    const int column = MbSecondPage ? count - kCountsPerPage : count;
    return column >= 1 && column < MbCols ? column : 0;
}

void BeamBarPage::setMarkOfSlot(const SlotKey& slot, bool marked) {
    if (slot.isEmpty()) return;
    const int column = columnOfCount(slot.first);
    if (column == 0) return;
    CellGrid::setMarked(txtMb->cell(slot.second, column), marked);
}

void BeamBarPage::markSlotsOnPageShown() {
    for (int s = 0; s < 2; ++s) setMarkOfSlot(slots_.slot(s), true);
}

void BeamBarPage::onCellClicked(int index) {
    int r = 0;
    int c = 0;
    if (!CellRowCol(index, MbCols, r, c) || r == 0 || c == 0 || r >= MbRows) return;
    QLineEdit* cell = txtMb->cell(index);
    if (cell == nullptr) return;

    const SlotKey clicked{MbSecondPage ? c + MbCols - 1 : c, r};
    CellGrid::toggleSelection(cell, clicked, slots_, [this](const SlotKey& dropped) { setMarkOfSlot(dropped, false); });
    writeSumExpression();
}

void BeamBarPage::writeSumExpression() {
    std::vector<MbTerm> terms;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.first <= 0 || slot.second < 1 || slot.second >= MbRows) continue;
        terms.push_back({slot.first, LeadingWholeNumber(txtMb->text(CellIndex(slot.second, 0, MbCols)))});
    }
    const QString expression = MbSumExpression(terms);
    txtMbMianji->setText(expression);
    txtMbMianji->setCursorPosition(0);
    if (!expression.isEmpty() && onSumWritten_) onSumWritten_();
}

void BeamBarPage::onPageChanged(int page) {
    MbSecondPage = page == 2;
    ShowMbPage();
    // Marks follow the slots: the cells of the hidden page's slots are cleared first,
    // then the slots of the page shown are marked.
    const bool shown = MbSecondPage;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.isEmpty()) continue;
        const bool onSecond = slot.first >= MbCols;
        if (onSecond != shown) {
            const int column = onSecond ? slot.first - kCountsPerPage : slot.first;
            CellGrid::setMarked(txtMb->cell(slot.second, column), false);
        }
    }
    markSlotsOnPageShown();
}

}  // namespace vz
