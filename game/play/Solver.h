// SPDX-License-Identifier: MIT
// Shortest key sequences that clear a stage, and the hint's next step.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/board/StageData.h"
#include "game/play/PlaySession.h"

namespace play {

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

// Presses the key as the game window hands it on: its key-down, then the
// character it types (the space bar's blank).
void Press(PlaySession& session, const SolutionKey& key);

// Puts a stage into a board as a stage start would, with every enemy slot
// left out: the solver and the replays play without enemies.
void LoadWithoutEnemies(board::Board& board, const board::StageData& stage);

// A position of a search: the board, the hero's cell, facing and spell.
constexpr size_t kPositionSize = board::kMapCells + 4 * sizeof(int32_t);
std::string TakePosition(const board::Board& b);
// Puts a position back into a board, the hero standing still.
void PutPosition(board::Board& b, const std::string& pos);

// A clear is seen as the game sees it: the next stage is started. Each
// route's first stage is an empty stage here, so starting it changes nothing
// but the board and the progress record, which then names the route.
struct ClearWatch {
    static std::unique_ptr<board::StageSource> NextStages();
    // Arms the board for one key press from stage 0 of a one-stage chapter.
    static void Arm(board::Board& b);
    static int32_t ClearedTo(const board::Board& b);
};

constexpr size_t kDefaultStateLimit = 500000;

struct SolveResult {
    bool complete = false;  // every reachable position was visited
    size_t states = 0;      // positions visited
    std::string shortest;   // keys of a shortest clear
    int32_t shortestRoute = 0;  // route it clears to; 0 when no clear was found
    std::array<std::optional<std::string>, 4> routes;  // [1..3]: a shortest clear to that route

    bool Solvable() const { return shortestRoute != 0; }
};

// Breadth-first search over the positions of a stage (board, hero cell,
// facing, spell), played by the game's own rules without enemies, the hero
// facing down as a stage starts. Stops after stateLimit positions.
SolveResult Solve(const board::StageData& stage, size_t stateLimit = kDefaultStateLimit);

// The way the hero's next key on a shortest way to a clear from the game as
// it stands points (0 up, 1 down, 2 left, 3 right; a spell is cast the way
// he faces), enemies left out; none when no clear is found within stateLimit.
std::optional<int32_t> HintDirection(const board::Board& game, size_t stateLimit = kDefaultStateLimit);

}  // namespace play
