// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/play/PlaySession.h"
#include "platform/FileError.h"
#include "platform/KeyCodes.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/TapeRoom.h"
#include "tests/support/TempDir.h"

using namespace board;
using play::KeyDialog;

namespace {

// A walled room of floor with the hero at (x, y), and the given enemy slots.
std::vector<uint8_t> Room(int32_t x, int32_t y, int32_t life, std::array<StageEntry, 3> enemies = {}) {
    // Starts from the shared open field and sets only the hero and the enemies. The block-making
    // spell is given to every room so that a cast leaves a mark a test can look for on the board.
    StageData s = OpenFieldStage();
    s.MyX = x, s.MyY = y, s.MyLife = life, s.MyMagic = mgMakeBlock;
    s.Enemy = enemies;
    return EncodeStage(s);
}

// A session on the recorder, its stages in memory and its chapter folder a
// fresh folder for the save slots.
class PlaySessionTest : public ::testing::Test {
protected:
    // The body may already use session and stages, because members are built in declaration order
    // before it runs. N-00 has to be stored here: new games, empty slots and most tests start it.
    // The 5 in HenInfo is the chapter's last stage.
    PlaySessionTest() {
        Game().HenInfo = {"Ch", dir.Path(), 5};
        stages.Put(rtN, 0, Room(6, 6, 9));
        Game().InitMyChara(true);
    }
    Board& Game() { return session.Game(); }

    TempDir dir;
    Recorder view;
    // The order of these three members matters. The reference is bound while ownStages still holds
    // the object; the move into session then empties the pointer but leaves the object at its
    // address, so stages stays valid as long as session lives. Declared any later, the reference
    // would be bound through a null pointer.
    std::unique_ptr<MemoryStages> ownStages = std::make_unique<MemoryStages>();
    MemoryStages& stages = *ownStages;  // owned by the session from here on
    play::PlaySession session{view, std::make_unique<ScriptedRandom>(), std::move(ownStages)};
};

}  // namespace

TEST_F(PlaySessionTest, KeysGoThroughToTheRules) {
    // Each row gives the hero's place and direction after one key, from a start at (6, 6) facing
    // down, which is 1. A row that ends in 6, 6, 1 with no block is therefore a key that did
    // nothing.
    const struct {
        const char* what;
        std::function<KeyDialog(play::PlaySession&)> key;
        int x, y, dir;
        bool block;  // a magic block in front of the hero
    } kKeys[] = {
        {"left arrow",
         [](auto& s) {
             s.KeyDown(platform::VK_LEFT, false);
             return KeyDialog::None;
         },
         5, 6, 2, false},
        {"up arrow",
         [](auto& s) {
             s.KeyDown(platform::VK_UP, false);
             return KeyDialog::None;
         },
         6, 5, 0, false},
        {"right arrow",
         [](auto& s) {
             s.KeyDown(platform::VK_RIGHT, false);
             return KeyDialog::None;
         },
         7, 6, 3, false},
        {"down arrow",
         [](auto& s) {
             s.KeyDown(platform::VK_DOWN, false);
             return KeyDialog::None;
         },
         6, 7, 1, false},
        {"up with Shift turns",
         [](auto& s) {
             s.KeyDown(platform::VK_UP, true);
             return KeyDialog::None;
         },
         6, 6, 0, false},
        {"another key",
         [](auto& s) {
             s.KeyDown('A', false);
             return KeyDialog::None;
         },
         6, 6, 1, false},
        {"space bar's key-down",
         [](auto& s) {
             // The cast belongs to KeyPress(' '), further down the table. Were the key-down to
             // cast as well, one press of the bar that delivers both events would cast twice.
             s.KeyDown(platform::VK_SPACE, false);
             return KeyDialog::None;
         },
         6, 6, 1, false},
        {"8", [](auto& s) { return s.KeyPress('8'); }, 6, 5, 0, false},
        {"2", [](auto& s) { return s.KeyPress('2'); }, 6, 7, 1, false},
        {"4", [](auto& s) { return s.KeyPress('4'); }, 5, 6, 2, false},
        {"6", [](auto& s) { return s.KeyPress('6'); }, 7, 6, 3, false},
        {"space casts", [](auto& s) { return s.KeyPress(' '); }, 6, 6, 1, true},
        {"a letter", [](auto& s) { return s.KeyPress('a'); }, 6, 6, 1, false},
    };
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k.what);
        // Starting the stage anew puts the hero back at (6, 6) facing down and reloads the grid,
        // so neither a step nor a block of one row reaches the next.
        session.StartStage(rtN, 0);
        EXPECT_EQ(k.key(session), KeyDialog::None);
        EXPECT_EQ(Game().MyX, k.x);
        EXPECT_EQ(Game().MyY, k.y);
        EXPECT_EQ(Game().MyDir, k.dir);
        // Compares two truths, so the rows without a cast also check that no block appeared. (6,
        // 7) is the cell below the start, where the hero looks.
        EXPECT_EQ(Game().CodeAt(6, 7) == mcMagicBlock, k.block);
    }
}

