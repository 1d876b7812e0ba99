#pragma once
// One table of a page: its model, its view in the page's frame, and what the pointer
// and the keyboard do to it. The page gives the shape, the layout in twips, the header
// texts and a cell function of its logic; the grid lights the hovered data cell with
// its headers and tells the page which cell was hovered or clicked. Nothing is made
// or removed per page switch: a build reshapes (when needed) and refills the model.

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "grid/CellView.h"
#include "grid/GridLayout.h"
#include "grid/GridModel.h"

class QTableView;

namespace vz {

class GridView;

// A table as it goes out of the program whole, copied, saved or printed: its cells row
// by row in their own colours (nothing lit), the header row and column among them, and
// what the table was made under.
struct TableContent {
    QList<QList<CellLook>> cells;
    QStringList options;
    // The options head a CSV file too: a table whose headers alone do not say what it
    // answers.
    bool optionsInCsv = false;
};

class CellGrid : public QObject {
    Q_OBJECT
public:
    // tableName is what assistive technology calls the table ("梁钢筋表").
    CellGrid(QWidget* frame, const QString& rowLabel, const QString& columnLabel, const QString& tableName);

    // The table's rows and columns, headers counted; no cell hovered or marked. False
    // when the table cannot be made.
    bool build(int rows, int columns);
    int rows() const { return model_->rows(); }
    int columns() const { return model_->columns(); }

    // Places the cells: boxOf(row, column) in twips. Row 0's boxes give the columns,
    // column 0's the rows; neighbours may overlap, and then share one rule.
    void layout(const std::function<TwipsBox(int row, int column)>& boxOf);
    void layoutStandard(CellSize size);

    void setHeaders(const QStringList& columnHeaders, const QStringList& rowHeaders);
    void setCellFunction(GridModel::CellFunction function) { model_->setCellFunction(std::move(function)); }
    // New values in the same cells; the keyboard's current cell stays and is explained anew.
    void refill();
    void setToolTip(CellPos cell, const QString& toolTip) { model_->setToolTip(cell, toolTip); }

    // Lights a data cell as the pointer does and tells the page; anything else is ignored.
    void hover(CellPos cell);
    void clearHover() { model_->clearHovered(); }
    CellPos hovered() const { return model_->hovered(); }
    // The page is left: the pointer's last cell is forgotten and its tool tip hidden.
    void leavePage();

    void setMarked(CellPos cell, bool marked) { model_->setMarked(cell, marked); }
    bool isMarked(CellPos cell) const { return model_->isMarked(cell); }
    void clearMarks() { model_->clearMarks(); }

    CellLook look(CellPos cell) const { return model_->look(cell); }
    QString text(CellPos cell) const { return model_->text(cell); }
    // The cells as they read and in their own colours, row by row: each cell's text as
    // shown, the corner as its name.
    QList<QList<CellLook>> restingCells() const;
    // The table's name, as assistive technology reads it ("梁钢筋表").
    QString name() const;
    QString rowLabel() const { return model_->rowLabel(); }
    QString columnLabel() const { return model_->columnLabel(); }
    // The part of the frame a cell shows in.
    QRect cellRect(CellPos cell) const;

    GridModel* model() const { return model_; }
    QTableView* view() const;
    void setPointerShape(Qt::CursorShape shape);

    // What Ctrl+C on the current data cell puts on the clipboard, in place of its text.
    void setCopier(std::function<void(CellPos cell)> copy);
    // Tables that show one page of a longer list: turn(+1) or turn(-1) shows the next or
    // the one before and says whether there was one. Down on the last row and PgDn then
    // go on to the next page, Up on the first row and PgUp back.
    void setRowPager(std::function<bool(int step)> turn);

signals:
    // A data cell was lit by the pointer or the keyboard.
    void cellHovered(CellPos cell);
    // A cell other than the corner was clicked, or Enter or Space pressed on the current cell.
    void cellClicked(CellPos cell);
    // The data cells were written anew from the cell function.
    void refilled();

private:
    void hoverByKey(CellPos cell);

    GridModel* model_;
    GridView* view_;
};

// Two tables of the same shape whose cells belong together: hovering a cell in one
// takes the highlight off the other and marks the cell's twin there, so that only one
// cell of the pair is lit at a time.
void linkAsTwins(CellGrid& first, CellGrid& second);

}  // namespace vz
