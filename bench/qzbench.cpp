// SPDX-License-Identifier: MIT
// qzbench: start-up, memory, drawing, the wait for the story and the chapter
// check, printed as one table. Every figure stands beside a yardstick measured
// in the same run, so a busy machine moves both alike.
//   qzbench [--runs N] [--memory-runs N] [--reps N] [--wait SECONDS]
//           [--only startup|phases|memory|drawing|wait|check]
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "bench/DrawBench.h"
#include "bench/Spawn.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/files/ChapterFiles.h"
#include "game/window/GameWindow.h"
#include "platform/Path.h"
#include "tests/support/PreparedGameWindow.h"

namespace {

// Measures the parts chosen on the command line and prints them together at the end. Start-up,
// phases, memory, the wait and the chapter check run other programs through bench::Spawn and read
// their reports or their run times; drawing runs inside this process on a shown game window. Each
// part appends to the shared table or to phaseTables, and failed runs raise the failures count,
// which decides the exit status. main has to set the platform variable and the current directory
// before a part starts, because the child processes inherit both.
const std::string kInstall = QZ_INSTALL_DIR;
const std::string kBench = QZ_BENCH_DIR;
// Built from kBench, so it has to stay below it: constants of one file are initialized in the
// order they are written.
const std::string kErrorLog = kBench + "/programs.log";
// The time one frame has at 60 frames a second, about 16.67 ms; the scenes in Drawing are held
// against it.
constexpr double kFrameMs = 1000.0 / 60.0;

struct Options {
    int runs = 21;        // start-up runs of each program
    int memoryRuns = 5;   // runs of each program for the peak memory
    int repetitions = 9;  // repetitions of each drawing benchmark
    int waitSeconds = 10;
    std::string only;  // one part of the table, for profiling it; empty: all
    bool Runs(const char* part) const { return only.empty() || only == part; }
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    // Options come as name and value pairs, so a last name without a value is ignored: "--runs 5
    // --reps" sets only the runs.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--only") {
            o.only = argv[i + 1];
            continue;
        }
        // atoi gives 0 for text that is no number; raising that to 1 leaves every count with at
        // least one run to take a median of.
        const int value = std::max(1, std::atoi(argv[i + 1]));
        if (name == "--runs")
            o.runs = value;
        else if (name == "--memory-runs")
            o.memoryRuns = value;
        else if (name == "--reps")
            o.repetitions = value;
        else if (name == "--wait")
            o.waitSeconds = value;
        else
            std::fprintf(stderr, "qzbench: unknown option %s\n", name.c_str());
    }
    return o;
}

// Takes its samples by value because sorting reorders them, and the caller's stay in the order
// they were measured. An empty set gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count has no middle sample, so the two around the middle are averaged: 1, 2, 4, 10
    // gives 3.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Format(const char* format, double value) {
    char text[64];
    // Longer results are cut at 63 characters; the formats passed here must take exactly one
    // double.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Row {
    std::string measure, figure, yardstick, ratio, target, verdict;
};

// Rows stand in the order the parts add them; Print puts the heading above them.
std::vector<Row> table;
// Counts runs that broke, not targets that were missed: a MISSED row leaves the exit status at 0.
int failures = 0;

void Verdict(Row row, bool met, const std::string& metText = "met") {
    row.verdict = met ? metText : "MISSED";
    table.push_back(std::move(row));
}

// A program that did not run to its report is a failure of the run, not a figure.
void Failed(const std::string& what) {
    ++failures;
    table.push_back({what, "failed", "", "", "", "see " + kErrorLog});
}

// Each program's samples, taken round by round so that every program sees the
// same moments of the machine.
struct Series {
    Series(std::string name, std::vector<std::string> argv, std::string reportKey)
        : name(std::move(name)), argv(std::move(argv)), reportKey(std::move(reportKey)) {}
    std::string name;
    std::vector<std::string> argv;
    std::string reportKey;
    std::vector<double> ms, rssMb, anonMb;
    bool failed = false;
};