TEST_F(PlaySessionTest, GKeyGivesUp) {
    session.StartStage(rtN, 0);
    // One life makes this give-up the last that can be paid for, and column 2 differs from the
    // stage's 6, so a restart shows in MyX.
    Game().MyZan = 1, Game().MyX = 2;
    session.KeyDown('G', false);
    EXPECT_EQ(view.messages, std::vector<std::string>{"ＧＩＶＥ　ＵＰ"});
    EXPECT_EQ(Game().MyZan, 0);
    EXPECT_EQ(Game().MyX, 6) << "the stage started again";
    // Shift is held this time: G gives up either way.
    session.KeyDown('G', true);
    EXPECT_TRUE(view.closed) << "no lives left: the game window closes";
}

TEST_F(PlaySessionTest, KeysOfTheGameWindowsDialogsAskForThemAndDoNothingElse) {
    const struct {
        // An int, since 0xB6 is 182 and would turn negative in a signed char.
        int ch;
        KeyDialog dialog;
    } kKeys[] = {{'T', KeyDialog::StageSelect},
                 {'t', KeyDialog::StageSelect},
                 {0xB6, KeyDialog::StageSelect},
                 {27, KeyDialog::Menu}};
    session.StartStage(rtN, 0);
    for (const auto& k : kKeys) {
        // Drops the drawing done by the stage start and by earlier rows, so that an empty list
        // speaks for this key alone.
        view.calls.clear();
        EXPECT_EQ(session.KeyPress(k.ch), k.dialog) << k.ch;
        EXPECT_TRUE(view.calls.empty()) << k.ch;
        EXPECT_EQ(Game().MyX, 6);
        EXPECT_EQ(Game().MyDir, 1);
    }
}

TEST_F(PlaySessionTest, ATickMovesItsEnemy) {
    // The stage's entries count from 0 but the board's slots from 1: the first entry becomes
    // Enemy[1]. It shares column 6 with the hero at row 9, so its step can only be seen in Y, from
    // 2 to 3.
    stages.Put(rtN, 0, Room(6, 9, 9, {StageEntry{1, 6, 2, ekChaser, 0}, StageEntry{1, 2, 2, ekChaser, 0}}));
    session.StartStage(rtN, 0);
    EXPECT_TRUE(session.MoveEnemy(1));
    EXPECT_EQ(Game().Enemy[1].Y, 3) << "the chaser steps toward the hero";
    EXPECT_EQ(Game().Enemy[2].Y, 2) << "the other slot waits for its own tick";
    // Slots run from 1 to 3; the numbers on either side are refused with false.
    for (int n : {0, 4}) EXPECT_FALSE(session.MoveEnemy(n)) << n;
}

TEST_F(PlaySessionTest, NewGameAndResetStartFresh) {
    Game().UsrData = {.Route = rtM, .StageNo = 4, .Cleared = {.ClearN00 = 1, .Clear = {1}}, .Zan = 3};
    Game().MyZan = 1, Game().MyX = 11;
    session.Reset();
    EXPECT_EQ(Game().UsrData.Route, rtN);
    EXPECT_EQ(Game().UsrData.Cleared.ClearN00, 0);
    EXPECT_EQ(Game().MyZan, 5);
    // Neither the 11 set above nor the 6 of N-00: the hero is back at his initial values and no
    // stage has placed him.
    EXPECT_EQ(Game().MyX, 2);
    EXPECT_TRUE(view.calls.empty()) << "nothing is started";

    Game().UsrData.Cleared.Clear[4] = 1, Game().MyZan = 2;
    session.NewGame();
    EXPECT_EQ(Game().UsrData.Cleared.Clear[4], 0);
    EXPECT_EQ(Game().MyZan, 5);
    EXPECT_EQ(Game().MyX, 6) << "placed by N-00";
    EXPECT_EQ(view.stageLabel, "Ｎ－00");
    EXPECT_EQ(view.henName, "Ch");
}

