#include "BenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

#include "app/MainWindow.h"
#include "grid/PageFrame.h"

namespace vz::bench {

const PageEntry& PageAt(std::int64_t place) {
    return PageCatalogue()[static_cast<std::size_t>(place)];
}

MainWindow& Window() {
    static MainWindow* window = [] {
        auto* w = new MainWindow;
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
