// SPDX-License-Identifier: MIT
// The solver and the hint: what a search of a stage's positions answers.
#include "game/play/Solver.h"

namespace play {

using namespace board;

SolveResult Solve(const StageData& stage, size_t stateLimit) {
    const PositionSearch search(stage, 1, {.positions = stateLimit});
    SolveResult r;
    r.complete = search.Complete();
    r.states = search.Size();
    r.shortest = search.FirstClear();
    r.shortestRoute = search.FirstRoute();
    for (int32_t route = rtB; route <= rtM; ++route) r.routes[size_t(route)] = search.Route(route);
    return r;
}

std::optional<int32_t> HintDirection(const Board& game, size_t stateLimit) {
    const PositionSearch search(game.TakeStage(), game.MyDir, {.positions = stateLimit, .untilFirstClear = true});
    if (!search.FirstRoute()) return std::nullopt;
    switch (search.FirstClear()[0]) {
    case 'U': case 'u': return 0;
    case 'D': case 'd': return 1;
    case 'L': case 'l': return 2;
    case 'R': case 'r': return 3;
    default: return game.MyDir;
    }
}

}  // namespace play