// Runs one round more than asked, since round 0 is not sampled. A failure in any round, the
// warming one included, marks the whole series as failed, though its later rounds still run.
void RunRounds(std::vector<Series>& all, int rounds) {
    for (int round = 0; round <= rounds; ++round)
        for (Series& s : all) {
            const bench::Outcome o = bench::Spawn(s.argv, kErrorLog);
            // The report line carries three numbers after its key: the time, the peak memory in kB
            // and the anonymous memory in kB. A missing one comes back as -1 and fails the run
            // below.
            const long long at = bench::Field(o.output, s.reportKey, 0);
            const long long peakKb = bench::Field(o.output, s.reportKey, 1);
            const long long anonKb = bench::Field(o.output, s.reportKey, 2);
            if (!o.ok || at < 0 || peakKb < 0 || anonKb < 0) {
                s.failed = true;
                continue;
            }
            if (round == 0) continue;  // warms the file cache
            // Both times are read from the same monotonic clock, one in the child and one here, so
            // their difference spans the launch: 85,500,000 ns becomes 85.5 ms.
            s.ms.push_back((at - o.launchNs) / 1e6);
            s.rssMb.push_back(peakKb / 1024.0);
            s.anonMb.push_back(anonKb / 1024.0);
        }
}

// Which figure of a series a row gives.
enum class Figure { StartUp, PeakMemory, AnonymousMemory };

// A row of the figure against the bare program's; a limit of 0 reports it without a target.
void Ratio(const std::string& measure, const Series& s, const Series& bare, Figure figure, double limit) {
    // The yardstick is the divisor, so its failure spoils the row as much as the program's own.
    if (s.failed || bare.failed) return Failed(measure);
    const auto samples = [figure](const Series& of) {
        return figure == Figure::StartUp ? of.ms : figure == Figure::PeakMemory ? of.rssMb : of.anonMb;
    };
    const double value = Median(samples(s));
    const double base = Median(samples(bare));
    const char* unit = figure == Figure::StartUp ? "%.1f ms" : "%.1f MB";
    Row row{measure,
            Format(unit, value),
            bare.name + " " + Format(unit, base),
            Format("%.2fx", value / base),
            limit > 0 ? Format("<= %gx", limit) : "-",
            ""};
    // Compares the unrounded medians, so the printed ratio can look as if it met the limit: 130.4
    // ms against 100 ms prints 1.30x, yet misses a limit of 1.3x.
    if (limit > 0)
        Verdict(std::move(row), value <= limit * base);
    else
        table.push_back(std::move(row));
}

void StartUp(const Options& o) {
    const std::string folder = kInstall + "/";
    // The rows below pick their series by position, so the order here matters. Each program has a
    // bare window of its own size as its yardstick, and the last entry measures what a line of
    // text adds to the first.
    std::vector<Series> all = {
        {"bare 536x348", {kBench + "/bare", "536", "348"}, "painted"},
        {"Qz", {kBench + "/qz_probe", "start", folder}, "painted"},
        {"bare 562x405", {kBench + "/bare", "562", "405"}, "painted"},
        {"story", {kBench + "/story_probe", "start", folder}, "painted"},
        {"bare 536x348 with text", {kBench + "/bare", "536", "348", "text"}, "painted"},
    };
    RunRounds(all, o.runs);
    Ratio("start-up: Qz to title painted", all[1], all[0], Figure::StartUp, 1.3);
    Ratio("start-up: story to first step painted", all[3], all[2], Figure::StartUp, 1.15);
    Ratio("start-up: bare with a line of Japanese", all[4], all[0], Figure::StartUp, 0);
}

// One program's start taken apart by startup_phases: each phase's time and
// the memory at its end, the pages at the first paint by kind.
struct PhaseSeries {
    PhaseSeries(std::string name, std::string program) : name(std::move(name)), program(std::move(program)) {}
    std::string name;
    std::string program;                     // startup_phases' name of it
    std::vector<std::string> phases, kinds;  // in the order the program reports them
    // ms, cpuMs, anonMb and fileMb are keyed by phase and pagesMb by kind of page; each line read
    // adds one sample to the vectors of its name.
    std::map<std::string, std::vector<double>> ms, cpuMs, anonMb, fileMb, pagesMb;
    std::vector<double> totalMs;
    bool failed = false;
};

