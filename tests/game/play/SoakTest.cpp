// Every stage of the installation the build lays out, played by a long stream
// of random keys, spells, give-ups and enemy timer ticks on the game's own
// rules. After every event the hero and every active enemy stand on the
// board, life and lives are not below zero, and nothing was drawn off the
// board. A cleared chapter, a game over or a missing next stage starts the
// stage under test again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/SilentView.h"
#include "platform/FileError.h"

namespace {

constexpr int kEventsPerStage = 200000;

struct Stage {
    std::string chapter;  // the chapter's folder
    std::string file;     // the stage file, for messages
    int32_t route;
    int32_t number;
};

// MAP_DATA.N00, _B_/MAP_DATA.B01, ... of every chapter folder.
std::vector<Stage> BundledStages() {
    std::vector<Stage> stages;
    const std::filesystem::path data = std::filesystem::path(QZ_INSTALL_DIR) / "QZ_DAT";
    if (!std::filesystem::is_directory(data)) return stages;
    for (const auto& chapter : std::filesystem::directory_iterator(data)) {
        if (!chapter.is_directory()) continue;
        for (const auto& f : std::filesystem::recursive_directory_iterator(chapter.path())) {
            const std::string name = f.path().filename();
            if (!f.is_regular_file() || name.rfind("MAP_DATA.", 0) != 0 || name.size() < 11) continue;
            const std::string routes = "NBGM";
            const size_t route = routes.find(name[9]);
            if (route == std::string::npos) continue;
            stages.push_back({chapter.path().string(), f.path().string(), int32_t(route), std::stoi(name.substr(10))});
        }
    }
    std::sort(stages.begin(), stages.end(), [](const Stage& a, const Stage& b) { return a.file < b.file; });
    return stages;
}

// The chapter's last stage as the game window would hold it (at most 33).
int32_t MaxStageOf(const std::string& chapter) {
    std::ifstream in(chapter + "/HENDATA.QZ", std::ios::binary);
    uint8_t b[80] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    const int32_t v = int32_t(uint32_t(b[76]) | uint32_t(b[77]) << 8 | uint32_t(b[78]) << 16 | uint32_t(b[79]) << 24);
    return std::min(v, int32_t{33});
}

// A game window that shows nothing and notes every drawing off the board and
// the end of the game.
class WatchingView : public board::SilentView {
public:
    void PutChip(int x, int y, uint8_t, uint8_t) override { Cell(x, y); }
    void PutMyChara(int x, int y, uint8_t) override { Cell(x, y); }
    void Restart() { modalResult = 0, closed = false; }

    int offBoardDraws = 0;

private:
    void Cell(int x, int y) {
        if (!board::Board::OnBoard(x, y)) ++offBoardDraws;
    }
};

// What is wrong with the game now, or empty.
std::string Violation(const board::Board& game, const WatchingView& view) {
    std::ostringstream out;
    if (!board::Board::OnBoard(game.MyX, game.MyY)) out << " hero at (" << game.MyX << ", " << game.MyY << ")";
    if (game.MyZan < 0) out << " lives " << game.MyZan;
    if (game.MyLife < 0) out << " life " << game.MyLife;
    for (int n = 1; n <= 3; ++n) {
        const board::EnemySlot& e = game.Enemy[n];
        if (e.Active == 1 && !board::Board::OnBoard(e.X, e.Y))
            out << " enemy " << n << " at (" << e.X << ", " << e.Y << ")";
    }
    if (view.offBoardDraws) out << " " << view.offBoardDraws << " drawings off the board";
    return out.str();
}

struct Figures {
    long long events = 0, violations = 0, clears = 0, restarts = 0;
};

void Soak(const Stage& stage, uint32_t seed, Figures& figures) {
    WatchingView view;
    board::SeededRandom random(seed);
    board::Board game(view, random);
    game.HenInfo.Path = stage.chapter;
    game.HenInfo.MaxStage = MaxStageOf(stage.chapter);
    const auto restart = [&] {
        view.Restart();
        game.ClearProgress();
        game.InitMyChara(true);
        game.StartStage(stage.route, stage.number);
        ++figures.restarts;
    };
    restart();

    std::mt19937 keys(seed);
    static const int32_t kArrows[] = {board::acUp, board::acDown, board::acLeft, board::acRight};
    for (int i = 0; i < kEventsPerStage; ++i) {
        const int32_t stageBefore = game.UsrData.StageNo, routeBefore = game.UsrData.Route;
        const unsigned roll = keys() % 1000;
        try {
            if (roll < 500) game.PushKey(kArrows[keys() % 4], true);
            else if (roll < 560) game.PushKey(kArrows[keys() % 4], false);
            else if (roll < 620) game.PushKey(board::acMagic, true);
            else if (roll < 622) game.PushKey(board::acGiveUp, true);
            else game.MoveEnemy(1 + int(keys() % 3));
        } catch (const platform::FileError&) {
            view.closed = true;  // the next stage is not in the chapter
        }
        ++figures.events;
        if (game.UsrData.StageNo != stageBefore || game.UsrData.Route != routeBefore) ++figures.clears;
        const std::string wrong = Violation(game, view);
        if (!wrong.empty()) {
            if (figures.violations < 10) ADD_FAILURE() << stage.file << " event " << i << ":" << wrong;
            ++figures.violations;
            view.offBoardDraws = 0;
            view.closed = true;
        }
        if (view.Ended()) restart();
    }
}

}  // namespace

TEST(Soak, EveryBundledStageKeepsItsInvariantsUnderRandomPlay) {
    const std::vector<Stage> stages = BundledStages();
    ASSERT_FALSE(stages.empty()) << "no stage files below " << QZ_INSTALL_DIR << "/QZ_DAT";
    Figures figures;
    uint32_t seed = 1;
    for (const Stage& stage : stages) Soak(stage, seed++, figures);
    std::printf("soak: %zu stages, %lld events, %lld stage changes, %lld starts, %lld violations\n", stages.size(),
                figures.events, figures.clears, figures.restarts, figures.violations);
    RecordProperty("stages", int(stages.size()));
    RecordProperty("events", std::to_string(figures.events));
    RecordProperty("violations", std::to_string(figures.violations));
    EXPECT_EQ(figures.violations, 0);
    EXPECT_EQ(figures.events, static_cast<long long>(stages.size()) * kEventsPerStage);
}
