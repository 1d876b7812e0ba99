#pragma once
// The real main window the benchmarks drive, made once and shown on Qt's offscreen
// platform, and what they need to drive it: the pages of the catalogue, a page switch,
// a render, a click on a cell, and a count of the paints a widget receives.

#include <QObject>
#include <cstdint>
#include <vector>

#include "app/PageCatalogue.h"
#include "grid/CellView.h"

class QPoint;
class QWidget;

namespace vz {
class CellGrid;
class MainWindow;
}  // namespace vz

namespace vz::bench {

// The page of the catalogue at a benchmark's argument, its place on the toolbar.
const PageEntry& pageAt(std::int64_t place);

// The argument of BM_Fill after the pages': the beam ratio page's fill from the beam bar
// page's picks.
inline constexpr int kFillFromBeamBarPicks = kPageCount;

MainWindow& window();
std::vector<CellGrid*> gridsOf(PageId id);
QWidget& frameOf(PageId id);

// The widget rendered into an image, as its paint would draw it.
void render(QWidget& widget);

// The centre of a cell in its view, and a click of the left button there.
QPoint centreOf(const CellGrid& grid, CellPos cell);
void click(const CellGrid& grid, CellPos cell);

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget);
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    int paints_ = 0;
};

// Delivers posted events until the watched widget has been painted once more. The
// backing store paints every dirty widget of a window in one go and then flushes, so
// once the watched widget's paint came, its children have painted too. False when
// nothing paints it.
bool processUntilPainted(const PaintCount& watched);

// The page's toolbar button clicked.
void showPage(const PageEntry& page);

// What a switch left posted is delivered outside the timed part, so that every timed
// switch starts from a window at rest.
void settle();

// The whole switch: the page shown is left, the page refilled and shown, and the
// window's paint of it.
bool switchAndPaint(const PageEntry& page, const PaintCount& frame);

}  // namespace vz::bench
