// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// The drawings of one mode, in the order they were made. In these tests mode 1 draws a board cell
// and mode 2 a sprite over it, so this separates redrawn cells from drawn enemies.
std::vector<Recorder::Chip> ChipsOfMode(const Recorder& view, uint8_t mode) {
    std::vector<Recorder::Chip> out;
    std::copy_if(view.chips.begin(), view.chips.end(), std::back_inserter(out),
                 [&](const Recorder::Chip& c) { return c.mode == mode; });
    return out;
}

}  // namespace

// Colours 0, 1 and 2 give 146, 145 and 147 for a chaser and a wanderer, and 16 less for a swap
// chaser. The order is not that of the colour numbers, so the chip can't be had by adding the
// colour to a base.
TEST(EnemiesTest, ChipFollowsKindAndColour) {
    const struct {
        int32_t kind, color, chip;
    } kCases[] = {
        {ekChaser, 0, 146},
        {ekChaser, 1, 145},
        {ekChaser, 2, 147},
        {ekSwapChaser, 0, 130},
        {ekSwapChaser, 1, 129},
        {ekSwapChaser, 2, 131},
        {ekWanderer, 0, 146},
        {ekWanderer, 1, 145},
        {ekWanderer, 2, 147},
        {3, 0, 77},
        {-1, 1, 77},
        {ekChaser, 3, 77},
        {ekSwapChaser, -1, 77},
    };
    for (const auto& c : kCases) {
        Game g;
        // 77 is no enemy's chip here. Where it is still there afterwards, an unknown kind or
        // colour has left the slot alone.
        g.board.Enemy[2] = {.Color = c.color, .Kind = c.kind, .Chip = 77};
        g.board.SetEnemyChip(2);
        EXPECT_EQ(g.board.Enemy[2].Chip, c.chip) << "kind " << c.kind << " colour " << c.color;
    }
}

TEST(EnemiesTest, InitEnemySetsActiveSlotsAndAllTimers) {
    Game g;
    // Three slots for three paths: active with a known kind, inactive, and active with an unknown
    // kind. Their odd intervals and chips show which values were overwritten.
    g.board.Enemy[1] = {.X = 2, .Y = 3, .Interval = 5, .Color = 1, .Kind = ekSwapChaser, .Chip = 0, .Active = 1};
    g.board.Enemy[2] = {.X = 4, .Y = 5, .Interval = 123, .Color = 2, .Kind = ekWanderer, .Chip = 9, .Active = 0};
    g.board.Enemy[3] = {.X = 6, .Y = 7, .Interval = 444, .Color = 0, .Kind = 7, .Chip = 88, .Active = 1};

    // The answer is the number of active slots, and the unknown kind in slot 3 counts.
    EXPECT_EQ(g.board.InitEnemy(), 2);

    EXPECT_EQ(g.board.Enemy[1].Interval, 300);
    EXPECT_EQ(g.board.Enemy[1].Chip, 129);
    // An inactive slot keeps what it held; an unknown kind keeps its period and sprite.
    EXPECT_EQ(g.board.Enemy[2].Interval, 123);
    EXPECT_EQ(g.board.Enemy[2].Chip, 9);
    EXPECT_EQ(g.board.Enemy[3].Interval, 444);
    EXPECT_EQ(g.board.Enemy[3].Chip, 88);

    // Only the active enemies are drawn, in slot order; slot 3 is drawn with the chip it came
    // with.
    EXPECT_EQ(g.view.chips, (std::vector<Recorder::Chip>{{2, 3, 129, 2}, {6, 7, 88, 2}}));
    EXPECT_EQ(g.view.timers[1].interval, 300);
    EXPECT_TRUE(g.view.timers[1].enabled);
    // The timer of the inactive slot is given its period too, but stays off.
    EXPECT_EQ(g.view.timers[2].interval, 123);
    EXPECT_FALSE(g.view.timers[2].enabled);
    EXPECT_EQ(g.view.timers[3].interval, 444);
    EXPECT_TRUE(g.view.timers[3].enabled);
}

