// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/FileError.h"
#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// A stage with raised G gates, two enemies and an inactive slot.
void RichStage(Board& b) {
    SetOpenField(b);
    // The gate and the crystal go in after the open field is laid, so that they stand out from it.
    // Tests replace the crystal with floor to see whether the stage was loaded again.
    b.SetCode(6, 1, mcGateUpG);
    b.SetCode(7, 7, mcCrystalM);
    b.MapHeader = 0x42;
    b.MyX = 4, b.MyY = 9, b.MyLife = 6, b.MyMagic = mgSwap;
    b.Enemy[1] = {.X = 2, .Y = 2, .Color = 2, .Kind = ekSwapChaser, .Active = 1};
    // The inactive slot still has a position and a kind, so a start that ignored Active would draw
    // it or run its timer.
    b.Enemy[2] = {.X = 8, .Y = 3, .Color = 0, .Kind = ekWanderer, .Active = 0};
    b.Enemy[3] = {.X = 10, .Y = 8, .Color = 1, .Kind = ekChaser, .Active = 1};
}

}  // namespace

TEST(StageFlowTest, StartStageLoadsAndSetsEverythingUp) {
    Game g;
    g.WriteStage(rtG, 5, RichStage);
    // These values differ from what a start sets, which separates the reset direction from the
    // progress and the rest that must survive.
    g.board.MyDir = 2, g.board.MyZan = 3;
    g.board.UsrData.Cleared.Clear[7] = 1, g.board.UsrData.Cleared.ClearN00 = 1;
    g.view.flag = Flag::G;

    g.board.StartStage(rtG, 5);

    EXPECT_EQ(g.events.events, std::vector<std::string>{"started G 5"});
    EXPECT_EQ(g.board.UsrData.Route, rtG);
    EXPECT_EQ(g.board.UsrData.StageNo, 5);
    EXPECT_EQ(g.board.CodeAt(6, 1), mcGateUpG);
    EXPECT_EQ(g.board.CodeAt(7, 7), mcCrystalM);
    EXPECT_EQ(g.board.MapHeader, 0x42);
    EXPECT_EQ(g.board.MyX, 4);
    EXPECT_EQ(g.board.MyY, 9);
    EXPECT_EQ(g.board.MyDir, 1);
    EXPECT_EQ(g.board.MyLife, 6);
    EXPECT_EQ(g.board.MyMagic, mgSwap);
    // Carried over from the stage before.
    EXPECT_EQ(g.board.MyZan, 3);
    EXPECT_EQ(g.board.UsrData.Cleared.Clear[7], 1);
    EXPECT_EQ(g.board.UsrData.Cleared.ClearN00, 1);
    // No flag, whatever gates the file raised.
    EXPECT_EQ(g.view.flag, Flag::None);
    // The file holds no chip or interval. The start works them out for each active enemy, after
    // the stage has been read.
    EXPECT_EQ(g.board.Enemy[1].Chip, 131);
    EXPECT_EQ(g.board.Enemy[3].Chip, 145);
    // The first PutMap comes from reading the file, the second follows the flag being cleared.
    // Only slots 1 and 3 are drawn, but the timers of all three slots are set, which leaves that
    // of slot 2 off.
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"PutMap", "ShowFlag", "PutMap", "SetStageLabel Ｇ－05",
                                                      "PutStatus 111", "PutChip 2,2 131 2", "PutChip 10,8 145 2",
                                                      "SetTimer 1", "SetTimer 2", "SetTimer 3"}));
    EXPECT_TRUE(g.view.timers[1].enabled);
    EXPECT_EQ(g.view.timers[1].interval, 300);
    EXPECT_FALSE(g.view.timers[2].enabled);
    EXPECT_TRUE(g.view.timers[3].enabled);
    EXPECT_EQ(g.view.timers[3].interval, 350);
}

// The number is padded to two digits as in the file name. An unknown route such as 7 or -1 is
// labelled as N, yet UsrData.Route keeps the number it was given.
TEST(StageFlowTest, LabelNamesRouteAndNumber) {
    const struct {
        int32_t route, number;
        const char* label;
    } kCases[] = {
        {rtN, 0, "Ｎ－00"},    {rtB, 1, "Ｂ－01"},   {rtG, 5, "Ｇ－05"}, {rtM, 33, "Ｍ－33"},
        {rtB, 100, "Ｂ－100"}, {rtB, -5, "Ｂ－-05"}, {7, 2, "Ｎ－02"},   {-1, 3, "Ｎ－03"},
    };
    for (const auto& c : kCases) {
        Game g;
        g.WriteOpenStage(c.route, c.number);
        g.board.StartStage(c.route, c.number);
        EXPECT_EQ(g.view.stageLabel, c.label);
        EXPECT_EQ(g.board.UsrData.Route, c.route);
        EXPECT_EQ(g.board.UsrData.StageNo, c.number);
    }
}

