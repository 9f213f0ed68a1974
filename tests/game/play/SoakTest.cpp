// SPDX-License-Identifier: MIT
// Every stage of the installation the build lays out, played through the play
// session by a long stream of random keys, spells, give-ups and enemy timer
// ticks, the chapter's stages held in memory. After every event the hero and
// every active enemy stand on the board, life and lives are not below zero,
// and nothing was drawn off the board. A cleared chapter, a game over or a
// missing next stage starts the stage under test again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/SilentView.h"
#include "game/files/ChapterFiles.h"
#include "game/play/PlaySession.h"
#include "platform/FileError.h"
#include "platform/KeyCodes.h"

namespace {

// The short soak of every test run; `make soak` asks for a total of its own
// in QZ_SOAK_EVENTS, shared out over the stages.
constexpr long long kEventsPerStage = 200000;

long long EventsPerStage(size_t stages) {
    const char* total = std::getenv("QZ_SOAK_EVENTS");
    const long long asked = total ? std::atoll(total) : 0;
    if (asked <= 0) return kEventsPerStage;
    return (asked + static_cast<long long>(stages) - 1) / static_cast<long long>(stages);
}

struct Stage {
    std::string file;  // the stage file, for messages
    int32_t route;
    int32_t number;
};

// One chapter folder of the installation: its last stage and its stages.
struct Chapter {
    int32_t maxStage = 0;
    board::MemoryStages stages;
    std::vector<Stage> list;
};

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chapter's last stage as the game window would hold it (at most 33).
int32_t MaxStageOf(const std::filesystem::path& chapter) {
    files::ChapterDescriptor descriptor{};
    const std::vector<uint8_t> bytes = FileBytes(chapter / files::kDescriptorFile);
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof descriptor), reinterpret_cast<uint8_t*>(&descriptor));
    return std::min(descriptor.MaxStage, board::kMaxStage);
}

// Every chapter folder with its stage files MAP_DATA.N00, _B_/MAP_DATA.B01, ...
// read into memory once.
std::vector<Chapter> BundledChapters() {
    std::vector<Chapter> chapters;
    const std::filesystem::path data = std::filesystem::path(QZ_INSTALL_DIR) / files::kDataFolder;
    if (!std::filesystem::is_directory(data)) return chapters;
    for (const auto& folder : std::filesystem::directory_iterator(data)) {
        if (!folder.is_directory()) continue;
        Chapter& chapter = chapters.emplace_back();
        chapter.maxStage = MaxStageOf(folder.path());
        for (const auto& f : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string name = f.path().filename();
            if (!f.is_regular_file() || name.rfind("MAP_DATA.", 0) != 0 || name.size() < 11) continue;
            const auto route = board::RouteOfLetter(name[9]);
            if (!route) continue;
            const int32_t number = std::stoi(name.substr(10));
            chapter.stages.Put(*route, number, FileBytes(f.path()));
            chapter.list.push_back({f.path().string(), *route, number});
        }
    }
    return chapters;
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

void Soak(const Chapter& chapter, const Stage& stage, uint32_t seed, long long events, Figures& figures) {
    WatchingView view;
    play::PlaySession session(view, std::make_unique<board::SeededRandom>(seed),
                              std::make_unique<board::MemoryStages>(chapter.stages));
    const board::Board& game = session.Game();
    session.Game().HenInfo.MaxStage = chapter.maxStage;
    const auto restart = [&] {
        view.Restart();
        session.Reset();
        session.StartStage(stage.route, stage.number);
        ++figures.restarts;
    };
    restart();

    std::mt19937 keys(seed);
    static const int kArrows[] = {platform::VK_UP, platform::VK_DOWN, platform::VK_LEFT, platform::VK_RIGHT};
    for (long long i = 0; i < events; ++i) {
        const int32_t stageBefore = game.UsrData.StageNo, routeBefore = game.UsrData.Route;
        const unsigned roll = keys() % 1000;
        try {
            if (roll < 500)
                session.KeyDown(kArrows[keys() % 4], false);
            else if (roll < 560)
                session.KeyDown(kArrows[keys() % 4], true);
            else if (roll < 620)
                session.KeyPress(' ');
            else if (roll < 622)
                session.KeyDown('G', false);
            else
                session.MoveEnemy(1 + int(keys() % 3));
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

TEST(SoakTest, EveryBundledStageKeepsItsInvariantsUnderRandomPlay) {
    const std::vector<Chapter> chapters = BundledChapters();
    std::vector<std::pair<const Chapter*, const Stage*>> stages;
    for (const Chapter& chapter : chapters)
        for (const Stage& stage : chapter.list) stages.push_back({&chapter, &stage});
    std::sort(stages.begin(), stages.end(),
              [](const auto& a, const auto& b) { return a.second->file < b.second->file; });
    ASSERT_FALSE(stages.empty()) << "no stage files below " << QZ_INSTALL_DIR << "/QZ_DAT";
    const long long events = EventsPerStage(stages.size());
    Figures figures;
    uint32_t seed = 1;
    for (const auto& [chapter, stage] : stages) Soak(*chapter, *stage, seed++, events, figures);
    std::printf("soak: %zu stages, %lld events, %lld stage changes, %lld starts, %lld violations\n", stages.size(),
                figures.events, figures.clears, figures.restarts, figures.violations);
    RecordProperty("stages", int(stages.size()));
    RecordProperty("events", std::to_string(figures.events));
    RecordProperty("violations", std::to_string(figures.violations));
    EXPECT_EQ(figures.violations, 0);
    EXPECT_EQ(figures.events, static_cast<long long>(stages.size()) * events);
}
