// SPDX-License-Identifier: MIT
// Draws the game's two sprite sheets: "MAPCHR01.BMP" holds a 32 x 32 picture
// for every tile code, "MYCHR01.BMP" the hero and the enemies. A code is the
// place of its picture: low four bits the column, high four bits the row.
// Sprites are drawn without smoothing, so every pixel is either exactly white
// (the board shows through) or a colour of the sprite.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <cstdio>
#include <functional>
#include <map>

#include "game/window/Art.h"

namespace {

using art::Family;

constexpr int kChip = 32;

QPoint Cell(int code) { return {(code & 0x0F) * kChip, (code >> 4) * kChip}; }

// Runs a drawing with the painter's origin at the cell of code.
void InCell(QPainter& p, int code, const std::function<void(QPainter&)>& draw) {
    p.save();
    p.translate(Cell(code));
    p.setClipRect(0, 0, kChip, kChip);
    draw(p);
    p.restore();
}

// ---- the map chip sheet ----

const QColor kFloor(0xD8, 0xCF, 0xB8);
const QColor kFloorLine(0xB4, 0xA9, 0x90);

void Floor(QPainter& p) {
    p.fillRect(0, 0, kChip, kChip, kFloor);
    p.setPen(kFloorLine);
    p.drawLine(0, 31, 31, 31);
    p.drawLine(31, 0, 31, 31);
    p.drawLine(0, 15, 31, 15);
    p.drawLine(15, 0, 15, 15);
    p.drawLine(7, 16, 7, 31);
    p.drawLine(23, 16, 23, 31);
}

void FixedFloor(QPainter& p) {
    p.fillRect(0, 0, kChip, kChip, QColor(0x8A, 0x8F, 0x99));
    p.setPen(QColor(0x5A, 0x5F, 0x69));
    p.drawRect(0, 0, 31, 31);
    p.setPen(QColor(0xB0, 0xB5, 0xBF));
    p.drawLine(1, 1, 30, 1);
    p.drawLine(1, 1, 1, 30);
    for (const QPoint& c : {QPoint(5, 5), QPoint(24, 5), QPoint(5, 24), QPoint(24, 24)})
        p.fillRect(c.x(), c.y(), 3, 3, QColor(0x4A, 0x4F, 0x59));
}

void Wall(QPainter& p) {
    p.fillRect(0, 0, kChip, kChip, QColor(0x5C, 0x4A, 0x3C));
    const QColor brick(0xA8, 0x58, 0x34), top(0xC8, 0x7A, 0x54);
    for (int row = 0; row < 4; ++row) {
        const int y = row * 8;
        const int shift = (row % 2) ? 8 : 0;
        for (int x = -shift; x < kChip; x += 16) {
            p.fillRect(x + 1, y + 1, 14, 6, brick);
            p.fillRect(x + 1, y + 1, 14, 1, top);
        }
    }
}

void Obstacle(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(QColor(0x80, 0x7C, 0x78));
    p.drawPolygon(QPolygonF({{4, 26}, {6, 12}, {13, 5}, {22, 6}, {28, 14}, {28, 26}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xAC, 0xA8));
    p.drawPolygon(QPolygonF({{9, 13}, {14, 8}, {20, 9}, {14, 14}}));
    p.setPen(QPen(QColor(0x40, 0x3C, 0x38), 1.2));
    p.drawLine(QPointF(16, 16), QPointF(22, 22));
}

// The three pieces of a family share its emblem: a gem that is pushed, the
// same emblem set into a switch plate, and the gate it works.

void Crystal(QPainter& p, Family f) {
    Floor(p);
    art::DrawGem(p, f, QRectF(4, 4, 24, 24));
}

void Switch(QPainter& p, Family f) {
    Floor(p);
    const art::Shades s = art::ShadesOf(f);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.5));
    p.setBrush(QColor(0xA0, 0xA4, 0xAC));
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
    p.setBrush(QColor(0x70, 0x74, 0x7C));
    p.drawRoundedRect(QRectF(8, 8, 16, 16), 3, 3);
    art::DrawEmblem(p, f, QRectF(10, 10, 12, 12), s.base, s.dark);
}

