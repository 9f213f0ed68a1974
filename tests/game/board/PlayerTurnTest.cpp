// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FileError.h"
#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// The hero at (5, 5) on an open field, facing up, a step to the right ahead:
// the cell stepped into is (6, 5), the cell behind it (7, 5).
void Field(Game& g) {
    // No stage file is involved. Since he faces up, a press to the right has to turn him as well
    // as move him.
    SetOpenField(g.board);
    g.board.MyX = 5, g.board.MyY = 5, g.board.MyDir = 0;
}

// Counts over the whole grid, so a test can show that a code appears nowhere or fills the board.
int Count(const Board& b, uint8_t code) { return int(std::count(std::begin(b.MapGrid), std::end(b.MapGrid), code)); }

// ClearN00 lies outside the Clear array, so both have to be checked before the progress counts as
// empty.
bool NothingCleared(const Progress& u) {
    return u.Cleared.ClearN00 == 0 &&
           std::all_of(std::begin(u.Cleared.Clear), std::end(u.Cleared.Clear), [](uint8_t c) { return c == 0; });
}

}  // namespace

// Lowered gates, the walker bar and the unnamed codes 6 and 10 let the hero in and stay as they
// are; a pick-up lets him in and turns to floor; walls, obstacles and raised gates stop him.
TEST(PlayerTurnTest, StepsIntoEachKindOfCell) {
    const struct {
        uint8_t code;
        bool enters;
        // The code of (6, 5) after the press. It differs from code just for the pick-ups, and that
        // difference is what makes the test expect a floor chip in the log.
        uint8_t after;
    } kCases[] = {
        {mcFloor, true, mcFloor},
        {mcNone, true, mcNone},
        {mcFixedFloor, true, mcFixedFloor},
        {mcGateG, true, mcGateG},
        {mcGateM, true, mcGateM},
        {mcGateB, true, mcGateB},
        {mcWalkerBar, true, mcWalkerBar},
        {6, true, 6},
        {10, true, 10},
        {mcPickup1, true, mcFloor},
        {mcPickup2, true, mcFloor},
        {mcPickup3, true, mcFloor},
        {mcPickup4, true, mcFloor},
        {mcWall, false, mcWall},
        {mcObstacle, false, mcObstacle},
        {mcGateUpG, false, mcGateUpG},
        {mcGateUpM, false, mcGateUpM},
        {mcGateUpB, false, mcGateUpB},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        g.board.SetCode(6, 5, c.code);
        g.board.PushKey(acRight, true);
        EXPECT_EQ(g.board.MyX, c.enters ? 6 : 5) << "code " << int(c.code);
        EXPECT_EQ(g.board.MyY, 5);
        // He turns to the right even when the cell stops him.
        EXPECT_EQ(g.board.MyDir, 3);
        // MyDX and MyDY hold a step just while the press is handled; they are back at zero
        // afterwards, blocked or not.
        EXPECT_EQ(g.board.MyDX, 0);
        EXPECT_EQ(g.board.MyDY, 0);
        EXPECT_EQ(g.board.CodeAt(6, 5), c.after) << "code " << int(c.code);
        // The expected log in order. A taken item is first overdrawn with floor, chip 17. A hero
        // who enters is then logged twice, with 0 at the cell he leaves and with 1 at the cell he
        // reaches; a blocked hero is logged once, with 1 where he stands.
        std::vector<std::string> drawn;
        if (c.after != c.code) drawn.push_back("PutChip 6,5 17 1");
        if (c.enters) drawn.push_back("PutMyChara 5,5 0");
        drawn.push_back(c.enters ? "PutMyChara 6,5 1" : "PutMyChara 5,5 1");
        EXPECT_EQ(g.view.calls, drawn) << "code " << int(c.code);
    }
}

// With move true the key turns the hero and steps one cell; with move false it turns him and
// leaves his position alone.
TEST(PlayerTurnTest, KeysStepAndFace) {
    const struct {
        int32_t code;
        bool move;
        int x, y, dir;
    } kCases[] = {
        {acUp, true, 5, 4, 0},  {acDown, true, 5, 6, 1},  {acLeft, true, 4, 5, 2},  {acRight, true, 6, 5, 3},
        {acUp, false, 5, 5, 0}, {acDown, false, 5, 5, 1}, {acLeft, false, 5, 5, 2}, {acRight, false, 5, 5, 3},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        // Field leaves him facing up, which would hide an acUp press that fails to turn him.
        // Starting from down makes that turn visible.
        g.board.MyDir = 1;
        g.board.PushKey(c.code, c.move);
        EXPECT_EQ(g.board.MyX, c.x) << c.code << " " << c.move;
        EXPECT_EQ(g.board.MyY, c.y) << c.code << " " << c.move;
        EXPECT_EQ(g.board.MyDir, c.dir) << c.code << " " << c.move;
    }
}

