#pragma once
#include <QColor>
#include <QPixmap>

namespace display {

// The game window's pictures, drawn when the window is created.

// 220 x 420: three blue boxes framed in white and green with their captions
// (flag, life, magic words, rest, stage).
QPixmap StatusPanelPicture();
// 416 x 32: a blue bar with a thin green frame.
QPixmap NamePlatePicture();
// 16 x 16: a shining orb of the colour, marking the selected spell.
QPixmap MagicOrbPicture(const QColor& color);
// 32 x 32: a white pennant pole on black in a white frame, pennant in colour.
QPixmap FlagPicture(const QColor& pennant);

}  // namespace display