// A lowered gate has sunk into the floor: only the tops of its bars and of its
// emblem plate show, flush in a dark slot across the cell. The rim of the cell
// stays plain floor, so nothing marks out a place to fill.
void GateDown(QPainter& p, Family f) {
    Floor(p);
    const art::Shades s = art::ShadesOf(f);
    p.fillRect(4, 9, 24, 14, QColor(0x20, 0x1C, 0x24));
    p.fillRect(4, 9, 24, 1, QColor(0x8A, 0x80, 0x6C));
    p.fillRect(4, 22, 24, 1, QColor(0xF0, 0xEA, 0xDA));
    for (int x = 5; x < 27; x += 6) {
        p.fillRect(x, 11, 4, 10, s.base);
        p.fillRect(x, 11, 4, 1, s.light);
    }
    p.fillRect(10, 10, 12, 12, s.dark);
    art::DrawEmblem(p, f, QRectF(11, 11, 9, 9), s.light, s.light);
}

// A raised gate stands up: a lit top edge, bars of its colour over a dark
// opening and the emblem filled on a plate, so it reads as a solid barrier.
void GateUp(QPainter& p, Family f) {
    const art::Shades s = art::ShadesOf(f);
    p.fillRect(0, 0, kChip, kChip, QColor(0x20, 0x1C, 0x24));
    for (int x = 3; x < kChip; x += 7) {
        p.fillRect(x, 0, 4, kChip, s.base);
        p.fillRect(x, 0, 1, kChip, s.light);
    }
    p.fillRect(0, 0, kChip, 4, s.light);
    p.fillRect(0, 4, kChip, 1, s.dark);
    p.fillRect(0, 28, kChip, 4, s.dark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(s.dark);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(6, 8, 20, 18), 3, 3);
    art::DrawEmblem(p, f, QRectF(9, 10, 14, 14), s.light, s.light);
}

void Coin(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8A, 0x62, 0x00), 1.5));
    p.setBrush(QColor(0xF0, 0xC0, 0x20));
    p.drawEllipse(QRectF(8, 8, 16, 16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 12, 8, 8));
}

void Cherries(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3A, 0x6A, 0x1A), 1.5));
    p.drawLine(QPointF(11, 19), QPointF(18, 7));
    p.drawLine(QPointF(21, 20), QPointF(18, 7));
    p.setPen(QPen(QColor(0x60, 0x08, 0x08), 1.2));
    p.setBrush(QColor(0xD8, 0x18, 0x20));
    p.drawEllipse(QRectF(6, 17, 10, 10));
    p.drawEllipse(QRectF(16, 18, 10, 10));
}

void Ring(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 5));
    p.drawEllipse(QRectF(9, 11, 14, 14));
    p.setPen(QPen(QColor(0xC8, 0xCC, 0xD8), 3));
    p.drawEllipse(QRectF(9, 11, 14, 14));
    p.setPen(QPen(QColor(0x20, 0xA0, 0xA0), 1));
    p.setBrush(QColor(0x40, 0xE0, 0xE0));
    p.drawEllipse(QRectF(13, 5, 6, 6));
}

void Sack(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5A, 0x32, 0x10), 1.5));
    p.setBrush(QColor(0xC8, 0x80, 0x38));
    QPainterPath bag;
    bag.moveTo(12, 10);
    bag.cubicTo(2, 18, 4, 28, 16, 28);
    bag.cubicTo(28, 28, 30, 18, 20, 10);
    bag.closeSubpath();
    p.drawPath(bag);
    p.drawRect(QRectF(12, 6, 8, 4));
}