// Adds a name only the first time it is seen, so repeated runs keep the order of the first report.
void Remember(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Turns the running clock values of one report into the time of each phase. Memory is kept as the
// level at the phase's end, not as a difference.
void ReadPhases(PhaseSeries& p, const bench::Outcome& o) {
    std::istringstream lines(o.output);
    // The first phase counts from the launch, while processor time starts from 0 because it
    // belongs to the new process alone. Marks 12 ms and 40 ms after the launch give phases of 12
    // ms and 28 ms.
    long long previous = o.launchNs, previousCpu = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string tag, name;
        long long at = 0, anonKb = 0, fileKb = 0, cpu = 0;
        if (!(words >> tag >> name)) continue;
        // A mark counts only when all four of its numbers could be read, so a line cut short adds
        // nothing to any of the vectors.
        if (tag == "mark" && words >> at >> anonKb >> fileKb >> cpu) {
            Remember(p.phases, name);
            p.ms[name].push_back((at - previous) / 1e6);
            p.cpuMs[name].push_back((cpu - previousCpu) / 1e6);
            previousCpu = cpu;
            p.anonMb[name].push_back(anonKb / 1024.0);
            p.fileMb[name].push_back(fileKb / 1024.0);
            previous = at;
        } else if (tag == "pages" && words >> anonKb) {
            Remember(p.kinds, name);
            p.pagesMb[name].push_back(anonKb / 1024.0);
        }
    }
    // Only marks move the previous time, so the total ends at the last mark and leaves out the
    // writing of the pages lines.
    p.totalMs.push_back((previous - o.launchNs) / 1e6);
}

// Text collected by Phases and printed by Print below the main table; it stays empty when that
// part is not run.
std::string phaseTables;

// A table of rows by name and a column per program. A program's rows keep
// their order: one no program before it had goes in after its predecessor.
void PhaseTable(const std::string& heading, const std::vector<PhaseSeries>& all,
                const std::function<std::vector<std::string>(const PhaseSeries&)>& rowsOf,
                const std::function<std::string(const PhaseSeries&, const std::string&)>& cell) {
    std::vector<std::string> rows;
    for (const PhaseSeries& p : all) {
        // Points just behind the last row placed for this program. With rows main, application and
        // painted, a program reporting title-window after application gets it inserted before
        // painted. insert returns a fresh iterator, which keeps this one valid when the vector
        // moves its storage.
        auto next = rows.begin();
        for (const std::string& r : rowsOf(p)) {
            const auto found = std::find(rows.begin(), rows.end(), r);
            next = (found != rows.end() ? found : rows.insert(next, r)) + 1;
        }
    }
    char text[256];
    std::snprintf(text, sizeof text, "%-20s", heading.c_str());
    phaseTables += text;
    // Each column is two spaces and 29 characters, the same as in the cells below, so names and
    // figures line up.
    for (const PhaseSeries& p : all) std::snprintf(text, sizeof text, "  %29s", p.name.c_str()), phaseTables += text;
    phaseTables += "\n";
    for (const std::string& r : rows) {
        std::snprintf(text, sizeof text, "%-20s", r.c_str());
        phaseTables += text;
        for (const PhaseSeries& p : all)
            std::snprintf(text, sizeof text, "  %29s", cell(p, r).c_str()), phaseTables += text;
        phaseTables += "\n";
    }
}

