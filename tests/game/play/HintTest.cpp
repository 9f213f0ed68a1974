// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <future>

#include "game/play/Hint.h"
#include "game/play/PlaySession.h"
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
        // The finder says the same, from its search and then from what it kept.
        play::HintFinder finder(c.limit);
        EXPECT_EQ(finder.Find(g.b).kind, c.expected) << c.what;
        EXPECT_EQ(finder.Find(g.b).kind, c.expected) << c.what << ", asked again";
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

namespace {

void PressOn(Board& b, char key) {
    const play::SolutionKey k = play::KeyFor(key).value();
    b.PushKey(play::ActionOfKey(k.virtualKey), !k.shift);
    if (key == '*') b.PushKey(play::ActionOfChar(' '), true);
}

void ExpectSameHint(const play::Hint& got, const play::Hint& searched, const std::string& where) {
    EXPECT_EQ(got.kind, searched.kind) << where;
    if (searched.kind == play::Hint::Kind::Step) EXPECT_EQ(got.direction, searched.direction) << where;
}

}  // namespace

// The finder keeps what its first search found: at every later position
// (steps, a refused push, turns, a cast, pushes) the answer read off it is
// the one a search from there gives, and a position it never kept is
// searched anew.
TEST(HintTest, AnswersFromTheKeptPositionsAreThoseOfASearch) {
    HintGame g;
    PutRows(g.b, {"########", "#X....Z#", "#G..B..#", "#..@...#", "#...M..#", "#.Y....#", "########"});
    g.b.MyDir = 1;
    play::HintFinder finder;
    ExpectSameHint(finder.Find(g.b), play::FindHint(g.b), "at the start");
    EXPECT_FALSE(finder.AnsweredFromMap());
    const std::string keys = "LULUrRDRDDL*U";
    for (size_t i = 0; i < keys.size(); ++i) {
        PressOn(g.b, keys[i]);
        const std::string where = "after " + keys.substr(0, i + 1);
        ExpectSameHint(finder.Find(g.b), play::FindHint(g.b), where);
        EXPECT_TRUE(finder.AnsweredFromMap()) << where;
    }

    // A crystal recoloured, as a chaser does: no position kept holds it.
    g.b.SetCode(5, 2, mcCrystalM);
    ExpectSameHint(finder.Find(g.b), play::FindHint(g.b), "after the recolouring");
    EXPECT_FALSE(finder.AnsweredFromMap());
}

// A stage start prepares the hints; a press while that runs is answered once
// the preparation is done, by one more search of the worker.
TEST(HintTest, APressDuringThePreparationIsAnsweredAfterIt) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> searches{0};
    play::HintWorker worker([&](const StageData&, int32_t, const std::atomic<bool>&) {
        if (++searches == 1) released.wait();
        return play::Hint{play::Hint::Kind::Step, 3};
    });
    HintGame g;
    worker.Prepare(g.b);
    std::promise<play::Hint> answer;
    EXPECT_TRUE(worker.Start(g.b, [&](const play::Hint& h) { answer.set_value(h); }));
    EXPECT_FALSE(worker.Start(g.b, [](const play::Hint&) { ADD_FAILURE() << "a second press answered"; }));
    std::future<play::Hint> got = answer.get_future();
    EXPECT_EQ(got.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(got.get().direction, 3);
    EXPECT_EQ(searches.load(), 2);
}