TEST(EnemiesTest, InitEnemyPeriodsByKind) {
    const struct { int32_t kind, interval; } kCases[] = {{ekChaser, 350}, {ekSwapChaser, 300}, {ekWanderer, 350}};
    for (const auto& c : kCases) {
        Game g;
        g.PlaceEnemy(1, 5, 5, c.kind, 0);
        g.board.InitEnemy();
        EXPECT_EQ(g.view.timers[1].interval, c.interval) << "kind " << c.kind;
        EXPECT_EQ(g.board.Enemy[1].Interval, c.interval);
    }
}

// In these cases a chaser follows a hero who is at most two columns or at most two rows away, and
// steps up or down first whenever the rows differ. A hero eight columns right and two rows above
// thus draws it up to (3, 2), not sideways. At (6, 6) the hero is three away both ways and the
// chaser stays.
TEST(EnemiesTest, ChaserStepsTowardTheHeroInItsBands) {
    const struct {
        const char* what;
        int px, py;  // hero; the chaser stands at (3, 3)
        int ex, ey;  // where the chaser is after one tick
        bool answer;
    } kCases[] = {
        {"same row, eight columns right", 11, 3, 4, 3, true},
        {"same row, two columns left", 1, 3, 2, 3, true},
        {"three columns and three rows away", 6, 6, 3, 3, false},
        {"two columns right, five rows below", 5, 8, 3, 4, true},
        {"two rows above, eight columns right", 11, 1, 3, 2, true},
        {"same column, eight rows below", 3, 10, 3, 4, true},
        {"on the chaser's cell", 3, 3, 3, 3, false},
    };
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        g.board.MyX = c.px, g.board.MyY = c.py;
        g.PlaceEnemy(1, 3, 3, ekChaser, 0);
        EXPECT_EQ(g.board.MoveEnemy(1), c.answer) << c.what;
        EXPECT_EQ(g.board.Enemy[1].X, c.ex) << c.what;
        EXPECT_EQ(g.board.Enemy[1].Y, c.ey) << c.what;
        // The step is kept in the slot only while it is carried out and is zero again after the
        // tick.
        EXPECT_EQ(g.board.Enemy[1].DX, 0) << c.what;
        EXPECT_EQ(g.board.Enemy[1].DY, 0) << c.what;
    }
}

TEST(EnemiesTest, ChaserWalksTheWholeRowOneCellPerTick) {
    Game g;
    SetOpenField(g.board);
    g.board.MyX = 11, g.board.MyY = 3;
    g.PlaceEnemy(1, 3, 3, ekChaser, 0);
    // From column 3 the eighth tick reaches the hero in column 11. Life starts at 10 and is 9
    // after the loop, so the seven ticks before the arrival cost nothing.
    for (int tick = 1; tick <= 8; ++tick) {
        g.board.MoveEnemy(1);
        EXPECT_EQ(g.board.Enemy[1].X, 3 + tick);
    }
    EXPECT_EQ(g.board.MyLife, 9);  // arrived on the hero
}

TEST(EnemiesTest, MovingRedrawsTheOldCellThenTheSprite) {
    Game g;
    SetOpenField(g.board);
    // A tile other than the field's plain floor under the chaser, so that the redraw is seen to
    // use the code of the cell it leaves.
    g.board.SetCode(3, 3, mcFixedFloor);
    g.board.MyX = 3, g.board.MyY = 9;
    g.PlaceEnemy(1, 3, 3, ekChaser, 1);
    g.board.MoveEnemy(1);
    EXPECT_EQ(g.view.chips, (std::vector<Recorder::Chip>{{3, 3, mcFixedFloor, 1}, {3, 4, 145, 2}}));
}

TEST(EnemiesTest, ChaserWaitsBehindAWallEvenWhenSidewaysIsFree) {
    Game g;
    // The wall is at (3, 4), right below the chaser. The hero at (4, 5) is one column and two rows
    // away, so the step down is the one chosen; (4, 3) beside the chaser is free but is not tried
    // instead.
    SetGrid(g.board,
            {"#############", "#...........#", "#...........#", "#...........#", "#..#........#", "#...........#"});
    g.board.MyX = 4, g.board.MyY = 5;
    g.PlaceEnemy(1, 3, 3, ekChaser, 0);
    // Blocked but the hero is elsewhere: the answer is yes, only the sprite is redrawn.
    EXPECT_TRUE(g.board.MoveEnemy(1));
    EXPECT_EQ(g.board.Enemy[1].X, 3);
    EXPECT_EQ(g.board.Enemy[1].Y, 3);
    EXPECT_EQ(g.view.chips, (std::vector<Recorder::Chip>{{3, 3, 146, 2}}));
}