void MagicItem(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(16, 16), 11);
    glow.setColorAt(0, QColor(0xE8, 0xD8, 0xFF));
    glow.setColorAt(1, QColor(0x60, 0x28, 0xC8));
    p.setPen(QPen(QColor(0x30, 0x10, 0x70), 1.5));
    p.setBrush(glow);
    p.drawEllipse(QRectF(6, 6, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x30));
    p.drawPolygon(QPolygonF({{16, 9}, {18, 14}, {23, 16}, {18, 18}, {16, 23}, {14, 18}, {9, 16}, {14, 14}}));
}

void OneUp(QPainter& p) {
    Floor(p);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath heart;
    heart.moveTo(16, 27);
    heart.cubicTo(2, 18, 4, 6, 11, 6);
    heart.cubicTo(14, 6, 16, 9, 16, 11);
    heart.cubicTo(16, 9, 18, 6, 21, 6);
    heart.cubicTo(28, 6, 30, 18, 16, 27);
    p.setPen(QPen(QColor(0x70, 0x00, 0x10), 1.5));
    p.setBrush(QColor(0xE8, 0x20, 0x40));
    p.drawPath(heart);
    p.setPen(QPen(QColor(0xFF, 0xB0, 0xB8), 2));
    p.drawLine(QPointF(9, 12), QPointF(11, 10));
}

// A magic block is a solid stone standing on the floor: a lit top face over a
// shaded front, and the spells' star carved into it. Drawn without smoothing,
// it keeps to a few colours.
void MagicBlock(QPainter& p) {
    const QColor face(0x8C, 0x7A, 0x9E), lit(0xB8, 0xA8, 0xC8), shade(0x50, 0x42, 0x60), edge(0x2C, 0x22, 0x38);
    p.fillRect(0, 0, kChip, kChip, face);
    p.fillRect(0, 0, kChip, 2, lit);
    p.fillRect(0, 0, 2, 24, lit);
    p.fillRect(30, 0, 2, 24, shade);
    p.fillRect(0, 24, kChip, 8, shade);
    p.fillRect(0, 24, kChip, 1, edge);
    p.fillRect(0, 31, kChip, 1, edge);
    p.setPen(edge);
    p.setBrush(QColor(0xF0, 0xC8, 0x30));
    p.drawPolygon(QPolygon({{16, 3}, {18, 10}, {25, 12}, {18, 14}, {16, 21}, {14, 14}, {7, 12}, {14, 10}}));
}

// The walker bar is a wooden boardwalk laid on the floor, the floor showing
// round it and its shadow below: the hero and the chasers walk over it, the
// wanderers keep off.
void WalkerBar(QPainter& p) {
    Floor(p);
    const QColor board(0xC8, 0x90, 0x48), lit(0xE4, 0xB8, 0x70), seam(0x7A, 0x50, 0x28);
    p.fillRect(3, 29, 27, 2, kFloorLine);
    for (int x = 2; x < 28; x += 7) {
        const int joint = (x / 7) % 2 ? 20 : 10;
        p.fillRect(x, 2, 6, 27, board);
        p.fillRect(x, 2, 6, 1, lit);
        p.fillRect(x + 5, 2, 1, 27, seam);
        p.fillRect(x, 28, 6, 1, seam);
        p.fillRect(x, joint, 5, 1, seam);
        for (int y : {4, 26}) p.fillRect(x + 2, y, 2, 1, seam);
    }
}

// A code no stage should use still shows as something.
void Unknown(QPainter& p) {
    for (int y = 0; y < kChip; y += 8)
        for (int x = 0; x < kChip; x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0xA0, 0xA0, 0xA0) : QColor(0xC8, 0xC8, 0xC8));
}

using Drawing = std::function<void(QPainter&)>;

