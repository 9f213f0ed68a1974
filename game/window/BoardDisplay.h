// SPDX-License-Identifier: MIT
// One board on the window: its cells through a painter, its state on the status panel's pictures.
#pragma once
#include <QWidget>
#include <cstdint>
#include <string>

#include "game/board/Board.h"
#include "game/window/BoardPainter.h"

class QLabel;

namespace window {

// The board area: shows the screen picture of one painter, the one whose
// board is on view, and nothing else.
class BoardScreen : public QWidget {
public:
    BoardScreen(QWidget* parent, const BoardPainter& painter);
    void Show(const BoardPainter& painter);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const BoardPainter* painter_;
};

// Like an auto-sized label, a label grows to the right to show its whole text.
void ShowWhole(QLabel& label, const QString& text, int designWidth);

// The pictures a display shows a board on: the board area and the status
// panel's life, rest, spell, flag and stage pictures.
struct StatusPanel {
    BoardScreen* board;
    QLabel* life;
    QLabel* rest;
    QLabel* magic[3];  // spells 1, 2, 3
    QLabel* flag;
    QLabel* flagPictures[3];  // the flags of G, B, M
    QLabel* stage;
};

// Draws one given board: its cells through painter, its status on the
// panel's pictures. It remembers what it last showed, so that after another
// display drew on the same pictures (a playback) it shows its board again
// exactly as it left it.
class BoardDisplay {
public:
    BoardDisplay(BoardPainter& painter, const StatusPanel& panel, const board::Board& shown);

    // ---- the drawing the rules ask for ----
    void PutChip(int x, int y, uint8_t code, uint8_t mode);
    void PutMap();
    void PutMyChara(int x, int y, uint8_t show);
    void PutStatus(uint8_t life, uint8_t magic, uint8_t rest);
    void ShowFlag(board::Flag flag);
    void SetStageLabel(const std::string& text);

    // Puts this display's board picture and status back on the pictures.
    void ShowAgain();

    BoardPainter& Painter() { return painter_; }
    const StatusPanel& Panel() const { return panel_; }
    const board::Board& Shown() const { return shown_; }

private:
    void ShowMagic();
    void ShowFlagPicture();

    BoardPainter& painter_;
    StatusPanel panel_;
    const board::Board& shown_;
    QString life_, rest_, stage_;
    int32_t magic_ = 0;
    board::Flag flag_ = board::Flag::None;
};

}  // namespace window
