// SPDX-License-Identifier: MIT
// The letters, folders and labels of the routes, and the names and paths of stage files.
#include "game/board/Routes.h"

#include <cstdio>

namespace board {

namespace {

struct RouteNames {
    const char* letter;
    const char* folder;
    const char* label;
};

// Indexed by the route value, so the rows must keep the order of the Route enum, 0 to 3.
constexpr RouteNames kRoutes[] = {
    {"N", "", QZ_TRANSLATE_NOOP("BoardView", "Ｎ")},
    {"B", "_B_\\", QZ_TRANSLATE_NOOP("BoardView", "Ｂ")},
    {"G", "_G_\\", QZ_TRANSLATE_NOOP("BoardView", "Ｇ")},
    {"M", "_M_\\", QZ_TRANSLATE_NOOP("BoardView", "Ｍ")},
};

bool Known(int32_t route) { return route >= rtN && route <= rtM; }

// "%.2d": at least two digits, zero-padded, "-05" for -5.
std::string Number(int32_t number) {
    // Room enough for the longest int32_t, "-2147483648", with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", number);
    return text;
}

}  // namespace

const char* RouteLetter(int32_t route) { return Known(route) ? kRoutes[route].letter : ""; }

// The match is exact: 'G' gives rtG, while a lower-case 'g' gives nothing.
std::optional<int32_t> RouteOfLetter(char letter) {
    for (int32_t route = rtN; route <= rtM; ++route)
        if (kRoutes[route].letter[0] == letter) return route;
    return std::nullopt;
}

const char* RouteFolder(int32_t route) { return Known(route) ? kRoutes[route].folder : ""; }

// Falls back to row rtN instead of an empty text, so a label has a letter for any route value.
const char* RouteLabelLetter(int32_t route) {
    return route >= rtB && route <= rtM ? kRoutes[route].label : kRoutes[rtN].label;
}

// An unknown route leaves the bare number, such as "05".
std::string StageName(int32_t route, int32_t number) { return RouteLetter(route) + Number(number); }

std::string StageFileName(int32_t route, int32_t number) { return "MAP_DATA." + StageName(route, number); }

// Chapter path "C", route 2 and number 7 give "C\_G_\MAP_DATA.G07". Route N has no sub-folder, so
// its file lies directly in the chapter folder.
std::string MapDataPath(const std::string& chapterPath, int32_t route, int32_t number) {
    return chapterPath + "\\" + RouteFolder(route) + StageFileName(route, number);
}

std::string StageLabel(int32_t route, int32_t number) {
    // The first part is made a std::string because two character pointers cannot be joined with +.
    return std::string(RouteLabelLetter(route)) + kStageLabelDash + Number(number);
}

}  // namespace board
