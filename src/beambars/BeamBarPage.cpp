#include "beambars/BeamBarPage.h"

#include <QKeySequence>
#include <QTableView>

#include "general/NumbersAndLists.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "pages/Controls.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"

namespace vz {

namespace {

constexpr int kCountsPerPage = 10;
constexpr int kSumFrameHeight = 615;      // kept free below the grid
constexpr int kDefaultCoverPosition = 3;  // "30"

}  // namespace

BeamBarPage::BeamBarPage(QWidget* parent, CreationFailureHandler onCreationFailure)
    : onCreationFailure_(std::move(onCreationFailure)),
      diameters_(listNumbers(kBarDiameterList)),
      covers_(listNumbers(kCoverList)) {
    createControls(parent);
}

BeamBarPage::~BeamBarPage() = default;

void BeamBarPage::createControls(QWidget* parent) {
    frame_ = new PageFrame(parent);
    grid_ = new CellGrid(frame_, QStringLiteral("φ"), QStringLiteral("n"), QStringLiteral("梁钢筋表"));
    grid_->setPointerShape(Qt::CrossCursor);
    grid_->setCellFunction([this](int row, int column) { return cellView(row, column); });

    resultFrame_ = makeGroup(frame_, QStringLiteral("查询结果:"), 120, 4680, 1815, 615);
    resultBox_ = makeResultBox(resultFrame_, 120, 240, 1530, 270, QPalette::Window);
    sumFrame_ = makeGroup(frame_, QStringLiteral("面积合计:"), 2040, 4680, 3015, kSumFrameHeight);
    sumBox_ = makeResultBox(sumFrame_, 240, 240, 2655, 280, QPalette::Button);
    coverFrame_ = makeGroup(frame_, QStringLiteral("保护层厚度:"), 5160, 4680, 1455, 615);
    coverSelector_ = makeSelector(coverFrame_, 120, 240, 1095, 300);

    pagingArrows_[0] = new PagingArrow(PagingArrow::Direction::Left, frame_);
    pagingArrows_[1] = new PagingArrow(PagingArrow::Direction::Right, frame_);
    pagingArrows_[0]->place(6960, 4920);
    pagingArrows_[1]->place(7560, 4920);
    paging_ = new ArrowPair(pagingArrows_[0], pagingArrows_[1], 2, frame_);
    paging_->bindKeys(frame_, QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right));

    nameControls({{grid_->view(), "txtMb"},
                  {resultFrame_, "fraMbJieguo"},
                  {resultBox_, "txtMbJieguo"},
                  {sumFrame_, "fraMbMianji"},
                  {sumBox_, "txtMbMianji"},
                  {coverFrame_, "fraMbBaoHuCeng"},
                  {coverSelector_, "cboMbBaoHuCeng"},
                  {pagingArrows_[0], "picMbMove(0)"},
                  {pagingArrows_[1], "picMbMove(1)"}});

    auto* explanation = new CellExplanation(resultBox_, [this](const CellGrid&, CellPos cell) { explainCell(cell); });
    explanation->followHover(*grid_);
    // The tool tip of the lit cell gives the widths for the cover: a new cover explains it anew.
    onPick(coverSelector_, frame_, [this] { refill(); });
    QObject::connect(grid_, &CellGrid::cellClicked, frame_, [this](CellPos cell) { onCellClicked(cell); });
    QObject::connect(frame_, &PageFrame::pointerMoved, paging_, &ArrowPair::showStatePictures);
    QObject::connect(paging_, &ArrowPair::highlighted, frame_, [this](int i) { hoveredArrow_ = i; });
    QObject::connect(paging_, &ArrowPair::pageChanged, frame_, [this](int page) { onPageChanged(page); });
}