// A first start gives the board a known state, then a stage without a file is asked for. The read
// has to come before the route, the number, the label, the enemies and the started event are
// touched; otherwise a failed start would leave the board naming a stage it never loaded.
TEST(StageFlowTest, MissingStageFileLeavesAllButTheGridAlone) {
    Game g;
    g.WriteStage(rtB, 2, RichStage);
    g.board.StartStage(rtB, 2);
    const EnemySlot before[] = {g.board.Enemy[1], g.board.Enemy[2], g.board.Enemy[3]};
    // Both logs are emptied so that anything found in them later comes from the failed start
    // alone.
    g.view.calls.clear();
    g.events.events.clear();

    EXPECT_THROW(g.board.StartStage(rtB, 3), platform::FileError);

    EXPECT_TRUE(g.events.events.empty());
    for (uint8_t c : g.board.MapGrid) ASSERT_EQ(c, 0);
    EXPECT_EQ(g.board.UsrData.Route, rtB);
    EXPECT_EQ(g.board.UsrData.StageNo, 2);
    EXPECT_EQ(g.view.stageLabel, "Ｂ－02");
    EXPECT_EQ(g.board.MyX, 4);
    EXPECT_EQ(g.board.MyLife, 6);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(g.board.Enemy[n].X, before[n - 1].X);
        EXPECT_EQ(g.board.Enemy[n].Chip, before[n - 1].Chip);
        EXPECT_EQ(g.board.Enemy[n].Interval, before[n - 1].Interval);
        EXPECT_EQ(g.board.Enemy[n].Active, before[n - 1].Active);
    }
    EXPECT_TRUE(g.view.calls.empty());
}

TEST(StageFlowTest, NewGameStartsAtN00WithFreshProgress) {
    Game g;
    g.WriteOpenStage(rtN, 0, 6, 7, 9);
    g.board.HenInfo = {.Name = "\x8f\xcd", .Path = ".\\QZ_DAT\\Ch", .MaxStage = 4};
    // Old progress is filled in first, so the zeros expected below can come only from the new
    // game. Zan in the user data stays at 2, while the board's own MyZan goes back to 5.
    g.board.UsrData = {.Route = rtM, .StageNo = 9, .Cleared = {.ClearN00 = 1, .Clear = {1, 1, 1}}, .Zan = 2};
    g.board.MyZan = 0, g.board.MyMagic = mgSwap;

    g.board.NewGame();

    EXPECT_EQ(g.board.UsrData.Route, rtN);
    EXPECT_EQ(g.board.UsrData.StageNo, 0);
    EXPECT_EQ(g.board.UsrData.Cleared.ClearN00, 0);
    for (uint8_t c : g.board.UsrData.Cleared.Clear) ASSERT_EQ(c, 0);
    EXPECT_EQ(g.board.UsrData.Zan, 2);
    EXPECT_EQ(g.board.MyZan, 5);
    EXPECT_TRUE(g.view.keyPreview);
    EXPECT_EQ(g.view.henName, "\x8f\xcd");
    EXPECT_EQ(g.view.stageLabel, "Ｎ－00");
    // The stage file, not the hero defaults, places the hero.
    EXPECT_EQ(g.board.MyX, 6);
    EXPECT_EQ(g.board.MyY, 7);
    EXPECT_EQ(g.board.MyLife, 9);
    EXPECT_EQ(g.board.MyMagic, mgNone);
    EXPECT_EQ(g.view.calls.front(), "SetHenName \x8f\xcd");
}