TEST_F(PlaySessionTest, LoadingASlotStartsItsStage) {
    stages.Put(rtG, 5, Room(3, 4, 7));
    // Zan is 0 here while MyZan is set to 4 below. The load gives back 4, so saving must take the
    // lives from the running game and not from this field.
    Game().UsrData = {.Route = rtG, .StageNo = 5, .Cleared = {.ClearN00 = 1, .Clear = {}}, .Zan = 0};
    Game().UsrData.Cleared.Clear[ClearIndex(4, rtB)] = 1;
    Game().MyZan = 4;
    session.SaveSlot(2);
    EXPECT_EQ(dir.Read("USR_DATA._2_").size(), sizeof(Progress));

    // Wipes route, cleared stages and lives (back to 5), so what the checks find afterwards can
    // only come from the slot.
    session.NewGame();
    EXPECT_TRUE(session.LoadSlot(2));
    EXPECT_EQ(Game().UsrData.Route, rtG);
    EXPECT_EQ(Game().UsrData.StageNo, 5);
    EXPECT_EQ(Game().UsrData.Cleared.Clear[ClearIndex(4, rtB)], 1);
    EXPECT_EQ(Game().MyZan, 4);
    // Column 3 and life 7 come from the stage G-05, which the load starts, not from the slot.
    EXPECT_EQ(Game().MyX, 3);
    EXPECT_EQ(Game().MyLife, 7);
    EXPECT_EQ(view.stageLabel, "Ｇ－05");

    // An empty slot clears the progress and starts N-00, keeping the lives.
    Game().MyZan = 3;
    EXPECT_FALSE(session.LoadSlot(3));
    EXPECT_EQ(Game().UsrData.Route, rtN);
    EXPECT_EQ(Game().UsrData.Cleared.Clear[ClearIndex(4, rtB)], 0);
    // 3 is neither the 4 in slot 2 nor the 5 of a new game, so it can only be the value set just
    // before.
    EXPECT_EQ(Game().MyZan, 3);
    EXPECT_EQ(view.stageLabel, "Ｎ－00");

    // The slot's bytes at hand load as its file does.
    session.LoadSlotBytes(dir.Read("USR_DATA._2_"));
    EXPECT_EQ(Game().UsrData.Route, rtG);
    EXPECT_EQ(Game().UsrData.Cleared.Clear[ClearIndex(4, rtB)], 1);
    EXPECT_EQ(Game().MyZan, 4);
    EXPECT_EQ(Game().MyX, 3);
    EXPECT_EQ(view.stageLabel, "Ｇ－05");
}

TEST_F(PlaySessionTest, AJumpStartsTheChosenStage) {
    // Stage 12 lies beyond the chapter's last stage, 5: a direct start does not hold to that
    // limit.
    stages.Put(rtM, 12, Room(8, 2, 4));
    session.StartStage(rtM, 12);
    EXPECT_EQ(Game().UsrData.Route, rtM);
    EXPECT_EQ(Game().UsrData.StageNo, 12);
    EXPECT_EQ(Game().MyX, 8);
    EXPECT_EQ(view.stageLabel, "Ｍ－12");
}

TEST_F(PlaySessionTest, ThePopupCommandsWriteAndReadTheDevelopersStage) {
    stages.Put(rtB, 3,
               Room(6, 6, 9,
                    {StageEntry{1, 2, 2, ekChaser, 1}, StageEntry{0, 9, 4, ekSwapChaser, 2},
                     StageEntry{1, 10, 9, ekWanderer, 0}}));
    session.StartStage(rtB, 3);
    // Moves the running game away from B-03 as it was loaded, so the written file is shown to hold
    // the board as it stands now.
    Game().SetCode(3, 3, mcCrystalM);
    Game().MyX = 4, Game().MyLife = 8;
    const StageData written = Game().TakeStage();
    session.WriteStageFile();
    // The file is N-01 whatever stage is being played, here B-03. The assertion stops the test
    // before a missing entry is dereferenced.
    ASSERT_TRUE(stages.Find(rtN, 1));
    EXPECT_EQ(*stages.Find(rtN, 1), EncodeStage(written));

    // Spoils what the file holds (cell, hero, life, enemy place) and also Chip and Interval, which
    // it does not hold, to tell restored values from kept ones.
    Game().SetCode(3, 3, mcFloor);
    Game().MyX = 1, Game().MyLife = 1;
    Game().Enemy[1].X = 5, Game().Enemy[1].Chip = 129, Game().Enemy[1].Interval = 999;
    view.calls.clear();
    session.ReadStageFile();

    EXPECT_EQ(Game().TakeStage(), written);
    EXPECT_EQ(Game().MyDir, 1);
    EXPECT_EQ(Game().Enemy[1].Interval, 999) << "period and sprite stay as the slot held them";
    EXPECT_EQ(Game().Enemy[1].Chip, 129);
    EXPECT_EQ(Game().UsrData.Route, rtB);
    EXPECT_EQ(Game().UsrData.StageNo, 3);
    // The timers follow the entries' first field, 1, 0, 1: slots 1 and 3 on, slot 2 off.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"PutMap", "PutStatus 111", "PutMap", "EnableTimer 1 on",
                                                    "EnableTimer 2 off", "EnableTimer 3 on"}));
}