TEST(EnemiesTest, CellsClosedAndOpenToChasers) {
    const struct {
        uint8_t code;
        bool enters;
    } kCases[] = {
        {mcWall, false},    {mcSwitchG, false},   {mcGateG, false},    {mcObstacle, false},   {mcSwitchM, false},
        {mcGateM, false},   {mcSwitchB, false},   {mcGateB, false},    {mcMagicBlock, false}, {mcGateUpG, false},
        {mcGateUpM, false}, {mcGateUpB, false},   {mcCrystalG, false},  // the chaser's own colour
        {mcNone, true},     {mcFixedFloor, true}, {mcPickup1, true},   {mcMagicItem, true},   {mcFloor, true},
        {mcPickup2, true},  {mcOneUp, true},      {mcPickup3, true},   {mcPickup4, true},     {mcWalkerBar, true},
        {6, true},          {10, true},           {mcCrystalB, true},  {mcCrystalM, true},
    };
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        // The tested code lies between the chaser and the hero in the same column, so the step
        // down onto it is the only one in question. Row 4 afterwards means it was entered, row 3
        // that it was closed.
        g.board.SetCode(5, 4, c.code);
        g.board.MyX = 5, g.board.MyY = 8;
        g.PlaceEnemy(1, 5, 3, ekChaser, 0);
        g.board.MoveEnemy(1);
        EXPECT_EQ(g.board.Enemy[1].Y, c.enters ? 4 : 3) << "code " << int(c.code);
    }
}

TEST(EnemiesTest, ChaserRecoloursEveryCrystalOnItsWay) {
    const struct {
        const char* what;
        int32_t kind;
        int32_t colorAfter, chipBefore, chipAfter;
    } kCases[] = {
        {"kind 1 takes the crystal's former colour", ekSwapChaser, 1, 130, 129},
        {"kind 0 keeps its own colour", ekChaser, 0, 146, 146},
    };
    for (const auto& c : kCases) {
        Game g;
        SetGrid(g.board, {"#############", "#G.........M#", "#...........#", "#.....B.....#", "#...........#",
                          "#...........#", "#...B.......#"});
        g.board.MyX = 6, g.board.MyY = 5;
        g.PlaceEnemy(1, 6, 2, c.kind, 0);
        EXPECT_EQ(g.board.Enemy[1].Chip, c.chipBefore);

        // Each pass turns G to B, B to M and M to G. The chaser has colour 0, so the B crystal it
        // enters needs two passes to become G, and every crystal on the board goes through the
        // same two passes. The swap chaser then takes colour 1, that of the B crystal before the
        // change.
        g.board.MoveEnemy(1);  // 6,2 -> 6,3 onto the B crystal

        EXPECT_EQ(g.board.CodeAt(6, 3), mcCrystalG) << c.what;   // B -> M -> G
        EXPECT_EQ(g.board.CodeAt(4, 6), mcCrystalG) << c.what;   // same colour before, same after
        EXPECT_EQ(g.board.CodeAt(1, 1), mcCrystalM) << c.what;   // G -> B -> M
        EXPECT_EQ(g.board.CodeAt(11, 1), mcCrystalB) << c.what;  // M -> G -> B
        EXPECT_EQ(g.board.Enemy[1].Color, c.colorAfter) << c.what;
        EXPECT_EQ(g.board.Enemy[1].X, 6);
        EXPECT_EQ(g.board.Enemy[1].Y, 3);
        // Every crystal redrawn row by row while the step is chosen, then the old cell
        // and the enemy over the crystal's cell.
        EXPECT_EQ(g.view.chips, (std::vector<Recorder::Chip>{{1, 1, mcCrystalM, 1},
                                                             {11, 1, mcCrystalB, 1},
                                                             {6, 3, mcCrystalG, 1},
                                                             {4, 6, mcCrystalG, 1},
                                                             {6, 2, mcFloor, 1},
                                                             {6, 3, uint8_t(c.chipAfter), 2}}))
            << c.what;

        // Leaving the cell shows the crystal again.
        g.view.chips.clear();
        // The sprite has covered the crystal's cell, so the first drawing of the next step must
        // restore it, in its new colour.
        g.board.MoveEnemy(1);
        EXPECT_EQ(g.view.chips.front(), (Recorder::Chip{6, 3, mcCrystalG, 1})) << c.what;
        EXPECT_EQ(g.board.Enemy[1].Y, 4) << c.what;
    }
}

