// The window on a screen scaled by 2: twice the device pixels, the same layout in
// logical pixels, and pictures drawn at the device's resolution.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QWindow>
#include <functional>

#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "app/PinPicture.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "grid/Twips.h"
#include "pages/PageFrame.h"
#include "pages/PagingArrow.h"
#include "support/CellDriver.h"
#include "support/WindowDriver.h"
#include "unit/NamedCases.h"

using namespace vz;
using namespace vz::test;

namespace {

// Read by Qt when the shared test main makes the QApplication, which comes after the
// initialisation of this file's globals.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

// A picture drawn at the device's resolution has detail within the 2 x 2 device pixels
// of one logical pixel; one drawn at 1x and doubled has none.
bool hasDetailFinerThanLogicalPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) return true;
        }
    }
    return false;
}

class HighDpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kScaledScreen);
        window = openWindow();
    }
    Cell beamBarCell(int r, int c) const { return Cell(window->page<BeamBarPage>(PageId::BeamBars)->grid(), r, c); }

    std::unique_ptr<MainWindow> window;
};

TEST_F(HighDpiTest, WindowHasTwiceTheDevicePixels) {
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->size(), QSize(554, 405));
    EXPECT_EQ(window->size() * window->devicePixelRatioF(), QSize(1108, 810));
    const QPixmap shot = window->grab();
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(554, 405));
    EXPECT_EQ(shot.size(), QSize(1108, 810));
}

// A cell in twips: the part of its box that shows, up to where the next cell starts
// (the last row and column show their whole box).
struct GeometryCase {
    const char* name;
    int row, column;
    QRect twips;  // left, top, width, height
};

// 770 x 307 data cells; lefts step 740 from 560, tops 277 from 420; the corner and the
// header row and column are 500 wide and 300 high from (60, 120).
const GeometryCase kGeometryCases[] = {
    {"FirstDataCell", 1, 1, {560, 420, 740, 277}},
    {"LastDataCell", 15, 10, {7220, 4298, 770, 307}},
    {"InnerDataCell", 8, 4, {2780, 2359, 740, 277}},
    {"FirstColumnHeader", 0, 1, {560, 120, 740, 300}},
    {"LastColumnHeader", 0, 10, {7220, 120, 770, 300}},
    {"LastRowHeader", 15, 0, {60, 4298, 500, 307}},
    {"Corner", 0, 0, {60, 120, 500, 300}},
};

class HighDpiGeometryTest : public HighDpiTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(HighDpiGeometryTest, BeamBarCellKeepsItsLogicalGeometry) {
    const GeometryCase& c = GetParam();
    EXPECT_EQ(beamBarCell(c.row, c.column).geometry(),
              twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
}

INSTANTIATE_TEST_SUITE_P(BeamBarGrid, HighDpiGeometryTest, ::testing::ValuesIn(kGeometryCases), vz::testing::RowName());

TEST_F(HighDpiTest, FramesArrowsAndPinKeepTheirLogicalGeometry) {
    BeamBarPage* page = window->page<BeamBarPage>(PageId::BeamBars);
    EXPECT_EQ(page->frame()->geometry(), twipsRect(60, 600, 8175, 5415));
    EXPECT_EQ(page->arrow(0)->geometry(), twipsRect(6960, 4920, 380, 200));
    EXPECT_EQ(page->arrow(1)->geometry(), twipsRect(7560, 4920, 380, 200));
    EXPECT_EQ(page->resultBox()->geometry(), twipsRect(120, 240, 1530, 270));
    EXPECT_EQ(page->sumBox()->geometry(), twipsRect(240, 240, 2655, 280));
    EXPECT_EQ(window->pin()->size(), twipsRect(0, 0, 255, 255).size());
    // The toolbar still ends above the page frames.
    EXPECT_LE(window->toolbar()->geometry().bottom(), page->frame()->geometry().top());
}

// A picture the window paints and the logical size it covers.
struct Shot {
    QPixmap picture;
    QSize logicalSize;
};

Shot shotOf(QWidget* widget) {
    return {widget->grab(), widget->size()};
}
Shot shotOf(const Cell& cell) {
    return {cellPicture(cell), cell.geometry().size()};
}

struct PictureCase {
    const char* name;
    std::function<Shot(const MainWindow&)> shoot;
};

const PictureCase kPictureCases[] = {
    {"UsableArrow", [](const MainWindow& w) { return shotOf(w.page<BeamBarPage>(PageId::BeamBars)->arrow(1)); }},
    {"GreyedArrow", [](const MainWindow& w) { return shotOf(w.page<BeamBarPage>(PageId::BeamBars)->arrow(0)); }},
    {"Pin", [](const MainWindow& w) { return shotOf(w.pin()); }},
    // The corner cell's diagonal and labels, painted by the table.
    {"CornerPicture",
     [](const MainWindow& w) { return shotOf(Cell(w.page<BeamBarPage>(PageId::BeamBars)->grid(), 0, 0)); }},
    // A data cell's number, painted by the table rather than drawn by a text box.
    {"DataCellText",
     [](const MainWindow& w) { return shotOf(Cell(w.page<BeamBarPage>(PageId::BeamBars)->grid(), 15, 10)); }},
};

class HighDpiPictureTest : public HighDpiTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(HighDpiPictureTest, IsDrawnAtTheDeviceResolution) {
    const Shot shot = GetParam().shoot(*window);
    ASSERT_FALSE(shot.logicalSize.isEmpty());
    EXPECT_EQ(shot.picture.size(), shot.logicalSize * 2);
    EXPECT_TRUE(hasDetailFinerThanLogicalPixels(shot.picture.toImage()));
}

INSTANTIATE_TEST_SUITE_P(Window, HighDpiPictureTest, ::testing::ValuesIn(kPictureCases), vz::testing::RowName());

struct ToolbarPictureCase {
    const char* name;
    QIcon (*icon)();
};

const ToolbarPictureCase kToolbarPictures[] = {
    {"BeamBars", [] { return toolbarIcon(PageId::BeamBars); }},
    {"BeamRatio", [] { return toolbarIcon(PageId::BeamRatio); }},
    {"SlabBars", [] { return toolbarIcon(PageId::SlabBars); }},
    {"Stirrups", [] { return toolbarIcon(PageId::Stirrups); }},
    {"Anchorage", [] { return toolbarIcon(PageId::Anchorage); }},
    {"Chooser", [] { return toolbarIcon(PageId::Chooser); }},
    {"Exit", exitIcon},
};

class HighDpiToolbarPictureTest : public HighDpiTest, public ::testing::WithParamInterface<ToolbarPictureCase> {};

// A toolbar picture as the style puts it on the button: the icon's pixmap for the
// screen's scale, drawn into the 16 x 16 logical pixels of the button's picture.
TEST_P(HighDpiToolbarPictureTest, IsDrawnAtTheDeviceResolution) {
    QImage onButton(32, 32, QImage::Format_ARGB32_Premultiplied);
    onButton.setDevicePixelRatio(2.0);
    onButton.fill(Qt::white);
    QPainter painter(&onButton);
    const QPixmap pixmap = GetParam().icon().pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(32, 32));  // drawn at the device resolution, not larger
    painter.drawPixmap(QRect(0, 0, 16, 16), pixmap);
    painter.end();
    EXPECT_TRUE(hasDetailFinerThanLogicalPixels(onButton));
}

INSTANTIATE_TEST_SUITE_P(Toolbar, HighDpiToolbarPictureTest, ::testing::ValuesIn(kToolbarPictures),
                         vz::testing::RowName());

}  // namespace
