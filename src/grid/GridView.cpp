#include "grid/GridView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "grid/CellDelegate.h"
#include "grid/GridModel.h"
#include "grid/Twips.h"

namespace vz {

namespace {

// Section sizes in pixels from boxes that may overlap their successor: a section ends
// where the next one starts, the last one where its box ends.
std::vector<int> sectionSizes(const std::vector<int>& starts, const std::vector<int>& ends) {
    std::vector<int> sizes(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        sizes[i] = (i + 1 < starts.size() ? starts[i + 1] : ends[i]) - starts[i];
    }
    return sizes;
}

std::vector<int> differences(const std::vector<int>& starts, const std::vector<int>& ends) {
    std::vector<int> sizes(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) sizes[i] = ends[i] - starts[i];
    return sizes;
}

void applySizes(QHeaderView* header, const std::vector<int>& sizes) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int section = static_cast<int>(i);
        if (header->sectionSize(section) != sizes[i]) header->resizeSection(section, sizes[i]);
    }
}

void setUpHeader(QHeaderView* header) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

}  // namespace

GridView::GridView(GridModel* model, QWidget* frame)
    : QTableView(frame), model_(model), delegate_(new CellDelegate(this)) {
    setModel(model);
    setItemDelegate(delegate_);
    setUpHeader(horizontalHeader());
    setUpHeader(verticalHeader());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAutoScroll(false);  // every cell is in view: the current cell never needs scrolling to
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

bool GridView::showsFocusCueAt(CellPos cell) const {
    return showsFocusCue() && cell == model_->hovered();
}

void GridView::setTwipsLayout(const std::vector<TwipsBox>& columns, const std::vector<TwipsBox>& rows) {
    if (columns.empty() || rows.empty() || (columns == columns_ && rows == rows_)) return;
    columns_ = columns;
    rows_ = rows;
    std::vector<int> lefts, rights, tops, bottoms;
    for (const TwipsBox& b : columns) {
        lefts.push_back(twipsToPixels(b.left));
        rights.push_back(twipsToPixels(b.left + b.width));
    }
    for (const TwipsBox& b : rows) {
        tops.push_back(twipsToPixels(b.top));
        bottoms.push_back(twipsToPixels(b.top + b.height));
    }
    applySizes(horizontalHeader(), sectionSizes(lefts, rights));
    applySizes(verticalHeader(), sectionSizes(tops, bottoms));
    delegate_->setCellSizes(differences(lefts, rights), differences(tops, bottoms));
    setGeometry(QRect(QPoint(lefts.front(), tops.front()), QPoint(rights.back() - 1, bottoms.back() - 1)));
}

CellPos GridView::cellAt(const QPoint& viewportPoint) const {
    const QModelIndex index = indexAt(viewportPoint);
    return index.isValid() ? CellPos{index.row(), index.column()} : CellPos{};
}

// Assistive technology tells whether a cell is on the screen from its rectangle alone,
// so the cells of the pages not shown have none.
QRect GridView::visualRect(const QModelIndex& index) const {
    return isVisible() ? QTableView::visualRect(index) : QRect();
}

// The cells Qt's table would paint, in its order: for each dirty rectangle of the
// event, the rows and columns it touches, each cell once. The order matters, since a
// cell's box may reach into its neighbours. Qt's table would also draw each cell's
// item view row through the style and work out selection and focus states the grid
// never has, which costs as much as the cells themselves.
void GridView::paintEvent(QPaintEvent* event) {
    const int rows = model_->rows();
    const int columns = model_->columns();
    if (rows == 0 || columns == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    const int right = across->length() - across->offset() - 1;
    const int bottom = down->length() - down->offset() - 1;
    std::vector<bool> painted(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), false);
    for (QRect dirty : event->region()) {
        dirty.setRight(std::min(dirty.right(), right));
        dirty.setBottom(std::min(dirty.bottom(), bottom));
        if (!dirty.isValid()) continue;
        const int firstRow = std::max(down->visualIndexAt(dirty.top()), 0);
        int lastRow = down->visualIndexAt(dirty.bottom());
        if (lastRow < 0) lastRow = rows - 1;
        const int firstColumn = std::max(across->visualIndexAt(dirty.left()), 0);
        int lastColumn = across->visualIndexAt(dirty.right());
        if (lastColumn < 0) lastColumn = columns - 1;
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const std::size_t slot = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + c;
                if (painted[slot]) continue;
                painted[slot] = true;
                option.rect = QRect(columnViewportPosition(c), rowViewportPosition(r), columnWidth(c), rowHeight(r));
                delegate_->paint(&painter, option, model_->index(r, c));
            }
        }
    }
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    const CellPos cell = cellAt(event->position().toPoint());
    if (cell != pointerCell_) {
        pointerCell_ = cell;
        if (cell.isValid()) emit pointerOverCell(cell);
    }
    event->accept();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    keyboardInUse_ = false;
    pressedCell_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : CellPos{};
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const CellPos pressed = pressedCell_;
    pressedCell_ = CellPos{};
    if (event->button() == Qt::LeftButton && pressed.isValid() && cellAt(event->position().toPoint()) == pressed) {
        emit cellClicked(pressed);
    }
    event->accept();
}

