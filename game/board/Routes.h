// SPDX-License-Identifier: MIT
// Routes and stage numbers: their letters, folders, labels and the stage files they name.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/board/Translatable.h"

namespace board {

// Routes: 0 N (only stage 0), 1 B, 2 G, 3 M.
enum Route : int32_t { rtN = 0, rtB = 1, rtG = 2, rtM = 3 };
constexpr int kRouteCount = 3;

// No chapter goes beyond stage 33: the progress record has flags for stages
// 1..33 of the three routes.
constexpr int32_t kMaxStage = 33;

// The game window's result once the chapter's last stage has been cleared.
constexpr int kChapterComplete = 99;

// The flag of stage (1..33) on route (1..3) in the progress record's Clear.
constexpr int ClearIndex(int32_t stage, int32_t route) { return 3 * (stage - 1) + (route - 1); }

// "N", "B", "G", "M": the letter of the route's stage files; empty for any
// other route.
const char* RouteLetter(int32_t route);
// The route a stage file letter stands for.
std::optional<int32_t> RouteOfLetter(char letter);
// "", "_B_\", "_G_\", "_M_\": the route's sub-folder of the chapter folder;
// empty for any other route.
const char* RouteFolder(int32_t route);
// "Ｎ", "Ｂ", "Ｇ", "Ｍ": the route's letter in stage labels; "Ｎ" for any route
// but 1..3.
const char* RouteLabelLetter(int32_t route);

// "B05": the route's file letter and the number with "%.2d".
std::string StageName(int32_t route, int32_t number);
// "MAP_DATA.B05".
std::string StageFileName(int32_t route, int32_t number);
// chapterPath + "\" + the route's sub-folder + the stage file's name.
std::string MapDataPath(const std::string& chapterPath, int32_t route, int32_t number);
// The full-width dash between a stage label's letter and number.
inline constexpr const char* kStageLabelDash = QZ_TRANSLATE_NOOP("BoardView", "－");
// "Ｂ－05": the route's label letter, the dash, the number with "%.2d".
std::string StageLabel(int32_t route, int32_t number);

}  // namespace board
