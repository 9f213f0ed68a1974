#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/board/TileCodes.h"

namespace board {

// One enemy slot.
struct EnemySlot {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t DX = 0;
    int32_t DY = 0;
    int32_t Interval = 0;
    int32_t Color = 0;  // 0 G, 1 B, 2 M
    int32_t Kind = 0;
    int32_t Chip = 0;
    uint8_t Active = 0;
};

// The progress record; its in-memory layout is the 112-byte save image.
struct Progress {
    int32_t Route = 0;
    int32_t StageNo = 0;
    uint8_t ClearN00 = 0;
    uint8_t Clear[99] = {};  // stage s, route r: 3 * (s - 1) + (r - 1)
    int32_t Zan = 0;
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
    int32_t MaxStage = 0;
};

}  // namespace board
