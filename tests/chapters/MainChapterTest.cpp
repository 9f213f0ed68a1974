// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "game/board/SilentView.h"
#include "game/play/PlaySession.h"
#include "game/play/SimulatedTimers.h"
#include "game/play/Solver.h"
#include "tools/Chapter.h"
#include "tools/FileBytes.h"
#include "tools/StageText.h"

using namespace qzstage;
using board::StageData;
namespace fs = std::filesystem;

namespace {

// A careful player's pace: one key every 0.3 s, slower than the swap chaser's
// step and a good deal slower than fast hands.
constexpr int kKeyMs = 300;
constexpr uint32_t kSeeds = 10;  // wanderers step at random

// "# play G UUR*L" in a stage text: a way through the stage, with the enemies,
// to the route named. '.' lets one key's time pass without a key.
struct Walkthrough {
    int32_t route = 0;
    std::string keys;
    int line = 0;
};

struct StageSource {
    std::string file;
    StageData stage;
    std::vector<Walkthrough> walkthroughs;
};

// The route a walkthrough names: B, G or M; 0 for anything else.
int32_t RouteOf(const std::string& letter) {
    const auto route = letter.size() == 1 ? board::RouteOfLetter(letter[0]) : std::nullopt;
    return route.value_or(board::rtN);
}

std::string ReadText(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
}

std::vector<StageSource> LoadChapter() {
    std::vector<StageSource> stages;
    for (const fs::directory_entry& e : fs::directory_iterator(QZ_MAIN_CHAPTER)) {
        if (!StageIdFromSourceName(e.path().filename().string())) continue;
        const std::string text = ReadText(e.path());
        StageParse parsed = ParseStageText(text, e.path().string());
        EXPECT_TRUE(parsed.stage) << e.path();
        if (!parsed.stage) continue;
        StageSource source{e.path().filename().string(), *parsed.stage, {}};
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::vector<std::string> words = SplitWords(line);
            if (words.size() < 2 || words[0] != "#" || words[1] != "play") continue;
            EXPECT_EQ(words.size(), 4u) << source.file << ":" << n << ": # play ROUTE KEYS";
            if (words.size() != 4) continue;
            EXPECT_NE(RouteOf(words[2]), 0) << source.file << ":" << n;
            EXPECT_EQ(words[3].find_first_not_of("UDLRudlr*."), std::string::npos) << source.file << ":" << n;
            source.walkthroughs.push_back({RouteOf(words[2]), words[3], n});
        }
        stages.push_back(std::move(source));
    }
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return stages;
}

struct Outcome {
    int32_t clearedTo = 0;  // route of the next stage; 0 when not cleared
    size_t keysUsed = 0;    // key slots taken until the clear
    int32_t lowestLife = 0;
    bool restLost = false;
    std::set<int32_t> spellsThatWorked;  // spells whose casting changed the board
};

// A chapter of the stage as N-00; the next stages are empty: reaching one
// tells the route.
std::unique_ptr<board::StageSource> ChapterOf(const StageData& stage) {
    auto stages = std::make_unique<board::MemoryStages>();
    stages->Put(board::rtN, 0, board::EncodeStage(stage));
    for (int32_t route = board::rtB; route <= board::rtM; ++route) stages->Put(route, 1, {});
    return stages;
}

// Starts a game on the stage as the game window does, with its enemies, then
// presses the keys one every keyMs while the enemy timers tick in between; a
// tick due at the same moment as a key comes first.
Outcome PlayWithEnemies(const StageData& stage, const std::string& keys, uint32_t seed, int keyMs = kKeyMs) {
    play::SimulatedTimers view;
    play::PlaySession session(view, std::make_unique<board::SeededRandom>(seed), ChapterOf(stage));
    const board::Board& b = session.Game();
    session.Game().HenInfo.MaxStage = 1;
    session.NewGame();

    Outcome out;
    out.lowestLife = b.MyLife;
    int32_t rest = b.MyZan;
    auto watch = [&] {
        out.lowestLife = std::min(out.lowestLife, b.MyLife);
        if (b.MyZan < rest) out.restLost = true;
        rest = b.MyZan;
    };
    int64_t nextKey = keyMs;
    while (out.keysUsed < keys.size() && b.UsrData.StageNo == 0) {
        int tick = 0;
        int64_t when = nextKey;
        for (int n = 1; n <= 3; ++n)
            if (view.timers[n].enabled && view.timers[n].interval > 0 && view.timers[n].due <= when) {
                when = view.timers[n].due;
                tick = n;
            }
        view.now = when;
        if (tick) {
            view.timers[tick].due += view.timers[tick].interval;
            session.MoveEnemy(tick);
        } else {
            const char key = keys[out.keysUsed++];
            nextKey += keyMs;
            if (key != '.') {
                const int32_t spell = b.MyMagic;
                const std::vector<uint8_t> before(std::begin(b.MapGrid), std::end(b.MapGrid));
                play::Press(session, play::KeyFor(key).value());
                if (key == '*' && !std::equal(before.begin(), before.end(), b.MapGrid))
                    out.spellsThatWorked.insert(spell);
            }
        }
        watch();
    }
    if (b.UsrData.StageNo == 1) out.clearedTo = b.UsrData.Route;
    return out;
}

