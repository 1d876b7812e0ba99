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

void SendClick(QWidget* viewport, QPoint at) {
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

}  // namespace

const PageEntry& PageAt(std::int64_t place) {
    return PageCatalogue()[static_cast<std::size_t>(place)];
}

MainWindow& Window() {
    static MainWindow* window = [] {
        auto* w = new MainWindow;
        // The bar chooser as it is used, with an answer in each table, rather than empty.
        auto& chooser = dynamic_cast<ChooserPage&>(*w->page(PageId::Chooser));
        chooser.beamAreaBox()->setText(QStringLiteral("1520"));
        chooser.slabAreaBox()->setText(QStringLiteral("390"));
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

std::vector<CellGrid*> GridsOf(PageId id) {
    return Window().page(id)->grids();
}

QWidget& FrameOf(PageId id) {
    return *Window().page(id)->frame();
}

void Render(QWidget& widget) {
    static QImage image;
    if (image.size() != widget.size()) image = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

QPoint CentreOf(const CellGrid& grid, CellPos cell) {
    return grid.view()->visualRect(grid.model()->index(cell.row, cell.column)).center();
}

void Click(const CellGrid& grid, CellPos cell) {
    SendClick(grid.view()->viewport(), CentreOf(grid, cell));
}

PaintCount::PaintCount(QWidget& widget) {
    widget.installEventFilter(this);
}

bool PaintCount::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
}

bool ProcessUntilPainted(const PaintCount& watched) {
    const int before = watched.paints();
    for (int round = 0; round < 100 && watched.paints() == before; ++round) QApplication::processEvents();
    return watched.paints() != before;
}

void ShowPage(const PageEntry& page) {
    Window().button(page.id)->trigger();
}

void Settle() {
    QApplication::processEvents();
}

// Out of line, so that a profiler can count it.
[[gnu::noinline]] bool SwitchAndPaint(const PageEntry& page, const PaintCount& frame) {
    ShowPage(page);
    return ProcessUntilPainted(frame);
}

}  // namespace vz::bench
