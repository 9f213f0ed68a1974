#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "TileCodes.h"

namespace board {

// One enemy slot.
struct TENEMY_DATA {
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
struct TUSR_DATA {
    int32_t Route = 0;
    int32_t StageNo = 0;
    uint8_t ClearN00 = 0;
    uint8_t Clear[99] = {};  // stage s, route r: 3 * (s - 1) + (r - 1)
    int32_t Zan = 0;
};
static_assert(sizeof(TUSR_DATA) == 112);
static_assert(offsetof(TUSR_DATA, ClearN00) == 8);
static_assert(offsetof(TUSR_DATA, Clear) == 9);
static_assert(offsetof(TUSR_DATA, Zan) == 108);

// The chapter in use. Name and Path are the bytes of the chapter files
// (Shift-JIS), decoded only to be shown.
struct HEN_INFO {
    std::string Name;
    std::string Path;
    int32_t MaxStage = 0;
};

}  // namespace board
