// SPDX-License-Identifier: MIT
// The keys of a solution, and the silent game the search and the measures of a solution play them on.
#pragma once
#include <cstdint>
#include <optional>

#include "game/board/Board.h"
#include "game/board/SilentView.h"
#include "game/board/StageData.h"

namespace play {

class PlaySession;

// Keys of a solution, one character per key press: U D L R step, u d l r
// turn on the spot (the arrow with Shift), * casts the spell (space). Each is
// the key the player presses at the game window.
struct SolutionKey {
    int virtualKey;
    bool shift;
};
std::optional<SolutionKey> KeyFor(char key);

// Every key a search tries, in the order it tries them.
inline constexpr char kSolutionKeys[] = "UDLRudlr*";
inline constexpr size_t kKeyCount = sizeof kSolutionKeys - 1;

// Presses the key as the game window hands it on: its key-down, then the
// character it types (the space bar's blank).
void Press(PlaySession& session, const SolutionKey& key);

// Puts a stage into a board as a stage start would, with every enemy slot
// left out: the search and the replays of its solutions play without enemies.
void LoadWithoutEnemies(board::Board& board, const board::StageData& stage);

// A game that draws nothing and records nothing: the rules alone on one
// stage without its enemies, the hero facing as told. A key goes to the rules
// as the session hands it on, without the session's recording; a clear ends
// the game (its chapter has no next stage) and tells its route.
class SilentPlay : private board::StageObserver {
public:
    SilentPlay(const board::StageData& stage, int32_t facing);
    SilentPlay(const SilentPlay&) = delete;
    SilentPlay& operator=(const SilentPlay&) = delete;

    board::Board& Game() { return board_; }
    const board::Board& Game() const { return board_; }

    // Presses a key of a solution (one of kSolutionKeys); returns the route
    // it cleared to, 0 for none.
    int32_t Press(char key);
    // The route the last key cleared to; 0 for none.
    int32_t ClearedTo() const { return clearedTo_; }

private:
    void StageStarted(int32_t, int32_t) override {}
    void StageCleared(int32_t nextRoute) override { clearedTo_ = nextRoute; }

    board::SilentView view_;
    board::SeededRandom random_{0};
    board::MemoryStages stages_;
    board::Board board_{view_, random_, stages_, *this};
    int32_t clearedTo_ = 0;
};

}  // namespace play
