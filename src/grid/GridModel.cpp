#include "grid/GridModel.h"

#include <QFont>
#include <new>

#include "grid/Colours.h"

namespace vz {

namespace {

// Bold and nothing else set: resolved against the view's font, it gives the rest.
QFont boldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

}  // namespace

GridModel::GridModel(const QString& rowLabel, const QString& columnLabel, QObject* parent)
    : QAbstractTableModel(parent), rowLabel_(rowLabel), columnLabel_(columnLabel) {}

bool GridModel::setShape(int rows, int columns) {
    const long long count = rows > 0 && columns > 0 ? static_cast<long long>(rows) * columns : 0;
    const bool fits = cellLimit_ < 0 || count <= cellLimit_;
    // A table of the same shape keeps its storage; the refill overwrites every cell.
    if (fits && rows == rows_ && columns == columns_ && !cells_.empty()) return true;
    beginResetModel();
    hovered_ = CellPos{};
    try {
        if (!fits) throw std::bad_alloc();
        cells_.assign(static_cast<std::size_t>(count), CellView{});
        marks_.assign(static_cast<std::size_t>(count), false);
        rows_ = count > 0 ? rows : 0;
        columns_ = count > 0 ? columns : 0;
    } catch (const std::bad_alloc&) {
        cells_.clear();
        marks_.clear();
        rows_ = 0;
        columns_ = 0;
    }
    endResetModel();
    return rows_ == rows && columns_ == columns;
}

bool GridModel::contains(CellPos cell) const {
    return cell.row >= 0 && cell.column >= 0 && cell.row < rows_ && cell.column < columns_;
}

std::size_t GridModel::slot(CellPos cell) const {
    return static_cast<std::size_t>(cell.row * columns_ + cell.column);
}

void GridModel::setHeaders(const QStringList& columnHeaders, const QStringList& rowHeaders) {
    for (int c = 1; c < columns_ && c <= columnHeaders.size(); ++c) cells_[slot({0, c})].text = columnHeaders[c - 1];
    for (int r = 1; r < rows_ && r <= rowHeaders.size(); ++r) cells_[slot({r, 0})].text = rowHeaders[r - 1];
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(0, columns_ - 1));
        emit dataChanged(index(0, 0), index(rows_ - 1, 0));
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
}

void GridModel::refill() {
    if (!cellFunction_ || rows_ < 2 || columns_ < 2) return;
    for (int r = 1; r < rows_; ++r) {
        for (int c = 1; c < columns_; ++c) cells_[slot({r, c})] = cellFunction_(r, c);
    }
    emit dataChanged(index(1, 1), index(rows_ - 1, columns_ - 1));
}

void GridModel::setToolTip(CellPos cell, const QString& toolTip) {
    if (!contains(cell) || !cell.isDataCell()) return;
    QString& current = cells_[slot(cell)].toolTip;
    if (current == toolTip) return;
    current = toolTip;
    changed(cell);
}

void GridModel::setHovered(CellPos cell) {
    if (!contains(cell) || !cell.isDataCell() || cell == hovered_) return;
    const CellPos last = hovered_;
    hovered_ = cell;
    if (last.isValid()) changedWithHeaders(last);
    changedWithHeaders(cell);
}

void GridModel::clearHovered() {
    const CellPos last = hovered_;
    hovered_ = CellPos{};
    if (contains(last)) changedWithHeaders(last);
}

void GridModel::setMarked(CellPos cell, bool marked) {
    if (!contains(cell) || !cell.isDataCell() || marks_[slot(cell)] == marked) return;
    marks_[slot(cell)] = marked;
    changed(cell);
}

bool GridModel::isMarked(CellPos cell) const {
    return contains(cell) && marks_[slot(cell)];
}

void GridModel::clearMarks() {
    for (int r = 1; r < rows_; ++r) {
        for (int c = 1; c < columns_; ++c) setMarked({r, c}, false);
    }
}

void GridModel::changed(CellPos cell) {
    const QModelIndex at = index(cell.row, cell.column);
    emit dataChanged(at, at);
}

void GridModel::changedWithHeaders(CellPos cell) {
    changed(cell);
    changed({0, cell.column});
    changed({cell.row, 0});
}

CellLook GridModel::restingLook(CellPos cell) const {
    if (!contains(cell)) return {};
    const CellView& view = cells_[slot(cell)];
    const QColor background = cell.isDataCell() ? colours::of(view.background) : colours::kHeader;
    return CellLook{view.text, background, colours::of(view.foreground), false, view.toolTip};
}

CellLook GridModel::look(CellPos cell) const {
    CellLook look = restingLook(cell);
    if (!contains(cell)) return look;
    const CellView& view = cells_[slot(cell)];
    if (!cell.isDataCell()) {
        const bool lit = cell != CellPos{0, 0} && (cell.row == hovered_.row || cell.column == hovered_.column);
        if (lit) look.background = colours::kHover;
        return look;
    }
    // A cell with a background of its own (an out-of-limit cell) keeps it when hovered.
    if (cell == hovered_ && view.background == CellColour::White) look.background = colours::kHover;
    if (marks_[slot(cell)]) {
        look.foreground = colours::kDarkRed;
        look.bold = true;
    }
    return look;
}

QString GridModel::text(CellPos cell) const {
    return contains(cell) ? cells_[slot(cell)].text : QString();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const CellPos cell{index.row(), index.column()};
    if (!contains(cell)) return {};
    return roleData(cell, look(cell), role);
}

void GridModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    const CellPos cell{index.row(), index.column()};
    if (!contains(cell)) {
        for (QModelRoleData& roleData : roleDataSpan) roleData.clearData();
        return;
    }
    const CellLook cellLook = look(cell);
    for (QModelRoleData& data : roleDataSpan) data.setData(roleData(cell, cellLook, data.role()));
}

QVariant GridModel::roleData(CellPos cell, const CellLook& look, int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (cell == CellPos{0, 0}) return rowLabel_ + u'/' + columnLabel_;
            return look.text;
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return look.toolTip;
        case Qt::BackgroundRole: return look.background;
        case Qt::ForegroundRole: return look.foreground;
        case Qt::FontRole: return look.bold ? QVariant(boldFont()) : QVariant();
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // What assistive technology reads as a cell's headers: the texts of the header
    // row and column, and for those themselves the corner's labels.
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section == 0 ? rowLabel_ : text({0, section});
    return section == 0 ? columnLabel_ : text({section, 0});
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace vz