// A chaser walks down a column onto crystal A at (6, 3), then crystal B at
// (6, 4), toward the hero at (6, 5); W at (1, 1), a G crystal at first, shows
// how often the board was recoloured. Kind 0 keeps its colour, kind 1 takes
// each crystal's former one, and a crystal of the chaser's own colour stops
// it. At the second tick the hero is within both bands of the chaser: its
// step is still chosen, and crystals recoloured, once.
TEST(EnemiesTest, ChasersRecolourTwoCrystalsInARow) {
    // Short names for the table. As colours the crystals count G 0, B 1 and M 2.
    constexpr uint8_t G = mcCrystalG, B = mcCrystalB, M = mcCrystalM;
    // The state after one tick: the chaser's row, colour and chip, then the codes at A, B and W.
    struct After {
        int32_t y, color, chip;
        uint8_t a, b, w;
    };
    // Fifth case as an example: A is B and the chaser has colour 0, so two passes make A G, B M
    // and W M, and the chaser takes colour 1. The crystal ahead is now M; two more passes turn it
    // to B, A to M and W to B, and the chaser takes colour 2 with chip 131.
    const struct {
        const char* what;
        int32_t kind, color;
        uint8_t a, b;
        After first, second;
    } kCases[] = {
        {"kind 0 enters, then meets its own colour", ekChaser, 0, B, B, {3, 0, 146, G, G, M}, {3, 0, 146, G, G, M}},
        {"kind 0 recolours twice", ekChaser, 0, B, G, {3, 0, 146, G, M, M}, {4, 0, 146, B, G, G}},
        {"kind 0 waits before its own colour", ekChaser, 2, M, G, {2, 2, 147, M, G, G}, {2, 2, 147, M, G, G}},
        {"kind 1 takes B, then meets B", ekSwapChaser, 0, B, M, {3, 1, 129, G, B, M}, {3, 1, 129, G, B, M}},
        {"kind 1 recolours twice", ekSwapChaser, 0, B, G, {3, 1, 129, G, M, M}, {4, 2, 131, M, B, B}},
        {"kind 1 takes G, then M", ekSwapChaser, 1, G, B, {3, 0, 130, B, M, B}, {4, 2, 131, M, G, M}},
    };
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        g.board.SetCode(1, 1, G);
        g.board.SetCode(6, 3, c.a);
        g.board.SetCode(6, 4, c.b);
        g.board.MyX = 6, g.board.MyY = 5;
        g.PlaceEnemy(1, 6, 2, c.kind, c.color);
        // Both ticks run on the same game, so the second result builds on the crystals and the
        // colour left by the first.
        for (const After& want : {c.first, c.second}) {
            const std::string tick = std::string(c.what) + (&want == &c.first ? ", first tick" : ", second tick");
            g.board.MoveEnemy(1);
            const EnemySlot& e = g.board.Enemy[1];
            EXPECT_EQ(e.X, 6) << tick;
            EXPECT_EQ(e.Y, want.y) << tick;
            EXPECT_EQ(e.Color, want.color) << tick;
            EXPECT_EQ(e.Chip, want.chip) << tick;
            EXPECT_EQ(g.board.CodeAt(6, 3), want.a) << tick;
            EXPECT_EQ(g.board.CodeAt(6, 4), want.b) << tick;
            EXPECT_EQ(g.board.CodeAt(1, 1), want.w) << tick;
        }
    }
}

