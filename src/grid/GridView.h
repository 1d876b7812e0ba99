#pragma once
// The view of one grid: a table without scroll bars or Qt's own header views (the
// header row and column are cells of the model), sized in twips, painted by the lean
// cell delegate. It turns the pointer and the keyboard into cells: the cell under the
// pointer when it changes, a click (press and release on one cell), and the current
// cell moved by the arrow keys, Home/End and PgUp/PgDn, worked by Enter or Space and
// copied by Ctrl+C.

#include <QTableView>
#include <functional>
#include <vector>

#include "grid/CellView.h"
#include "grid/GridLayout.h"

namespace vz {

class CellDelegate;
class GridModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel* model, QWidget* frame);

    // Places the view in its frame and sizes its sections from the cells' boxes in
    // twips; columns[c] and rows[r] give the left and width (top and height) of each.
    void setTwipsLayout(const std::vector<TwipsBox>& columns, const std::vector<TwipsBox>& rows);
    // Where the pointer was last seen is forgotten: the next move reports its cell.
    void forgetPointer() { pointerCell_ = CellPos{}; }
    CellPos cellAt(const QPoint& viewportPoint) const;
    // Where a cell shows; nowhere while the table is hidden (its page is not shown).
    QRect visualRect(const QModelIndex& index) const override;
    // The current cell shows a focus cue while the keyboard works the table.
    bool showsFocusCue() const { return keyboardInUse_ && hasFocus(); }
    // The cell is the current one of a table that has the keyboard.
    bool showsFocusCueAt(CellPos cell) const;
    void setCopier(std::function<void(CellPos cell)> copy) { copier_ = std::move(copy); }
    void setRowPager(std::function<bool(int step)> turn) { rowPager_ = std::move(turn); }

signals:
    void pointerOverCell(CellPos cell);
    void keyMovedTo(CellPos cell);
    void cellClicked(CellPos cell);
    void cellActivated(CellPos cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CellPos keyTarget(const QKeyEvent* event, CellPos from) const;
    void copyCurrentCell() const;
    // The cell the key moves to on another page of rows, or none when it stays on this one.
    CellPos turnPage(const QKeyEvent* event, CellPos from) const;

    GridModel* model_;
    CellDelegate* delegate_;
    std::vector<TwipsBox> columns_;
    std::vector<TwipsBox> rows_;
    CellPos pointerCell_;
    CellPos pressedCell_;
    bool keyboardInUse_ = false;
    std::function<void(CellPos)> copier_;
    std::function<bool(int)> rowPager_;
};

}  // namespace vz
