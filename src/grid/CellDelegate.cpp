#include "grid/CellDelegate.h"

#include <QPainter>
#include <array>

#include "grid/CornerPicture.h"
#include "grid/GridView.h"

namespace vz {

namespace {

const QColor kRule{128, 128, 128};

int sizeAt(const std::vector<int>& sizes, int i, int fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < sizes.size() ? sizes[static_cast<std::size_t>(i)] : fallback;
}

// Where a cell's text starts, as a framed single-line text box of the application
// style places centred text, so that the table reads as the boxes it replaces: inside
// the one-pixel frame and two pixels of margin, in whole pixels, an odd pixel going
// right and below.
QPoint textOrigin(const QRect& box, const QFontMetrics& metrics, int textWidth) {
    constexpr int kFrame = 1;
    constexpr int kMargin = 2;
    const int lineWidth = box.width() - 2 * (kFrame + kMargin);
    const int left = box.left() + kFrame + kMargin - (textWidth + 1 - lineWidth) / 2;
    const int top = box.top() + kFrame + (box.height() - 2 * kFrame - metrics.height() + 1) / 2;
    return QPoint(left, top + metrics.ascent());
}

}  // namespace

int CellDelegate::TextWidths::width(const QString& text, const QFont& font, const QFontMetrics& metrics) {
    // The cache is for one font, and kept small: a page shows a few hundred texts.
    constexpr qsizetype kMaxTexts = 4096;
    if (font != font_ || widths_.size() >= kMaxTexts) {
        widths_.clear();
        font_ = font;
    }
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd()) return *found;
    const int width = metrics.horizontalAdvance(text);
    widths_.insert(text, width);
    return width;
}

CellDelegate::CellDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

void CellDelegate::setCellSizes(std::vector<int> widths, std::vector<int> heights) {
    widths_ = std::move(widths);
    heights_ = std::move(heights);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QAbstractItemModel* model = index.model();
    const CellPos cell{index.row(), index.column()};
    const QRect box(option.rect.topLeft(), QSize(sizeAt(widths_, cell.column, option.rect.width()),
                                                 sizeAt(heights_, cell.row, option.rect.height())));
    if (cell == CellPos{0, 0}) {
        // The corner's labels are the headers of its row and column.
        paintCornerPicture(*painter, box, option.rect, model->headerData(0, Qt::Horizontal).toString(),
                           model->headerData(0, Qt::Vertical).toString(), option.palette.color(QPalette::WindowText));
        return;
    }
    std::array<QModelRoleData, 4> roles{QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::BackgroundRole),
                                        QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::FontRole)};
    index.multiData(roles);
    const QString text = roles[0].data().toString();
    const QColor foreground = roles[2].data().value<QColor>();
    // The one-pixel rule is the box filled in the rule's colour with the inside filled
    // over it: the same pixels as an outline drawn with a pen, at a fraction of the cost.
    painter->fillRect(box, kRule);
    painter->fillRect(box.adjusted(1, 1, -1, -1), roles[1].data().value<QColor>());

    painter->setPen(foreground);
    // A cell's font changes only some of the view's, as in Qt's own delegates.
    const QVariant font = roles[3].data();
    painter->setFont(font.isValid() ? font.value<QFont>().resolve(option.font) : option.font);
    const QFontMetrics metrics = painter->fontMetrics();
    const int width = textWidths_[painter->font().bold() ? 1 : 0].width(text, painter->font(), metrics);
    painter->drawText(textOrigin(box, metrics, width), text);

    // The focus cue: the current cell of a table that has the keyboard.
    if (view_->showsFocusCueAt(cell)) {
        painter->setPen(QPen(foreground, 1, Qt::DotLine));
        painter->drawRect(box.adjusted(2, 2, -3, -3));
    }
}

}  // namespace vz