// The crystals are turned until the one at the given cell has the asked colour. A colour outside 0
// to 2 can never be reached, so it must lead to no pass at all instead of an endless search.
TEST(EnemiesTest, RotateCrystalsEndsForAnyColour) {
    const struct {
        int32_t color;
        uint8_t at;  // the crystal at (2, 1) afterwards
    } kCases[] = {{0, mcCrystalG}, {1, mcCrystalB},  {2, mcCrystalM},
                  {3, mcCrystalM}, {-1, mcCrystalM}, {INT32_MAX, mcCrystalM}};
    for (const auto& c : kCases) {
        Game g;
        SetGrid(g.board, {"#############", "#.M.G.......#"});
        g.board.RotateCrystals(mcCrystalM, c.color, 2, 1);
        EXPECT_EQ(g.board.CodeAt(2, 1), c.at) << "colour " << c.color;
        // Starting from M, one pass gives G and two give B; for M itself and for colours out of
        // range there is none.
        const int passes = c.at == mcCrystalG ? 1 : c.at == mcCrystalB ? 2 : 0;
        // What the second crystal, a G at (4, 1), has become after 0, 1 or 2 passes.
        const uint8_t other[] = {mcCrystalG, mcCrystalB, mcCrystalM};
        EXPECT_EQ(g.board.CodeAt(4, 1), other[passes]) << "colour " << c.color;
        // Each of the two crystals is drawn once, whatever the number of passes, and even when
        // there was none.
        EXPECT_EQ(ChipsOfMode(g.view, 1).size(), 2u);
    }
}

TEST(EnemiesTest, ChaserWithAColourOutOfRangeRecoloursNothing) {
    for (int32_t kind : {ekChaser, ekSwapChaser}) {
        Game g;
        SetOpenField(g.board);
        g.board.SetCode(5, 4, mcCrystalB);
        g.board.SetCode(1, 1, mcCrystalG);
        g.board.MyX = 5, g.board.MyY = 8;
        // Colour 5 matches no crystal, so none counts as the chaser's own and the B crystal below
        // does not stop it.
        g.PlaceEnemy(1, 5, 3, kind, 5);
        g.board.MoveEnemy(1);
        EXPECT_EQ(g.board.Enemy[1].Y, 4);
        EXPECT_EQ(g.board.CodeAt(5, 4), mcCrystalB);
        EXPECT_EQ(g.board.CodeAt(1, 1), mcCrystalG);
        // The swap chaser still takes the colour of the crystal it enters, which brings it back
        // into range; the other kind keeps its 5.
        EXPECT_EQ(g.board.Enemy[1].Color, kind == ekSwapChaser ? 1 : 5);
    }
}

// A wanderer draws twice: first which set of steps, then an entry of that set. Set 0 holds staying
// and the four straight steps, set 1 the same five and the four diagonals. Rows grow downwards, so
// entry 1 with dy -1 goes up.
TEST(EnemiesTest, WandererDrawsEveryEntryOfTheStepTable) {
    const struct {
        int set, entry;
        int dx, dy;
    } kCases[] = {
        {0, 0, 0, 0}, {0, 1, 0, -1}, {0, 2, 0, 1}, {0, 3, -1, 0},  {0, 4, 1, 0}, {1, 0, 0, 0},  {1, 1, 0, -1},
        {1, 2, 0, 1}, {1, 3, -1, 0}, {1, 4, 1, 0}, {1, 5, -1, -1}, {1, 6, 1, 1}, {1, 7, -1, 1}, {1, 8, 1, -1},
    };
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        // The hero is kept in a far corner, so that no hit plays a part.
        g.board.MyX = 1, g.board.MyY = 1;
        g.PlaceEnemy(2, 6, 6, ekWanderer, 1);
        g.random.draws = {c.set, c.entry};
        EXPECT_TRUE(g.board.MoveEnemy(2)) << c.set << "/" << c.entry;
        // The second draw must range over the size of the chosen set, 5 or 9. A wrong range would
        // leave entries out or read past the set.
        EXPECT_EQ(g.random.ranges, (std::vector<int>{2, c.set == 0 ? 5 : 9}));
        EXPECT_EQ(g.board.Enemy[2].X, 6 + c.dx) << c.set << "/" << c.entry;
        EXPECT_EQ(g.board.Enemy[2].Y, 6 + c.dy) << c.set << "/" << c.entry;
    }
}

