#pragma once
// The model of one page table. Its header row and header column hold the texts of
// the page's header values; its data cells are what the page's cell function makes of
// each (row, column) at the last refill. On top of the values the model keeps what the
// user did to the table: the hovered (current) data cell, which lights up with its two
// headers, and the marked cells of a selection, in dark red bold text.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/CellView.h"

namespace vz {

// A cell as the user sees it.
struct CellLook {
    QString text;
    QColor background;
    QColor foreground;
    bool bold = false;
    QString toolTip;
    bool operator==(const CellLook&) const = default;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using CellFunction = std::function<CellView(int row, int column)>;

    GridModel(const QString& rowLabel, const QString& columnLabel, QObject* parent);

    // Rows and columns count the headers. False when the table cannot be held; the
    // model is then empty.
    bool setShape(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString rowLabel() const { return rowLabel_; }
    QString columnLabel() const { return columnLabel_; }

    // Header texts: columnHeaders[0] heads column 1, rowHeaders[0] row 1. Missing
    // texts leave their headers as they are.
    void setHeaders(const QStringList& columnHeaders, const QStringList& rowHeaders);
    void setCellFunction(CellFunction function) { cellFunction_ = std::move(function); }
    // Every data cell again from the cell function.
    void refill();
    // A data cell's tool tip until the next refill.
    void setToolTip(CellPos cell, const QString& toolTip);

    CellPos hovered() const { return hovered_; }
    // Lights a data cell and its two headers; anything else is ignored.
    void setHovered(CellPos cell);
    void clearHovered();
    void setMarked(CellPos cell, bool marked);
    bool isMarked(CellPos cell) const;
    void clearMarks();

    CellLook look(CellPos cell) const;
    // The cell in its own colours, as nothing lit or marked would show it.
    CellLook restingLook(CellPos cell) const;
    QString text(CellPos cell) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // A cell's text, tool tip, colours and, for a marked cell, its bold font (what the
    // cell's font changes of the view's).
    QVariant data(const QModelIndex& index, int role) const override;
    // The same roles for one cell at once, its look worked out once: what the delegate
    // reads for each cell it paints.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The tests' way in: a table that fails to be held from a few cells on.
    friend struct GridModelTestAccess;

    bool contains(CellPos cell) const;
    QVariant roleData(CellPos cell, const CellLook& look, int role) const;
    std::size_t slot(CellPos cell) const;
    void changed(CellPos cell);
    void changedWithHeaders(CellPos cell);

    QString rowLabel_;
    QString columnLabel_;
    int rows_ = 0;
    int columns_ = 0;
    int cellLimit_ = -1;
    CellFunction cellFunction_;
    // Every cell by row x columns + column; headers keep only their text.
    std::vector<CellView> cells_;
    std::vector<bool> marks_;
    CellPos hovered_;
};

}  // namespace vz
