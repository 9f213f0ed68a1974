// SPDX-License-Identifier: MIT
// The look the game's pictures share: the three colour families of crystals,
// switches, gates, enemies and flags, each with its own emblem so that a
// player who cannot tell the colours apart still tells the families apart.
#pragma once
#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace art {

enum class Family { G, M, B };

inline constexpr Family kFamilies[] = {Family::G, Family::M, Family::B};

struct Shades {
    QColor light, base, dark;
};

Shades ShadesOf(Family family);

// The family's emblem inside box: G a circle, M a diamond, B a triangle
// standing on its base.
QPainterPath Emblem(Family family, const QRectF& box);

// The emblem filled and outlined with a one-pixel pen.
void DrawEmblem(QPainter& p, Family family, const QRectF& box, const QColor& fill, const QColor& outline);

// A crystal of the family: its emblem cut as a shaded gem with a glint,
// antialiased.
void DrawGem(QPainter& p, Family family, const QRectF& box);

}  // namespace art