TEST(EnemiesTest, CellsClosedAndOpenToWanderers) {
    // More is closed to a wanderer than to a chaser: pick-ups, the walker bar and crystals of
    // every colour stop it too.
    const uint8_t kClosed[] = {mcWall,      mcCrystalG, mcSwitchG, mcGateG,   mcPickup1,    mcMagicItem,
                               mcObstacle,  mcCrystalM, mcSwitchM, mcGateM,   mcPickup2,    mcOneUp,
                               mcCrystalB,  mcSwitchB,  mcGateB,   mcPickup3, mcMagicBlock, mcPickup4,
                               mcWalkerBar, mcGateUpG,  mcGateUpM, mcGateUpB};
    const uint8_t kOpen[] = {mcNone, mcFixedFloor, mcFloor, 6, 10, 200};
    // Puts the code to the right of a wanderer at (6, 6), has it draw the step to the right and
    // returns the answer of MoveEnemy. It also checks that the answer agrees with the position and
    // that the tile is left as it was, entered or not.
    auto tryStep = [](uint8_t code) {
        Game g;
        SetOpenField(g.board);
        g.board.SetCode(7, 6, code);
        g.board.MyX = 1, g.board.MyY = 1;
        g.PlaceEnemy(1, 6, 6, ekWanderer, 0);
        g.random.draws = {1, 4};  // right, from the full set
        const bool moved = g.board.MoveEnemy(1);
        EXPECT_EQ(g.board.Enemy[1].X, moved ? 7 : 6);
        EXPECT_EQ(g.board.CodeAt(7, 6), code);
        return moved;
    };
    for (uint8_t code : kClosed) EXPECT_FALSE(tryStep(code)) << "code " << int(code);
    for (uint8_t code : kOpen) EXPECT_TRUE(tryStep(code)) << "code " << int(code);
}

// Entry 0 tests the wanderer's own cell: one that stands where it may not
// go (placed there by its stage file) is refused even its stay, and nothing
// is drawn; elsewhere the stay is a move that draws the wanderer again.
TEST(EnemiesTest, AWandererOnAClosedCellIsRefusedItsStay) {
    const struct {
        const char* what;
        uint8_t under;
        bool stays;
    } kCases[] = {
        {"floor", mcFloor, true},         {"an unnamed code", 6, true},
        {"a crystal", mcCrystalB, false}, {"a walker bar", mcWalkerBar, false},
        {"a pick-up", mcPickup4, false},  {"a raised gate", mcGateUpM, false},
    };
    // Entry 0 is the stay in both sets, so each cell is tried with either one.
    for (const auto& c : kCases)
        for (int set : {0, 1}) {
            Game g;
            SetOpenField(g.board);
            g.board.SetCode(6, 6, c.under);
            g.board.MyX = 1, g.board.MyY = 1;
            g.PlaceEnemy(1, 6, 6, ekWanderer, 2);
            g.random.draws = {set, 0};
            EXPECT_EQ(g.board.MoveEnemy(1), c.stays) << c.what << ", set " << set;
            // A stay that is allowed draws chip 147, the wanderer of colour 2, and no board cell;
            // a refused one leaves the list empty.
            std::vector<Recorder::Chip> drawn;
            if (c.stays) drawn.push_back({6, 6, 147, 2});
            EXPECT_EQ(g.view.chips, drawn) << c.what << ", set " << set;
            EXPECT_EQ(g.board.Enemy[1].X, 6);
            EXPECT_EQ(g.board.Enemy[1].Y, 6);
        }
}

TEST(EnemiesTest, WandererPassesDiagonallyBetweenWalls) {
    Game g;
    // The wanderer starts in the gap at (2, 2) and goes to (3, 1). The cells beside that path, (2,
    // 1) and (3, 2), are both walls: only the cell it lands on is tested, not the corner it cuts.
    SetGrid(g.board, {"#####", "#.#.#", "##.##"});
    g.board.MyX = 1, g.board.MyY = 1;
    g.PlaceEnemy(1, 2, 2, ekWanderer, 0);
    g.random.draws = {1, 8};  // up and right
    EXPECT_TRUE(g.board.MoveEnemy(1));
    EXPECT_EQ(g.board.Enemy[1].X, 3);
    EXPECT_EQ(g.board.Enemy[1].Y, 1);
}

TEST(EnemiesTest, EnemiesStepOntoTheHeroAndOntoEachOther) {
    Game g;
    SetOpenField(g.board);
    g.board.MyX = 6, g.board.MyY = 6;
    g.PlaceEnemy(1, 6, 5, ekChaser, 0);
    g.PlaceEnemy(2, 5, 6, ekWanderer, 0);
    g.board.MoveEnemy(1);
    // The short set's step to the right, onto the hero and the chaser already standing there.
    g.random.draws = {0, 4};
    g.board.MoveEnemy(2);
    EXPECT_EQ(g.board.Enemy[1].X, 6);
    EXPECT_EQ(g.board.Enemy[1].Y, 6);
    EXPECT_EQ(g.board.Enemy[2].X, 6);
    EXPECT_EQ(g.board.Enemy[2].Y, 6);
    // Ten less one for each arrival; sharing the cell doesn't spare the hero the second hit.
    EXPECT_EQ(g.board.MyLife, 8);
}

