// SPDX-License-Identifier: MIT
// The records of the game state: enemy slots, the cleared stages, the progress record, the chapter in use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/board/Routes.h"
#include "game/board/TileCodes.h"

namespace board {

// One enemy slot.
struct EnemySlot {
    int32_t X = 0;  // the enemy's cell
    int32_t Y = 0;
    int32_t DX = 0;  // the step chosen by this tick; 0 between ticks
    int32_t DY = 0;
    int32_t Interval = 0;  // its timer's period in milliseconds
    int32_t Color = 0;     // 0 G, 1 B, 2 M
    int32_t Kind = 0;      // EnemyKind
    int32_t Chip = 0;      // its sprite
    uint8_t Active = 0;    // 1: takes part in the stage
};

// Which stages are cleared, 1 for each: the progress record's flags, as the
// stage select window lists them and a tape carries them.
struct ClearedStages {
    uint8_t ClearN00 = 0;                         // 1 once N-00 is cleared
    uint8_t Clear[kRouteCount * kMaxStage] = {};  // stage s of route r at ClearIndex(s, r)

    // Stage 0 reads N-00's flag whatever the route; a route or stage that has
    // no flag reads as not cleared.
    bool IsCleared(int64_t route, int64_t stage) const {
        if (stage == 0) return ClearN00 == 1;
        if (stage < 1 || stage > kMaxStage || route < rtB || route > rtM) return false;
        return Clear[ClearIndex(int32_t(stage), int32_t(route))] == 1;
    }
    // Route N marks N-00; a route or stage that has no flag, as a save slot
    // may hold, marks nothing.
    void MarkCleared(int32_t route, int32_t stage) {
        if (route == rtN)
            ClearN00 = 1;
        else if (route >= rtB && route <= rtM && stage >= 1 && stage <= kMaxStage)
            Clear[ClearIndex(stage, route)] = 1;
    }
    bool operator==(const ClearedStages&) const = default;
};
static_assert(sizeof(ClearedStages) == 100);

// The progress record; its in-memory layout is the 112-byte save image.
struct Progress {
    int32_t Route = 0;      // the stage being played: its route
    int32_t StageNo = 0;    // and its number
    ClearedStages Cleared;  // at 8 N-00's flag, from 9 the 99 of the routes
    int32_t Zan = 0;        // the lives left, as saved
};
static_assert(sizeof(Progress) == 112);
static_assert(offsetof(Progress, Cleared) + offsetof(ClearedStages, ClearN00) == 8);
static_assert(offsetof(Progress, Cleared) + offsetof(ClearedStages, Clear) == 9);
static_assert(offsetof(Progress, Zan) == 108);

// The chapter in use. Name and Path are the bytes of the chapter files
// (Shift-JIS), decoded only to be shown.
struct ChapterInUse {
    std::string Name;
    std::string Path;
    int32_t MaxStage = 0;  // the chapter's last stage
};

}  // namespace board
