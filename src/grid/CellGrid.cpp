#include "grid/CellGrid.h"

#include <QEvent>
#include <QMouseEvent>

#include "grid/CellIndex.h"
#include "grid/CellStyle.h"
#include "grid/Colours.h"
#include "grid/CornerPicture.h"
#include "grid/Twips.h"

namespace vz {

namespace {

QLineEdit* NewCell(QWidget* parent) { return new QLineEdit(parent); }

// Only a changed name is set: every change is news to a listening screen reader.
void SetAccessibleName(QLineEdit* cell, const QString& name) {
    if (cell != nullptr && cell->accessibleName() != name) cell->setAccessibleName(name);
}

}  // namespace

CellGrid::CellGrid(QWidget* frame, const QString& rowLabel, const QString& columnLabel)
    : QObject(frame), style_(std::make_unique<CellStyle>()), frame_(frame), factory_(NewCell) {
    auto* cell0 = new QLineEdit(frame);
    cell0->setStyle(style_.get());
    cells_.push_back(cell0);
    watch(cell0, 0);
    resetTemplate();
    corner_ = new CornerPicture(rowLabel, columnLabel, frame);
    corner_->setGeometry(cell0->geometry());
    cell0->setAccessibleName(rowLabel + u'/' + columnLabel);
}

CellGrid::~CellGrid() {
    // The cells go before the style they are drawn with.
    removeCells();
    delete cells_.front();
}

void CellGrid::resetTemplate() {
    QLineEdit* cell0 = templateCell();
    cell0->setGeometry(TwipsRect(kCornerBox.left, kCornerBox.top, kCornerBox.width, kCornerBox.height));
    cell0->setReadOnly(true);
    cell0->setAlignment(Qt::AlignCenter);
    cell0->setMouseTracking(true);
    cell0->setFocusPolicy(Qt::NoFocus);  // a cell is read, never edited: no focus frame
    cell0->setContextMenuPolicy(Qt::NoContextMenu);
    setColours(cell0, colours::kData, colours::kText);
    setBold(cell0, false);
    cell0->setToolTip(QString());
}

void CellGrid::watch(QLineEdit* cell, int index) {
    indexOf_.insert(cell, index);
    cell->installEventFilter(this);
}

QLineEdit* CellGrid::makeCopyOfTemplate() {
    QLineEdit* cell = factory_(frame_);
    if (cell == nullptr) return nullptr;
    const QLineEdit* cell0 = templateCell();
    cell->setStyle(style_.get());
    cell->setGeometry(cell0->geometry());
    cell->setReadOnly(cell0->isReadOnly());
    cell->setAlignment(cell0->alignment());
    cell->setPalette(cell0->palette());
    cell->setCursor(cell0->cursor());
    cell->setMouseTracking(true);
    cell->setFocusPolicy(cell0->focusPolicy());
    cell->setContextMenuPolicy(cell0->contextMenuPolicy());
    // A new cell already has the frame's font, no text and no tool tip; setting what
    // it has would only cost another round of change events.
    if (cell->font() != cell0->font()) cell->setFont(cell0->font());
    if (!cell0->text().isEmpty()) cell->setText(cell0->text());
    if (!cell0->toolTip().isEmpty()) cell->setToolTip(cell0->toolTip());
    return cell;
}

bool CellGrid::createCells(int rows, int columns, bool stopOnFailure) {
    removeCells();
    rows_ = rows;
    columns_ = columns;
    const int count = rows * columns;
    cells_.reserve(static_cast<size_t>(count));
    for (int index = 1; index < count; ++index) {
        QLineEdit* cell = makeCopyOfTemplate();
        if (cell == nullptr && stopOnFailure) return false;
        cells_.push_back(cell);
        if (cell == nullptr) continue;
        watch(cell, index);
        cell->show();
    }
    return true;
}

void CellGrid::removeCells() {
    for (size_t index = 1; index < cells_.size(); ++index) {
        QLineEdit* cell = cells_[index];
        if (cell == nullptr) continue;
        indexOf_.remove(cell);
        delete cell;
    }
    cells_.resize(1);
    pressedIndex_ = -1;
}

int CellGrid::cellCount() const {
    int count = 0;
    for (const QLineEdit* cell : cells_) count += cell != nullptr ? 1 : 0;
    return count;
}

QLineEdit* CellGrid::cell(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= cells_.size()) return nullptr;
    return cells_[static_cast<size_t>(index)];
}

QLineEdit* CellGrid::cell(int row, int column) const {
    if (row < 0 || column < 0 || column >= columns_) return nullptr;
    return cell(CellIndex(row, column, columns_));
}

void CellGrid::placeCell(int index, const TwipsBox& box) {
    if (QLineEdit* c = cell(index)) c->setGeometry(TwipsRect(box.left, box.top, box.width, box.height));
}

void CellGrid::layoutStandard(CellSize size) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (row == 0 && column == 0) continue;
            const int index = CellIndex(row, column, columns_);
            placeCell(index, StandardCellBox(row, column, size));
            if (row == 0 || column == 0) setBackground(cell(index), colours::kHeader);
        }
    }
}

void CellGrid::coverCornerCell() {
    QLineEdit* cell0 = templateCell();
    setBackground(cell0, colours::kHeader);
    corner_->setGeometry(cell0->geometry());
    corner_->setBackground(colours::kHeader);
    corner_->raise();
    corner_->show();
}