TEST(PlayerTurnTest, KeysWithoutAnActionChangeNothing) {
    for (int32_t code : {0, 1, 14, 21, 70, 72, -10}) {
        Game g;
        Field(g);
        // A spell is selected so that a code wrongly taken for the cast key would leave a block on
        // the open floor ahead, which the count below would find.
        g.board.MyMagic = mgMakeBlock;
        g.board.PushKey(code, true);
        EXPECT_TRUE(g.view.calls.empty()) << code;
        EXPECT_EQ(g.board.MyX, 5);
        EXPECT_EQ(g.board.MyDir, 0);
        EXPECT_EQ(Count(g.board, mcMagicBlock), 0);
    }
}

// The key goes through PushKey to the same cast that MagicTest calls directly. Facing up from (5,
// 5) puts the block on (5, 4), and the spell stays selected for the next press.
TEST(PlayerTurnTest, SpaceCastsTheSelectedSpell) {
    Game g;
    Field(g);
    g.board.MyMagic = mgMakeBlock;
    g.board.PushKey(acMagic, true);
    EXPECT_EQ(g.board.CodeAt(5, 4), mcMagicBlock);
    EXPECT_EQ(g.board.MyMagic, mgMakeBlock);
}

// A turn without a step still runs the item pick-up and the contact test on the hero's own cell.
// The extra life takes MyZan from 5 to 6 and leaves floor, and the enemy takes MyLife from 10 to
// 9.
TEST(PlayerTurnTest, TurningInPlaceTakesWhatLiesUnderTheHeroAndMeetsEnemies) {
    Game g;
    Field(g);
    g.board.SetCode(5, 5, mcOneUp);
    g.PlaceEnemy(2, 5, 5, ekWanderer, 0);
    g.board.PushKey(acUp, false);
    EXPECT_EQ(g.board.MyDir, 0);
    EXPECT_EQ(g.board.MyX, 5);
    EXPECT_EQ(g.board.MyY, 5);
    EXPECT_EQ(g.board.MyZan, 6);
    EXPECT_EQ(g.board.CodeAt(5, 5), mcFloor);
    EXPECT_EQ(g.board.MyLife, 9);
    // Facing the same way again is still a full turn, so contact is tested once more. The item is
    // gone by now, so MyZan gains nothing from this press.
    g.board.PushKey(acUp, false);
    EXPECT_EQ(g.board.MyLife, 8);  // the enemy on his cell hurts him again
}

// The effects are those of stepping onto the item, but the hero is drawn once, with 1, because he
// leaves no cell. Both gates start raised: a switch must lower those of the other families, while
// a magic item must leave both alone.
TEST(PlayerTurnTest, TurningInPlaceOnASwitchOrAMagicItemTakesIt) {
    const struct {
        uint8_t under;
        uint8_t gateG, gateM;  // a G gate and an M gate afterwards, both raised before: none, G, M
        Flag flag;
        int32_t magic;
        std::vector<std::string> calls;
    } kCases[] = {
        {mcSwitchG,
         mcGateUpG,
         mcGateM,
         Flag::G,
         mgNone,
         {"PutChip 5,5 17 1", "PutMap", "ShowFlag", "PutMyChara 5,5 1"}},
        {mcSwitchM,
         mcGateG,
         mcGateUpM,
         Flag::M,
         mgNone,
         {"PutChip 5,5 17 1", "PutMap", "ShowFlag", "PutMyChara 5,5 1"}},
        {mcSwitchB, mcGateG, mcGateM, Flag::B, mgNone, {"PutChip 5,5 17 1", "PutMap", "ShowFlag", "PutMyChara 5,5 1"}},
        {mcMagicItem,
         mcGateUpG,
         mcGateUpM,
         Flag::None,
         mgMakeBlock,
         {"PutChip 5,5 17 1", "PutStatus 010", "PutMyChara 5,5 1"}},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        g.board.SetCode(5, 5, c.under);
        // The gates are written straight into the grid, not through SetGates, so the setup adds no
        // PutMap or ShowFlag to the log compared below.
        g.board.SetCode(1, 1, mcGateUpG);
        g.board.SetCode(2, 1, mcGateUpM);
        g.board.PushKey(acLeft, false);
        EXPECT_EQ(g.board.MyX, 5) << int(c.under);
        EXPECT_EQ(g.board.MyY, 5) << int(c.under);
        EXPECT_EQ(g.board.MyDir, 2) << int(c.under);
        EXPECT_EQ(g.board.CodeAt(5, 5), mcFloor) << int(c.under);
        EXPECT_EQ(g.board.CodeAt(1, 1), c.gateG) << int(c.under);
        EXPECT_EQ(g.board.CodeAt(2, 1), c.gateM) << int(c.under);
        EXPECT_EQ(g.view.flag, c.flag) << int(c.under);
        EXPECT_EQ(g.board.MyMagic, c.magic) << int(c.under);
        EXPECT_EQ(g.view.calls, c.calls) << int(c.under);
    }
}

