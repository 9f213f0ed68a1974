// SPDX-License-Identifier: MIT
// Draws the game's icon for the desktop's menus in each size n given after
// the output folder, as "<n>x<n>/apps/qz.png" below it, as icon themes lay
// them out. The three crystals of
// the game, one of each family, on a stone tile.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "game/window/Art.h"

namespace {

// Drawn on a grid of 64 units whatever the size, antialiased.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient stone(0, 0, 64, 64);
    stone.setColorAt(0, QColor(0x6A, 0x62, 0x70));
    stone.setColorAt(1, QColor(0x2C, 0x28, 0x34));
    p.setPen(QPen(QColor(0x18, 0x14, 0x1C), 2));
    p.setBrush(stone);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    art::DrawGem(p, art::Family::B, QRectF(19, 5, 26, 26));
    art::DrawGem(p, art::Family::G, QRectF(6, 33, 24, 24));
    art::DrawGem(p, art::Family::M, QRectF(34, 32, 26, 26));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString path = folder + "/qz.png";
        if (!QDir().mkpath(folder) || !Icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
