// SPDX-License-Identifier: MIT
// The text form of one stage that chapter authors write.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "tools/Diagnostic.h"

namespace qzstage {

// Reads the text form of one stage: its map in the cell alphabet of the board
// (game/board/CellAlphabet.h), which legend lines may extend or override. On
// any error the stage is empty and every error found is listed with its line.
// The lines a stage's parts were written on, so that the checks made on the
// compiled stage can point back into its text; 0 where a part was not given.
struct StageLines {
    int hero = 0, life = 0, magic = 0, map = 0;
    std::array<int, 3> enemy{};
    std::array<int, board::kMapHeight> rows{};
};

// A stage's title and its author's hint travel beside the stage file, not in
// it: the 224 bytes have no room for them.
struct StageWords {
    std::string title, hint;  // UTF-8
    int titleLine = 0, hintLine = 0;
};

struct StageParse {
    std::optional<board::StageData> stage;
    Diagnostics errors;
    StageLines lines;
    StageWords words;
};
StageParse ParseStageText(const std::string& text, const std::string& fileName);

// The text form of a stage; parsing it gives the same stage back, whatever
// the stage holds.
std::string StageToText(const board::StageData& stage);

// Small parsing helpers shared by the source readers.
std::vector<std::string> SplitWords(const std::string& line);
bool ValidUtf8(const std::string& bytes);
// Decimal with an optional sign, or hexadecimal after "0x"; nothing when the
// text is no number or lies outside lo..hi.
std::optional<long long> ParseNumber(const std::string& text, long long lo, long long hi);

}  // namespace qzstage
