// SPDX-License-Identifier: MIT
// The game window's "ヘルプ" menu: how to play and the about box.
#pragma once

class QMainWindow;
class QMenu;

namespace window {

class BoardPainter;
class GamePause;

// Adds "ヘルプ" at the end of window's menu bar: "操作方法" opens the list of
// keys and tiles drawn by painter, and the about box names the version. The
// game is held by pause while either is open.
QMenu* AddHelpMenu(QMainWindow& window, const BoardPainter& painter, GamePause& pause);

// The about box: the program and its version, the game's title and version
// as window's caption shows them, the licence.
void ShowAbout(QMainWindow& window);

}  // namespace window
