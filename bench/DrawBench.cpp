// SPDX-License-Identifier: MIT
// Drawing benchmarks: the board, the status panel and every story picture, timed in processor time.
#include "bench/DrawBench.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game/window/BoardPainter.h"
#include "game/window/GameWindow.h"
#include "platform/qt/Bitmap.h"
#include "story/scenes/Scenes.h"

namespace bench {

namespace {

// Keeps the median processor time of each benchmark; prints nothing. Processor
// time leaves out the moments the benchmark waited for a busy machine.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    // Holds a reference to the caller's map, so the map must outlive the collector.
    explicit MedianCollector(std::map<std::string, double>& medians) : medians_(medians) {}
    // Returning true lets the library go on; with false it would run no benchmark.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // Besides the single repetitions, the library hands over aggregates such as mean and
        // median, and one entry is kept from these. It computes them from two repetitions up, so
        // with one repetition the map stays empty. The time is per iteration, in the unit set on
        // the benchmark.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

private:
    std::map<std::string, double>& medians_;
};

// The pictures as the story's steps ask for them, each in its costliest
// variant: the elder with beard and hat, the hero on the pattern tile, the
// emergency exit with its sign.
story::SceneRecord SceneOfType(int32_t aniType) {
    // Fields not set below keep the record's own defaults, as they do for types 4 to 15.
    story::SceneRecord ani;
    ani.AniType = aniType;
    // The commas join the assignments into one statement, so the if governs all of them.
    if (aniType == 1) ani.Face = 1, ani.Beard = 1, ani.Hat = 1;
    if (aniType == 2) ani.Face = 5, ani.BmpFill = 1;
    if (aniType == 3) ani.SubNo = 2;
    return ani;
}

constexpr int kStoryWidth = 562;
constexpr int kStoryHeight = 405;

}  // namespace

// Registers the benchmarks, sets their unit, runs them through a MedianCollector and clears the
// registry again. The lambdas hold game and patternFolder by reference, which is sound because
// they run before this function returns.
std::map<std::string, double> RunDrawBenchmarks(GameWindow& game, const std::string& patternFolder, int repetitions) {
    std::vector<benchmark::internal::Benchmark*> all = {
        benchmark::RegisterBenchmark("memcpy",
                                     [](benchmark::State& state) {
                                         const size_t bytes = window::kBoardWidth * window::kBoardHeight * 4;
                                         // Allocated and filled before the timed loop, so only the
                                         // copy is measured.
                                         std::vector<uint8_t> from(bytes, 0x5A), to(bytes, 0);
                                         for (auto _ : state) {
                                             std::memcpy(to.data(), from.data(), bytes);
                                             // This and the next call make the compiler treat the
                                             // copied bytes as used; otherwise it could drop the
                                             // memcpy.
                                             benchmark::DoNotOptimize(to.data());
                                             benchmark::ClobberMemory();
                                         }
                                     }),
        benchmark::RegisterBenchmark("PutChip map",
                                     [&game](benchmark::State& state) {
                                         int cell = 0;
                                         for (auto _ : state) {
                                             // Walks 13 columns by 12 rows and starts over: cell
                                             // 27 gives 1 and 2, cell 156 gives 0 and 0 again.
                                             game.PutChip(cell % 13, cell / 13 % 12, board::mcFloor, 1);
                                             ++cell;
                                         }
                                     }),
        benchmark::RegisterBenchmark("PutChip sprite",
                                     [&game](benchmark::State& state) {
                                         int cell = 0;
                                         for (auto _ : state) {
                                             game.PutChip(cell % 13, cell / 13 % 12, board::scHeroDown, 2);
                                             ++cell;
                                         }
                                     }),
        benchmark::RegisterBenchmark("PutMap",
                                     [&game](benchmark::State& state) {
                                         for (auto _ : state) game.PutMap();
                                     }),
    };
    // The library owns the registered benchmarks; these pointers serve only to set the unit below.
    std::vector<benchmark::internal::Benchmark*> scenes;
    // The type is captured by value, since the loop variable is gone by the time the benchmarks
    // run.
    for (int32_t type = 1; type <= 15; ++type)
        scenes.push_back(benchmark::RegisterBenchmark(("Scene " + std::to_string(type)).c_str(),
                                                      [type, &patternFolder](benchmark::State& state) {
                                                          // Canvas, record and drawer are set up outside the
                                                          // timed loop and do not count.
                                                          platform::Canvas canvas(kStoryWidth, kStoryHeight);
                                                          const story::SceneRecord ani = SceneOfType(type);
                                                          story::SceneDrawer scene(canvas, ani, patternFolder);
                                                          // A step repaints the scene area and then draws its picture.
                                                          for (auto _ : state) {
                                                              scene.ClearScene();
                                                              scene.DrawScene();
                                                          }
                                                      }));
    // What reading "MiniTail.bmp" at every pattern fill costs: one fill of the
    // picture area as the scenes make it, and the same fill from a tile
    // already in memory.
    all.push_back(benchmark::RegisterBenchmark("FillPattern", [&patternFolder](benchmark::State& state) {
        platform::Canvas canvas(kStoryWidth, kStoryHeight);
        const story::SceneRecord ani;
        story::SceneDrawer scene(canvas, ani, patternFolder);
        for (auto _ : state) scene.FillPattern(150, 100, 450, 300);
    }));
    all.push_back(benchmark::RegisterBenchmark("Pattern fill, kept tile", [&patternFolder](benchmark::State& state) {
        platform::Canvas canvas(kStoryWidth, kStoryHeight);
        platform::Bitmap tile;
        // The file name is appended directly, so patternFolder has to end with a separator.
        tile.LoadFromFile(patternFolder + "MiniTail.bmp");
        for (auto _ : state) {
            canvas.SetBrushPattern(tile);
            // The same four numbers as in "FillPattern", so that the two medians can be compared.
            canvas.FillRect({150, 100, 450, 300});
        }
    }));
    // The collector stores times in this unit, and callers are promised microseconds; the
    // library's default is nanoseconds.
    for (auto* b : all) b->Unit(benchmark::kMicrosecond);
    for (auto* b : scenes) b->Unit(benchmark::kMicrosecond);

    // A named string, because args points into its buffer while the flags are parsed.
    std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
    // The first entry stands in for the program name, which the parser skips.
    std::vector<char*> args = {const_cast<char*>("qzbench"), reps.data(),
                               const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                               const_cast<char*>("--benchmark_min_time=0.05")};
    int argc = static_cast<int>(args.size());
    // Has to precede the run, which reads the repetitions, interleaving and minimum time set here.
    benchmark::Initialize(&argc, args.data());

    std::map<std::string, double> medians;
    MedianCollector collector(medians);
    // Passing a reporter replaces the library's console output.
    benchmark::RunSpecifiedBenchmarks(&collector);
    // The registry is global: without this, a second call would run the old benchmarks too, with
    // references from a call that has ended. The pointers in all and scenes are invalid from here
    // on.
    benchmark::ClearRegisteredBenchmarks();
    return medians;
}

}  // namespace bench
