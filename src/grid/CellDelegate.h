#pragma once
// Paints the cells of a grid: fill, ruled border, centred text in the cell's colour,
// bold for a marked cell, and the corner picture in cell (0, 0). It paints only what
// a cell shows; Qt's styled delegate would also lay out icons, check boxes and
// selection states the grid never has, at about three times the cost.

#include <QFont>
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

namespace vz {

class GridView;

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(GridView* view);

    // The size of each column's and row's cells in pixels. A cell may reach into its
    // right and lower neighbours, which are painted after it and so lie on top: where
    // they overlap, the two borders make one rule.
    void setCellSizes(std::vector<int> widths, std::vector<int> heights);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Each text's width in one font, measured once: a page switch paints the same texts
    // again, and measuring a text costs about as much as drawing it.
    class TextWidths {
    public:
        int width(const QString& text, const QFont& font, const QFontMetrics& metrics);

    private:
        QFont font_;
        QHash<QString, int> widths_;
    };

    GridView* view_;
    // Plain and bold text.
    mutable TextWidths textWidths_[2];
    std::vector<int> widths_;
    std::vector<int> heights_;
};

}  // namespace vz