// A magic item moves the selection on one place: none, make block, erase block, swap, then make
// block again. It never returns to none. An extra life leaves the spell alone and adds one to
// MyZan.
TEST(PlayerTurnTest, ItemsAndTheirStatusRefresh) {
    const struct {
        uint8_t code;
        int32_t magicBefore, magicAfter, zanAfter;
        // The digits mark which parts of the panel are refreshed: the middle one goes with the
        // spell, the last one with MyZan. An item must refresh just the part it changed.
        const char* status;
    } kCases[] = {
        {mcMagicItem, mgNone, mgMakeBlock, 5, "PutStatus 010"},
        {mcMagicItem, mgMakeBlock, mgEraseBlock, 5, "PutStatus 010"},
        {mcMagicItem, mgEraseBlock, mgSwap, 5, "PutStatus 010"},
        {mcMagicItem, mgSwap, mgMakeBlock, 5, "PutStatus 010"},
        {mcOneUp, mgEraseBlock, mgEraseBlock, 6, "PutStatus 001"},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        g.board.MyMagic = c.magicBefore;
        g.board.SetCode(6, 5, c.code);
        g.board.PushKey(acRight, true);
        EXPECT_EQ(g.board.MyMagic, c.magicAfter);
        EXPECT_EQ(g.board.MyZan, c.zanAfter);
        // The cell, then the status panel, then the hero.
        EXPECT_EQ(g.view.calls,
                  (std::vector<std::string>{"PutChip 6,5 17 1", c.status, "PutMyChara 5,5 0", "PutMyChara 6,5 1"}));
    }
}

// A switch sets all three families instead of toggling its own. It raises its own gates and lowers
// the rest, so a G switch taken while the G gates are up keeps them up.
TEST(PlayerTurnTest, SwitchesRaiseTheGatesOfTheirFamilyOnly) {
    const struct {
        uint8_t sw;
        uint8_t g, m, b;  // gates afterwards
        Flag flag;
    } kCases[] = {
        {mcSwitchG, mcGateUpG, mcGateM, mcGateB, Flag::G},
        {mcSwitchM, mcGateG, mcGateUpM, mcGateB, Flag::M},
        {mcSwitchB, mcGateG, mcGateM, mcGateUpB, Flag::B},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        // G gates raised, as after a G switch; one of each other family lowered.
        g.board.SetCode(1, 1, mcGateUpG);
        // A second G gate shows that the switch works on the whole family and does not stop at the
        // first gate it finds.
        g.board.SetCode(2, 1, mcGateUpG);
        g.board.SetCode(3, 1, mcGateM);
        g.board.SetCode(4, 1, mcGateB);
        g.board.SetCode(6, 5, c.sw);
        // The flag starts at G to match the raised gates, so the M and B rows must replace it and
        // the G row must keep it.
        g.view.flag = Flag::G;

        g.board.PushKey(acRight, true);

        EXPECT_EQ(g.board.CodeAt(1, 1), c.g) << int(c.sw);
        EXPECT_EQ(g.board.CodeAt(2, 1), c.g) << int(c.sw);
        EXPECT_EQ(g.board.CodeAt(3, 1), c.m) << int(c.sw);
        EXPECT_EQ(g.board.CodeAt(4, 1), c.b) << int(c.sw);
        EXPECT_EQ(g.board.CodeAt(6, 5), mcFloor);
        EXPECT_EQ(g.board.MyX, 6);
        EXPECT_EQ(g.view.flag, c.flag) << int(c.sw);
        // The gates are redrawn by one PutMap and not chip by chip. It comes after the switch's
        // cell has turned to floor and before the hero is drawn, so the map drawing cannot cover
        // him.
        EXPECT_EQ(g.view.calls, (std::vector<std::string>{"PutChip 6,5 17 1", "PutMap", "ShowFlag", "PutMyChara 5,5 0",
                                                          "PutMyChara 6,5 1"}));
    }
}

