#include "grid/CellDelegate.h"

#include <QPainter>

#include "grid/CornerPicture.h"
#include "grid/GridModel.h"
#include "grid/GridView.h"

namespace vz {

namespace {

const QColor kRule{128, 128, 128};

int SizeAt(const std::vector<int>& sizes, int i, int fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < sizes.size() ? sizes[static_cast<std::size_t>(i)] : fallback;
}

// Where a cell's text starts, as a framed single-line text box of the application
// style places centred text, so that the table reads as the boxes it replaces: inside
// the one-pixel frame and two pixels of margin, in whole pixels, an odd pixel going
// right and below.
QPoint TextOrigin(const QRect& box, const QFontMetrics& metrics, const QString& text) {
    constexpr int frame = 1;
    constexpr int margin = 2;
    const int lineWidth = box.width() - 2 * (frame + margin);
    const int left = box.left() + frame + margin - (metrics.horizontalAdvance(text) + 1 - lineWidth) / 2;
    const int top = box.top() + frame + (box.height() - 2 * frame - metrics.height() + 1) / 2;
    return QPoint(left, top + metrics.ascent());
}

}  // namespace

CellDelegate::CellDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

void CellDelegate::setCellSizes(std::vector<int> widths, std::vector<int> heights) {
    widths_ = std::move(widths);
    heights_ = std::move(heights);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = static_cast<const GridModel*>(index.model());
    const CellPos cell{index.row(), index.column()};
    const QRect box(option.rect.topLeft(), QSize(SizeAt(widths_, cell.column, option.rect.width()),
                                                 SizeAt(heights_, cell.row, option.rect.height())));
    if (cell == CellPos{0, 0}) {
        PaintCornerPicture(*painter, box, model->rowLabel(), model->columnLabel(),
                           option.palette.color(QPalette::WindowText));
        return;
    }
    const CellLook look = model->look(cell);
    painter->fillRect(box, look.background);

    painter->setPen(kRule);
    painter->drawRect(box.adjusted(0, 0, -1, -1));

    painter->setPen(look.foreground);
    if (look.bold) {
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
    } else {
        painter->setFont(option.font);
    }
    painter->drawText(TextOrigin(box, painter->fontMetrics(), look.text), look.text);

    // The focus cue: the current cell of a table that has the keyboard.
    if (view_->showsFocusCue() && cell == model->hovered()) {
        painter->setPen(QPen(look.foreground, 1, Qt::DotLine));
        painter->drawRect(box.adjusted(2, 2, -3, -3));
    }
}

}  // namespace vz
