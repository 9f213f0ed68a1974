// SPDX-License-Identifier: MIT
// The one-character-per-cell text form of a board, shared by chapter sources and tests.
#pragma once
#include <cstdint>
#include <optional>

#include "game/board/TileCodes.h"

namespace board {

// A board written as text: one character per cell. The chapter sources use
// it, and so does every test that draws a board.
struct CellChar {
    char ch;
    uint8_t code;
    const char* name;
};

inline constexpr CellChar kCellAlphabet[] = {
    {'_', mcNone, "nothing"},           {'#', mcWall, "wall"},
    {':', mcFixedFloor, "fixed floor"}, {'.', mcFloor, "floor"},
    {'G', mcCrystalG, "crystal G"},     {'g', mcSwitchG, "switch G"},
    {'x', mcGateG, "gate G, lowered"},  {'X', mcGateUpG, "gate G, raised"},
    {'M', mcCrystalM, "crystal M"},     {'m', mcSwitchM, "switch M"},
    {'y', mcGateM, "gate M, lowered"},  {'Y', mcGateUpM, "gate M, raised"},
    {'B', mcCrystalB, "crystal B"},     {'b', mcSwitchB, "switch B"},
    {'z', mcGateB, "gate B, lowered"},  {'Z', mcGateUpB, "gate B, raised"},
    {'1', mcPickup1, "pick-up 1"},      {'2', mcPickup2, "pick-up 2"},
    {'3', mcPickup3, "pick-up 3"},      {'4', mcPickup4, "pick-up 4"},
    {'*', mcMagicItem, "magic item"},   {'+', mcOneUp, "extra life"},
    {'o', mcMagicBlock, "magic block"}, {'%', mcObstacle, "obstacle"},
    {'=', mcWalkerBar, "walker bar"},
};

// The tile code a character stands for; nothing for a character outside the alphabet.
constexpr std::optional<uint8_t> CodeOfCell(char ch) {
    for (const CellChar& c : kCellAlphabet)
        if (c.ch == ch) return c.code;
    return std::nullopt;
}

// The character of a tile code; nothing for a code the alphabet has no character for.
constexpr std::optional<char> CellOfCode(uint8_t code) {
    for (const CellChar& c : kCellAlphabet)
        if (c.code == code) return c.ch;
    return std::nullopt;
}

}  // namespace board
