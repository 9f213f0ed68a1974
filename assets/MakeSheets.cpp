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
#include <cstdio>
#include <functional>
#include <map>

namespace {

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

enum class Family { G, M, B };

struct Shades {
    QColor light, base, dark;
};

Shades ShadesOf(Family f) {
    switch (f) {
        case Family::G: return {QColor(0x9B, 0xE8, 0x9F), QColor(0x2E, 0xAA, 0x3C), QColor(0x12, 0x52, 0x1C)};
        case Family::M: return {QColor(0xF4, 0xA8, 0xEE), QColor(0xD0, 0x3C, 0xC8), QColor(0x66, 0x12, 0x60)};
        case Family::B: return {QColor(0xA8, 0xC0, 0xF8), QColor(0x2F, 0x5F, 0xD8), QColor(0x12, 0x28, 0x6A)};
    }
    return {};
}

// Each family has its own outline besides its colour: G round, M a diamond,
// B a triangle.
QPainterPath Emblem(Family f, const QRectF& box) {
    QPainterPath path;
    switch (f) {
        case Family::G: path.addEllipse(box); break;
        case Family::M:
            path.moveTo(box.center().x(), box.top());
            path.lineTo(box.right(), box.center().y());
            path.lineTo(box.center().x(), box.bottom());
            path.lineTo(box.left(), box.center().y());
            path.closeSubpath();
            break;
        case Family::B:
            path.moveTo(box.center().x(), box.top());
            path.lineTo(box.right(), box.bottom());
            path.lineTo(box.left(), box.bottom());
            path.closeSubpath();
            break;
    }
    return path;
}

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
    p.setBrush(QColor(0x4A, 0x4F, 0x59));
    p.setPen(Qt::NoPen);
    for (const QPoint& c : {QPoint(5, 5), QPoint(24, 5), QPoint(5, 24), QPoint(24, 24)})
        p.drawRect(c.x(), c.y(), 3, 3);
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
    QPolygonF rock({{4, 26}, {6, 12}, {13, 5}, {22, 6}, {28, 14}, {28, 26}});
    p.drawPolygon(rock);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xAC, 0xA8));
    p.drawPolygon(QPolygonF({{9, 13}, {14, 8}, {20, 9}, {14, 14}}));
    p.setPen(QPen(QColor(0x40, 0x3C, 0x38), 1.2));
    p.drawLine(QPointF(16, 16), QPointF(22, 22));
}

void Crystal(QPainter& p, Family f) {
    Floor(p);
    const Shades s = ShadesOf(f);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(4, 4, 28, 28);
    shade.setColorAt(0, s.light);
    shade.setColorAt(0.5, s.base);
    shade.setColorAt(1, s.dark);
    p.setBrush(shade);
    p.setPen(QPen(s.dark, 2));
    p.drawPath(Emblem(f, QRectF(4, 4, 24, 24)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xF8, 0xF8));
    p.drawEllipse(QRectF(12, 11, 4, 4));
}

void Switch(QPainter& p, Family f) {
    Floor(p);
    const Shades s = ShadesOf(f);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.5));
    p.setBrush(QColor(0xA0, 0xA4, 0xAC));
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
    p.setBrush(QColor(0x70, 0x74, 0x7C));
    p.drawRoundedRect(QRectF(8, 8, 16, 16), 3, 3);
    p.setBrush(s.base);
    p.setPen(QPen(s.dark, 1.5));
    p.drawPath(Emblem(f, QRectF(10, 10, 12, 12)));
}

// A lowered gate lies flat in the floor: a frame of its colour and a hollow
// emblem, passable.
void GateDown(QPainter& p, Family f) {
    Floor(p);
    const Shades s = ShadesOf(f);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.base, 2, Qt::DashLine));
    p.drawRect(QRectF(3, 3, 26, 26));
    p.setPen(QPen(s.dark, 2));
    p.drawPath(Emblem(f, QRectF(9, 9, 14, 14)));
}

