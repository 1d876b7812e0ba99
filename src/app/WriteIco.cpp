// Writes the program's icon as a Windows .ico file for the program's resources: the
// window icon's own drawing at the sizes Explorer and the taskbar ask for, each image
// stored as PNG (as Windows reads them since Vista).
//
//   vz_write_ico OUT.ico

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Pictures.h"

namespace {

constexpr int kSides[] = {16, 20, 24, 32, 40, 48, 64, 256};

QByteArray iconPng(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        vz::paintWindowIcon(painter, QRectF(0, 0, side, side));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The ICONDIR header, one ICONDIRENTRY per image, then the images.
bool writeIco(const QString& path) {
    std::vector<QByteArray> images;
    for (int side : kSides) images.push_back(iconPng(side));
    if (std::any_of(images.begin(), images.end(), [](const QByteArray& png) { return png.isEmpty(); })) return false;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = quint8(kSides[i] % 256);  // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images[i].size())
            << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& png : images) out.writeRawData(png.constData(), int(png.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vz_write_ico OUT.ico\n");
        return 2;
    }
    if (!writeIco(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vz_write_ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
