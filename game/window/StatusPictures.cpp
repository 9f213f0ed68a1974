// SPDX-License-Identifier: MIT
// Drawing the game window's pictures for the screen's pixel density.
#include "game/window/StatusPictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include "platform/qt/Fonts.h"

namespace window {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kCaption(255, 255, 128);

QFont Gothic(int pixels, bool bold = false) { return platform::WindowFont(platform::Face::PGothic, pixels, bold); }

// A picture of width x height device-independent pixels at the ratio dpr,
// filled with background; a painter on it draws in device-independent pixels.
QImage Blank(int width, int height, qreal dpr, const QColor& background) {
    QImage image(QSize(width, height) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    return image;
}

// A frame of the given width inside r, from filled strips: pen outlines land
// half a pen off their edges once the picture is scaled.
void Frame(QPainter& p, const QRect& r, const QColor& colour, int width) {
    p.fillRect(r.left(), r.top(), r.width(), width, colour);
    p.fillRect(r.left(), r.bottom() + 1 - width, r.width(), width, colour);
    p.fillRect(r.left(), r.top(), width, r.height(), colour);
    p.fillRect(r.right() + 1 - width, r.top(), width, r.height(), colour);
}

void Box(QPainter& p, const QRect& r) {
    p.fillRect(r, kBlue);
    Frame(p, r, kGreen, 2);
    Frame(p, r.adjusted(3, 3, -3, -3), Qt::white, 1);
}

// The text is one of the panel's captions, drawn in the language in use.
void Caption(QPainter& p, int x, int y, const char* text, int pixels, const QColor& color = kCaption) {
    p.setFont(Gothic(pixels, true));
    p.setPen(color);
    p.drawText(QRect(x, y, 200, pixels + 4), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("StatusPanel", text));
}

}  // namespace

// Places follow the controls laid over the panel (window position minus the
// panel's left edge 420): flag (96, 47), life (124, 112), spell orbs
// (52, 192/208/224), rest (124, 272), stage (20, 336).
QPixmap StatusPanelPicture(qreal dpr) {
    QImage image = Blank(220, 420, dpr, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    Box(p, QRect(2, 2, 216, 94));
    Caption(p, 30, 48, QT_TRANSLATE_NOOP("StatusPanel", "旗"), 28);
    p.fillRect(92, 43, 40, 40, Qt::black);
    Frame(p, QRect(91, 42, 42, 42), Qt::white, 1);

    Box(p, QRect(2, 100, 216, 200));
    Caption(p, 30, 112, QT_TRANSLATE_NOOP("StatusPanel", "Life"), 19);
    Caption(p, 30, 160, QT_TRANSLATE_NOOP("StatusPanel", "魔法"), 20);
    const char* spells[] = {QT_TRANSLATE_NOOP("StatusPanel", "make"), QT_TRANSLATE_NOOP("StatusPanel", "erase"),
                            QT_TRANSLATE_NOOP("StatusPanel", "swap")};
    for (int i = 0; i < 3; ++i) Caption(p, 76, 192 + 16 * i, spells[i], 14, Qt::white);
    Caption(p, 30, 273, QT_TRANSLATE_NOOP("StatusPanel", "残り人数"), 16);

    Box(p, QRect(2, 304, 216, 114));
    Caption(p, 20, 314, QT_TRANSLATE_NOOP("StatusPanel", "面数"), 18);
    return QPixmap::fromImage(image);
}

QPixmap NamePlatePicture(qreal dpr) {
    QImage image = Blank(416, 32, dpr, kBlue);
    QPainter p(&image);
    Frame(p, QRect(0, 0, 416, 32), kGreen, 1);
    Frame(p, QRect(2, 2, 412, 28), kGreen, 1);
    return QPixmap::fromImage(image);
}

QPixmap MagicOrbPicture(const QColor& color, qreal dpr) {
    QImage image = Blank(16, 16, dpr, kBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shine(QPointF(6, 6), 9);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.35, color);
    shine.setColorAt(1, color.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    return QPixmap::fromImage(image);
}

QPixmap FlagPicture(art::Family family, qreal dpr) {
    QImage image = Blank(32, 32, dpr, Qt::black);
    QPainter p(&image);
    Frame(p, QRect(0, 0, 32, 32), Qt::white, 1);
    p.fillRect(6, 4, 2, 24, Qt::white);
    p.fillRect(4, 26, 6, 2, Qt::white);
    // A swallow-tailed pennant, wide enough to carry the emblem.
    const art::Shades s = art::ShadesOf(family);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(s.light, 1));
    p.setBrush(s.base);
    p.drawPolygon(QPolygonF({{8, 4.5}, {28, 4.5}, {23, 12}, {28, 19.5}, {8, 19.5}}));
    art::DrawEmblem(p, family, QRectF(10.5, 7, 10, 10), s.light, s.dark);
    return QPixmap::fromImage(image);
}

}  // namespace window