bool HasActiveEnemy(const StageData& stage) {
    return std::any_of(stage.Enemy.begin(), stage.Enemy.end(),
                       [](const board::StageEntry& e) { return e.Active == 1; });
}

}  // namespace

TEST(MainChapterTest, EveryStageWithEnemiesHasAWalkthrough) {
    const std::vector<StageSource> stages = LoadChapter();
    ASSERT_GE(stages.size(), 25u);
    for (const StageSource& s : stages) {
        if (HasActiveEnemy(s.stage)) {
            EXPECT_FALSE(s.walkthroughs.empty()) << s.file;
        }
    }
}

// Fair with enemies: a careful player who follows the walkthrough, at a
// steady pace, clears to the route it names on its last key and never loses
// a life from the rest, whatever the wanderers do; so does one who takes
// half a second over each key.
TEST(MainChapterTest, WalkthroughsClearWithTheEnemiesOnTheBoard) {
    for (const StageSource& s : LoadChapter()) {
        for (const Walkthrough& w : s.walkthroughs) {
            for (const int keyMs : {kKeyMs, 500}) {
                for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
                    const Outcome out = PlayWithEnemies(s.stage, w.keys, seed, keyMs);
                    const std::string what = s.file + ":" + std::to_string(w.line) + " seed " + std::to_string(seed) +
                                             " at " + std::to_string(keyMs) + " ms a key";
                    EXPECT_EQ(out.clearedTo, w.route) << what;
                    EXPECT_EQ(out.keysUsed, w.keys.size()) << what << ": cleared before the last key";
                    EXPECT_GT(out.lowestLife, 0) << what;
                    EXPECT_FALSE(out.restLost) << what;
                }
            }
        }
    }
}

// The enemies are no decoration: the same walkthroughs played at half the
// pace get caught in several stages.
TEST(MainChapterTest, TheHuntersCatchASlowPlayer) {
    size_t caught = 0;
    for (const StageSource& s : LoadChapter()) {
        bool hurt = false;
        for (const Walkthrough& w : s.walkthroughs)
            hurt |= PlayWithEnemies(s.stage, w.keys, 1, 2 * kKeyMs).lowestLife < s.stage.MyLife;
        caught += hurt;
    }
    EXPECT_GE(caught, 5u);
}

// Every tile, every kind of enemy and every spell has a part somewhere; no
// cell is left empty (code 0 draws nothing, so it would keep old pictures).
TEST(MainChapterTest, UsesEveryPieceOfTheGame) {
    std::set<uint8_t> codes;
    std::set<int32_t> kinds, spells;
    for (const StageSource& s : LoadChapter()) {
        codes.insert(s.stage.MapGrid.begin(), s.stage.MapGrid.end());
        for (const board::StageEntry& e : s.stage.Enemy)
            if (e.Active == 1) kinds.insert(e.Kind);
        for (const Walkthrough& w : s.walkthroughs) {
            const std::set<int32_t> cast = PlayWithEnemies(s.stage, w.keys, 1).spellsThatWorked;
            spells.insert(cast.begin(), cast.end());
        }
    }
    using namespace board;
    for (const uint8_t code :
         {mcWall,  mcFixedFloor, mcCrystalG,   mcSwitchG, mcGateG,     mcPickup1, mcMagicItem, mcObstacle,
          mcFloor, mcCrystalM,   mcSwitchM,    mcGateM,   mcPickup2,   mcOneUp,   mcCrystalB,  mcSwitchB,
          mcGateB, mcPickup3,    mcMagicBlock, mcPickup4, mcWalkerBar, mcGateUpG, mcGateUpM,   mcGateUpB})
        EXPECT_TRUE(codes.count(code)) << "tile " << int(code);
    EXPECT_FALSE(codes.count(mcNone));
    EXPECT_EQ(kinds, (std::set<int32_t>{ekChaser, ekSwapChaser, ekWanderer}));
    EXPECT_EQ(spells, (std::set<int32_t>{mgMakeBlock, mgEraseBlock, mgSwap}));
}
