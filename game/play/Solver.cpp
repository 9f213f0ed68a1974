// SPDX-License-Identifier: MIT
// The solver: what a search of a stage's positions answers of its clears.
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

}  // namespace play