void BeamBarPage::build() {
    rows_ = static_cast<int>(diameters_.size()) + 1;
    columns_ = kCountsPerPage + 1;
    if (!grid_->build(rows_, columns_)) {
        onCreationFailure_(frame_);
        return;
    }
    grid_->layoutStandard(standardCellSize(kPageFrameHeight, kPageFrameWidth, rows_, columns_, kSumFrameHeight));

    coverSelector_->clear();
    coverSelector_->addItems(listItems(kCoverList));
    coverSelector_->setCurrentIndex(kDefaultCoverPosition);

    secondPage_ = false;
    hoveredArrow_ = -1;
    paging_->setPage(1);
    showCountPage();
    // The kept selections are marked again, so that marks, slots and sum box agree.
    markSlotsOnPageShown();
}

int BeamBarPage::countOf(int column) const {
    return column + (secondPage_ ? kCountsPerPage : 0);
}
int BeamBarPage::diameterOf(int row) const {
    return numberAt(diameters_, row - 1);
}

CellView BeamBarPage::cellView(int row, int column) const {
    return plainCell(QString::number(beambars::area(diameterOf(row), countOf(column))));
}

void BeamBarPage::refill() {
    grid_->refill();
}

void BeamBarPage::showCountPage() {
    QStringList counts;
    QStringList diameters;
    for (int c = 1; c < columns_; ++c) counts << QString::number(countOf(c));
    for (int r = 1; r < rows_; ++r) diameters << QString::number(diameterOf(r));
    grid_->setHeaders(counts, diameters);
    refill();
}

void BeamBarPage::leave() {
    grid_->release();
}

void BeamBarPage::toolbarPointerMoved() {
    if (hoveredArrow_ != -1) pagingArrows_[hoveredArrow_]->showStatePicture();
}

int BeamBarPage::coverPosition() const {
    return coverSelector_->currentIndex();
}

void BeamBarPage::explainCell(CellPos cell) {
    const int n = countOf(cell.column);
    const int d = diameterOf(cell.row);
    resultBox_->setText(beambars::resultText(d, n));
    const int cover = numberAt(covers_, coverSelector_->currentIndex());
    grid_->setToolTip(cell, beambars::cellToolTip(d, n, cover));
}

int BeamBarPage::columnOfCount(int count) const {
    const int column = secondPage_ ? count - kCountsPerPage : count;
    return column >= 1 && column < columns_ ? column : 0;
}

void BeamBarPage::setMarkOfSlot(const SlotKey& slot, bool marked) {
    if (slot.isEmpty()) return;
    const int column = columnOfCount(slot.first);
    if (column == 0) return;
    grid_->setMarked({slot.second, column}, marked);
}

void BeamBarPage::markSlotsOnPageShown() {
    for (int s = 0; s < 2; ++s) setMarkOfSlot(slots_.slot(s), true);
}

void BeamBarPage::onCellClicked(CellPos cell) {
    if (!cell.isDataCell()) return;
    grid_->toggleSelection(cell, SlotKey{countOf(cell.column), cell.row}, slots_,
                           [this](const SlotKey& dropped) { setMarkOfSlot(dropped, false); });
    writeSumExpression();
}

std::vector<beambars::Term> BeamBarPage::pickedBars() const {
    std::vector<beambars::Term> terms;
    for (int s = 0; s < 2; ++s) {
        const SlotKey& slot = slots_.slot(s);
        if (slot.first <= 0 || slot.second < 1 || slot.second >= rows_) continue;
        terms.push_back({slot.first, diameterOf(slot.second)});
    }
    return terms;
}

void BeamBarPage::writeSumExpression() {
    const QString expression = beambars::sumExpression(pickedBars());
    sumBox_->setText(expression);
    sumBox_->setCursorPosition(0);
    if (!expression.isEmpty() && onSumWritten_) onSumWritten_();
}

void BeamBarPage::onPageChanged(int page) {
    // Marks follow the slots: the marks of the page left go, those of the page shown come.
    grid_->clearMarks();
    secondPage_ = page == 2;
    showCountPage();
    markSlotsOnPageShown();
}

QStringList BeamBarPage::tableOptions() const {
    return {coverFrame_->title() + u' ' + coverSelector_->currentText()};
}

}  // namespace vz
