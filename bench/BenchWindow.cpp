#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "app/MainWindow.h"
#include "chooser/ChooserPage.h"
#include "grid/CellGrid.h"
#include "pages/PageFrame.h"

namespace vz::bench {

namespace {

void sendClick(QWidget* viewport, QPoint at) {
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

}  // namespace

const PageEntry& pageAt(std::int64_t place) {
    return pageCatalogue()[static_cast<std::size_t>(place)];
}

MainWindow& window() {
    static MainWindow* window = [] {
        auto* w = new MainWindow;
        // The bar chooser as it is used, with an answer in each table, rather than empty.
        auto& chooser = *w->page<ChooserPage>(PageId::Chooser);
        chooser.beamAreaBox()->setText(QStringLiteral("1520"));
        chooser.slabAreaBox()->setText(QStringLiteral("390"));
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

std::vector<CellGrid*> gridsOf(PageId id) {
    return window().page(id)->grids();
}

QWidget& frameOf(PageId id) {
    return *window().page(id)->frame();
}

void render(QWidget& widget) {
    static QImage image;
    if (image.size() != widget.size()) image = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

QPoint centreOf(const CellGrid& grid, CellPos cell) {
    return grid.view()->visualRect(grid.model()->index(cell.row, cell.column)).center();
}

void click(const CellGrid& grid, CellPos cell) {
    sendClick(grid.view()->viewport(), centreOf(grid, cell));
}

PaintCount::PaintCount(QWidget& widget) {
    widget.installEventFilter(this);
}

bool PaintCount::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
}

bool processUntilPainted(const PaintCount& watched) {
    const int before = watched.paints();
    for (int round = 0; round < 100 && watched.paints() == before; ++round) QApplication::processEvents();
    return watched.paints() != before;
}

void showPage(const PageEntry& page) {
    window().button(page.id)->trigger();
}

void settle() {
    QApplication::processEvents();
}

// Out of line, so that a profiler can count it.
[[gnu::noinline]] bool switchAndPaint(const PageEntry& page, const PaintCount& frame) {
    showPage(page);
    return processUntilPainted(frame);
}

}  // namespace vz::bench
