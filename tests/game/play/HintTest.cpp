// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <future>

#include "game/play/Hint.h"
#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// Enemies and facing as the game stands: the hint searches from there.
struct HintCase {
    const char* what;
    std::vector<std::string> rows;
    int32_t facing;
    std::optional<int32_t> expected;  // none: no clear can be reached
};

// The rows from the top left, the rest wall; '@' is the hero on floor.
void PutRows(Board& b, const std::vector<std::string>& rows) {
    std::fill(std::begin(b.MapGrid), std::end(b.MapGrid), uint8_t(mcWall));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char ch = rows[y][x];
            if (ch == '@') b.MyX = int32_t(x), b.MyY = int32_t(y);
            b.SetCode(int(x), int(y), ch == '@' ? uint8_t(mcFloor) : CodeOfCell(ch).value());
        }
    b.MyLife = 3;
}

// A board of its own on the recorder.
struct HintGame {
    Recorder view;
    ScriptedRandom random;
    MemoryStages stages;
    StageEvents events;
    Board b{view, random, stages, events};
};

}  // namespace

TEST(HintTest, PointsTheFirstStepOfAShortestWay) {
    const HintCase kCases[] = {
        {"push up", {"#####", "##X##", "##G##", "#...#", "#.@.#", "#####"}, 1, 0},
        {"around to the right", {"#######", "#X#...#", "#G#.#.#", "#.#@#.#", "#.....#", "#######"}, 1, 1},
        {"a wall in the way", {"#####", "##X##", "##G##", "##%##", "#.@.#", "#####"}, 1, std::nullopt},
    };
    for (const HintCase& c : kCases) {
        HintGame g;
        PutRows(g.b, c.rows);
        g.b.MyDir = c.facing;
        const std::vector<uint8_t> before(std::begin(g.b.MapGrid), std::end(g.b.MapGrid));
        const play::Hint hint = play::FindHint(g.b);
        EXPECT_EQ(hint.kind, c.expected ? play::Hint::Kind::Step : play::Hint::Kind::NoClear) << c.what;
        if (c.expected) EXPECT_EQ(hint.direction, *c.expected) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(std::begin(g.b.MapGrid), std::end(g.b.MapGrid)), before) << c.what;
    }
}

TEST(HintTest, SaysSoWhenNoClearCanBeReached) {
    // The crystal is in the corner: no push ever moves it again.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        size_t limit;
        play::Hint::Kind expected;
    } kCases[] = {
        {"a crystal pushed into the corner",
         {"#####", "#G..#", "#..X#", "#.@.#", "#####"},
         1000,
         play::Hint::Kind::NoClear},
        {"a clear further than the limit",
         {"#######", "#X....#", "#G....#", "#....@#", "#######"},
         3,
         play::Hint::Kind::TooFar},
    };
    for (const auto& c : kCases) {
        HintGame g;
        PutRows(g.b, c.rows);
        EXPECT_EQ(play::FindHint(g.b, nullptr, c.limit).kind, c.expected) << c.what;
    }
}

TEST(HintTest, ACalledOffSearchAnswersNothing) {
    HintGame g;
    PutRows(g.b, {"#######", "#X....#", "#G....#", "#....@#", "#######"});
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(play::FindHint(g.b, &cancel).kind, play::Hint::Kind::Cancelled);
}

// The window's second press while the first search runs starts nothing: the
// search here waits until the test lets it answer.
TEST(HintTest, ASecondPressWhileThinkingStartsOneSearch) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> searches{0};
    play::HintWorker worker([&](const StageData&, int32_t, const std::atomic<bool>&) {
        ++searches;
        released.wait();
        return play::Hint{play::Hint::Kind::Step, 2};
    });
    HintGame g;
    std::promise<play::Hint> answer;
    const auto done = [&](const play::Hint& h) { answer.set_value(h); };

    EXPECT_TRUE(worker.Start(g.b, done));
    EXPECT_TRUE(worker.Thinking());
    EXPECT_FALSE(worker.Start(g.b, [](const play::Hint&) { ADD_FAILURE() << "a second search answered"; }));
    release.set_value();
    EXPECT_EQ(answer.get_future().get().direction, 2);
    EXPECT_EQ(searches.load(), 1);

    // Once answered, the next press searches again.
    std::promise<play::Hint> again;
    EXPECT_TRUE(worker.Start(g.b, [&](const play::Hint& h) { again.set_value(h); }));
    again.get_future().wait();
    EXPECT_EQ(searches.load(), 2);
}
