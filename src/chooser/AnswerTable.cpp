#include "chooser/AnswerTable.h"

#include <QFontMetrics>
#include <QLabel>

#include "grid/CellGrid.h"
#include "grid/GridLayout.h"
#include "grid/Twips.h"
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

// The text in lines as wide as the width takes, broken after a "，" or a "：" alone: a
// number or a word broken in two reads as two.
QString brokenAtPunctuation(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'，' || text.at(i) == u'：') {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size()) pieces << text.mid(start);
    QString lines;
    QString line;
    for (const QString& piece : pieces) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            lines += line + u'\n';
            line.clear();
        }
        line += piece;
    }
    return lines + line;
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
    reasonLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid_->setCellFunction([this](int row, int column) { return cellView(row, column); });
    grid_->setRowPager([this](int step) { return turnPage(step); });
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

void AnswerTable::show(Answers answers) {
    answers_ = std::move(answers);
    setReason(answers_.reason);
    paging_->setPageCount(std::max(1, (answers_.count + kAnswersPerPage - 1) / kAnswersPerPage));
    showPage();
}

void AnswerTable::setReason(const QString& reason) {
    reasonLine_->setText(brokenAtPunctuation(reason, reasonLine_->fontMetrics(), reasonLine_->width()));
    // An empty line is hidden, so that a page switch has one control fewer to show.
    reasonLine_->setVisible(!reason.isEmpty());
}

bool AnswerTable::turnPage(int step) {
    const int page = paging_->page() + step;
    if (page < 1 || page > paging_->pageCount()) return false;
    paging_->setPage(page);
    showPage();
    return true;
}

void AnswerTable::showFirstPage() {
    paging_->setPage(1);
    showPage();
}

int AnswerTable::answerAt(int row) const {
    const int answer = (paging_->page() - 1) * kAnswersPerPage + row - 1;
    return row >= 1 && answer < answers_.count ? answer : -1;
}

QString AnswerTable::explanation(CellPos cell) const {
    const int answer = answerAt(cell.row);
    return answer < 0 ? QString() : answers_.explanation(answer);
}

QString AnswerTable::drawingText(CellPos cell) const {
    const int answer = answerAt(cell.row);
    return answer < 0 ? QString() : answers_.drawingText(answer);
}

TableContent AnswerTable::allAnswers(const QStringList& options) const {
    // The header row as shown; each answer's row in the colours of the table's rows.
    const QList<QList<CellLook>> shown = grid_->restingCells();
    QList<QList<CellLook>> cells{shown.value(0)};
    const QList<CellLook> rowLook = shown.value(1);
    for (int answer = 0; answer < answers_.count; ++answer) {
        const QStringList texts = QStringList{QString::number(answer + 1)} + answers_.rowTexts(answer);
        QList<CellLook> row = rowLook;
        for (qsizetype c = 0; c < row.size(); ++c) {
            row[c].text = texts.value(c);
            row[c].toolTip.clear();
        }
        cells << row;
    }
    return {cells, options, true};
}

CellView AnswerTable::cellView(int row, int column) const {
    const RowShown& shown = pageRows_[static_cast<std::size_t>(row - 1)];
    CellView cell = plainCell(shown.texts.value(column - 1));
    cell.toolTip = shown.explanation;
    return cell;
}

void AnswerTable::showPage() {
    // Ranks stand only beside answers, so an empty row reads as empty. Each row's texts
    // are made once, not once for each of its cells.
    QStringList ranks;
    pageRows_.clear();
    for (int row = 1; row < rows(); ++row) {
        const int answer = answerAt(row);
        ranks << (answer < 0 ? QString() : QString::number(answer + 1));
        pageRows_.push_back(answer < 0 ? RowShown{}
                                       : RowShown{answers_.rowTexts(answer), answers_.explanation(answer)});
    }
    grid_->setHeaders(setup_.columnTitles, ranks);
    grid_->refill();
}

}  // namespace vz
