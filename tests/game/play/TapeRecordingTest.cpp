// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/board/SilentView.h"
#include "game/play/PlaySession.h"
#include "game/play/TapePlayer.h"
#include "platform/KeyCodes.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/TapeRoom.h"
#include "tests/support/TempDir.h"

using namespace board;
using files::Tape;
using files::TapeEnd;

namespace {

std::vector<uint8_t> Room() { return TapeRoom(3); }

std::unique_ptr<MemoryStages> Chapter() {
    auto stages = std::make_unique<MemoryStages>();
    stages->Put(rtN, 0, Room());
    stages->Put(rtB, 1, Room());
    return stages;
}

// A game played as the window plays it, on a clock that moves 10 ms a
// call: every ended attempt is kept with the state after each of its inputs.
class TapeRecordingTest : public ::testing::Test {
protected:
    TapeRecordingTest() {
        session.Game().HenInfo = {"Ch", dir.Path(), 2};
        session.Game().InitMyChara(true);
        session.SetClock([this] { return now += 10; });
        session.OnAttemptEnd([this](const Tape& t) { tapes.push_back(t); });
    }

    // One input from the window; the state after it belongs to the attempt it entered.
    void Input(const std::function<void()>& input) {
        const size_t attempt = tapes.size();
        input();
        images.resize(attempt + 1);
        images[attempt].push_back(play::StateImage(session.Game()));
    }
    void Key(int vk, bool shift = false) {
        Input([&] { session.KeyDown(vk, shift); });
    }
    void Tick(int n) {
        Input([&] { session.MoveEnemy(n); });
    }

    // The tape through a fresh session without a window: the same state after every input.
    void ExpectReplaysTheSame(size_t attempt) {
        const Tape& tape = tapes.at(attempt);
        SilentView view;
        play::TapePlayer player(tape, view, Chapter());
        ASSERT_TRUE(player.Start()) << player.Problem();
        size_t step = 0;
        while (player.Step()) {
            ASSERT_LT(step, images[attempt].size());
            EXPECT_EQ(play::StateImage(player.Session().Game()), images[attempt][step])
                << "attempt " << attempt << ", after input " << player.Played();
            ++step;
        }
        EXPECT_TRUE(player.Problem().empty()) << player.Problem();
        EXPECT_EQ(step, images[attempt].size()) << "attempt " << attempt;
    }

    TempDir dir;
    Recorder view;
    play::PlaySession session{view, std::make_unique<SeededRandom>(11), Chapter()};
    int64_t now = 1000;
    std::vector<Tape> tapes;
    std::vector<std::vector<std::vector<uint8_t>>> images;
};

}  // namespace

// Keys and ticks interleaved with the enemies active, a clear in the middle,
// a give-up with ticks during its message: every attempt replays the same.
TEST_F(TapeRecordingTest, EveryAttemptReplaysToTheSameStateAfterEveryInput) {
    session.NewGame();
    for (int i = 0; i < 6; ++i) {
        Tick(1);
        Tick(2);
    }
    Key(platform::VK_UP);
    Key(platform::VK_LEFT, true);
    Tick(1);
    Input([&] { session.KeyPress(' '); });  // a block to the left
    Tick(2);
    Key(platform::VK_UP);  // the push that clears to B
    ASSERT_EQ(tapes.size(), 1u);
    EXPECT_EQ(tapes[0].end, (TapeEnd{TapeEnd::Kind::Clear, rtB}));
    for (int i = 0; i < 8; ++i) {
        Tick(1 + i % 2);
        Key(i % 2 ? platform::VK_LEFT : platform::VK_DOWN);
    }
    view.duringMessage = [&] {
        view.duringMessage = nullptr;
        session.MoveEnemy(1);
        session.MoveEnemy(2);
    };
    Key('G');
    ASSERT_EQ(tapes.size(), 2u);
    EXPECT_EQ(tapes[1].end.kind, TapeEnd::Kind::GiveUp);
    EXPECT_EQ(tapes[1].inputs.back().depth, 1);
    Tick(1);
    Key(platform::VK_RIGHT);
    session.Quit();
    ASSERT_EQ(tapes.size(), 3u);
    EXPECT_EQ(tapes[2].end.kind, TapeEnd::Kind::Quit);

    for (size_t attempt = 0; attempt < tapes.size(); ++attempt) ExpectReplaysTheSame(attempt);
}

TEST_F(TapeRecordingTest, ATapeHoldsItsStageAndStartAndTheTimesSinceTheStart) {
    session.NewGame();
    const uint64_t seed = session.Attempt()->seed;
    Tick(1);
    Key(platform::VK_UP, true);
    session.Quit();
    ASSERT_EQ(tapes.size(), 1u);
    const Tape& t = tapes[0];
    EXPECT_EQ(t.chapter, dir.Path());
    EXPECT_EQ(t.route, rtN);
    EXPECT_EQ(t.stage, 0);
    EXPECT_EQ(t.digest, files::StageDigest(Room()));
    EXPECT_EQ(t.seed, seed);
    EXPECT_EQ(t.rest, 5);
    EXPECT_EQ(t.maxStage, 2);
    ASSERT_EQ(t.inputs.size(), 2u);
    const board::EnemySlot& wanderer = session.Game().Enemy[1];
    EXPECT_EQ(t.inputs[0], (files::TapeInput{10, 0, files::TapeInput::Kind::Enemy, 1, 0, wanderer.X, wanderer.Y}));
    EXPECT_EQ(t.inputs[1], (files::TapeInput{20, 0, files::TapeInput::Kind::Key, platform::VK_UP, 1, 6, 8}));
}

