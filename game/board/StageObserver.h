// SPDX-License-Identifier: MIT
// What the rules announce of the stage flow: a stage started, a stage cleared.
#pragma once
#include <cstdint>

namespace board {

// Handed to the board like the generator: whoever watches the play (the
// session that records attempts, the search that looks for clears) hears of
// stage starts and clears from the rules themselves.
class StageObserver {
public:
    virtual ~StageObserver() = default;
    // Stage (route, number) has started, its board drawn and its enemies set.
    virtual void StageStarted(int32_t route, int32_t number) = 0;
    // The stage in play is cleared; the clear opens route nextRoute. Told
    // before the next stage starts (or the chapter ends).
    virtual void StageCleared(int32_t nextRoute) = 0;
};

}  // namespace board