// A second click in quick succession is a click like the first.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void GridView::leaveEvent(QEvent* event) {
    forgetPointer();
    QTableView::leaveEvent(event);
}

CellPos GridView::keyTarget(const QKeyEvent* event, CellPos from) const {
    const int lastRow = model_->rows() - 1;
    const int lastColumn = model_->columns() - 1;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    CellPos to = from;
    switch (event->key()) {
        case Qt::Key_Left: --to.column; break;
        case Qt::Key_Right: ++to.column; break;
        case Qt::Key_Up: --to.row; break;
        case Qt::Key_Down: ++to.row; break;
        case Qt::Key_Home: to = ctrl ? CellPos{1, 1} : CellPos{from.row, 1}; break;
        case Qt::Key_End: to = ctrl ? CellPos{lastRow, lastColumn} : CellPos{from.row, lastColumn}; break;
        case Qt::Key_PageUp: to.row = 1; break;
        case Qt::Key_PageDown: to.row = lastRow; break;
        default: return CellPos{};
    }
    to.row = std::clamp(to.row, 1, lastRow);
    to.column = std::clamp(to.column, 1, lastColumn);
    return to;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (model_->rows() < 2 || model_->columns() < 2) return QTableView::keyPressEvent(event);
    const CellPos current = model_->hovered().isDataCell() ? model_->hovered() : CellPos{1, 1};
    keyboardInUse_ = true;
    if (event->matches(QKeySequence::Copy)) {
        copyCurrentCell();
        return event->accept();
    }
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier)) == 0;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        if (model_->hovered().isDataCell()) emit cellActivated(current);
        return event->accept();
    }
    const CellPos paged = plain ? turnPage(event, current) : CellPos{};
    if (paged.isValid()) {
        emit keyMovedTo(paged);
        return event->accept();
    }
    CellPos to = plain ? keyTarget(event, current) : CellPos{};
    // With no current cell yet, the first arrow key comes onto the first cell.
    const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
    if (to.isValid() && arrow && !model_->hovered().isDataCell()) to = CellPos{1, 1};
    if (to.isValid()) {
        emit keyMovedTo(to);
        return event->accept();
    }
    event->ignore();
}

CellPos GridView::turnPage(const QKeyEvent* event, CellPos from) const {
    if (!rowPager_ || !model_->hovered().isDataCell()) return {};
    const int lastRow = model_->rows() - 1;
    int step = 0;
    int row = from.row;
    switch (event->key()) {
        case Qt::Key_Down:
            step = from.row == lastRow ? 1 : 0;
            row = 1;
            break;
        case Qt::Key_Up:
            step = from.row == 1 ? -1 : 0;
            row = lastRow;
            break;
        case Qt::Key_PageDown: step = 1; break;
        case Qt::Key_PageUp: step = -1; break;
        default: break;
    }
    if (step == 0 || !rowPager_(step)) return {};
    return {row, from.column};
}

void GridView::copyCurrentCell() const {
    if (!model_->hovered().isDataCell()) return;
    if (copier_) return copier_(model_->hovered());
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(model_->text(model_->hovered()));
}

void GridView::focusInEvent(QFocusEvent* event) {
    // Reached from the keyboard with no current cell yet, the table starts at its first cell.
    const bool byKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    keyboardInUse_ = byKey;
    if (byKey && !model_->hovered().isDataCell() && model_->rows() > 1 && model_->columns() > 1) {
        emit keyMovedTo(CellPos{1, 1});
    }
    viewport()->update();
    QTableView::focusInEvent(event);
}

void GridView::focusOutEvent(QFocusEvent* event) {
    viewport()->update();
    QTableView::focusOutEvent(event);
}

}  // namespace vz
