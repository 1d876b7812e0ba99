#pragma once
// The floor a page's tables are held to: one plain widget that paints the cells as
// they show (fill, one-pixel rule, centred text, the same font and colours) and
// nothing else.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "app/PageCatalogue.h"

namespace vz::bench {

// One cell of a page's tables as it shows: its box in the tables' bounds, colours,
// font and text.
struct ShownCell {
    QRect box;
    QColor background;
    QColor foreground;
    QFont font;
    QString text;
    bool corner = false;
};

// Where the page's tables lie in its frame.
QRect tablesBounds(PageId id);

// The cells of the page's tables as the benchmarks' window shows them now.
std::vector<ShownCell> cellsShown(PageId id);

class CellFloor : public QWidget {
public:
    CellFloor(std::vector<ShownCell> cells, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<ShownCell> cells_;
};

}  // namespace vz::bench
