// SPDX-License-Identifier: MIT
// The stage record and its 224-byte file image.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/TileCodes.h"

namespace board {

// A stage file is 224 bytes without gaps: the board, the header byte, the
// hero's start, life and spell, and three enemy entries; integers 32-bit
// little-endian.
constexpr size_t kStageFileSize = 224;

// One enemy entry of a stage file.
struct StageEntry {
    uint8_t Active = 0;  // 1: the slot takes part in the stage
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Kind = 0;
    int32_t Color = 0;
    bool operator==(const StageEntry&) const = default;
};

// One stage file, field by field, values as stored.
struct StageData {
    std::array<uint8_t, kMapCells> MapGrid{};
    uint8_t MapHeader = 0;  // carried along, never read by the rules
    int32_t MyX = 0;        // the hero's start
    int32_t MyY = 0;
    int32_t MyLife = 0;                 // life at stage start
    int32_t MyMagic = 0;                // spell at stage start
    std::array<StageEntry, 3> Enemy{};  // slots 1..3

    uint8_t At(int x, int y) const { return MapGrid[size_t(x + kMapWidth * y)]; }
    bool operator==(const StageData&) const = default;
};

// Reads a stage file's bytes into stage. A short file fills only the bytes it
// holds, down to part of an integer: the rest keeps what stage held. Bytes
// past the layout are ignored.
void DecodeStage(const std::vector<uint8_t>& bytes, StageData& stage);

// The 224 bytes of the stage file.
std::vector<uint8_t> EncodeStage(const StageData& stage);

}  // namespace board
