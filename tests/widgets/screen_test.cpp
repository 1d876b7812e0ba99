// What reaches the screen, read from the window's own pixels (the backing store that
// the window system shows) rather than from the model: the repaint after a hover, and
// the captioned frames around their controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "app/MainWindow.h"
#include "app/PageCatalogue.h"
#include "grid/CellGrid.h"
#include "grid/CornerPicture.h"
#include "pages/PageFrame.h"
#include "support/CellDriver.h"
#include "support/PageTable.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// The window as it is on the screen now, after every pending paint.
QImage screenOf(QWidget* window) {
    // Posted paints run in the first pass; the short wait lets timers and window system events
    // come in, and the second pass handles what they brought.
    QApplication::processEvents();
    QTest::qWait(1);
    QApplication::processEvents();
    QScreen* screen = window->screen();
    // The grab is in device pixels, so at a ratio of 2 it is twice as wide as the window. One
    // format throughout lets images be compared by colour alone.
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of the window where a cell shows, in the window's logical pixels.
QRect cellOnWindow(const Cell& cell, const QWidget* window) {
    const QTableView* view = cell.grid()->view();
    const QRect inViewport = view->visualRect(view->model()->index(cell.pos().row, cell.pos().column));
    return QRect(view->viewport()->mapTo(window, inViewport.topLeft()), inViewport.size());
}

// QImage::copy takes device pixels: at a ratio of 2, a cell at (10, 20) of 50 by 18 is cut out at
// (20, 40) as 100 by 36.
QImage part(const QImage& screen, const QRect& logical, qreal ratio) {
    return screen.copy(QRect((logical.topLeft() * ratio), logical.size() * ratio));
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { window = openWindow(); }
    std::unique_ptr<MainWindow> window;
};

TEST_F(ScreenTest, AHoverMovedOnRepaintsTheCellAndHeadersLitBefore) {
    for (const PageRow& p : pageTable()) {
        SCOPED_TRACE(p.id);
        pressToolbarButton(*window, p.id);
        giveAnswers(*window, p.id);
        const CellGrid* grid = window->page(p.id)->grids().front();
        ASSERT_NE(grid, nullptr);
        const Cell first(grid, 2, 2);
        // Shares neither row nor column with the first cell; otherwise a header lit for the first
        // would rightly stay lit for the second.
        const Cell second(grid, 4, 4);
        const Cell parts[] = {first, Cell(grid, 0, 2), Cell(grid, 2, 0)};
        const qreal ratio = window->devicePixelRatioF();

        const QImage unlit = screenOf(window.get());
        moveOver(first);
        const QImage lit = screenOf(window.get());
        moveOver(second);
        const QImage after = screenOf(window.get());
        for (const Cell& cell : parts) {
            const QRect at = cellOnWindow(cell, window.get());
            // Proves that the hover lit this part at all; without it the next check would also
            // pass on a page that lights nothing.
            EXPECT_NE(part(lit, at, ratio), part(unlit, at, ratio)) << cell.pos().row << "," << cell.pos().column;
            EXPECT_EQ(part(after, at, ratio), part(unlit, at, ratio)) << cell.pos().row << "," << cell.pos().column;
        }
        const QRect now = cellOnWindow(second, window.get());
        EXPECT_NE(part(after, now, ratio), part(unlit, now, ratio));
    }
}

// The topmost row of the frame's left line, as drawn on the screen: the frame's own
// background down to there.
int topOfLeftLine(const QImage& screen, const QRect& frame, qreal ratio) {
    // Sampled near the right end of the frame's top row, away from a caption at the left and above
    // the top line, so that it gives the bare background.
    const QRgb background = screen.pixel(QPoint(frame.left() + frame.width() - 2, frame.top()) * ratio);
    const int x = static_cast<int>(frame.left() * ratio);
    for (int y = static_cast<int>(frame.top() * ratio); y < (frame.bottom() + 1) * ratio; ++y) {
        if (screen.pixel(x, y) != background) return static_cast<int>(y / ratio);
    }
    // No line found: the result is a row past the frame, which the caller's upper bound then
    // rejects.
    return frame.bottom() + 1;
}

TEST_F(ScreenTest, CaptionedFramesHoldTheirControlsWithinTheirLines) {
    const qreal ratio = window->devicePixelRatioF();
    for (const PageRow& p : pageTable()) {
        SCOPED_TRACE(p.id);
        pressToolbarButton(*window, p.id);
        giveAnswers(*window, p.id);
        const QImage screen = screenOf(window.get());
        int framesSeen = 0;
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            if (!frame->isVisible() || frame->title().isEmpty()) continue;
            ++framesSeen;
            const QRect box(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
            const int topLine = topOfLeftLine(screen, box, ratio);
            // The caption's middle is on the top line.
            EXPECT_GT(topLine, box.top()) << frame->title().toStdString();
            EXPECT_LT(topLine, box.top() + frame->fontMetrics().height()) << frame->title().toStdString();
            // Direct children only, since geometry() is relative to the parent and is compared
            // here with the frame's own edges.
            for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
                const QRect inFrame = control->geometry();
                // The line is counted in the window, the control in the frame: with the frame at
                // 120 and its line at 128, the control has to start below row 8.
                EXPECT_GT(inFrame.top(), topLine - box.top()) << control->objectName().toStdString();
                EXPECT_LT(inFrame.bottom(), frame->height() - 1) << control->objectName().toStdString();
                EXPECT_GT(inFrame.left(), 0);
                EXPECT_LT(inFrame.right(), frame->width() - 1) << control->objectName().toStdString();
            }
        }
        EXPECT_GE(framesSeen, p.captionedFrames);
    }
}

