#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/TileCodes.h"

namespace qzstage {

// Size of a stage file: the board, the header byte, the hero and three enemy entries.
constexpr size_t kStageFileSize = 224;

struct EnemyEntry {
    uint8_t active = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    int32_t color = 0;
    bool operator==(const EnemyEntry&) const = default;
};

// One stage file, field by field, values as stored.
struct StageData {
    std::array<uint8_t, board::kMapCells> grid{};
    uint8_t header = 0;
    int32_t heroX = 0;
    int32_t heroY = 0;
    int32_t life = 0;
    int32_t magic = 0;
    std::array<EnemyEntry, 3> enemies{};  // slots 1..3

    uint8_t At(int x, int y) const { return grid[size_t(x + board::kMapWidth * y)]; }
    bool operator==(const StageData&) const = default;
};

std::vector<uint8_t> EncodeStage(const StageData& stage);
// Nothing unless the bytes are exactly one stage file.
std::optional<StageData> DecodeStage(const std::vector<uint8_t>& bytes);

// Whole-file helpers; they raise platform::FileError naming the file.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace qzstage
