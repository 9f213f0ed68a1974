// SPDX-License-Identifier: MIT
// "操作方法": every key of the game window and what each tile does, drawn with the game's own sprites.
#pragma once
#include <QDialog>

namespace window {

class BoardPainter;

// Lists the keys and the tiles of the board. The tiles are drawn from the
// sprite sheets that painter has loaded; without sheets only the words show.
class HowToPlayWindow : public QDialog {
    Q_OBJECT

public:
    HowToPlayWindow(const BoardPainter& painter, QWidget* parent);
};

}  // namespace window
