// SPDX-License-Identifier: MIT
// The solver: what a search of a stage's positions answers of its clears.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/board/Board.h"
#include "game/play/PositionSearch.h"
#include "game/play/SilentPlay.h"

namespace play {

struct SolveResult {
    bool complete = false;                             // every reachable position was visited
    size_t states = 0;                                 // positions visited
    std::string shortest;                              // keys of a shortest clear
    int32_t shortestRoute = 0;                         // route it clears to; 0 when no clear was found
    std::array<std::optional<std::string>, 4> routes;  // [1..3]: a shortest clear to that route

    bool Solvable() const { return shortestRoute != 0; }
};

// Every position of the stage, the hero facing down as a stage starts;
// stops after stateLimit positions.
SolveResult Solve(const board::StageData& stage, size_t stateLimit = kDefaultStateLimit);

}  // namespace play