TEST(PlayerTurnTest, SetGatesWithNoSwitchLowersAllAndShowsNoFlag) {
    Game g;
    Field(g);
    g.board.SetCode(1, 1, mcGateUpG);
    g.board.SetCode(2, 1, mcGateUpM);
    g.board.SetCode(3, 1, mcGateUpB);
    // Starts from a shown flag, so that Flag::None at the end is a real change and not just the
    // starting value.
    g.view.flag = Flag::B;
    g.board.SetGates(false, false, false);
    EXPECT_EQ(g.board.CodeAt(1, 1), mcGateG);
    EXPECT_EQ(g.board.CodeAt(2, 1), mcGateM);
    EXPECT_EQ(g.board.CodeAt(3, 1), mcGateB);
    EXPECT_EQ(g.view.flag, Flag::None);
}

// An object moves just when the cell behind it is mcFloor or mcNone and no active enemy stands
// there. Items, switches, lowered gates and fixed floor all let the hero in, yet they stop a
// crystal. The raised-gate rows pair a gate with a block or with a crystal of another family,
// which must neither move nor clear the stage.
TEST(PlayerTurnTest, PushesAndWhatBlocksThem) {
    enum class Slot { None, Active, Inactive };
    const struct {
        const char* what;
        uint8_t object, behind;
        Slot enemy;  // an enemy slot's position behind the object
        bool moves;
    } kCases[] = {
        {"crystal onto floor", mcCrystalG, mcFloor, Slot::None, true},
        {"crystal onto nothing", mcCrystalB, mcNone, Slot::None, true},
        {"block onto floor", mcMagicBlock, mcFloor, Slot::None, true},
        {"crystal past an inactive slot", mcCrystalM, mcFloor, Slot::Inactive, true},
        {"crystal into an active enemy", mcCrystalM, mcFloor, Slot::Active, false},
        {"crystal into a crystal", mcCrystalG, mcCrystalB, Slot::None, false},
        {"crystal into a block", mcCrystalG, mcMagicBlock, Slot::None, false},
        {"crystal into a lowered gate of its family", mcCrystalG, mcGateG, Slot::None, false},
        {"crystal into a raised gate of another family", mcCrystalG, mcGateUpM, Slot::None, false},
        {"crystal into a switch", mcCrystalB, mcSwitchB, Slot::None, false},
        {"crystal into an item", mcCrystalB, mcPickup2, Slot::None, false},
        {"crystal into a magic item", mcCrystalB, mcMagicItem, Slot::None, false},
        {"crystal into fixed floor", mcCrystalM, mcFixedFloor, Slot::None, false},
        {"crystal into a wall", mcCrystalM, mcWall, Slot::None, false},
        {"crystal into an obstacle", mcCrystalM, mcObstacle, Slot::None, false},
        {"crystal into a walker bar", mcCrystalM, mcWalkerBar, Slot::None, false},
        {"crystal into an unnamed code", mcCrystalM, 6, Slot::None, false},
        {"block into a raised G gate", mcMagicBlock, mcGateUpG, Slot::None, false},
        {"block into a raised M gate", mcMagicBlock, mcGateUpM, Slot::None, false},
        {"block into a raised B gate", mcMagicBlock, mcGateUpB, Slot::None, false},
        {"M crystal into a raised G gate", mcCrystalM, mcGateUpG, Slot::None, false},
        {"B crystal into a raised M gate", mcCrystalB, mcGateUpM, Slot::None, false},
    };
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        // The chapter is long enough for a next stage, but no stage file is written. A push
        // wrongly taken for a clear would show up as a message, a clear mark or a failed read.
        g.board.HenInfo.MaxStage = 33;
        g.board.SetCode(6, 5, c.object);
        g.board.SetCode(7, 5, c.behind);
        if (c.enemy != Slot::None) g.PlaceEnemy(1, 7, 5, ekChaser, 0, c.enemy == Slot::Active ? 1 : 0);

        g.board.PushKey(acRight, true);

        EXPECT_EQ(g.board.MyX, c.moves ? 6 : 5) << c.what;
        // The hero follows into the object's cell, which becomes floor. When the push is refused,
        // object, cell behind and hero all stay where they are.
        EXPECT_EQ(g.board.CodeAt(6, 5), c.moves ? uint8_t(mcFloor) : c.object) << c.what;
        EXPECT_EQ(g.board.CodeAt(7, 5), c.moves ? c.object : c.behind) << c.what;
        EXPECT_TRUE(NothingCleared(g.board.UsrData)) << c.what;
        EXPECT_TRUE(g.view.messages.empty()) << c.what;
        // A successful push draws the emptied cell, the object in its new cell and then the hero's
        // step. A refused one just draws him again where he stands.
        std::vector<std::string> drawn;
        if (c.moves)
            drawn = {"PutChip 6,5 17 1", "PutChip 7,5 " + std::to_string(c.object) + " 1", "PutMyChara 5,5 0",
                     "PutMyChara 6,5 1"};
        else
            drawn = {"PutMyChara 5,5 1"};
        EXPECT_EQ(g.view.calls, drawn) << c.what;
    }
}

