// The window on a screen scaled by 2: twice the device pixels, the same layout in
// logical pixels, and pictures drawn at the device's resolution.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QWindow>

#include "app/Pictures.h"
#include "app/PinPicture.h"
#include "app/frmTextGrid.h"
#include "beambars/BeamBarPage.h"
#include "grid/CellGrid.h"
#include "grid/CornerPicture.h"
#include "grid/PageFrame.h"
#include "grid/PagingArrow.h"
#include "grid/Twips.h"
#include "support/WindowDriver.h"

using namespace vz;
using namespace vz::test;

namespace {

// Read by Qt when the shared test main makes the QApplication, which comes after the
// initialisation of this file's globals.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

// A picture drawn at the device's resolution has detail within the 2 x 2 device pixels
// of one logical pixel; one drawn at 1x and doubled has none.
bool HasDetailFinerThanLogicalPixels(const QImage& picture) {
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
        window = OpenWindow();
    }
    QLineEdit* beamBarCell(int r, int c) const { return window->beamBarPage()->grid()->cell(r, c); }

    std::unique_ptr<frmTextGrid> window;
};

TEST_F(HighDpiTest, WindowHasTwiceTheDevicePixels) {
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->size(), QSize(554, 405));
    EXPECT_EQ(window->size() * window->devicePixelRatioF(), QSize(1108, 810));
    const QPixmap shot = window->grab();
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(554, 405));
    EXPECT_EQ(shot.size(), QSize(1108, 810));
}

TEST_F(HighDpiTest, BeamBarGridKeepsItsLogicalGeometry) {
    struct Case {
        int row, column;
        QRect twips;  // left, top, width, height
    };
    // 770 x 307 data cells; header lefts step 740 from 560, tops 277 from 420.
    const Case cases[] = {
        {1, 1, {560, 420, 770, 307}}, {15, 10, {7220, 4298, 770, 307}}, {8, 4, {2780, 2359, 770, 307}},
        {0, 1, {560, 120, 770, 300}}, {0, 10, {7220, 120, 770, 300}},   {15, 0, {60, 4298, 500, 307}},
        {0, 0, {60, 120, 500, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.row << ", " << c.column << ")");
        EXPECT_EQ(beamBarCell(c.row, c.column)->geometry(),
                  TwipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
    }
    EXPECT_EQ(window->beamBarPage()->grid()->corner()->geometry(), TwipsRect(60, 120, 500, 300));
}

TEST_F(HighDpiTest, FramesArrowsAndPinKeepTheirLogicalGeometry) {
    BeamBarPage* page = window->beamBarPage();
    EXPECT_EQ(page->frame()->geometry(), TwipsRect(60, 600, 8175, 5415));
    EXPECT_EQ(page->arrow(0)->geometry(), TwipsRect(6960, 4920, 380, 200));
    EXPECT_EQ(page->arrow(1)->geometry(), TwipsRect(7560, 4920, 380, 200));
    EXPECT_EQ(page->resultBox()->geometry(), TwipsRect(120, 240, 1530, 270));
    EXPECT_EQ(page->sumBox()->geometry(), TwipsRect(240, 240, 2655, 280));
    EXPECT_EQ(window->pin()->size(), TwipsRect(0, 0, 255, 255).size());
    // The toolbar still ends above the page frames.
    EXPECT_LE(window->toolbar()->geometry().bottom(), page->frame()->geometry().top());
}

TEST_F(HighDpiTest, PicturesAreDrawnAtTheDeviceResolution) {
    BeamBarPage* page = window->beamBarPage();
    struct Case {
        const char* what;
        QWidget* widget;
    };
    const Case cases[] = {
        {"usable arrow", page->arrow(1)},
        {"greyed arrow", page->arrow(0)},
        {"pin", window->pin()},
        {"corner picture", page->grid()->corner()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPixmap picture = c.widget->grab();
        EXPECT_EQ(picture.size(), c.widget->size() * 2);
        EXPECT_TRUE(HasDetailFinerThanLogicalPixels(picture.toImage()));
    }
    // A toolbar picture as the style puts it on the button: the icon's pixmap for the
    // screen's scale, drawn into the 16 x 16 logical pixels of the button's picture.
    for (const char* key : {"l", "p", "b", "tj", "d", "tc"}) {
        SCOPED_TRACE(key);
        QImage onButton(32, 32, QImage::Format_ARGB32_Premultiplied);
        onButton.setDevicePixelRatio(2.0);
        onButton.fill(Qt::white);
        QPainter painter(&onButton);
        const QPixmap pixmap = ToolbarIcon(QString::fromLatin1(key)).pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(pixmap.size(), QSize(32, 32));  // drawn at the device resolution, not larger
        painter.drawPixmap(QRect(0, 0, 16, 16), pixmap);
        painter.end();
        EXPECT_TRUE(HasDetailFinerThanLogicalPixels(onButton));
    }
}

}  // namespace
