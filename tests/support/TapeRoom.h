// SPDX-License-Identifier: MIT
// The stage the tape tests record in, as stage-file bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "game/board/StageData.h"

// A walled room: the hero at (6, 8) with the given life, a B crystal two
// cells above him under a raised B gate (two steps up clear the stage to B),
// a wanderer and a chaser.
inline std::vector<uint8_t> TapeRoom(int32_t life) {
    using namespace board;
    StageData s;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1;
            s.MapGrid[size_t(x + kMapWidth * y)] = edge ? mcWall : mcFloor;
        }
    s.MapGrid[6 + kMapWidth * 6] = mcCrystalB;
    s.MapGrid[6 + kMapWidth * 5] = mcGateUpB;
    s.MyX = 6, s.MyY = 8, s.MyLife = life, s.MyMagic = mgMakeBlock;
    s.Enemy = {StageEntry{1, 2, 2, ekWanderer, 0}, StageEntry{1, 10, 9, ekChaser, 1}, StageEntry{}};
    return EncodeStage(s);
}