// Runs every program once per round, so that a busy spell of the machine falls on all of them,
// then renders the medians as two text tables.
void Phases(const Options& o) {
    std::vector<PhaseSeries> all = {{"bare 536x348", "bare"},
                                    {"Qz", "qz"},
                                    {"Qz title alone", "qz-title"},
                                    {"story", "story"},
                                    {"sheets apart", "sheets"}};
    for (int round = 0; round <= o.runs; ++round)
        for (PhaseSeries& p : all) {
            const bench::Outcome out = bench::Spawn({kBench + "/startup_phases", p.program, kInstall + "/"}, kErrorLog);
            // One bad run adds a failed row to the main table, but the samples of the good runs
            // still appear in the phase tables.
            if (!out.ok) p.failed = true;
            if (out.ok && round > 0) ReadPhases(p, out);  // round 0 warms the file cache
        }
    for (const PhaseSeries& p : all)
        if (p.failed) Failed("start-up phases: " + p.name);
    phaseTables +=
        "Start-up by phase: milliseconds each phase took on the clock / of processor time, then\n"
        "anonymous / file-backed resident MB at its end (medians of " +
        std::to_string(o.runs) +
        " interleaved runs). main: from\nthe launch to main, the libraries loaded and linked; application: "
        "QApplication with its platform plugin.\n\n";
    // Gives -1 for a name the program did not report, which the cells below turn into a blank; a
    // measured 0 is still shown.
    const auto at = [](const std::map<std::string, std::vector<double>>& m, const std::string& key) {
        const auto it = m.find(key);
        return it == m.end() ? -1.0 : Median(it->second);
    };
    PhaseTable(
        "phase", all, [](const PhaseSeries& p) { return p.phases; },
        [&](const PhaseSeries& p, const std::string& phase) -> std::string {
            if (at(p.ms, phase) < 0) return "";
            return Format("%.1f", at(p.ms, phase)) + Format(" / %.1f ms", at(p.cpuMs, phase)) +
                   Format("  %.1f", at(p.anonMb, phase)) + Format(" / %.1f", at(p.fileMb, phase));
        });
    char label[32];
    std::snprintf(label, sizeof label, "%-20s", "launch to the end");
    std::string totals = label;
    // A program without a total gets 31 spaces, the width of the format beside it (2 + 26 + 3), so
    // the columns after it stay in line.
    for (const PhaseSeries& p : all)
        totals += p.totalMs.empty() ? std::string(31, ' ') : Format("  %26.1f ms", Median(p.totalMs));
    phaseTables += totals + "\n\nResident MB at the first paint by kind of page (file-backed pages by their file):\n\n";
    PhaseTable(
        "pages", all, [](const PhaseSeries& p) { return p.kinds; },
        [&](const PhaseSeries& p, const std::string& kind) -> std::string {
            return at(p.pagesMb, kind) < 0 ? "" : Format("%.1f", at(p.pagesMb, kind));
        });
    phaseTables += "\n";
}

void Memory(const Options& o) {
    const std::string folder = kInstall + "/";
    // Picked by position below, as in StartUp. Here the programs are driven through play and the
    // ending, so their report comes under "played", while the bare windows still report their
    // first paint.
    std::vector<Series> all = {
        {"bare 640x420", {kBench + "/bare", "640", "420"}, "painted"},
        {"Qz", {kBench + "/qz_probe", "play", folder}, "played"},
        {"bare 562x405", {kBench + "/bare", "562", "405"}, "painted"},
        {"story", {kBench + "/story_probe", "ending", folder}, "played"},
        {"bare 640x420 with text", {kBench + "/bare", "640", "420", "text"}, "painted"},
    };
    // The milliseconds are stored here too, but the rows below read only the memory samples.
    RunRounds(all, o.memoryRuns);
    Ratio("peak memory: Qz in play", all[1], all[0], Figure::PeakMemory, 1.4);
    Ratio("anonymous memory: Qz in play", all[1], all[0], Figure::AnonymousMemory, 0);
    Ratio("peak memory: story playing the ending", all[3], all[2], Figure::PeakMemory, 1.2);
    Ratio("anonymous memory: story playing the ending", all[3], all[2], Figure::AnonymousMemory, 0);
    Ratio("peak memory: bare with a line of Japanese", all[4], all[0], Figure::PeakMemory, 0);
}

