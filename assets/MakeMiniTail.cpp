// SPDX-License-Identifier: MIT
// Draws "MiniTail.bmp", the stone-wall tile the story's pictures repeat over
// walls. The pictures flood-fill up to black outlines across the pattern, so
// the tile holds no black pixel: a fill then never stops inside the wall.
#include <QColor>
#include <QImage>
#include <cstdio>

namespace {

constexpr int kSize = 16;
constexpr int kCourse = 8;  // height of one course of stones, joint included

// Warm grey stones with a lit top and left edge and a shaded bottom and right
// edge, laid in courses offset by half a stone, joined by dark mortar.
QRgb StonePixel(int x, int y) {
    const QRgb mortar = qRgb(0x5A, 0x52, 0x4A);
    const QRgb light = qRgb(0xD8, 0xD0, 0xBC);
    const QRgb stone = qRgb(0xB4, 0xAC, 0x96);
    const QRgb shade = qRgb(0x86, 0x7E, 0x6A);
    const int row = y / kCourse;
    const int inY = y % kCourse;
    const int inX = (x + row * kSize / 2) % kSize;
    if (inY == kCourse - 1 || inX == kSize - 1) return mortar;
    if (inY == 0 || inX == 0) return light;
    if (inY == kCourse - 2 || inX == kSize - 2) return shade;
    // A few darker grains so the stone does not look flat.
    if ((inX * 7 + inY * 5 + row * 3) % 11 == 0) return shade;
    return stone;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QImage tile(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) tile.setPixel(x, y, StonePixel(x, y));
    const QString path = QString::fromLocal8Bit(argv[1]) + "/MiniTail.bmp";
    if (!tile.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
