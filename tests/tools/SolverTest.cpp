/*
 * Checks the stage solver against the game's own rules. Solve searches a stage for the shortest
 * key string to each route, and Play then presses those keys on a real Board to see that they
 * clear it by that route, at the last key and not before. KeyFor links the two by turning a key
 * letter into the action code and move flag that PushKey takes. Enemies are left out on both
 * sides, since the solver does not reckon with them.
 */
#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "tools/Solver.h"
#include "tests/tools/StageFixtures.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

using namespace qzstage;

namespace {

// Plays keys through the game's rules in a chapter folder whose three next
// stages exist; the route is read from the stage the game starts next.
struct Replay {
    int32_t route = 0;   // 0 when no clear happened
    size_t keysUsed = 0;  // keys pressed up to the clear
};

// Presses the keys one by one until the stage number turns 1, the sign of a clear. Keys left over
// after that are not pressed, so keysUsed falls short of the string's length when a solution is
// longer than it need be.
Replay Play(const StageData& stage, const std::string& keys) {
    TempDir dir;
    for (const char* next : {"_B_/MAP_DATA.B01", "_G_/MAP_DATA.G01", "_M_/MAP_DATA.M01"})
        dir.Write(next, std::vector<uint8_t>(kStageFileSize, board::mcWall));
    Recorder view;
    // A fixed seed keeps each replay the same from run to run.
    board::SeededRandom random(1);
    board::Board b(view, random);
    b.HenInfo.Path = dir.Path();
    b.HenInfo.MaxStage = 1;
    LoadWithoutEnemies(b, stage);
    Replay r;
    for (const char k : keys) {
        const auto press = KeyFor(k);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a bad key is reported
        // here and the loop left by hand before press is dereferenced.
        EXPECT_TRUE(press) << "key '" << k << "'";
        if (!press) break;
        b.PushKey(press->code, press->move);
        // Counted before the check for a clear, so the clearing key is included.
        ++r.keysUsed;
        if (b.UsrData.StageNo == 1) {
            EXPECT_EQ(view.messages.back(), "STAGE CLEAR");
            r.route = b.UsrData.Route;
            break;
        }
    }
    return r;
}

}  // namespace

TEST(Solver, KeysMapToTheGameActions) {
    const struct {
        char key;
        int32_t code;
        bool move;
    } kKeys[] = {{'U', board::acUp, true},     {'D', board::acDown, true},  {'L', board::acLeft, true},
                 {'R', board::acRight, true},  {'u', board::acUp, false},   {'d', board::acDown, false},
                 {'l', board::acLeft, false},  {'r', board::acRight, false}, {'*', board::acMagic, true}};
    for (const auto& k : kKeys) {
        const auto press = KeyFor(k.key);
        ASSERT_TRUE(press) << k.key;
        EXPECT_EQ(press->code, k.code) << k.key;
        EXPECT_EQ(press->move, k.move) << k.key;
    }
    // G names a crystal in a stage's rows but is no key.
    for (const char bad : {'x', ' ', 'G', '\0'}) EXPECT_FALSE(KeyFor(bad)) << int(bad);
}

