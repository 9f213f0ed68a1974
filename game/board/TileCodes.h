// SPDX-License-Identifier: MIT
// The tile and sprite codes of the board, the spells, the enemy kinds and the flags.
#pragma once
#include <cstdint>

namespace board {

// Tile codes of the board grid. A code is also the place of its picture in the
// map chip sheet: low four bits the column, high four bits the row.
enum TileCode : uint8_t {
    mcNone = 0,
    mcWall = 1,
    mcFixedFloor = 2,
    mcCrystalG = 3,
    mcSwitchG = 4,
    mcGateG = 5,
    mcPickup1 = 7,
    mcMagicItem = 8,
    mcObstacle = 9,
    mcFloor = 17,
    mcCrystalM = 19,
    mcSwitchM = 20,
    mcGateM = 21,
    mcPickup2 = 23,
    mcOneUp = 24,
    mcCrystalB = 35,
    mcSwitchB = 36,
    mcGateB = 37,
    mcPickup3 = 39,
    mcMagicBlock = 51,
    mcPickup4 = 55,
    mcWalkerBar = 67,
    mcGateUpG = 85,
    mcGateUpM = 101,
    mcGateUpB = 117,
};

// Sprite chips of the character sheet; never stored in the grid.
enum SpriteCode : uint8_t {
    scHeroDown = 97,
    scHeroUp = 98,
    scHeroLeft = 100,
    scHeroRight = 101,
};

enum Magic : int32_t { mgNone = 0, mgMakeBlock = 1, mgEraseBlock = 2, mgSwap = 3 };

enum EnemyKind : int32_t { ekChaser = 0, ekSwapChaser = 1, ekWanderer = 2 };

// The flag icon of the status panel: which family's gates are raised.
enum class Flag { None, G, B, M };

constexpr int kMapWidth = 13;
constexpr int kMapHeight = 12;
constexpr int kMapCells = kMapWidth * kMapHeight;

}  // namespace board