TEST(PlayerTurnTest, SteppingOntoEnemiesCostsOneLifeEach) {
    const struct {
        const char* what;
        // active1 goes to slot 1 and active2 to slot 3. With both on (6, 5), one step costs two
        // lives, 10 to 8, because the contact test does not stop at the first enemy it finds.
        uint8_t active1, active2;
        int32_t life;
    } kCases[] = {{"one enemy", 1, 0, 9}, {"two enemies", 1, 1, 8}, {"inactive slots", 0, 0, 10}};
    for (const auto& c : kCases) {
        Game g;
        Field(g);
        g.PlaceEnemy(1, 6, 5, ekChaser, 0, c.active1);
        g.PlaceEnemy(3, 6, 5, ekWanderer, 1, c.active2);
        g.board.PushKey(acRight, true);
        EXPECT_EQ(g.board.MyX, 6) << c.what;
        EXPECT_EQ(g.board.MyLife, c.life) << c.what;
    }
}

// The last two rows start at the limits of int32_t, where adding the step to x would overflow. The
// press must be refused there too, with the position unchanged.
TEST(PlayerTurnTest, TheEdgeOfTheBoardStopsTheHero) {
    const struct {
        int32_t x, y, code;
    } kCases[] = {{12, 4, acRight}, {0, 4, acLeft},          {4, 0, acUp},
                  {4, 11, acDown},  {INT32_MAX, 4, acRight}, {INT32_MIN, 4, acLeft}};
    for (const auto& c : kCases) {
        Game g;
        // Floor on the whole grid, including the border, so that the edge itself has to stop him
        // and not a wall.
        std::fill(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), uint8_t(mcFloor));
        g.board.MyX = c.x, g.board.MyY = c.y;
        g.board.PushKey(c.code, true);
        EXPECT_EQ(g.board.MyX, c.x);
        EXPECT_EQ(g.board.MyY, c.y);
    }
}

TEST(PlayerTurnTest, GivingUpWithoutLivesClosesTheWindow) {
    Game g;
    // StartStage reads this stage from its file, so the file has to exist before the call.
    g.WriteOpenStage(rtN, 0);
    g.board.StartStage(rtN, 0);
    // Set after StartStage, so that nothing the start writes can replace it.
    g.board.MyZan = 1;

    // One life is left: giving up spends it, 1 to 0, and play goes on with the window open.
    g.board.PushKey(acGiveUp, true);
    EXPECT_FALSE(g.view.closed);
    EXPECT_EQ(g.board.MyZan, 0);

    // With MyZan already at 0 there is nothing left to spend, so this press adds the game-over
    // message after its own and closes the window.
    g.board.PushKey(acGiveUp, true);
    EXPECT_TRUE(g.view.closed);
    EXPECT_EQ(g.view.messages, (std::vector<std::string>{"ＧＩＶＥ　ＵＰ", "ＧＩＶＥ　ＵＰ", "ＧＡＭＥ　ＯＶＥＲ"}));
    EXPECT_EQ(g.view.calls.back(), "Close");
}

