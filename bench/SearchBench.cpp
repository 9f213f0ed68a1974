// SPDX-License-Identifier: MIT
// searchbench: the search of every bundled stage (positions, positions a
// second, the heap it peaks at) and the hint's latency at every position
// along every shipped tape.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "game/board/SilentView.h"
#include "game/files/StageFiles.h"
#include "game/files/Tape.h"
#include "game/files/TapeShelf.h"
#include "game/play/Hint.h"
#include "game/play/Solver.h"
#include "game/play/TapePlayer.h"
#include "tools/ChapterAnalysis.h"

namespace {

// The heap in use and its peak, counted at every allocation of the program.
std::atomic<size_t> heapNow{0}, heapPeak{0};

void Count(void* p) {
    const size_t now = heapNow.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    heapNow.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;
const fs::path kChapters = fs::path(QZ_INSTALL_DIR) / "QZ_DAT";

std::vector<fs::path> ChapterFolders() {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& e : fs::directory_iterator(kChapters))
        if (e.is_directory()) folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

constexpr double kMb = 1024.0 * 1024.0;

void Search(benchmark::State& state, const board::StageData& stage) {
    size_t positions = 0;
    double peakMb = 0;
    for (auto _ : state) {
        const size_t before = heapNow.load();
        heapPeak.store(before);
        const play::SolveResult r = play::Solve(stage);
        peakMb = double(heapPeak.load() - before) / kMb;
        positions = r.states;
        benchmark::DoNotOptimize(r.shortestRoute);
    }
    state.counters["positions"] = double(positions);
    state.counters["pos/s"] = benchmark::Counter(double(positions), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMb;
}

double Percentile(std::vector<double> ms, double share) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(share * double(ms.size())))];
}

// The positions a shipped tape passes through, each after one of its inputs.
template <class AtPosition>
void AlongTape(const fs::path& chapter, const fs::path& file, AtPosition&& at) {
    const files::TapeLoad load = files::LoadTape(file.string());
    if (!load.tape) return;
    files::Tape tape = *load.tape;
    tape.chapter = chapter.string();
    board::SilentView view;
    play::TapePlayer player(tape, view, std::make_unique<files::DiskStages>());
    if (!player.Start()) return;
    at(player.Session().Game());
    while (!player.Ended() && player.Step()) at(player.Session().Game());
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A hint at every position, as a player pressing it after every key would
// get it from the game window: one finder for the whole game, prepared when
// a stage starts (untimed here: the window does it while the stage's card is
// read; its time is printed apart), then asked at every position. A position
// the preparation did not keep (one the enemies made) is searched anew.
void HintLatency(benchmark::State& state) {
    std::vector<double> ms, searched, prepared;
    for (auto _ : state) {
        ms.clear(), searched.clear(), prepared.clear();
        play::HintFinder finder;
        for (const fs::path& chapter : ChapterFolders()) {
            const fs::path tapes = chapter / "SOLUTION";
            if (!fs::is_directory(tapes)) continue;
            for (const fs::directory_entry& e : fs::directory_iterator(tapes)) {
                std::pair<int32_t, int32_t> stage{-1, -1};
                AlongTape(chapter, e.path(), [&](const board::Board& game) {
                    if (std::exchange(stage, {game.UsrData.Route, game.UsrData.StageNo}) != stage) {
                        const auto start = std::chrono::steady_clock::now();
                        finder.Find(game);
                        prepared.push_back(MsSince(start));
                    }
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(finder.Find(game).kind);
                    ms.push_back(MsSince(start));
                    if (!finder.AnsweredFromMap()) searched.push_back(ms.back());
                });
            }
        }
    }
    state.counters["hints"] = double(ms.size());
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    state.counters["searched"] = double(searched.size());
    state.counters["stage_starts"] = double(prepared.size());
    state.counters["prepare_max_ms"] = prepared.empty() ? 0 : *std::max_element(prepared.begin(), prepared.end());
}

}  // namespace

int main(int argc, char** argv) {
    for (const fs::path& chapter : ChapterFolders()) {
        qzstage::Diagnostics errors;
        const auto stages = qzstage::LoadChapterStages(chapter.string(), errors);
        if (!stages) continue;
        for (const auto& [id, stage] : stages->stages)
            benchmark::RegisterBenchmark(
                ("search/" + chapter.filename().string() + "/" + qzstage::StageName(id)).c_str(),
                [stage = stage](benchmark::State& s) { Search(s, stage); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
    }
    benchmark::RegisterBenchmark("hint/every position along every shipped tape", HintLatency)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