// Every input that starts a stage raises naming the stage's file when the
// stage is not there; the game keeps all but its cleared grid.
TEST_F(PlaySessionTest, AStageThatIsNotThereRaisesNamingItsFile) {
    const struct {
        const char* what;
        std::function<void(play::PlaySession&)> input;
        const char* file;
    } kInputs[] = {
        {"a jump", [](auto& s) { s.StartStage(rtG, 7); }, "\\_G_\\MAP_DATA.G07"},
        {"the popup read", [](auto& s) { s.ReadStageFile(); }, "\\MAP_DATA.N01"},
        {"a load", [](auto& s) { s.LoadSlot(1); }, "\\_B_\\MAP_DATA.B09"},
    };
    // B-09 is not among the stages, but saving it works. The load below thus finds a good slot and
    // fails only when it starts the stage.
    Game().UsrData = {.Route = rtB, .StageNo = 9};
    session.SaveSlot(1);
    for (const auto& c : kInputs) {
        SCOPED_TRACE(c.what);
        // Gives each input a filled grid, the hero at column 6 and the N-00 label to start from;
        // without it the checks after the first row would see leftovers.
        session.StartStage(rtN, 0);
        view.calls.clear();
        try {
            c.input(session);
            ADD_FAILURE() << "no error raised";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.Path(), dir.Path() + c.file);
        }
        for (uint8_t cell : Game().MapGrid) ASSERT_EQ(cell, 0);
        EXPECT_EQ(Game().MyX, 6);
        EXPECT_EQ(view.stageLabel, "Ｎ－00");
        EXPECT_TRUE(view.calls.empty());
    }
}

TEST_F(PlaySessionTest, EveryStageStartIsAnnouncedOnceItIsOver) {
    stages.Put(rtN, 0, TapeRoom(9));  // two steps up clear it to B
    stages.Put(rtB, 1, Room(4, 4, 4));
    stages.Put(rtM, 12, Room(8, 2, 4));
    // N-01 is what ReadStageFile reads; without it that row would raise instead of staying silent.
    stages.Put(rtN, 1, Room(3, 3, 4));
    std::vector<std::string> starts;
    // Notes label and column at the moment of the call. An announcement made before the stage was
    // loaded would carry the former stage's values and fail the comparison.
    session.OnStageStart([&] { starts.push_back(view.stageLabel + " at x " + std::to_string(Game().MyX)); });
    const struct {
        const char* what;
        // The rows share one session and nothing resets it between them, so their order counts:
        // giving up repeats M-12 because the row two above chose it, and the two steps up need the
        // new game before them.
        std::function<void()> input;
        std::vector<std::string> announced;
    } kInputs[] = {
        {"a new game", [&] { session.NewGame(); }, {"Ｎ－00 at x 6"}},
        {"a step", [&] { session.KeyDown(platform::VK_LEFT, false); }, {}},
        {"a chosen stage", [&] { session.StartStage(rtM, 12); }, {"Ｍ－12 at x 8"}},
        {"a step there", [&] { session.KeyPress('6'); }, {}},
        {"giving up: the same stage again", [&] { session.KeyDown('G', false); }, {"Ｍ－12 at x 8"}},
        {"the developer's stage file is no stage start", [&] { session.ReadStageFile(); }, {}},
        {"a new game again", [&] { session.NewGame(); }, {"Ｎ－00 at x 6"}},
        {"a step toward the gate", [&] { session.KeyDown(platform::VK_UP, false); }, {}},
        {"a clear: the next stage", [&] { session.KeyDown(platform::VK_UP, false); }, {"Ｂ－01 at x 4"}},
    };
    for (const auto& k : kInputs) {
        starts.clear();
        k.input();
        EXPECT_EQ(starts, k.announced) << k.what;
    }
}