TEST(EnemiesTest, AnEnemyOnTheHeroHurtsOnEveryTick) {
    // An unknown kind never moves but still hurts; a chaser on the hero stays and hurts.
    for (int32_t kind : {int32_t(ekChaser), 9}) {
        Game g;
        SetOpenField(g.board);
        g.board.MyX = 4, g.board.MyY = 4;
        g.PlaceEnemy(3, 4, 4, kind, 0);
        for (int tick = 1; tick <= 3; ++tick) {
            EXPECT_FALSE(g.board.MoveEnemy(3));
            EXPECT_EQ(g.board.MyLife, 10 - tick) << "kind " << kind;
        }
        // An enemy that stays on the hero is not drawn again.
        EXPECT_TRUE(ChipsOfMode(g.view, 2).empty());
    }
}

TEST(EnemiesTest, TwoHitsSpendTheLastLifeThenNothing) {
    Game g;
    g.board.MyLife = 1, g.board.MyZan = 2;
    // The first hit takes life from 1 to 0 and one from the rest at once; the second finds life at
    // 0 and takes the last of the rest. From then on both stay at 0 and never go below. MyDamage
    // does not fill life up again itself.
    const struct { int32_t life, zan; } kAfter[] = {{0, 1}, {0, 0}, {0, 0}};
    for (const auto& a : kAfter) {
        // The answer is yes even when nothing was left to take.
        EXPECT_TRUE(g.board.MyDamage(1));
        EXPECT_EQ(g.board.MyLife, a.life);
        EXPECT_EQ(g.board.MyZan, a.zan);
    }
    // Each hit at 0 refreshes life first, then life and rest.
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"PutStatus 100", "PutStatus 101", "PutStatus 100",
                                                      "PutStatus 101", "PutStatus 100", "PutStatus 101"}));
}

TEST(EnemiesTest, AHitThatLeavesLifeKeepsTheRest) {
    Game g;
    g.board.MyLife = 3;
    g.board.MyDamage(1);
    EXPECT_EQ(g.board.MyLife, 2);
    EXPECT_EQ(g.board.MyZan, 5);
    // Only the display of life is refreshed; the one for the rest is touched when life is at 0.
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"PutStatus 101"}));
}

// The first two chasers share the hero's row and would follow him if only the distance counted. At
// INT32_MAX one step further would overflow, so such positions have to be turned down before
// anything is added to them.
TEST(EnemiesTest, PositionsOffTheBoardStayOffIt) {
    const struct {
        int32_t kind;
        int32_t x, y;
    } kCases[] = {{ekChaser, 20, 3},
                  {ekSwapChaser, -4, 3},
                  {ekChaser, INT32_MAX, INT32_MIN},
                  {ekWanderer, INT32_MAX, 3},
                  {ekWanderer, -1, -1}};
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        g.board.MyX = 2, g.board.MyY = 3;
        g.PlaceEnemy(1, c.x, c.y, c.kind, 0);
        // The full set's step down and right. It would bring the wanderer from (-1, -1) to (0, 0),
        // which is on the board, and it still has to stay where it is.
        g.random.draws = {1, 6};
        g.board.MoveEnemy(1);
        EXPECT_EQ(g.board.Enemy[1].X, c.x);
        EXPECT_EQ(g.board.Enemy[1].Y, c.y);
    }
}

TEST(EnemiesTest, SlotNumbersOutsideOneToThreeDoNothing) {
    Game g;
    SetOpenField(g.board);
    // At (0, 0) the hero would share the cell of a slot that holds only zeros, so a number let
    // through by mistake would cost life.
    g.board.MyX = 0, g.board.MyY = 0;
    // The numbers next to the valid ones on both sides and a negative one; none may reach the
    // array of slots.
    for (int n : {0, 4, -1}) EXPECT_FALSE(g.board.MoveEnemy(n));
    EXPECT_TRUE(g.view.calls.empty());
    EXPECT_EQ(g.board.MyLife, 10);
}
