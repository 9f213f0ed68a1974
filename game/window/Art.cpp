// SPDX-License-Identifier: MIT
// The shades and emblems of the three colour families.
#include "game/window/Art.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

Shades ShadesOf(Family family) {
    switch (family) {
        case Family::G: return {QColor(0x9B, 0xE8, 0x9F), QColor(0x2E, 0xAA, 0x3C), QColor(0x12, 0x52, 0x1C)};
        case Family::M: return {QColor(0xF4, 0xA8, 0xEE), QColor(0xD0, 0x3C, 0xC8), QColor(0x66, 0x12, 0x60)};
        case Family::B: return {QColor(0xA8, 0xC0, 0xF8), QColor(0x2F, 0x5F, 0xD8), QColor(0x12, 0x28, 0x6A)};
    }
    // Reached only by a value outside the three families; the colours returned are then invalid
    // QColors.
    return {};
}

// The points come from the edges and centre of box, so the shape stretches with it. A 12 by 12 box
// at the origin gives the diamond (6,0), (12,6), (6,12), (0,6).
QPainterPath Emblem(Family family, const QRectF& box) {
    QPainterPath path;
    const QPointF c = box.center();
    switch (family) {
        case Family::G: path.addEllipse(box); break;
        case Family::M:
            path.addPolygon(
                QPolygonF({{c.x(), box.top()}, {box.right(), c.y()}, {c.x(), box.bottom()}, {box.left(), c.y()}}));
            break;
        case Family::B:
            path.addPolygon(QPolygonF({{c.x(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}}));
            break;
    }
    // addPolygon leaves its outline open; without this the pen would skip the last side of the
    // diamond and the triangle.
    path.closeSubpath();
    return path;
}

void DrawEmblem(QPainter& p, Family family, const QRectF& box, const QColor& fill, const QColor& outline) {
    p.save();
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawPath(Emblem(family, box));
    p.restore();
}

void DrawGem(QPainter& p, Family family, const QRectF& box) {
    const Shades s = ShadesOf(family);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, s.light);
    shade.setColorAt(0.5, s.base);
    shade.setColorAt(1, s.dark);
    p.setBrush(shade);
    // The outline grows with the gem: a box 24 wide gets a pen of 2, half of which falls outside
    // the emblem's edge.
    p.setPen(QPen(s.dark, box.width() / 12));
    p.drawPath(Emblem(family, box));
    // The glint sits high and left, inside every emblem.
    const qreal glint = box.width() / 6;
    // Without this the glint would get the dark outline too. In a 24 by 24 box at the origin it
    // spans x 8 to 12 and y 10 to 14.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xF8, 0xF8));
    p.drawEllipse(QRectF(box.center().x() - glint, box.center().y() - glint * 0.5, glint, glint));
    p.restore();
}

}  // namespace art