// A raised gate stands up: bars of its colour over a dark opening, the filled
// emblem in the middle.
void GateUp(QPainter& p, Family f) {
    const Shades s = ShadesOf(f);
    p.fillRect(0, 0, kChip, kChip, QColor(0x20, 0x1C, 0x24));
    p.fillRect(0, 0, kChip, 4, s.dark);
    p.fillRect(0, 28, kChip, 4, s.dark);
    for (int x = 3; x < kChip; x += 7) {
        p.fillRect(x, 0, 4, kChip, s.base);
        p.fillRect(x, 0, 1, kChip, s.light);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(s.light);
    p.setPen(QPen(s.dark, 2));
    p.drawPath(Emblem(f, QRectF(8, 8, 16, 16)));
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

void MagicBlock(QPainter& p) {
    p.fillRect(0, 0, kChip, kChip, QColor(0x8C, 0x7A, 0x9E));
    p.fillRect(0, 0, kChip, 3, QColor(0xB8, 0xA8, 0xC8));
    p.fillRect(0, 0, 3, kChip, QColor(0xB8, 0xA8, 0xC8));
    p.fillRect(0, 29, kChip, 3, QColor(0x50, 0x42, 0x60));
    p.fillRect(29, 0, 3, kChip, QColor(0x50, 0x42, 0x60));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xF0, 0xE0, 0x60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(9, 9, 14, 14));
    p.drawLine(QPointF(16, 6), QPointF(16, 26));
    p.drawLine(QPointF(6, 16), QPointF(26, 16));
}

void WalkerBar(QPainter& p) {
    Floor(p);
    p.fillRect(3, 8, 3, 18, QColor(0x50, 0x50, 0x50));
    p.fillRect(26, 8, 3, 18, QColor(0x50, 0x50, 0x50));
    p.fillRect(2, 12, 28, 7, QColor(0x20, 0x20, 0x20));
    for (int x = 2; x < 30; x += 6) p.fillRect(x, 12, 3, 7, QColor(0xF0, 0xC8, 0x10));
}

// A code no stage should use still shows as something.
void Unknown(QPainter& p) {
    for (int y = 0; y < kChip; y += 8)
        for (int x = 0; x < kChip; x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0xA0, 0xA0, 0xA0) : QColor(0xC8, 0xC8, 0xC8));
}

