#pragma once
// The cell grid every page's table is made of: one array of read-only, centred text
// cells. Cell 0 is permanent and serves as the template: cells 1 .. rows x columns - 1
// are created as copies of it in its state at that moment, and removed again when the
// page is left. Pointer moves and clicks on cells are reported by index.

#include <QColor>
#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "grid/CellView.h"
#include "grid/GridLayout.h"
#include "grid/TwoSlotSelection.h"

namespace vz {

class CellStyle;
class CornerPicture;

class CellGrid : public QObject {
    Q_OBJECT
public:
    // Makes a new cell in the given parent; returns nullptr when none can be made.
    using CellFactory = std::function<QLineEdit*(QWidget* parent)>;

    CellGrid(QWidget* frame, const QString& rowLabel, const QString& columnLabel);
    ~CellGrid() override;

    QLineEdit* templateCell() const { return cells_.front(); }
    CornerPicture* corner() const { return corner_; }

    // Cell 0's settings at the start of a build: 500 x 300 at (60, 120), read-only,
    // centred, white with black text, no tool tip.
    void resetTemplate();

    // Creates cells 1 .. rows x columns - 1, each a visible copy of cell 0. With
    // stopOnFailure the creation stops at the first cell that cannot be made and
    // false is returned; otherwise such a cell is skipped and the rest are made.
    bool createCells(int rows, int columns, bool stopOnFailure);
    // Removes every cell but cell 0, in ascending order.
    void removeCells();

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellCount() const;  // cells that exist, cell 0 included

    // The cell with this index or at (row, column); nullptr when it does not exist.
    QLineEdit* cell(int index) const;
    QLineEdit* cell(int row, int column) const;

    // Geometry and header colours of the standard layout (every page but the
    // anchorage page), then the corner: cell 0 and its picture in the header colour.
    void layoutStandard(CellSize size);
    void placeCell(int index, const TwipsBox& box);
    void coverCornerCell();

    // Tests replace the factory to make the creation fail.
    void setCellFactory(CellFactory factory) { factory_ = std::move(factory); }

    // The hover highlight: does nothing for a header cell, the corner or a cell
    // outside the grid (returns false). Otherwise the cell hovered last and its
    // headers get their colours back, the new cell and its headers get the hover
    // colour, and lastCell becomes index. With keepDashCells, cells showing "-"
    // keep their own background throughout.
    bool hover(int index, int& lastCell, bool keepDashCells = false);

    void setText(int index, const QString& text);
    // Text, colours and tool tip of a cell as its table's logic decided them.
    void show(int index, const CellView& view);
    QString text(int index) const;

    static void setColours(QLineEdit* cell, const QColor& background, const QColor& foreground);
    static void setBackground(QLineEdit* cell, const QColor& colour);
    static void setForeground(QLineEdit* cell, const QColor& colour);
    static QColor background(const QLineEdit* cell);
    static QColor foreground(const QLineEdit* cell);
    static void setBold(QLineEdit* cell, bool bold);

    // A marked cell shows a selection: dark red, bold text.
    static void setMarked(QLineEdit* cell, bool marked);
    static bool isMarked(const QLineEdit* cell);

    // A click on a data cell of a bar page, decided by the cell's mark alone: an
    // unmarked cell becomes the newer pick and the older one drops out of the slots
    // (unmarkDropped takes its mark off, if it shows); a marked cell is taken back.
    static void toggleSelection(QLineEdit* cell, const SlotKey& key, TwoSlotSelection& selection,
                                const std::function<void(const SlotKey&)>& unmarkDropped);

signals:
    void cellPointerMoved(int index);
    void cellClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeCopyOfTemplate();
    void watch(QLineEdit* cell, int index);
    // Assistive technology reads where a cell is by its name: a header is named by the
    // corner's label of its kind, a data cell by both labels and its two headers'
    // texts ("φ 20, n 4"). A header's new text renames the cells of its row or column.
    void nameCellsOfHeader(int index);
    void nameDataCell(int row, int column);

    // Declared first, so that it outlives the cells that use it.
    std::unique_ptr<CellStyle> style_;
    QWidget* frame_;
    CornerPicture* corner_;
    std::vector<QLineEdit*> cells_;  // index = cell index; nullptr for a cell that failed
    QHash<const QObject*, int> indexOf_;
    CellFactory factory_;
    int rows_ = 0;
    int columns_ = 0;
    int pressedIndex_ = -1;
};

}  // namespace vz