namespace {

// Stage `from` on `route` holds a crystal at (6, 5) and a raised gate at (7, 5);
// the hero stands at (5, 5). The next stage puts him at (3, 4) with life 7.
struct ClearCase {
    const char* what;
    // The chapter ends when stage is at or beyond maxStage, not just when the two are equal: B-40
    // with a maximum of 33 ends it as B-33 does.
    int32_t route, stage, maxStage;
    uint8_t crystal, gate;
    // The next route comes from the crystal's family and not from the route being played: B-04
    // cleared with a G crystal leads to G-05.
    int32_t nextRoute;  // route of the next stage, -1 when the window ends
    // The mark belongs to the stage just played, on the route it was played on. B-04 cleared with
    // G marks ClearIndex(4, rtB) = (4 - 1) * 3 = 9, whichever route comes next.
    int clearByte;      // -1: ClearN00, -2: nothing marked
    const char* label;  // after the clear; empty when the window ends
};

// The out-of-range rows must not index the flags: B-40 would give 117, past the 98 of M-33, and B
// stage -3 would give -12. Some of them still lead to a next stage, since marking and moving on
// are decided separately. At INT32_MAX the end of the chapter must be found before one is added to
// the stage number.
const ClearCase kClears[] = {
    {"N-00 with G", rtN, 0, 33, mcCrystalG, mcGateUpG, rtG, -1, "Ｇ－01"},
    {"N-00 with B", rtN, 0, 33, mcCrystalB, mcGateUpB, rtB, -1, "Ｂ－01"},
    {"N-00 with M", rtN, 0, 33, mcCrystalM, mcGateUpM, rtM, -1, "Ｍ－01"},
    {"B-04 with G", rtB, 4, 33, mcCrystalG, mcGateUpG, rtG, ClearIndex(4, rtB), "Ｇ－05"},
    {"G-32 with M", rtG, 32, 33, mcCrystalM, mcGateUpM, rtM, ClearIndex(32, rtG), "Ｍ－33"},
    {"a route-0 stage other than 00", rtN, 5, 33, mcCrystalB, mcGateUpB, rtB, -1, "Ｂ－06"},
    {"N-00 in a chapter of one stage", rtN, 0, 0, mcCrystalG, mcGateUpG, -1, -1, ""},
    {"B-33, the last", rtB, 33, 33, mcCrystalB, mcGateUpB, -1, 96, ""},
    {"M-33, the last", rtM, 33, 33, mcCrystalG, mcGateUpG, -1, 98, ""},
    {"M-03 ending a short chapter", rtM, 3, 3, mcCrystalG, mcGateUpG, -1, ClearIndex(3, rtM), ""},
    // Out of range, as a save slot may hold: nothing is marked.
    {"B-40", rtB, 40, 33, mcCrystalB, mcGateUpB, -1, -2, ""},
    {"route 5, stage 2", 5, 2, 33, mcCrystalB, mcGateUpB, rtB, -2, "Ｂ－03"},
    {"route -1, stage 1", -1, 1, 33, mcCrystalB, mcGateUpB, rtB, -2, "Ｂ－02"},
    {"G stage 0", rtG, 0, 33, mcCrystalB, mcGateUpB, rtB, -2, "Ｂ－01"},
    {"B stage -3", rtB, -3, 33, mcCrystalB, mcGateUpB, rtB, -2, "Ｂ－-02"},
    {"stage number at its limit", rtG, INT32_MAX, 33, mcCrystalB, mcGateUpB, -1, -2, ""},
};

}  // namespace