// Draws in this process, so the QApplication of main must already exist. Every ratio in its rows
// is taken against the memcpy benchmark of the same run.
void Drawing(const Options& o, const files::ChapterIndex& chapters) {
    // The dialogs are declared before the game window that is handed them, so they are destroyed
    // after it.
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow game(menu, message, stageSelect, kInstall + "/");
    // Chapters are numbered from 1, as in the loop of Check; main has already returned if none was
    // found.
    game.Game().HenInfo.Path = chapters.ChapterFolder(1);
    game.show();
    game.Game().StartStage(board::rtN, 0);
    // The figures come back in microseconds under each benchmark's name, and the lookups below
    // must spell those names exactly: a name not found becomes a failed row.
    const std::map<std::string, double> us = bench::RunDrawBenchmarks(game, kInstall + "/", o.repetitions);
    game.hide();

    const auto copy = us.find("memcpy");
    // Without the copy no ratio can be formed, so one failed row stands for the whole part.
    if (copy == us.end()) return Failed("drawing: one back-buffer copy");
    const std::string yardstick = "memcpy 416x384x4 " + Format("%.1f us", copy->second);
    // The median of a benchmark in microseconds, or a failed row.
    const auto time = [&](const std::string& name, const std::string& measure) {
        const auto it = us.find(name);
        if (it == us.end()) Failed(measure);
        // The -1 tells the caller to add no row of its own, since the failed one is already in the
        // table.
        return it == us.end() ? -1.0 : it->second;
    };
    // With a copy of 200 us, a time of 500 us gives 2.5x, and the 3x target allows up to 600 us.
    const auto row = [&](const std::string& measure, double t, const std::string& figure, const std::string& target) {
        return Row{measure, figure, yardstick, Format("%.1fx", t / copy->second), target, ""};
    };
    for (const std::string name : {"PutChip map", "PutChip sprite"}) {
        const std::string measure = name + " (per call)";
        if (const double t = time(name, measure); t >= 0)
            Verdict(row(measure, t, Format("%.1f us", t), "<= 3x"), t <= 3 * copy->second);
    }
    const std::string putMap = "PutMap (stage N-00, per call)";
    if (const double t = time("PutMap", putMap); t >= 0) table.push_back(row(putMap, t, Format("%.1f us", t), "-"));
    const std::string readFill = "FillPattern 300x200, tile read from its file";
    const std::string keptFill = "the same fill, tile in memory";
    // Both are looked up before either row is added, and each is checked by itself, so one can be
    // reported when the other failed.
    const double read = time("FillPattern", readFill);
    const double kept = time("Pattern fill, kept tile", keptFill);
    if (read >= 0) table.push_back(row(readFill, read, Format("%.1f us", read), "-"));
    if (kept >= 0) table.push_back(row(keptFill, kept, Format("%.1f us", kept), "-"));
    for (int type = 1; type <= 15; ++type) {
        const std::string measure = "DrawScene type " + std::to_string(type) + " (with ClearScene)";
        if (const double t = time("Scene " + std::to_string(type), measure); t >= 0) {
            const double ms = t / 1000;
            // The margin is the frame time over the scene's: 0.4 ms gives "met, 42x under".
            // Verdict drops this text when the target is missed.
            Verdict(row(measure, t, Format(ms < 1 ? "%.3f ms" : "%.2f ms", ms), "< 16.7 ms"), ms < kFrameMs,
                    Format("met, %.0fx under", kFrameMs / ms));
        }
    }
}

// Measures how much processor time the title window uses while it waits for a program that only
// sleeps.
void Wait(const Options& o) {
    const std::string measure = "wait for a " + std::to_string(o.waitSeconds) + " s story: processor";
    // The limit grows with the wait, leaving 60 s for start and end; the default limit of 120 s
    // would kill a probe asked to wait longer than that.
    const bench::Outcome out = bench::Spawn(
        {kBench + "/qz_probe", "wait", kInstall + "/", std::to_string(o.waitSeconds)}, kErrorLog, o.waitSeconds + 60);
    const long long cpu = bench::Field(out.output, "wait", 0);
    const long long wall = bench::Field(out.output, "wait", 1);
    // A wall time below the requested seconds means the sleep did not run its full length, so its
    // share would say nothing.
    if (!out.ok || cpu < 0 || wall < o.waitSeconds * 1000000000LL) return Failed(measure);
    // 20 ms of processor time over a 10 s wait gives 0.2%. The leading 100.0 makes the whole
    // calculation floating point.
    const double share = 100.0 * cpu / wall;
    Verdict({measure, Format("%.1f ms", cpu / 1e6), "wall " + Format("%.2f s", wall / 1e9), Format("%.3f%%", share),
             "< 1% of a core", ""},
            share < 1.0);
}

// Times the stage tool on every chapter, three runs each, and sums the medians. A chapter passes
// only when all three runs end with status 0 within 600 s.
void Check(const files::ChapterIndex& chapters, int count) {
    double total = 0;
    bool allPass = true;
    for (int c = 1; c <= count; ++c) {
        const std::string folder = platform::NativePath(chapters.ChapterFolder(c));
        // Keeps the last part of the path: ".../QZ_DAT/SANSHOKU" gives "SANSHOKU". Without a
        // slash, rfind's npos plus 1 wraps to 0 and the whole text is kept.
        const std::string measure = "qzstage check " + folder.substr(folder.rfind('/') + 1);
        std::vector<double> seconds;
        bool pass = true;
        for (int run = 0; run < 3; ++run) {
            const bench::Outcome o = bench::Spawn({QZ_STAGE_TOOL, "check", folder}, kErrorLog, 600);
            pass = pass && o.ok;
            // A failed run is timed as well, so the medians and the total include it; the verdict
            // column shows the failure.
            seconds.push_back((o.endNs - o.launchNs) / 1e9);
        }
        allPass = allPass && pass;
        total += Median(seconds);
        table.push_back({measure, Format("%.3f s", Median(seconds)), "", "", "-", pass ? "passes" : "FAILS"});
    }
    table.push_back(
        {"qzstage check: every bundled chapter", Format("%.3f s", total), "", "", "-", allPass ? "all pass" : "FAILS"});
    // Counts once however many chapters failed; the rows above tell which.
    if (!allPass) ++failures;
}

