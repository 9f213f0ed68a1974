// SPDX-License-Identifier: MIT
// A stage played with its enemies on a simulated clock, at a chosen pace.
#pragma once
#include <cstdint>

#include "game/board/StageData.h"
#include "game/play/PlaySession.h"
#include "game/play/SimulatedTimers.h"

namespace qzstage {

// A game of one stage with its enemies, as the game window plays it: keys at
// a steady pace, the timers ticking in between (a tick due at the moment of a
// key comes first). The stage is N-00 of a one-stage chapter, so a clear ends it.
class TimedPlay {
public:
    TimedPlay(const board::StageData& stage, uint32_t seed);
    const board::Board& Game() const { return session_.Game(); }
    bool Cleared() const { return route_ != 0; }
    int32_t Route() const { return route_; }
    int64_t Now() const { return view_.now; }

    // Lets ms pass, then presses the key ('.' presses none).
    void Key(char key, int ms);
    // Lets ms pass, or less: until the first hit when stopAtHit.
    void Wait(int ms, bool stopAtHit = false);

    int hits = 0;
    int livesLost = 0;

private:
    void Watch();

    play::SimulatedTimers view_;
    play::PlaySession session_;
    int32_t route_ = 0;  // the route a clear opened
    int32_t life_ = 0;
    int32_t rest_ = 0;
};

}  // namespace qzstage
