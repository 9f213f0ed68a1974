// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/board/Routes.h"

using namespace board;

// Expects a path made of the folder, a route subfolder and a file name whose number is padded to
// two digits. Route 0 has no subfolder, 100 keeps its three digits, -5 becomes "-05", and the
// unknown route 7 gets neither subfolder nor letter.
TEST(RoutesTest, PathsFollowRouteAndNumber) {
    const struct {
        int route, number;
        const char* path;
    } kCases[] = {
        {0, 0, ".\\QZ_DAT\\Ch\\MAP_DATA.N00"},         {3, 33, ".\\QZ_DAT\\Ch\\_M_\\MAP_DATA.M33"},
        {1, 100, ".\\QZ_DAT\\Ch\\_B_\\MAP_DATA.B100"}, {2, 5, ".\\QZ_DAT\\Ch\\_G_\\MAP_DATA.G05"},
        {0, 1, ".\\QZ_DAT\\Ch\\MAP_DATA.N01"},         {7, 2, ".\\QZ_DAT\\Ch\\MAP_DATA.02"},
        {1, -5, ".\\QZ_DAT\\Ch\\_B_\\MAP_DATA.B-05"},
    };
    for (const auto& c : kCases) EXPECT_EQ(MapDataPath(".\\QZ_DAT\\Ch", c.route, c.number), c.path);
}

// The match is case-sensitive, and an unknown letter gives an empty optional instead of a default
// route.
TEST(RoutesTest, FileLettersReadBackAsTheirRoutes) {
    const struct {
        char letter;
        std::optional<int32_t> route;
    } kCases[] = {{'N', rtN}, {'B', rtB}, {'G', rtG}, {'M', rtM}, {'b', {}}, {'X', {}}, {'\0', {}}};
    for (const auto& c : kCases) EXPECT_EQ(RouteOfLetter(c.letter), c.route) << int(c.letter);
    EXPECT_EQ(StageName(rtN, 0), "N00");
    EXPECT_EQ(StageName(rtM, 12), "M12");
}
