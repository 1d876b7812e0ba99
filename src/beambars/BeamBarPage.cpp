#include "beambars/BeamBarPage.h"

#include <QKeySequence>
#include <QTableView>

#include "designdata/Bars.h"
#include "grid/CellExplanation.h"
#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "numbers/NumbersAndLists.h"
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
    auto pickAt = [this](CellPos cell) { return BeamBarPick{countOf(cell.column), cell.row}; };
    auto cellOfPick = [this](const BeamBarPick& pick) { return cellOf(pick); };
    auto sumOf = [this](const std::vector<BeamBarPick>& picks) { return beambars::sumExpression(barsOf(picks)); };
    pickedSum_ = std::make_unique<PickedSum<BeamBarPick>>(*grid_, *sumBox_,
                                                          PickedSum<BeamBarPick>::Mapping{pickAt, cellOfPick, sumOf});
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
    pickedSum_->markPicks();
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
    grid_->leavePage();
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

std::optional<CellPos> BeamBarPage::cellOf(const BeamBarPick& pick) const {
    const int column = secondPage_ ? pick.count - kCountsPerPage : pick.count;
    if (column < 1 || column >= columns_) return std::nullopt;
    return CellPos{pick.row, column};
}

std::vector<beambars::Term> BeamBarPage::barsOf(const std::vector<BeamBarPick>& picks) const {
    std::vector<beambars::Term> terms;
    for (const BeamBarPick& pick : picks) terms.push_back({pick.count, diameterOf(pick.row)});
    return terms;
}

std::vector<beambars::Term> BeamBarPage::pickedBars() const {
    return barsOf(pickedSum_->picks());
}

void BeamBarPage::onPageChanged(int page) {
    // Marks follow the slots: the marks of the page left go, those of the page shown come.
    grid_->clearMarks();
    secondPage_ = page == 2;
    showCountPage();
    pickedSum_->markPicks();
}

QStringList BeamBarPage::tableOptions() const {
    return {coverFrame_->title() + u' ' + coverSelector_->currentText()};
}

}  // namespace vz
