// SPDX-License-Identifier: MIT
// The game window's pictures: status panel, name plate, spell orbs and flags.
#pragma once
#include <QColor>
#include <QPixmap>

#include "game/window/Art.h"

namespace window {

// The game window's pictures, drawn when the window is created. Each is drawn
// for the screen's device pixel ratio dpr, so that on a scaled screen its
// lines and captions are drawn at full resolution rather than enlarged.

// 220 x 420: three blue boxes framed in white and green with their captions
// (flag, life, magic words, rest, stage).
QPixmap StatusPanelPicture(qreal dpr = 1);
// 416 x 32: a blue bar with a thin green frame.
QPixmap NamePlatePicture(qreal dpr = 1);
// 16 x 16: a shining orb of the colour, marking the selected spell.
QPixmap MagicOrbPicture(const QColor& color, qreal dpr = 1);
// 32 x 32: a white pennant pole on black in a white frame; the pennant in the
// family's colour bears its emblem.
QPixmap FlagPicture(art::Family family, qreal dpr = 1);

}  // namespace window