// Follows a clear from the push to the next start. The crystal's cell becomes floor, the hero
// steps in, the timers stop and the message opens. After it closes, the stage is marked and the
// clear is told; then either the next stage is loaded or the window ends.
TEST(PlayerTurnTest, PushingACrystalAgainstItsRaisedGateClearsTheStage) {
    for (const ClearCase& c : kClears) {
        Game g;
        // The file exists just for rows that go on. The condition also keeps c.stage + 1 from
        // being computed for the INT32_MAX row, where it would overflow.
        if (c.nextRoute >= 0) g.WriteOpenStage(c.nextRoute, c.stage + 1, 3, 4, 7);
        Field(g);
        g.board.HenInfo.MaxStage = c.maxStage;
        g.board.UsrData.Route = c.route;
        g.board.UsrData.StageNo = c.stage;
        g.board.SetCode(6, 5, c.crystal);
        g.board.SetCode(7, 5, c.gate);
        // All three timers run beforehand, so that switching them off for the message can be seen.
        for (int n = 1; n <= 3; ++n) g.view.timers[n] = {350, true};
        std::vector<bool> timersDuringMessage;
        bool markedDuringMessage = false, toldDuringMessage = false;
        // Runs while the message is open and samples the state at that moment. The final state
        // could not show it, because by then the stage is marked and its events are told.
        g.view.duringMessage = [&] {
            for (int n = 1; n <= 3; ++n) timersDuringMessage.push_back(g.view.timers[n].enabled);
            markedDuringMessage = !NothingCleared(g.board.UsrData);
            toldDuringMessage = !g.events.events.empty();
        };

        g.board.PushKey(acRight, true);

        // The clear is told once its message has closed, then the next start.
        EXPECT_FALSE(toldDuringMessage) << c.what;
        // Both events name the crystal's family, which is the route of the next stage and not that
        // of the stage cleared.
        const char* letter = c.crystal == mcCrystalG ? "G" : c.crystal == mcCrystalB ? "B" : "M";
        std::vector<std::string> told = {std::string("cleared ") + letter};
        if (c.nextRoute >= 0) told.push_back(std::string("started ") + letter + " " + std::to_string(c.stage + 1));
        EXPECT_EQ(g.events.events, told) << c.what;

        EXPECT_EQ(g.view.messages, (std::vector<std::string>{"STAGE CLEAR"})) << c.what;
        // The timers must be off before the message opens, or an enemy could go on moving and
        // hurting the hero behind it.
        EXPECT_EQ(timersDuringMessage, std::vector<bool>(3, false)) << c.what;
        EXPECT_FALSE(markedDuringMessage) << c.what;  // marked once the message has closed
        // The crystal's cell became floor and the hero stepped in before the message.
        const std::vector<std::string> prefix = {"PutChip 6,5 17 1",  "PutMyChara 5,5 0",  "PutMyChara 6,5 1",
                                                 "EnableTimer 1 off", "EnableTimer 2 off", "EnableTimer 3 off",
                                                 "PutMes STAGE CLEAR"};
        // The comparison below reads as many calls as prefix holds, so a shorter log has to end
        // the test here instead of being read past its end.
        ASSERT_GE(g.view.calls.size(), prefix.size()) << c.what;
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), g.view.calls.begin())) << c.what;

        // Starts with all flags at zero and sets at most one. Comparing the full set then catches
        // a mark on a wrong stage as well as a missing one.
        Progress expected{};
        if (c.clearByte == -1) expected.Cleared.ClearN00 = 1;
        if (c.clearByte >= 0) expected.Cleared.Clear[c.clearByte] = 1;
        EXPECT_EQ(g.board.UsrData.Cleared.ClearN00, expected.Cleared.ClearN00) << c.what;
        EXPECT_TRUE(std::equal(std::begin(expected.Cleared.Clear), std::end(expected.Cleared.Clear),
                               std::begin(g.board.UsrData.Cleared.Clear)))
            << c.what;
        EXPECT_EQ(g.board.MyDX, 0);
        EXPECT_EQ(g.board.MyDY, 0);

        // Position (3, 4) and life 7 come from the stage file, so finding them shows that the file
        // was loaded and not just that the route and number were advanced.
        if (c.nextRoute >= 0) {
            EXPECT_EQ(g.view.modalResult, 0) << c.what;
            EXPECT_EQ(g.board.UsrData.Route, c.nextRoute) << c.what;
            EXPECT_EQ(g.board.UsrData.StageNo, c.stage + 1) << c.what;
            EXPECT_EQ(g.view.stageLabel, c.label) << c.what;
            EXPECT_EQ(g.board.MyX, 3) << c.what;
            EXPECT_EQ(g.board.MyY, 4) << c.what;
            EXPECT_EQ(g.board.MyLife, 7) << c.what;
            EXPECT_EQ(g.view.calls.back(), "PutMyChara 3,4 1") << c.what;
        } else {
            // At the end of the chapter the window ends with result 99 and nothing is loaded: the
            // hero stays in the crystal's former cell and the timers are not switched on again.
            EXPECT_EQ(g.view.modalResult, 99) << c.what;
            for (int n = 1; n <= 3; ++n) EXPECT_FALSE(g.view.timers[n].enabled) << c.what;
            EXPECT_EQ(g.board.MyX, 6) << c.what;
            EXPECT_EQ(g.board.CodeAt(6, 5), mcFloor) << c.what;
            EXPECT_EQ(g.view.calls.back(), "PutMyChara 6,5 1") << c.what;
        }
    }
}

// A chaser may stand on a crystal; the hero meets it when he steps into the
// crystal's cell during the clear, before the message. When the chapter ends
// there, the step's own contact test that follows meets it once more.
TEST(PlayerTurnTest, TheStageClearMeetsAnEnemyOnTheCrystalsCell) {
    const struct {
        bool chapterEnds;
        // The meeting before the message takes life 1 to 0 and MyZan 2 to 1. If a next stage
        // follows, its file sets life to 7 and MyZan stays 1. If the chapter ends, the second
        // meeting finds life already at 0, leaves it there and takes MyZan from 1 to 0.
        int32_t zanAfter, lifeAfter;
    } kCases[] = {{false, 1, 7}, {true, 0, 0}};
    for (const auto& [chapterEnds, zanAfter, lifeAfter] : kCases) {
        Game g;
        g.WriteOpenStage(rtG, 1, 3, 4, 7);
        Field(g);
        // The stage played is number 0, so a maximum of 0 makes it the last one, while 5 leaves
        // stages to come.
        g.board.HenInfo.MaxStage = chapterEnds ? 0 : 5;
        g.board.SetCode(6, 5, mcCrystalG);
        g.board.SetCode(7, 5, mcGateUpG);
        g.PlaceEnemy(2, 6, 5, ekChaser, 1);
        g.board.MyLife = 1, g.board.MyZan = 2;
        // Both start at -1, a value the game would not leave here, so a message that never opened
        // fails the checks below.
        int32_t lifeDuringMessage = -1, zanDuringMessage = -1;
        g.view.duringMessage = [&] { lifeDuringMessage = g.board.MyLife, zanDuringMessage = g.board.MyZan; };

        g.board.PushKey(acRight, true);

        EXPECT_EQ(lifeDuringMessage, 0) << chapterEnds;
        EXPECT_EQ(zanDuringMessage, 1) << chapterEnds;
        EXPECT_EQ(g.board.MyZan, zanAfter) << chapterEnds;
        EXPECT_EQ(g.board.MyLife, lifeAfter) << chapterEnds;
        // The lost life refreshes its digit first, and using up the last one then refreshes life
        // and MyZan together. Both come before the first timer is switched off, which places the
        // meeting ahead of the message.
        const std::vector<std::string> prefix = {"PutChip 6,5 17 1", "PutMyChara 5,5 0", "PutMyChara 6,5 1",
                                                 "PutStatus 100",    "PutStatus 101",    "EnableTimer 1 off"};
        ASSERT_GE(g.view.calls.size(), prefix.size());
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), g.view.calls.begin())) << chapterEnds;
        EXPECT_EQ(g.view.modalResult, chapterEnds ? 99 : 0);
    }
}

