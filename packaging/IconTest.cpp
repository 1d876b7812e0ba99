// The installed desktop icon (the SVG file written at build time) shows the same picture
// as the window icon at the sizes a desktop asks for.
//
//   packaging_icon_test ICON.svg

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/Pictures.h"

namespace {

QString g_iconPath;

QImage renderSvg(QSvgRenderer& renderer, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

QImage renderWindowIcon(int side) {
    return vz::windowIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Pixels that differ by more than anti-aliasing can explain.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += channelDifference(a.pixel(x, y), b.pixel(x, y)) > 48;
    }
    return count;
}

int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) == 255;
    }
    return count;
}

TEST(DesktopIcon, IsASquareScalablePicture) {
    QSvgRenderer renderer(g_iconPath);
    ASSERT_TRUE(renderer.isValid()) << qPrintable(g_iconPath);
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
    EXPECT_EQ(renderer.viewBoxF().width(), renderer.viewBoxF().height());
}

TEST(DesktopIcon, ShowsTheWindowIconAtEverySize) {
    QSvgRenderer renderer(g_iconPath);
    ASSERT_TRUE(renderer.isValid()) << qPrintable(g_iconPath);
    for (int side : {16, 24, 48, 64, 256}) {
        SCOPED_TRACE(side);
        const QImage svg = renderSvg(renderer, side);
        const QImage window = renderWindowIcon(side);
        ASSERT_EQ(window.size(), svg.size());
        // The picture fills its rounded square: most of it is opaque in both.
        EXPECT_GT(opaquePixels(window), side * side * 3 / 4);
        EXPECT_LE(differingPixels(svg, window), side * side / 100);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: packaging_icon_test ICON.svg\n");
        return 2;
    }
    g_iconPath = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