bool CellGrid::hover(int index, int& lastCell, bool keepDashCells) {
    int row = 0;
    int column = 0;
    if (!CellRowCol(index, columns_, row, column) || row == 0 || column == 0) return false;
    if (row >= rows_ || column >= columns_ || index < 0) return false;

    auto keepsOwnBackground = [keepDashCells](const QLineEdit* c) {
        return keepDashCells && c->text() == QStringLiteral("-");
    };
    int lastRow = 0;
    int lastColumn = 0;
    if (lastCell > 0 && CellRowCol(lastCell, columns_, lastRow, lastColumn)) {
        if (QLineEdit* h = cell(0, lastColumn)) setBackground(h, colours::kHeader);
        if (QLineEdit* h = cell(lastRow, 0)) setBackground(h, colours::kHeader);
    }
    if (lastCell > 0) {
        if (QLineEdit* last = cell(lastCell); last != nullptr && !keepsOwnBackground(last)) {
            setBackground(last, colours::kData);
        }
    }
    if (QLineEdit* h = cell(0, column)) setBackground(h, colours::kHover);
    if (QLineEdit* h = cell(row, 0)) setBackground(h, colours::kHover);
    if (QLineEdit* c = cell(index); c != nullptr && !keepsOwnBackground(c)) setBackground(c, colours::kHover);
    lastCell = index;
    return true;
}

void CellGrid::setText(int index, const QString& text) {
    // A cell's text always fits its cell, so where the cursor stands does not matter.
    if (QLineEdit* c = cell(index)) {
        c->setText(text);
        nameCellsOfHeader(index);
    }
}

void CellGrid::nameCellsOfHeader(int index) {
    int row = 0;
    int column = 0;
    if (index == 0 || !CellRowCol(index, columns_, row, column)) return;
    if (row == 0) {
        SetAccessibleName(cell(index), corner_->columnLabel());
        for (int r = 1; r < rows_; ++r) nameDataCell(r, column);
    } else if (column == 0) {
        SetAccessibleName(cell(index), corner_->rowLabel());
        for (int c = 1; c < columns_; ++c) nameDataCell(row, c);
    }
}

void CellGrid::nameDataCell(int row, int column) {
    const QString name = corner_->rowLabel() + u' ' + text(CellIndex(row, 0, columns_)) + QStringLiteral(", ") +
                         corner_->columnLabel() + u' ' + text(column);
    SetAccessibleName(cell(row, column), name);
}

void CellGrid::show(int index, const CellView& view) {
    QLineEdit* c = cell(index);
    if (c == nullptr) return;
    setText(index, view.text);
    setColours(c, colours::Of(view.background), colours::Of(view.foreground));
    c->setToolTip(view.toolTip);
}

QString CellGrid::text(int index) const {
    const QLineEdit* c = cell(index);
    return c != nullptr ? c->text() : QString();
}

void CellGrid::setColours(QLineEdit* cell, const QColor& background, const QColor& foreground) {
    if (cell == nullptr) return;
    const QPalette& current = cell->palette();
    if (current.color(QPalette::Base) == background && current.color(QPalette::Text) == foreground) return;
    // One palette change for both colours: each change makes the cell resolve and repaint.
    QPalette palette = current;
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, foreground);
    cell->setPalette(palette);
}

void CellGrid::setBackground(QLineEdit* cell, const QColor& colour) {
    if (cell != nullptr) setColours(cell, colour, foreground(cell));
}

void CellGrid::setForeground(QLineEdit* cell, const QColor& colour) {
    if (cell != nullptr) setColours(cell, background(cell), colour);
}

QColor CellGrid::background(const QLineEdit* cell) { return cell->palette().color(QPalette::Base); }
QColor CellGrid::foreground(const QLineEdit* cell) { return cell->palette().color(QPalette::Text); }

void CellGrid::setBold(QLineEdit* cell, bool bold) {
    if (cell == nullptr || cell->font().bold() == bold) return;
    QFont font = cell->font();
    font.setBold(bold);
    cell->setFont(font);
}

void CellGrid::setMarked(QLineEdit* cell, bool marked) {
    setForeground(cell, marked ? colours::kDarkRed : colours::kText);
    setBold(cell, marked);
}

bool CellGrid::isMarked(const QLineEdit* cell) { return cell != nullptr && foreground(cell) == colours::kDarkRed; }

void CellGrid::toggleSelection(QLineEdit* cell, const SlotKey& key, TwoSlotSelection& selection,
                               const std::function<void(const SlotKey&)>& unmarkDropped) {
    if (!isMarked(cell)) {
        unmarkDropped(selection.slot(0));
        setMarked(cell, true);
        selection.pick(key);
    } else {
        setMarked(cell, false);
        selection.takeBack(key);
    }
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto found = indexOf_.constFind(watched);
    if (found == indexOf_.constEnd()) return QObject::eventFilter(watched, event);
    const int index = found.value();
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove) {
        emit cellPointerMoved(index);
    } else if (mouse->button() == Qt::LeftButton) {
        if (type == QEvent::MouseButtonPress) {
            pressedIndex_ = index;
        } else if (pressedIndex_ == index) {
            pressedIndex_ = -1;
            emit cellClicked(index);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vz
