#include "support/CellDriver.h"

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "grid/CellIndex.h"
#include "support/WindowDriver.h"

namespace vz::test {

namespace {

QVariant data(const Cell& cell, int role) {
    const QAbstractItemModel* model = cell.grid()->view()->model();
    return model->data(model->index(cell.pos().row, cell.pos().column), role);
}

}  // namespace

Cell Cell::atIndex(const CellGrid* grid, int index) {
    int row = 0;
    int column = 0;
    if (!cellRowCol(index, grid->columns(), row, column)) return Cell(grid, -1, -1);
    return Cell(grid, row, column);
}

QString Cell::text() const {
    return grid_->text(pos_);
}
QColor Cell::background() const {
    return data(*this, Qt::BackgroundRole).value<QColor>();
}
QColor Cell::foreground() const {
    return data(*this, Qt::ForegroundRole).value<QColor>();
}
bool Cell::bold() const {
    // As the delegate paints it: a cell without a font of its own shows the table's.
    return data(*this, Qt::FontRole).value<QFont>().bold();
}
bool Cell::isMarked() const {
    return grid_->isMarked(pos_);
}
QString Cell::toolTip() const {
    return data(*this, Qt::ToolTipRole).toString();
}
QRect Cell::geometry() const {
    return grid_->cellRect(pos_);
}

QPoint Cell::centre() const {
    const QTableView* view = grid_->view();
    return view->visualRect(view->model()->index(pos_.row, pos_.column)).center();
}

QPixmap cellPicture(const Cell& cell) {
    const QTableView* view = cell.grid()->view();
    return view->viewport()->grab(view->visualRect(view->model()->index(cell.pos().row, cell.pos().column)));
}

std::vector<std::pair<int, int>> markedCells(const CellGrid* grid) {
    std::vector<std::pair<int, int>> marked;
    for (int r = 1; r < grid->rows(); ++r) {
        for (int c = 1; c < grid->columns(); ++c) {
            if (Cell(grid, r, c).isMarked()) marked.emplace_back(r, c);
        }
    }
    return marked;
}

void moveOver(const Cell& cell) {
    moveOver(cell.grid()->view()->viewport(), cell.centre());
}

void click(const Cell& cell) {
    // A pointer comes onto the cell before it clicks there.
    moveOver(cell);
    QTest::mouseClick(cell.grid()->view()->viewport(), Qt::LeftButton, {}, cell.centre());
}

QString toolTipShownAt(const Cell& cell) {
    QWidget* viewport = cell.grid()->view()->viewport();
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, cell.centre(), viewport->mapToGlobal(cell.centre()));
    QApplication::sendEvent(viewport, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void pressKeyInTable(const CellGrid* grid, int key, Qt::KeyboardModifiers modifiers) {
    QTableView* view = grid->view();
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace vz::test