// Qt's own messages go to the log with the programs' messages, not into the table.
void ToLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    // Opened to append and closed again for each message, because the spawned programs append to
    // the same file. A message is dropped when the log cannot be opened.
    if (FILE* log = std::fopen(kErrorLog.c_str(), "a")) {
        std::fprintf(log, "qzbench: %s\n", message.toLocal8Bit().constData());
        std::fclose(log);
    }
}

void Print(const Options& o) {
    // Starts at 0, which is what gets printed if the system gives no load average.
    double load[1] = {0};
    getloadavg(load, 1);
    std::printf(
        "Qz benchmarks: Release build, offscreen platform, medians of %d start-up and %d memory runs,\n"
        "%d interleaved repetitions of each drawing benchmark; load average at the end %.2f\n\n",
        o.runs, o.memoryRuns, o.repetitions, load[0]);
    // The heading goes in as an ordinary row, so the column widths below take it into account.
    std::vector<Row> rows = {{"measure", "figure", "yardstick (same run)", "ratio", "target", "verdict"}};
    rows.insert(rows.end(), table.begin(), table.end());
    // Five widths for six columns: the verdict stands last and needs no padding.
    std::vector<int> width(5, 0);
    for (const Row& r : rows) {
        const std::string* cells[] = {&r.measure, &r.figure, &r.yardstick, &r.ratio, &r.target};
        for (int i = 0; i < 5; ++i) width[i] = std::max(width[i], static_cast<int>(cells[i]->size()));
    }
    const auto line = [&](const Row& r) {
        // The minus sign aligns text to the left, while the figure and the ratio go to the right
        // so that their digits line up.
        std::printf("%-*s  %*s  %-*s  %*s  %-*s  %s\n", width[0], r.measure.c_str(), width[1], r.figure.c_str(),
                    width[2], r.yardstick.c_str(), width[3], r.ratio.c_str(), width[4], r.target.c_str(),
                    r.verdict.c_str());
    };
    for (const Row& row : rows) line(row);
    std::printf("\n%s", phaseTables.c_str());
    if (o.Runs("startup"))
        std::printf("The story's start-up includes the 10 ms its window waits before the first step.\n");
    std::printf("Messages of the programs: %s\n", kErrorLog.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    // Every program of the run, this one too, draws without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // qz_probe expects the installation folder as its current directory, and the programs started
    // later take theirs from this process.
    if (chdir(kInstall.c_str()) != 0) {
        std::fprintf(stderr, "qzbench: no installation folder %s\n", kInstall.c_str());
        return 1;
    }
    // Empties the log of the run before; everything written after this appends, so it has to come
    // before the first message or program.
    if (FILE* log = std::fopen(kErrorLog.c_str(), "w")) std::fclose(log);
    // Installed before the QApplication is built, so that messages from its construction reach the
    // log as well.
    qInstallMessageHandler(ToLog);
    QApplication app(argc, argv);

    files::ChapterIndex chapters;
    std::vector<std::string> names;
    // Read even when the chosen part uses no chapter, so a folder without chapters ends every kind
    // of run here.
    const int count = chapters.ReadHenIdx(names);
    if (count == 0) {
        std::fprintf(stderr, "qzbench: no chapter in %s/HENIDX.INI\n", kInstall.c_str());
        return 1;
    }

    // The parts run one after another, never side by side, so they do not disturb each other's
    // figures; their order is also that of the rows.
    if (options.Runs("startup")) StartUp(options);
    if (options.Runs("phases")) Phases(options);
    if (options.Runs("memory")) Memory(options);
    if (options.Runs("drawing")) Drawing(options, chapters);
    if (options.Runs("wait")) Wait(options);
    if (options.Runs("check")) Check(chapters, count);
    Print(options);
    // A missed target still ends with 0; only programs, benchmarks or checks that failed give 1.
    return failures == 0 ? 0 : 1;
}
