/*
 * Paints the status panel, the name plate, the spell orb and the flag into small images of fixed
 * size and returns each as a QPixmap. Box and Caption give the panel its frames and bold captions,
 * while the other pictures draw their own outlines. Nothing is kept between calls and their order
 * is free, but Qt needs its QGuiApplication before a pixmap is made.
 */
#include "StatusPictures.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include "platform/qt/Controls.h"

namespace display {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kCaption(255, 255, 128);

QFont Gothic(int pixels, bool bold = false) {
    return platform::WindowFont(QString::fromUtf8("ＭＳ Ｐゴシック"), pixels, bold);
}

void Box(QPainter& p, const QRect& r) {
    p.fillRect(r, kBlue);
    p.setPen(QPen(kGreen, 2));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide straddles its path, so insetting by 1 keeps the green inside r. The white line
    // needs 4 at the right and bottom because drawRect reaches one pixel past the width; one blue
    // pixel stays between the two.
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r.adjusted(3, 3, -4, -4));
}

void Caption(QPainter& p, int x, int y, const char* utf8, int pixels, const QColor& color = kCaption) {
    p.setFont(Gothic(pixels, true));
    p.setPen(color);
    p.drawText(QRect(x, y, 200, pixels + 4), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(utf8));
}

}  // namespace

// Places follow the controls laid over the panel (window position minus the
// panel's left edge 420): flag (96, 47), life (124, 112), spell orbs
// (52, 192/208/224), rest (124, 272), stage (20, 336).
QPixmap StatusPanelPicture() {
    QImage image(220, 420, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    Box(p, QRect(2, 2, 216, 94));
    Caption(p, 30, 48, "旗", 28);
    // The 32 x 32 flag at (96, 47) leaves 4 black pixels on each side of this 40 x 40 field.
    p.fillRect(92, 43, 40, 40, Qt::black);
    p.setPen(Qt::white);
    p.drawRect(91, 42, 41, 41);

    Box(p, QRect(2, 100, 216, 200));
    Caption(p, 30, 112, "Life", 19);
    Caption(p, 30, 160, "魔法", 20);
    const char* spells[] = {"make", "erase", "swap"};
    for (int i = 0; i < 3; ++i) Caption(p, 76, 192 + 16 * i, spells[i], 14, Qt::white);
    Caption(p, 30, 273, "残り人数", 16);

    Box(p, QRect(2, 304, 216, 114));
    Caption(p, 20, 314, "面数", 18);
    return QPixmap::fromImage(image);
}

QPixmap NamePlatePicture() {
    QImage image(416, 32, QImage::Format_RGB32);
    image.fill(kBlue);
    QPainter p(&image);
    p.setPen(kGreen);
    p.drawRect(0, 0, 415, 31);
    p.drawRect(2, 2, 411, 27);
    return QPixmap::fromImage(image);
}

QPixmap MagicOrbPicture(const QColor& color) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies up and left of the orb's middle at (8, 8), so the highlight sits off centre.
    QRadialGradient shine(QPointF(6, 6), 9);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.35, color);
    shine.setColorAt(1, color.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    return QPixmap::fromImage(image);
}

QPixmap FlagPicture(const QColor& pennant) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawRect(0, 0, 31, 31);
    p.fillRect(8, 5, 2, 23, Qt::white);
    p.fillRect(6, 26, 6, 2, Qt::white);
    // Smoothing starts only here, so the frame and the pole above keep sharp edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pennant.darker(160), 1));
    p.setBrush(pennant);
    p.drawPolygon(QPolygonF({{10, 5}, {26, 10.5}, {10, 16}}));
    return QPixmap::fromImage(image);
}

}  // namespace display
