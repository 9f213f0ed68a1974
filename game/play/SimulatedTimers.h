// SPDX-License-Identifier: MIT
// The game window's three enemy timers on a simulated clock, for playing a
// session at a chosen pace without a window.
#pragma once
#include <cstdint>

#include "game/board/SilentView.h"

namespace play {

// A timer that is set or switched on starts counting afresh, as the window's
// timers do. Slots 1..3 are the enemy timers; slot 0 is unused.
class SimulatedTimers : public board::SilentView {
public:
    struct Timer {
        int interval = 0;
        bool enabled = false;
        int64_t due = 0;
    };
    int64_t now = 0;
    Timer timers[4];

    void SetTimer(int n, int interval, bool enabled) override { timers[n] = {interval, enabled, now + interval}; }
    void EnableTimer(int n, bool enabled) override {
        timers[n].enabled = enabled;
        timers[n].due = now + timers[n].interval;
    }
};

}  // namespace play
