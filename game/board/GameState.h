// SPDX-License-Identifier: MIT
// The records of the game state: enemy slots, the cleared stages, the progress record, the chapter in use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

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

// The progress record; its in-memory layout is the 112-byte save image.
struct Progress {
    int32_t Route = 0;       // the stage being played: its route
    int32_t StageNo = 0;     // and its number
    uint8_t ClearN00 = 0;    // 1 once N-00 is cleared
    uint8_t Clear[99] = {};  // stage s of route r at ClearIndex(s, r)
    int32_t Zan = 0;         // the lives left, as saved
};
static_assert(sizeof(Progress) == 112);
static_assert(offsetof(Progress, ClearN00) == 8);
static_assert(offsetof(Progress, Clear) == 9);
static_assert(offsetof(Progress, Zan) == 108);

// The chapter in use. Name and Path are the bytes of the chapter files
// (Shift-JIS), decoded only to be shown.
struct ChapterInUse {
    std::string Name;
    std::string Path;
    int32_t MaxStage = 0;  // the chapter's last stage
};

}  // namespace board