QImage MapChips() {
    QImage sheet(16 * kChip, 16 * kChip, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    const std::map<int, std::function<void(QPainter&)>> tiles = {
        {1, Wall},
        {2, FixedFloor},
        {3, [](QPainter& q) { Crystal(q, Family::G); }},
        {4, [](QPainter& q) { Switch(q, Family::G); }},
        {5, [](QPainter& q) { GateDown(q, Family::G); }},
        {7, Coin},
        {8, MagicItem},
        {9, Obstacle},
        {17, Floor},
        {19, [](QPainter& q) { Crystal(q, Family::M); }},
        {20, [](QPainter& q) { Switch(q, Family::M); }},
        {21, [](QPainter& q) { GateDown(q, Family::M); }},
        {23, Cherries},
        {24, OneUp},
        {35, [](QPainter& q) { Crystal(q, Family::B); }},
        {36, [](QPainter& q) { Switch(q, Family::B); }},
        {37, [](QPainter& q) { GateDown(q, Family::B); }},
        {39, Ring},
        {51, MagicBlock},
        {55, Sack},
        {67, WalkerBar},
        {85, [](QPainter& q) { GateUp(q, Family::G); }},
        {101, [](QPainter& q) { GateUp(q, Family::M); }},
        {117, [](QPainter& q) { GateUp(q, Family::B); }},
    };
    for (int code = 1; code < 256; ++code) {
        const auto tile = tiles.find(code);
        InCell(p, code, tile != tiles.end() ? tile->second : Unknown);
    }
    return sheet;
}

// ---- the character sheet ----

const QColor kOutline(0x10, 0x10, 0x10);
const QColor kEyeWhite(0xF0, 0xF0, 0xF0);  // not exactly white: it must not show through

enum class Facing { Down, Up, Left, Right };

void Hero(QPainter& p, Facing facing) {
    const QColor skin(0xF2, 0xC0, 0x8A), hair(0x5A, 0x34, 0x14), tunic(0xC8, 0x30, 0x30),
        belt(0x60, 0x40, 0x10), legs(0x34, 0x38, 0x88), boots(0x40, 0x28, 0x10);
    p.setPen(kOutline);
    // legs and boots
    p.fillRect(11, 24, 4, 5, legs);
    p.fillRect(17, 24, 4, 5, legs);
    p.fillRect(10, 28, 5, 3, boots);
    p.fillRect(17, 28, 5, 3, boots);
    // body and arms
    p.setBrush(tunic);
    p.drawRect(9, 15, 13, 10);
    p.fillRect(10, 22, 12, 2, belt);
    p.setBrush(skin);
    if (facing == Facing::Left || facing == Facing::Right) {
        const int arm = facing == Facing::Left ? 13 : 16;
        p.drawRect(arm, 16, 3, 8);
    } else {
        p.drawRect(6, 16, 3, 8);
        p.drawRect(22, 16, 3, 8);
    }
    // head
    p.setBrush(facing == Facing::Up ? hair : skin);
    p.drawEllipse(9, 2, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    switch (facing) {
        case Facing::Down:
            p.drawRect(10, 3, 13, 4);
            p.fillRect(12, 9, 2, 3, kOutline);
            p.fillRect(18, 9, 2, 3, kOutline);
            p.fillRect(14, 13, 4, 1, QColor(0xA0, 0x40, 0x30));
            break;
        case Facing::Up:
            p.fillRect(12, 4, 8, 1, QColor(0x7A, 0x50, 0x28));
            break;
        case Facing::Left:
            p.drawRect(18, 3, 5, 9);
            p.drawRect(10, 3, 12, 3);
            p.fillRect(11, 9, 2, 3, kOutline);
            break;
        case Facing::Right:
            p.drawRect(9, 3, 5, 9);
            p.drawRect(10, 3, 12, 3);
            p.fillRect(19, 9, 2, 3, kOutline);
            break;
    }
}

// Chasers and wanderers: a round blob.
void Blob(QPainter& p, const Shades& s) {
    p.setPen(kOutline);
    p.setBrush(s.base);
    QPainterPath body;
    body.moveTo(3, 28);
    body.cubicTo(3, 4, 29, 4, 29, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(s.light);
    p.drawRect(8, 12, 3, 3);
    p.setBrush(kEyeWhite);
    p.drawRect(10, 16, 5, 5);
    p.drawRect(18, 16, 5, 5);
    p.fillRect(12, 18, 2, 3, kOutline);
    p.fillRect(20, 18, 2, 3, kOutline);
}

// Chasers that take a crystal's colour: a horned spectre with a ragged hem.
void Spectre(QPainter& p, const Shades& s) {
    p.setPen(kOutline);
    p.setBrush(s.base);
    p.drawPolygon(QPolygon({{5, 4}, {10, 9}, {22, 9}, {27, 4}, {27, 29}, {23, 25}, {19, 29},
                            {16, 25}, {13, 29}, {9, 25}, {5, 29}}));
    p.setPen(Qt::NoPen);
    p.setBrush(s.dark);
    p.drawRect(9, 21, 14, 2);
    p.setBrush(kEyeWhite);
    p.drawPolygon(QPolygon({{9, 12}, {15, 14}, {15, 17}, {9, 17}}));
    p.drawPolygon(QPolygon({{23, 12}, {17, 14}, {17, 17}, {23, 17}}));
    p.fillRect(12, 15, 2, 2, kOutline);
    p.fillRect(18, 15, 2, 2, kOutline);
}

QImage Characters() {
    QImage sheet(13 * kChip, 12 * kChip, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    InCell(p, 97, [](QPainter& q) { Hero(q, Facing::Down); });
    InCell(p, 98, [](QPainter& q) { Hero(q, Facing::Up); });
    InCell(p, 100, [](QPainter& q) { Hero(q, Facing::Left); });
    InCell(p, 101, [](QPainter& q) { Hero(q, Facing::Right); });
    // The column of an enemy is the route of its colour: 1 B, 2 G, 3 M.
    const Family byColumn[] = {Family::B, Family::G, Family::M};
    for (int column = 1; column <= 3; ++column) {
        const Shades s = ShadesOf(byColumn[column - 1]);
        InCell(p, 0x80 + column, [&](QPainter& q) { Spectre(q, s); });
        InCell(p, 0x90 + column, [&](QPainter& q) { Blob(q, s); });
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
