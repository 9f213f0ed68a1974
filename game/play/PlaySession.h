// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <memory>

#include "game/board/Board.h"

namespace play {

// What a typed character asks of the game window besides the rules.
enum class KeyDialog { None, StageSelect, Menu };

// One game in play: the board with its generator and its stage source. Every
// input that changes the game enters here as one call, from the game window,
// the solver, the harnesses and the tests alike.
class PlaySession {
public:
    PlaySession(board::BoardView& view, std::unique_ptr<board::Random> random,
                std::unique_ptr<board::StageSource> stages);

    // The state, for drawing it and for setting up a position. Play goes
    // through the calls below.
    board::Board& Game() { return board_; }
    const board::Board& Game() const { return board_; }

    // ---- the inputs ----
    // A key went down: the arrows step (or only turn with Shift), G gives up.
    void KeyDown(int virtualKey, bool shift);
    // A key typed a character: 8 2 4 6 step, space casts the spell. T, t and
    // "ｶ" ask for the stage select window, Esc for the menu window; those keys
    // have no action of their own.
    KeyDialog KeyPress(int ch);
    // A tick of enemy timer n.
    bool MoveEnemy(int n);
    // The game window shown by the title window: fresh progress, N-00.
    void NewGame();
    // The game window created: no progress, the hero as a new game has him.
    void Reset();
    // The menu window's load: the slot's progress and lives, then its stage.
    // False when the slot has no file (the progress is cleared, N-00 starts).
    bool LoadSlot(int slot);
    // The menu window's save of the progress and the lives into a slot.
    void SaveSlot(int slot);
    // A stage chosen in the stage select window.
    void StartStage(int32_t route, int32_t number);
    // The popup menu's "データ読み込み": the developer's stage N-01 into the
    // game as it stands; route, stage, label and enemy periods stay.
    void ReadStageFile();
    // The popup menu's "データ書き込み": the game as it stands into N-01.
    void WriteStageFile();

private:
    std::unique_ptr<board::Random> random_;
    std::unique_ptr<board::StageSource> stages_;
    board::Board board_;
};

}  // namespace play
