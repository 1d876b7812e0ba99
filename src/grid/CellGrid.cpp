#include "grid/CellGrid.h"

#include <QToolTip>

#include "grid/GridView.h"

namespace vz {

CellGrid::CellGrid(QWidget* frame, const QString& rowLabel, const QString& columnLabel, const QString& tableName)
    : QObject(frame), model_(new GridModel(rowLabel, columnLabel, this)), view_(new GridView(model_, frame)) {
    view_->setAccessibleName(tableName);
    connect(view_, &GridView::pointerOverCell, this, &CellGrid::hover);
    connect(view_, &GridView::keyMovedTo, this, &CellGrid::hoverByKey);
    connect(view_, &GridView::cellClicked, this, [this](CellPos cell) {
        if (cell != CellPos{0, 0}) emit cellClicked(cell);
    });
    connect(view_, &GridView::cellActivated, this, &CellGrid::cellClicked);
}

bool CellGrid::build(int rows, int columns) {
    const bool made = model_->setShape(rows, columns);
    model_->clearHovered();
    model_->clearMarks();
    view_->setVisible(made);
    return made;
}

void CellGrid::refill() {
    model_->refill();
    if (view_->showsFocusCue() && hovered().isDataCell()) hoverByKey(hovered());
    emit refilled();
}

void CellGrid::layout(const std::function<TwipsBox(int row, int column)>& boxOf) {
    std::vector<TwipsBox> columnBoxes;
    std::vector<TwipsBox> rowBoxes;
    for (int c = 0; c < columns(); ++c) columnBoxes.push_back(boxOf(0, c));
    for (int r = 0; r < rows(); ++r) rowBoxes.push_back(boxOf(r, 0));
    view_->setTwipsLayout(columnBoxes, rowBoxes);
}

void CellGrid::layoutStandard(CellSize size) {
    layout([size](int row, int column) { return standardCellBox(row, column, size); });
}

void CellGrid::setHeaders(const QStringList& columnHeaders, const QStringList& rowHeaders) {
    model_->setHeaders(columnHeaders, rowHeaders);
}

void CellGrid::hover(CellPos cell) {
    if (!cell.isDataCell() || cell.row >= rows() || cell.column >= columns()) return;
    model_->setHovered(cell);
    // Qt's current cell follows, so that assistive technology hears where the table is.
    view_->setCurrentIndex(model_->index(cell.row, cell.column));
    emit cellHovered(cell);
}

void CellGrid::hoverByKey(CellPos cell) {
    hover(cell);
    // The keyboard's cell is explained as the pointer's would be: its tool tip shows.
    const QString tip = model_->look(cell).toolTip;
    const QRect box = view_->visualRect(model_->index(cell.row, cell.column));
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(view_->viewport()->mapToGlobal(box.bottomLeft()), tip, view_->viewport(), box);
    }
}

void CellGrid::leavePage() {
    view_->forgetPointer();
    QToolTip::hideText();
}

QList<QList<CellLook>> CellGrid::restingCells() const {
    QList<QList<CellLook>> cells;
    for (int r = 0; r < rows(); ++r) {
        QList<CellLook> row;
        for (int c = 0; c < columns(); ++c) {
            CellLook look = model_->restingLook({r, c});
            look.text = model_->index(r, c).data(Qt::DisplayRole).toString();
            row << look;
        }
        cells << row;
    }
    return cells;
}

void CellGrid::setCopier(std::function<void(CellPos cell)> copy) {
    view_->setCopier(std::move(copy));
}

void CellGrid::setRowPager(std::function<bool(int step)> turn) {
    view_->setRowPager(std::move(turn));
}

QString CellGrid::name() const {
    return view_->accessibleName();
}

QRect CellGrid::cellRect(CellPos cell) const {
    const QRect box = view_->visualRect(model_->index(cell.row, cell.column));
    return box.isValid() ? box.translated(view_->geometry().topLeft()) : QRect();
}

QTableView* CellGrid::view() const {
    return view_;
}

void linkAsTwins(CellGrid& first, CellGrid& second) {
    const auto markTwin = [](CellGrid& hovered, CellGrid& twin, CellPos cell) {
        twin.clearHover();
        twin.clearMarks();
        hovered.clearMarks();
        twin.setMarked(cell, true);
    };
    QObject::connect(&first, &CellGrid::cellHovered, &second,
                     [&first, &second, markTwin](CellPos cell) { markTwin(first, second, cell); });
    QObject::connect(&second, &CellGrid::cellHovered, &first,
                     [&first, &second, markTwin](CellPos cell) { markTwin(second, first, cell); });
}

void CellGrid::setPointerShape(Qt::CursorShape shape) {
    view_->viewport()->setCursor(shape);
}

}  // namespace vz
