// Writes the program's icon as an SVG file for the desktop: the window icon's own
// drawing, painted into a vector file instead of a pixmap.
//
//   vz_write_icon OUT.svg

#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "app/Pictures.h"

namespace {

// The drawing is made on a 16-unit grid; 128 px keeps every coordinate a short number.
constexpr int kSide = 128;

bool writeIcon(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setResolution(96);  // the CSS pixel, so that the file says 128 px
    svg.setTitle(QStringLiteral("Varavezu"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    vz::paintWindowIcon(painter, QRectF(0, 0, kSide, kSide));
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vz_write_icon OUT.svg\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!writeIcon(path)) {
        std::fprintf(stderr, "vz_write_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