TEST(Solver, FindsTheShortestClearAndEveryRoute) {
    // The counts can be traced by hand. For the lowered gate, LL walks from column 3 to the switch
    // in column 1, RR walks back, and RR pushes the crystal from 4 to 6: six keys. For the
    // exchange spell, the hero turns left to the crystal, casts to change places with it, and
    // pushes it right into the gate: three keys.
    const struct {
        const char* what;
        std::string head;
        std::vector<std::string> rows;
        size_t shortest;  // keys of a shortest clear; 0: none
        int32_t shortestRoute;
        // Index 0 is unused, as routes count from 1. With two crystals, LL pushes B from column 3
        // to 1, while G takes one step and four pushes from column 6 to 10, giving {0, 2, 5, 0}.
        size_t routeKeys[4];  // [route]: keys of the shortest clear to B, G, M; 0 for none
    } kCases[] = {
        {"G crystal into its raised gate", "hero 2 1\nlife 1", {"#############", "#..G.X#######"}, 2, 2,
         {0, 0, 2, 0}},
        {"B crystal", "hero 2 1\nlife 1", {"#############", "#..B.Z#######"}, 2, 1, {0, 2, 0, 0}},
        {"M crystal", "hero 2 1\nlife 1", {"#############", "#..M.Y#######"}, 2, 3, {0, 0, 0, 2}},
        {"another family's gate blocks for good", "hero 1 1\nlife 1", {"#############", "#.G.Y########"}, 0, 0,
         {0, 0, 0, 0}},
        {"a magic block is no crystal", "hero 1 1\nlife 1", {"#############", "#.o.X########"}, 0, 0,
         {0, 0, 0, 0}},
        {"a lowered gate needs its switch", "hero 3 1\nlife 1", {"#############", "#g..G.x######"}, 6, 2,
         {0, 0, 6, 0}},
        {"a switch under the start is taken by turning", "hero 2 1\nlife 1", {"#############", "#.gG.x#######"}, 3,
         2, {0, 0, 3, 0}},
        {"two crystals give two routes", "hero 4 1\nlife 1", {"#############", "#Z.B..G...X##"}, 2, 1,
         {0, 2, 5, 0}},
        {"the exchange spell gets behind the crystal", "hero 2 1\nlife 1\nmagic swap",
         {"#############", "#G.X#########"}, 3, 2, {0, 0, 3, 0}},
        {"the erase spell clears the way", "hero 1 1\nlife 1\nmagic erase", {"#############", "#.oG.X#######"}, 5,
         2, {0, 0, 5, 0}},
        {"two magic items select the erase spell", "hero 3 1\nlife 1",
         {"#############", "#**.oG.X#####"}, 8, 2, {0, 0, 8, 0}},
    };
    for (const auto& c : kCases) {
        const StageData stage = StageFrom(c.head, c.rows);
        const SolveResult r = Solve(stage);
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.Solvable(), c.shortest != 0) << c.what;
        EXPECT_EQ(r.shortest.size(), c.shortest) << c.what << ": " << r.shortest;
        EXPECT_EQ(r.shortestRoute, c.shortestRoute) << c.what;
        if (r.Solvable()) {
            // The overall shortest must be the very string kept for its route, not merely one of
            // equal length.
            EXPECT_EQ(r.routes[size_t(r.shortestRoute)], r.shortest) << c.what;
        }
        for (int32_t route = 1; route <= 3; ++route) {
            const auto& keys = r.routes[size_t(route)];
            EXPECT_EQ(keys ? keys->size() : 0, c.routeKeys[route]) << c.what << " route " << route;
            // A route without a clear has no keys to replay; its expected count of 0 was compared
            // just above.
            if (!keys) continue;
            const Replay played = Play(stage, *keys);
            EXPECT_EQ(played.route, route) << c.what << ": " << *keys;
            EXPECT_EQ(played.keysUsed, keys->size()) << c.what << ": " << *keys;
        }
    }
}

TEST(Solver, PlaysWithoutEnemies) {
    // An active enemy on the gate's side would stop the push in play; the
    // solver leaves every enemy out.
    const StageData stage =
        StageFrom("hero 1 1\nlife 1\nenemy 1 on 3 1 chaser B", {"#############", "#.G.X########"});
    const SolveResult r = Solve(stage);
    // The enemy stands in column 3, which the crystal must cross from 2 to 4, yet the answer is
    // the two pushes of an empty corridor.
    EXPECT_EQ(r.shortest, "RR");
    EXPECT_EQ(r.shortestRoute, 2);
}

TEST(Solver, StopsAtThePositionLimit) {
    // An open room with the make spell at hand offers far more than 50 positions, so the limit is
    // sure to cut the search short.
    std::vector<std::string> room(1, "#############");
    for (int y = 1; y < 11; ++y) room.push_back("#...........#");
    room[3] = "#..G.....X..#";
    const StageData stage = StageFrom("hero 1 1\nlife 1\nmagic make", room);
    const SolveResult r = Solve(stage, 50);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.states, 50u);

    // A limit of exactly the positions there are still completes the search.
    const StageData corridor = StageFrom("hero 2 1\nlife 1", {"#############", "#..G.X#######"});
    // The unlimited search supplies the count, so the limits tried below stay at the boundary
    // without a fixed number here.
    const SolveResult all = Solve(corridor);
    ASSERT_TRUE(all.complete);
    EXPECT_TRUE(Solve(corridor, all.states).complete);
    EXPECT_FALSE(Solve(corridor, all.states - 1).complete);
}
