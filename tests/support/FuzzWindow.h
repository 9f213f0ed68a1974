// SPDX-License-Identifier: MIT
#pragma once
// What the harnesses share of the windows: an offscreen application for the
// parts that need one, and a game window stand-in that draws every board
// call through the real painter.
#include <stdlib.h>

#include <QApplication>
#include <cstdint>

#include "game/board/Board.h"
#include "game/board/SilentView.h"
#include "game/window/BoardPainter.h"

namespace fuzz {

// One offscreen application for the whole run, for widgets, fonts and images.
inline void OffscreenApp() {
    if (QApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qzfuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The game window as the rules see it, drawing every board call into the
// painter's back buffer as the painter does, cell by cell. Two things are
// left out to keep the runs quick: the copies of the whole back buffer to the
// screen, the same fixed copy each time; and a whole-board redraw's map
// cells, which lie at fixed places and draw codes the sheets harness draws
// every one of. What a stage can put anywhere, the hero and the enemies, is
// drawn. Messages are answered at once; a closing ends the play.
class DrawingView : public board::SilentView {
public:
    explicit DrawingView(window::BoardPainter& painter) : painter_(painter) {}
    void Attach(const board::Board& game) { game_ = &game; }

    void PutChip(int x, int y, uint8_t code, uint8_t mode) override { painter_.DrawChip(x, y, code, mode); }
    void PutMap() override {
        PutMyChara(game_->MyX, game_->MyY, 1);
        for (int n = 1; n <= 3; ++n) {
            const board::EnemySlot& e = game_->Enemy[n];
            if (e.Active == 1) painter_.DrawChip(e.X, e.Y, static_cast<uint8_t>(e.Chip), 2);
        }
    }
    void PutMyChara(int x, int y, uint8_t show) override {
        if (show == 1)
            painter_.DrawChip(x, y, window::BoardPainter::HeroChip(game_->MyDir), 2);
        else if (show == 0)
            painter_.DrawChip(x, y, game_->CodeAt(x, y), 1);
    }

private:
    window::BoardPainter& painter_;
    const board::Board* game_ = nullptr;
};

}  // namespace fuzz
