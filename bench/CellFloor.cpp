#include "CellFloor.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QTableView>

#include "BenchWindow.h"
#include "grid/CellGrid.h"

namespace vz::bench {

namespace {

constexpr QColor kRule{128, 128, 128};

}  // namespace

QRect tablesBounds(PageId id) {
    QRect bounds;
    for (const CellGrid* grid : gridsOf(id)) bounds |= grid->view()->geometry();
    return bounds;
}

std::vector<ShownCell> cellsShown(PageId id) {
    const QPoint origin = tablesBounds(id).topLeft();
    std::vector<ShownCell> cells;
    for (const CellGrid* grid : gridsOf(id)) {
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; r < grid->rows(); ++r) {
            for (int c = 0; c < grid->columns(); ++c) {
                const CellLook look = grid->look({r, c});
                QFont font = grid->view()->font();
                font.setBold(look.bold);
                // The corner's picture is drawn as one more cell holding its two labels.
                cells.push_back({grid->cellRect({r, c}).translated(-origin), look.background, look.foreground, font,
                                 model->data(model->index(r, c), Qt::DisplayRole).toString(), r == 0 && c == 0});
            }
        }
    }
    return cells;
}

CellFloor::CellFloor(std::vector<ShownCell> cells, QSize size, QWidget* parent)
    : QWidget(parent), cells_(std::move(cells)) {
    setFixedSize(size);
}

void CellFloor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const ShownCell& cell : cells_) {
        painter.fillRect(cell.box, cell.background);
        painter.setPen(kRule);
        painter.drawRect(cell.box.adjusted(0, 0, -1, -1));
        painter.setPen(cell.foreground);
        painter.setFont(cell.font);
        painter.drawText(cell.box, Qt::AlignCenter, cell.text);
    }
}

}  // namespace vz::bench