// Pixels of the corner labels' red: the letters and their anti-aliased edges.
bool isLabelRed(QRgb pixel) {
    // White and greys have equal channels, so they fail one bound or another. Pure red half
    // blended into white is about (255, 128, 128) and counts; at a quarter, about (255, 191, 191),
    // it does not.
    return qRed(pixel) > 160 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

// Draws into an image instead of reading the screen, so both ratios are tried whatever the
// screen's own is.
TEST_F(ScreenTest, CornerLabelsAreDrawnWholeAtScaleOneAndTwo) {
    for (const PageRow& p : pageTable()) {
        pressToolbarButton(*window, p.id);
        giveAnswers(*window, p.id);
        const CellGrid* grid = window->page(p.id)->grids().front();
        ASSERT_NE(grid, nullptr);
        const QTableView* view = grid->view();
        // The corner's box reaches under its neighbours by the shared rule's 30 twips.
        const QRect shown = view->visualRect(view->model()->index(0, 0)).translated(10, 10);
        const QRect box = shown.adjusted(0, 0, 2, 2);
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << p.id << (ratio == 1.0 ? " at 1" : " at 2"));
            // The extra 20 pixels each way leave a white margin around the cell, where red that
            // spills over its edge can be counted.
            QImage image((shown.size() + QSize(20, 20)) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter painter(&image);
            paintCornerPicture(painter, box, shown, grid->rowLabel(), grid->columnLabel(), Qt::black);
            painter.end();
            int inside = 0;
            int outside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!isLabelRed(image.pixel(x, y))) continue;
                    // Tests the pixel's centre in logical units: with the cell's left edge at 10
                    // and a ratio of 2, pixel 19 is at 9.75, outside, and pixel 20 at 10.25,
                    // inside.
                    const bool within = QRectF(shown).contains(QPointF(x + 0.5, y + 0.5) / ratio);
                    ++(within ? inside : outside);
                }
            }
            EXPECT_GT(inside, 0);
            // The cell shows only what lies within its own rectangle, so red beyond it would mean
            // a letter cut off on the screen.
            EXPECT_EQ(outside, 0);
        }
    }
}

}  // namespace