// Each family's four tiles: crystal, switch and lowered gate side by side,
// the raised gate five rows below the lowered one.
void AddFamily(std::map<int, Drawing>& tiles, Family f, int crystal) {
    tiles[crystal] = [f](QPainter& q) { Crystal(q, f); };
    tiles[crystal + 1] = [f](QPainter& q) { Switch(q, f); };
    tiles[crystal + 2] = [f](QPainter& q) { GateDown(q, f); };
    tiles[crystal + 2 + 80] = [f](QPainter& q) { GateUp(q, f); };
}

QImage MapChips() {
    QImage sheet(16 * kChip, 16 * kChip, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    std::map<int, Drawing> tiles = {
        {1, Wall},      {2, FixedFloor}, {7, Coin},  {8, MagicItem},   {9, Obstacle}, {17, Floor},
        {23, Cherries}, {24, OneUp},     {39, Ring}, {51, MagicBlock}, {55, Sack},    {67, WalkerBar},
    };
    AddFamily(tiles, Family::G, 3);
    AddFamily(tiles, Family::M, 19);
    AddFamily(tiles, Family::B, 35);
    for (int code = 1; code < 256; ++code) {
        const auto tile = tiles.find(code);
        InCell(p, code, tile != tiles.end() ? tile->second : Unknown);
    }
    return sheet;
}

// ---- the character sheet ----

const QColor kOutline(0x10, 0x10, 0x10);
const QColor kEyeWhite(0xF0, 0xF0, 0xF0);  // not exactly white: it must not show through

struct HeroColours {
    QColor skin{0xF2, 0xC0, 0x8A}, hair{0x5A, 0x34, 0x14}, tunic{0xC8, 0x30, 0x30}, belt{0x60, 0x40, 0x10},
        legs{0x34, 0x38, 0x88}, boots{0x40, 0x28, 0x10};
};
const HeroColours kHero;

void HeroBody(QPainter& p, int left, int width) {
    p.setPen(kOutline);
    p.setBrush(kHero.tunic);
    p.drawRect(left, 15, width - 1, 10);
    p.fillRect(left + 1, 22, width - 2, 2, kHero.belt);
}

// Seen from the front or the back: feet apart, both arms at the sides.
void HeroStanding(QPainter& p, bool face) {
    p.fillRect(11, 24, 4, 5, kHero.legs);
    p.fillRect(17, 24, 4, 5, kHero.legs);
    p.fillRect(10, 28, 5, 3, kHero.boots);
    p.fillRect(17, 28, 5, 3, kHero.boots);
    HeroBody(p, 9, 14);
    p.setBrush(kHero.skin);
    p.drawRect(6, 16, 3, 8);
    p.drawRect(22, 16, 3, 8);
    p.setBrush(face ? kHero.skin : kHero.hair);
    p.drawEllipse(9, 2, 14, 14);
    if (face) {
        p.fillRect(10, 3, 13, 4, kHero.hair);
        p.fillRect(12, 9, 2, 3, kOutline);
        p.fillRect(18, 9, 2, 3, kOutline);
        p.fillRect(14, 13, 4, 1, QColor(0xA0, 0x40, 0x30));
    } else {
        p.fillRect(12, 4, 8, 1, QColor(0x7A, 0x50, 0x28));
        p.fillRect(11, 14, 10, 2, kHero.hair);
    }
}

// Seen from the side, facing left: in mid-stride with the front foot ahead,
// the arm swinging forward, hair at the back, eye and nose in front.
void HeroFacingLeft(QPainter& p) {
    p.fillRect(10, 24, 4, 5, kHero.legs);
    p.fillRect(18, 24, 4, 5, kHero.legs);
    p.fillRect(7, 28, 7, 3, kHero.boots);
    p.fillRect(17, 28, 6, 3, kHero.boots);
    HeroBody(p, 11, 11);
    const QRect head(10, 2, 13, 14);
    p.setBrush(kHero.skin);
    p.drawEllipse(head);
    p.save();
    QPainterPath inside;
    inside.addEllipse(head);
    p.setClipPath(inside, Qt::IntersectClip);
    p.fillRect(10, 2, 13, 5, kHero.hair);
    p.fillRect(17, 2, 6, 11, kHero.hair);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head);
    p.fillRect(9, 9, 2, 3, kHero.skin);
    p.fillRect(8, 10, 1, 2, kOutline);
    p.fillRect(12, 8, 2, 3, kOutline);
    p.fillRect(15, 8, 2, 3, QColor(0xD8, 0xA0, 0x70));
    p.setBrush(kHero.skin);
    p.drawRect(13, 16, 3, 7);
}