TEST(PlayerTurnTest, TheNextStageIsReadFromTheClearingRoute) {
    // Only route M has a stage 1: a clear with M must find it there.
    Game g;
    // The position and life are values that no other setup in this test uses. A read from the
    // route being played, or from G or B, would find no file.
    g.WriteOpenStage(rtM, 1, 9, 2, 4);
    Field(g);
    g.board.HenInfo.MaxStage = 2;
    g.board.SetCode(6, 5, mcCrystalM);
    g.board.SetCode(7, 5, mcGateUpM);
    g.board.PushKey(acRight, true);
    EXPECT_EQ(g.view.stageLabel, "Ｍ－01");
    EXPECT_EQ(g.board.MyX, 9);
    EXPECT_EQ(g.board.MyY, 2);
    EXPECT_EQ(g.board.MyLife, 4);
}

// The contact test also runs when a stage starts, without waiting for a key press or an enemy's
// tick.
TEST(PlayerTurnTest, TheHeroMeetsEnemiesAtTheNextStart) {
    Game g;
    g.WriteStage(rtG, 1, [](Board& b) {
        SetOpenField(b);
        b.MyX = 3, b.MyY = 4, b.MyLife = 7;
        // The enemy is stored on the hero's own starting cell. Slots 1 and 3 are not set up here.
        b.Enemy[2] = {.X = 3, .Y = 4, .Color = 0, .Kind = ekWanderer, .Active = 1};
    });
    Field(g);
    g.board.HenInfo.MaxStage = 5;
    g.board.SetCode(6, 5, mcCrystalG);
    g.board.SetCode(7, 5, mcGateUpG);
    g.board.PushKey(acRight, true);
    // The file's life of 7 less one for the enemy. The life must be loaded before the contact
    // test, or the loss would be overwritten.
    EXPECT_EQ(g.board.MyLife, 6);
    EXPECT_TRUE(g.view.timers[2].enabled);
    EXPECT_FALSE(g.view.timers[1].enabled);
}

// The clear is complete before the next file is read, so its mark and its event survive the
// failure. Route, stage number and label change only after a successful read and still name B-02.
TEST(PlayerTurnTest, AMissingNextStageLeavesTheTimersOff) {
    Game g;
    Field(g);
    g.board.HenInfo.MaxStage = 5;
    g.board.UsrData.Route = rtB, g.board.UsrData.StageNo = 2;
    g.board.SetCode(6, 5, mcCrystalG);
    g.board.SetCode(7, 5, mcGateUpG);
    for (int n = 1; n <= 3; ++n) g.view.timers[n] = {350, true};
    g.view.stageLabel = "Ｂ－02";

    // The error passes out through PushKey to its caller, so what the press changed before the
    // read stays changed.
    EXPECT_THROW(g.board.PushKey(acRight, true), platform::FileError);

    EXPECT_EQ(g.events.events, std::vector<std::string>{"cleared G"});  // and no start
    // The index is (2 - 1) * 3 + 0 = 3, the byte of the stage that was played.
    EXPECT_EQ(g.board.UsrData.Cleared.Clear[ClearIndex(2, rtB)], 1);
    EXPECT_EQ(g.board.UsrData.Route, rtB);
    EXPECT_EQ(g.board.UsrData.StageNo, 2);
    EXPECT_EQ(g.view.stageLabel, "Ｂ－02");
    // The failed read leaves an empty board, with code 0 in each cell, and not the old stage or a
    // part of the new one.
    EXPECT_EQ(Count(g.board, 0), kMapCells);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(g.view.timers[n].enabled);
    // The step is reset even though the press ended in an exception, so the next key press does
    // not begin with a leftover movement.
    EXPECT_EQ(g.board.MyDX, 0);
    EXPECT_EQ(g.board.MyDY, 0);
}
