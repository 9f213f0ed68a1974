// SPDX-License-Identifier: MIT
// The stage the tape tests record in, as stage-file bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "game/board/StageData.h"
#include "tests/support/BoardFixture.h"

// A walled room: the hero at (6, 8) with the given life, a B crystal two
// cells above him under a raised B gate (two steps up clear the stage to B),
// a wanderer and a chaser.
inline std::vector<uint8_t> TapeRoom(int32_t life) {
    using namespace board;
    StageData s = OpenFieldStage();
    s.MapGrid[6 + kMapWidth * 6] = mcCrystalB;
    s.MapGrid[6 + kMapWidth * 5] = mcGateUpB;
    s.MyX = 6, s.MyY = 8, s.MyLife = life, s.MyMagic = mgMakeBlock;
    s.Enemy = {StageEntry{1, 2, 2, ekWanderer, 0}, StageEntry{1, 10, 9, ekChaser, 1}, StageEntry{}};
    return EncodeStage(s);
}