// GiveUp returns true when it used up one rest and started the stage again, and false when none
// was left. In the second case the rest stays at 0 instead of going negative, and the stage stays
// as it was played.
TEST(StageFlowTest, GivingUpRestartsUntilNoLivesAreLeft) {
    Game g;
    g.WriteStage(rtG, 3, RichStage);
    g.board.StartStage(rtG, 3);
    g.board.MyZan = 1;
    // Play changes the stage; giving up brings it back from its file.
    g.board.SetCode(7, 7, mcFloor);
    g.board.MyX = 1, g.board.MyLife = 2, g.board.MyMagic = mgNone;
    g.board.Enemy[1].X = 5;
    g.view.calls.clear();

    EXPECT_TRUE(g.board.GiveUp());
    EXPECT_EQ(g.view.messages, (std::vector<std::string>{"ＧＩＶＥ　ＵＰ"}));
    EXPECT_EQ(g.board.MyZan, 0);
    EXPECT_EQ(g.board.CodeAt(7, 7), mcCrystalM);
    EXPECT_EQ(g.board.MyX, 4);
    EXPECT_EQ(g.board.MyLife, 6);
    EXPECT_EQ(g.board.MyMagic, mgSwap);
    EXPECT_EQ(g.board.Enemy[1].X, 2);
    EXPECT_EQ(g.board.UsrData.Route, rtG);
    EXPECT_EQ(g.board.UsrData.StageNo, 3);
    EXPECT_EQ(g.view.calls.front(), "PutMes ＧＩＶＥ　ＵＰ");
    // The message comes before any reloading, and reading the stage file then draws the map first.
    EXPECT_EQ(g.view.calls[1], "PutMap");

    g.view.calls.clear();
    g.board.SetCode(7, 7, mcFloor);
    EXPECT_FALSE(g.board.GiveUp());
    EXPECT_EQ(g.view.calls, (std::vector<std::string>{"PutMes ＧＩＶＥ　ＵＰ", "PutMes ＧＡＭＥ　ＯＶＥＲ"}));
    EXPECT_EQ(g.board.MyZan, 0);
    EXPECT_EQ(g.board.CodeAt(7, 7), mcFloor);
}

// The life is taken before the stage starts again, so the status panel that
// the start refreshes shows the rest that is left.
TEST(StageFlowTest, GivingUpShowsTheRestThatIsLeft) {
    // A panel is the life and the rest shown together. With a rest of 3 the restart shows {6, 2}:
    // life 6 from the file, although it was 1, and 3 - 1 = 2. With a rest of 0 nothing restarts,
    // so no panel is shown.
    const struct {
        int32_t zan;
        bool restarted;
        std::vector<Recorder::Panel> panels;
    } kCases[] = {
        {3, true, {{6, 2}}},
        {1, true, {{6, 0}}},
        {0, false, {}},
    };
    for (const auto& c : kCases) {
        Game g;
        g.WriteStage(rtB, 2, RichStage);
        g.board.StartStage(rtB, 2);
        g.board.MyZan = c.zan, g.board.MyLife = 1;
        // Set only after the first start, so the panels hold what GiveUp alone shows.
        g.view.shown = &g.board;
        EXPECT_EQ(g.board.GiveUp(), c.restarted) << "rest " << c.zan;
        EXPECT_EQ(g.view.panels, c.panels) << "rest " << c.zan;
    }
}

// With no rest left GiveUp shows two messages, and the callback moves enemy 3, standing on the
// hero, during each. Life therefore falls from 6 to 4. The timers of both active enemies must
// still be running afterwards.
TEST(StageFlowTest, EnemiesKeepMovingWhileTheGiveUpMessageIsOpen) {
    Game g;
    g.WriteStage(rtN, 0, RichStage);
    g.board.StartStage(rtN, 0);
    g.board.MyZan = 0;
    g.board.Enemy[3].X = g.board.MyX, g.board.Enemy[3].Y = g.board.MyY;
    g.view.duringMessage = [&] { g.board.MoveEnemy(3); };

    EXPECT_FALSE(g.board.GiveUp());

    EXPECT_EQ(g.board.MyLife, 4);  // one hit during each of the two messages
    for (int n : {1, 3}) EXPECT_TRUE(g.view.timers[n].enabled);
}

// A hit during the give-up message that takes the last life ends the game:
// the rest is looked at only once the message has closed.
TEST(StageFlowTest, GivingUpLooksAtTheRestAfterItsMessage) {
    Game g;
    g.WriteStage(rtN, 0, RichStage);
    g.board.StartStage(rtN, 0);
    // One rest and one life: a check made before the message would still find a rest of 1 and
    // start the stage again.
    g.board.MyZan = 1, g.board.MyLife = 1;
    g.board.Enemy[3].X = g.board.MyX, g.board.Enemy[3].Y = g.board.MyY;
    g.view.duringMessage = [&] {
        // The message is already recorded when the callback runs, so a size of 1 means the first
        // one is open. The enemy does not strike again during the second.
        if (g.view.messages.size() == 1) g.board.MoveEnemy(3);
    };
    // Floor in place of the crystal serves as a marker, since loading the stage again would bring
    // the crystal back.
    g.board.SetCode(7, 7, mcFloor);

    EXPECT_FALSE(g.board.GiveUp());

    EXPECT_EQ(g.view.messages, (std::vector<std::string>{"ＧＩＶＥ　ＵＰ", "ＧＡＭＥ　ＯＶＥＲ"}));
    EXPECT_EQ(g.board.MyZan, 0);
    EXPECT_EQ(g.board.MyLife, 0);
    EXPECT_EQ(g.board.CodeAt(7, 7), mcFloor) << "the stage was not started again";
}
