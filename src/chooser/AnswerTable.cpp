#include "chooser/AnswerTable.h"

#include <QLabel>

#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "pages/Controls.h"
#include "pages/PagingArrow.h"

namespace vz {

namespace {

constexpr int kRowHeight = 285;
// Two lines: the longest reason does not fit beside the arrows in one.
constexpr int kReasonHeight = 540;
constexpr int kArrowWidth = 380;
constexpr int kArrowGap = 180;

int rows() {
    return AnswerTable::kAnswersPerPage + 1;
}

// The width of the table in twips, neighbours sharing their rules.
int tableWidth(const std::vector<int>& widths) {
    int width = kCellOverlap;
    for (int w : widths) width += w - kCellOverlap;
    return width;
}

int tableHeight() {
    return rows() * (kRowHeight - kCellOverlap) + kCellOverlap;
}

PagingArrow* makeArrow(QWidget* frame, PagingArrow::Direction direction, const char* toolTip) {
    auto* arrow = new PagingArrow(direction, frame);
    arrow->setHighlightToolTip(QString::fromUtf8(toolTip));
    return arrow;
}

}  // namespace

AnswerTable::AnswerTable(QWidget* frame, const Setup& setup)
    : QObject(frame),
      setup_(setup),
      grid_(new CellGrid(frame, QStringLiteral("序"), QStringLiteral("项"), setup.tableName)),
      reasonLine_(makeLabel(frame, QString(), setup.left, setup.top + tableHeight() + 60,
                            tableWidth(setup.columnWidths) - 2 * kArrowWidth - 2 * kArrowGap, kReasonHeight, false)),
      paging_(new ArrowPair(makeArrow(frame, PagingArrow::Direction::Left, "前一页"),
                            makeArrow(frame, PagingArrow::Direction::Right, "后一页"), 1, this)) {
    const int arrowsTop = setup.top + tableHeight() + 90;
    const int forwardLeft = setup.left + tableWidth(setup.columnWidths) - kArrowWidth;
    arrow(1)->place(forwardLeft, arrowsTop);
    arrow(0)->place(forwardLeft - kArrowWidth - kArrowGap, arrowsTop);
    reasonLine_->setWordWrap(true);
    reasonLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid_->setCellFunction([this](int row, int column) { return cellView(row, column); });
    connect(paging_, &ArrowPair::pageChanged, this, [this] { showPage(); });
}

PagingArrow* AnswerTable::arrow(int index) const {
    return paging_->arrow(index);
}

bool AnswerTable::build() {
    const int columns = static_cast<int>(setup_.columnWidths.size());
    if (!grid_->build(rows(), columns)) return false;
    grid_->layout([this](int row, int column) {
        int left = setup_.left;
        for (int c = 0; c < column; ++c) left += setup_.columnWidths[static_cast<std::size_t>(c)] - kCellOverlap;
        return TwipsBox{left, setup_.top + row * (kRowHeight - kCellOverlap),
                        setup_.columnWidths[static_cast<std::size_t>(column)], kRowHeight};
    });
    return true;
}

void AnswerTable::show(int count, RowTexts rowTexts, Explanation explanation, const QString& reason) {
    count_ = count;
    rowTexts_ = std::move(rowTexts);
    explanation_ = std::move(explanation);
    reasonLine_->setText(reason);
    // An empty line is hidden, so that a page switch has one control fewer to show.
    reasonLine_->setVisible(!reason.isEmpty());
    paging_->restart(std::max(1, (count + kAnswersPerPage - 1) / kAnswersPerPage));
    showPage();
}

void AnswerTable::showFirstPage() {
    paging_->setPage(1);
    showPage();
}

int AnswerTable::answerAt(int row) const {
    const int answer = (paging_->page() - 1) * kAnswersPerPage + row - 1;
    return row >= 1 && answer < count_ ? answer : -1;
}

QString AnswerTable::explanation(CellPos cell) const {
    const int answer = answerAt(cell.row);
    return answer < 0 ? QString() : explanation_(answer);
}

CellView AnswerTable::cellView(int row, int column) const {
    return plainCell(pageTexts_[static_cast<std::size_t>(row - 1)].value(column - 1));
}

void AnswerTable::showPage() {
    // Ranks stand only beside answers, so an empty row reads as empty. Each row's texts
    // are made once, not once for each of its cells.
    QStringList ranks;
    pageTexts_.clear();
    for (int row = 1; row < rows(); ++row) {
        const int answer = answerAt(row);
        ranks << (answer < 0 ? QString() : QString::number(answer + 1));
        pageTexts_.push_back(answer < 0 ? QStringList() : rowTexts_(answer));
    }
    grid_->setHeaders(setup_.columnTitles, ranks);
    grid_->refill();
}

}  // namespace vz