// The inputs that leave the stage end the attempt; the stage they start is a
// new attempt carrying the cleared stages and the lives.
TEST_F(TapeRecordingTest, LeavingTheStageEndsTheAttempt) {
    session.NewGame();
    Key(platform::VK_UP);
    Key(platform::VK_UP);  // clear to B
    Key(platform::VK_LEFT);
    session.StartStage(rtN, 0);
    ASSERT_EQ(tapes.size(), 2u);
    EXPECT_EQ(tapes[1].end.kind, TapeEnd::Kind::Left);
    EXPECT_EQ(tapes[1].inputs.size(), 1u);
    EXPECT_EQ(tapes[1].cleared.ClearN00, 1);
    ASSERT_TRUE(session.Attempt());
    EXPECT_EQ(session.Attempt()->cleared.ClearN00, 1);
    EXPECT_TRUE(session.Attempt()->inputs.empty());
}

// The generator's state is part of the tape: with another one the wanderer
// walks elsewhere, and the replay tells the tick where it parted.
TEST_F(TapeRecordingTest, AnotherSeedPlaysAnotherGame) {
    session.NewGame();
    for (int i = 0; i < 30; ++i) Tick(1);
    session.Quit();
    Tape tape = tapes.at(0);
    tape.seed ^= 1;
    SilentView silent;
    play::TapePlayer player(tape, silent, Chapter());
    ASSERT_TRUE(player.Start());
    size_t same = 0;
    while (player.Step()) EXPECT_EQ(play::StateImage(player.Session().Game()), images[0][same++]);
    EXPECT_LT(same, 30u);
    EXPECT_EQ(player.Problem().rfind("ends at input " + std::to_string(same + 1) + ": enemy 1 at ", 0), 0u)
        << player.Problem();
}

TEST_F(TapeRecordingTest, VerifyTellsWhereAnEditedTapeFails) {
    session.NewGame();
    Tick(1);
    Key(platform::VK_UP);
    Tick(2);
    Key(platform::VK_UP);
    ASSERT_EQ(tapes.size(), 1u);
    EXPECT_EQ(play::VerifyTape(tapes[0], Chapter()).text, "clears to route B");
    EXPECT_TRUE(play::VerifyTape(tapes[0], Chapter()).ok);
    EXPECT_EQ(play::VerifyTape(tapes[0], Chapter()).hits, 0);

    Tape edited = tapes[0];
    edited.inputs[1].value = platform::VK_DOWN;
    const play::Verdict v = play::VerifyTape(edited, Chapter());
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.text, "ends at input 2: the hero at 6,9, recorded 6,7");

    Tape early = tapes[0];
    early.inputs.push_back(early.inputs[0]);
    EXPECT_EQ(play::VerifyTape(early, Chapter()).text, "ends at input 4: clear B before the last input");

    auto changed = Chapter();
    std::vector<uint8_t> room = Room();
    room[100] = mcWall;
    changed->Put(rtN, 0, room);
    EXPECT_EQ(play::VerifyTape(tapes[0], std::move(changed)).text, "stage changed since recorded");
}

// The chaser walks up to the hero and hurts him at every tick it stands on
// him; the verdict counts each blow, and the clear that follows counts none.
TEST_F(TapeRecordingTest, VerifyCountsTheHitsATapeTakes) {
    session.NewGame();
    for (int i = 0; i < 6; ++i) Tick(2);
    const int32_t life = session.Game().MyLife;
    ASSERT_LT(life, 3) << "the chaser reached the hero";
    ASSERT_GT(life, 0);
    Key(platform::VK_UP);
    Key(platform::VK_UP);
    ASSERT_EQ(tapes.size(), 1u);
    const play::Verdict v = play::VerifyTape(tapes[0], Chapter());
    EXPECT_TRUE(v.ok) << v.text;
    EXPECT_EQ(v.text, "clears to route B");
    EXPECT_EQ(v.hits, 3 - life);
}

TEST_F(TapeRecordingTest, ANestedInputWithoutItsMessageIsRefused) {
    session.NewGame();
    Tick(1);
    Tick(2);
    session.Quit();
    Tape tape = tapes.at(0);
    tape.inputs[1].depth = 1;
    const play::Verdict v = play::VerifyTape(tape, Chapter());
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.text, "input 2 arrived during a message that never opened");
}

TEST_F(TapeRecordingTest, WithRecordingOffNoAttemptIsKept) {
    session.SetRecording(false);
    session.NewGame();
    Key(platform::VK_UP);
    Key(platform::VK_UP);  // a clear
    session.Quit();
    EXPECT_FALSE(session.Attempt());
    EXPECT_TRUE(tapes.empty());
}
