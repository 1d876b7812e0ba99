#include "BenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

#include "app/MainWindow.h"
#include "grid/PageFrame.h"

namespace vz::bench {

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

void ShowPage(const PageInfo& page) {
    Window().button(QString::fromLatin1(page.key))->trigger();
}

void Settle() {
    QApplication::processEvents();
}

// Out of line, so that a profiler can count it.
[[gnu::noinline]] bool SwitchAndPaint(const PageInfo& page, const PaintCount& frame) {
    ShowPage(page);
    return ProcessUntilPainted(frame);
}

}  // namespace vz::bench