QImage HeroLeftImage() {
    QImage image(kChip, kChip, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    HeroFacingLeft(p);
    return image;
}

void Hero(QPainter& p, int code) {
    switch (code) {
        case 97: HeroStanding(p, true); break;
        case 98: HeroStanding(p, false); break;
        case 100: HeroFacingLeft(p); break;
        case 101: p.drawImage(0, 0, HeroLeftImage().mirrored(true, false)); break;
    }
}

// Chasers and wanderers: a round blob wearing its family's emblem as a crest,
// so the family shows in the outline too.
void Blob(QPainter& p, Family f) {
    const art::Shades s = art::ShadesOf(f);
    art::DrawEmblem(p, f, QRectF(11, 1, 10, 10), s.light, kOutline);
    p.setPen(kOutline);
    p.setBrush(s.base);
    QPainterPath body;
    body.moveTo(3, 29);
    body.cubicTo(3, 7, 29, 7, 29, 29);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(s.light);
    p.drawRect(8, 15, 3, 3);
    p.setBrush(kEyeWhite);
    p.drawRect(10, 18, 5, 5);
    p.drawRect(18, 18, 5, 5);
    p.fillRect(12, 20, 2, 3, kOutline);
    p.fillRect(20, 20, 2, 3, kOutline);
}

// Chasers that take a crystal's colour: a horned spectre with a ragged hem
// and its family's emblem on the brow between the horns.
void Spectre(QPainter& p, Family f) {
    const art::Shades s = art::ShadesOf(f);
    p.setPen(kOutline);
    p.setBrush(s.base);
    p.drawPolygon(QPolygon(
        {{4, 2}, {10, 9}, {22, 9}, {28, 2}, {27, 29}, {23, 25}, {19, 29}, {16, 25}, {13, 29}, {9, 25}, {5, 29}}));
    art::DrawEmblem(p, f, QRectF(12, 3, 8, 8), s.light, kOutline);
    p.setPen(Qt::NoPen);
    p.setBrush(s.dark);
    p.drawRect(9, 21, 14, 2);
    p.setBrush(kEyeWhite);
    p.drawPolygon(QPolygon({{8, 12}, {14, 14}, {14, 18}, {8, 18}}));
    p.drawPolygon(QPolygon({{24, 12}, {18, 14}, {18, 18}, {24, 18}}));
    p.fillRect(11, 15, 2, 2, kOutline);
    p.fillRect(19, 15, 2, 2, kOutline);
}

QImage Characters() {
    QImage sheet(13 * kChip, 12 * kChip, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int code : {97, 98, 100, 101}) InCell(p, code, [code](QPainter& q) { Hero(q, code); });
    // The column of an enemy is the route of its colour: 1 B, 2 G, 3 M.
    const Family byColumn[] = {Family::B, Family::G, Family::M};
    for (int column = 1; column <= 3; ++column) {
        const Family f = byColumn[column - 1];
        InCell(p, 0x80 + column, [f](QPainter& q) { Spectre(q, f); });
        InCell(p, 0x90 + column, [f](QPainter& q) { Blob(q, f); });
    }
    return sheet;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "BMP")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    const bool ok = Save(MapChips(), folder + "MAPCHR01.BMP") && Save(Characters(), folder + "MYCHR01.BMP");
    return ok ? 0 : 1;
}
