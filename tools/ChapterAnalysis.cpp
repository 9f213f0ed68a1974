// SPDX-License-Identifier: MIT
// The analysis of every stage of a chapter, as a table and its figures.
#include "tools/ChapterAnalysis.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iomanip>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "platform/Path.h"
#include "tools/FileBytes.h"
#include "tools/StageText.h"

namespace qzstage {

namespace fs = std::filesystem;
using namespace board;

namespace {

// Loads the stages of a chapter, from source texts or from compiled files, into one form, has
// AnalyzeStage work on each, and prints the results as an aligned table or as tab-separated
// records. Both outputs take their exit rows from ExitFields and their ramps from Ramps, so they
// show the same figures in different dress. ExitFields, kExitColumns and the widths in PrintRow
// are tied together by position alone, so a change to one needs the same change in the others. The
// stage maps are ordered by StageId, which sets the order of the rows.
std::string ReadText(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
}

// Asks less than CompileChapter does: it does not run CheckStage, demand an N-00 or hold stage
// numbers against maxStage, so a chapter that could not be installed yet can still be analyzed.
std::optional<ChapterStages> LoadSources(const fs::path& dir, Diagnostics& errors) {
    const size_t before = errors.size();
    const ChapterParse chapter = ParseChapterText(ReadText(dir / "chapter.txt"), (dir / "chapter.txt").string());
    errors.insert(errors.end(), chapter.errors.begin(), chapter.errors.end());
    if (!chapter.chapter) return std::nullopt;
    ChapterStages out{chapter.chapter->maxStage, {}};
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const auto id = StageIdFromSourceName(e.path().filename().string());
        // A file whose name gives no stage id is passed over silently, where CompileChapter would
        // report it.
        if (!id) continue;
        StageParse parsed = ParseStageText(ReadText(e.path()), e.path().string());
        errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
        if (parsed.stage) out.stages[*id] = *parsed.stage;
    }
    // Tested only after the loop, so one run reports the errors of all the stage texts; a single
    // error still means no result.
    if (errors.size() != before) return std::nullopt;
    return out;
}

std::optional<ChapterStages> LoadCompiled(const std::string& folder, Diagnostics& errors) {
    const size_t before = errors.size();
    const std::string descriptor = folder + "/" + files::kDescriptorFile;
    const std::optional<files::ChapterDescriptor> image = files::DescriptorOfBytes(ReadFileBytes(descriptor));
    if (!image) {
        errors.push_back({descriptor, 0, "not a chapter descriptor"});
        return std::nullopt;
    }
    // The number comes from a file and bounds the loops below, so it is forced into 1 to
    // kMaxStage: a stored 0 is read as 1.
    ChapterStages out{std::clamp(image->MaxStage, 1, kMaxStage), {}};
    std::vector<StageId> ids = {{rtN, 0}};
    for (int32_t route = rtB; route <= rtM; ++route)
        for (int32_t n = 1; n <= out.maxStage; ++n) ids.push_back({route, n});
    for (const StageId id : ids) {
        const std::string path = platform::NativePath(StageFilePath(folder, id));
        // A stage that is not there is no error; it is simply absent from the map, and later code
        // has to look it up with find. Only a file that exists but cannot be read as a stage is
        // reported.
        if (!fs::is_regular_file(path)) continue;
        if (const auto stage = WholeStage(ReadFileBytes(path)))
            out.stages[id] = *stage;
        else
            errors.push_back({path, 0, "not a stage file"});
    }
    if (errors.size() != before) return std::nullopt;
    return out;
}

// Takes a share from 0 to 1 and keeps one decimal: 0.625 gives "62.5%".
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * share);
    return text;
}

// Each slot holds an optional answer: the outer test asks whether there is one, the inner one what
// it is. Yes, none and no in three slots give "1yes,3no".
std::string Reaches(const StageAnalysis& s) {
    std::string text;
    for (size_t slot = 0; slot < s.reaches.size(); ++slot)
        if (s.reaches[slot])
            text += (text.empty() ? "" : ",") + std::to_string(slot + 1) + (*s.reaches[slot] ? "yes" : "no");
    return text.empty() ? "-" : text;
}

// The paces (in ms) at which the solution lost a life, or did not clear.
std::string PacesWhere(const ExitAnalysis& e, bool PaceFigures::*flag, bool expected) {
    // The member pointer lets one loop serve both columns: lifeLost with true lists the paces that
    // cost a life, cleared with false those that failed. Losing a life only at the pace with index
    // 2, 500 ms, gives "500".
    std::string text;
    for (size_t p = 0; p < kPacesMs.size(); ++p)
        if (e.paces[p].*flag == expected) text += (text.empty() ? "" : ",") + std::to_string(kPacesMs[p]);
    return text.empty() ? "-" : text;
}

// "1000+" where the scan stopped at its cap without a hit.
std::string SafePace(const ExitAnalysis& e) {
    return std::to_string(e.slowestSafeMs) + (e.slowestSafeMs >= kSafePaceCapMs ? "+" : "");
}

// No value means no hit was seen up to the cap, so the cap is printed with a plus.
std::string Grace(const StageAnalysis& s) {
    return s.startGraceMs ? std::to_string(*s.startGraceMs) : std::to_string(kGraceCapMs) + "+";
}

// One exit's fields, in the order of kExitColumns.
std::vector<std::string> ExitFields(StageId id, const StageAnalysis& s, const ExitAnalysis& e) {
    const SolutionFigures& f = e.figures;
    // When the analysis is not complete, the number of positions is only a lower bound and gets a
    // plus, and a share of dead positions taken from it would mislead, so "?" stands there.
    std::vector<std::string> fields = {StageName(id),
                                       std::string(RouteLetter(e.route)),
                                       std::to_string(f.keys),
                                       std::to_string(f.pushes),
                                       std::to_string(PushesBeforeClear(f)),
                                       std::to_string(f.casts),
                                       std::to_string(f.objects),
                                       std::to_string(s.positions) + (s.complete ? "" : "+"),
                                       s.complete ? Percent(s.DeadShare()) : "?",
                                       s.lostIn ? std::to_string(*s.lostIn) : "-"};
    // One field per pace, which must match the hits columns in number. Without enemies the fields
    // read "-", to keep "nothing can hit" apart from "0 hits".
    for (size_t p = 0; p < kPacesMs.size(); ++p) fields.push_back(s.enemies ? std::to_string(e.paces[p].hits) : "-");
    fields.push_back(s.enemies ? PacesWhere(e, &PaceFigures::lifeLost, true) : "-");
    fields.push_back(s.enemies ? PacesWhere(e, &PaceFigures::cleared, false) : "-");
    fields.push_back(s.enemies ? Percent(e.pauseHurts) : "-");
    fields.push_back(s.enemies ? Percent(e.pauseCostsLife) : "-");
    fields.push_back(s.enemies ? SafePace(e) : "-");
    fields.push_back(s.enemies ? Grace(s) : "-");
    fields.push_back(Reaches(s));
    // Enemy mechanics belong to the stage and not to one solution, so they are added to what this
    // exit's solution uses.
    fields.push_back(MechanicNames(f.mechanics | s.enemyMechanics));
    return fields;
}

// Ten fixed columns, one hits column for each pace in kPacesMs, then eight more. Another pace
// needs another heading here and another width in PrintRow.
const std::vector<std::string> kExitColumns = {
    "stage",        "exit",         "keys",    "push",     "before",  "cast",    "objs",         "positions",
    "dead",         "lost_in",      "hits300", "hits450",  "hits500", "hits600", "life_lost_ms", "fails_ms",
    "still3s_hurt", "still3s_life", "safe_ms", "grace_ms", "reach",   "uses"};

// The three lists run in step: entry i of each is the same stage. Stages the chapter lacks leave
// no gap, so i is not always the stage number less one.
struct Ramp {
    int32_t route;
    std::vector<int> keys, pushes, casts;
    int drops = 0;  // falls of more than a quarter in keys from one stage to the next
};

std::vector<Ramp> Ramps(const ChapterAnalysis& c) {
    std::vector<Ramp> ramps;
    for (int32_t route = rtB; route <= rtM; ++route) {
        Ramp r{route, {}, {}, {}, 0};
        for (int32_t n = 1; n <= c.maxStage; ++n) {
            const auto it = c.stages.find({route, n});
            if (it == c.stages.end()) continue;
            const ExitAnalysis* own = OwnExit(it->first, it->second);
            // A stage that its own route cannot leave enters as 0, which keeps it visible in the
            // printed ramp. CheckRamps skips such a stage instead.
            r.keys.push_back(own ? int(own->figures.keys) : 0);
            r.pushes.push_back(own ? own->figures.pushes : 0);
            r.casts.push_back(own ? own->figures.casts : 0);
            // Whole-number form of "less than three quarters of the one before". From 40 keys to
            // 30 is 120 < 120, no drop; to 29 is 116 < 120, a drop. After a 0 nothing counts as a
            // drop.
            if (r.keys.size() >= 2 && 4 * r.keys.back() < 3 * r.keys[r.keys.size() - 2]) ++r.drops;
        }
        ramps.push_back(std::move(r));
    }
    return ramps;
}

std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text.empty() ? "-" : text;
}

void PrintRow(std::ostream& out, const std::vector<std::string>& fields) {
    // One width per column, so a row must not have more fields than this array. setw holds for one
    // output only and never cuts: a longer field pushes the rest of its row to the right. The
    // final 0 avoids padding at the line's end.
    static const int kWidths[] = {5, 4, 4, 4, 6, 4, 4, 9, 6, 7, 7, 7, 7, 7, 12, 8, 12, 12, 7, 8, 14, 0};
    for (size_t i = 0; i < fields.size(); ++i)
        out << std::left << std::setw(kWidths[i]) << fields[i] << (i + 1 < fields.size() ? " " : "\n");
}

}  // namespace

std::optional<ChapterStages> LoadChapterStages(const std::string& folder, Diagnostics& errors) {
    // chapter.txt decides: a folder that has it is read as sources, even if compiled files lie
    // beside it.
    if (fs::is_regular_file(fs::path(folder) / "chapter.txt")) return LoadSources(folder, errors);
    return LoadCompiled(folder, errors);
}

ChapterAnalysis AnalyzeChapter(const ChapterStages& chapter, size_t stateLimit) {
    ChapterAnalysis out{chapter.maxStage, {}};
    // The limit applies to each stage by itself and not to the chapter as a whole.
    for (const auto& [id, stage] : chapter.stages) out.stages[id] = AnalyzeStage(stage, stateLimit);
    return out;
}

// Five pushes give 4; a solution without pushes gives 0 and not -1.
int PushesBeforeClear(const SolutionFigures& figures) { return std::max(0, figures.pushes - 1); }

// The result points into the given analysis and is valid only as long as that lives. It is null
// when there is no such exit, which callers must test.
const ExitAnalysis* OwnExit(StageId id, const StageAnalysis& stage) {
    return id.route == rtN ? stage.Shortest() : stage.Exit(id.route);
}

uint32_t NeededMechanics(const StageAnalysis& stage) {
    // Without exits the loop below would leave all bits set and claim that the stage needs
    // everything.
    if (stage.exits.empty()) return stage.enemyMechanics;
    uint32_t all = ~0u;
    // Starts from all bits and keeps those that each exit has: 0110 and 0011 leave 0010.
    for (const ExitAnalysis& e : stage.exits) all &= e.figures.mechanics;
    return all | stage.enemyMechanics;
}

void PrintTable(std::ostream& out, const ChapterAnalysis& chapter) {
    PrintRow(out, kExitColumns);
    for (const auto& [id, s] : chapter.stages) {
        // The records of PrintTsv have no such line; there a stage without a clear shows up only
        // under "needs".
        if (s.exits.empty()) out << StageName(id) << "  no clear found\n";
        for (const ExitAnalysis& e : s.exits) PrintRow(out, ExitFields(id, s, e));
    }
    out << "\nramp of each route's own exits (keys / pushes / casts; drops: falls of more than 25% in keys)\n";
    for (const Ramp& r : Ramps(chapter))
        out << RouteLetter(r.route) << "  keys " << Joined(r.keys) << "  pushes " << Joined(r.pushes) << "  casts "
            << Joined(r.casts) << "  drops " << r.drops << "\n";
    out << "\nmechanics every exit of a stage needs\n";
    for (const auto& [id, s] : chapter.stages)
        out << StageName(id) << "  " << MechanicNames(NeededMechanics(s)) << "\n";
}

void PrintTsv(std::ostream& out, const ChapterAnalysis& chapter) {
    auto line = [&](const std::string& kind, const std::vector<std::string>& fields) {
        out << kind;
        for (const std::string& f : fields) out << '\t' << f;
        out << '\n';
    };
    // The leading # gives the headings a kind of their own, so a reader that picks the "exit"
    // records does not take them for data.
    line("#exit", kExitColumns);
    for (const auto& [id, s] : chapter.stages)
        for (const ExitAnalysis& e : s.exits) line("exit", ExitFields(id, s, e));
    for (const Ramp& r : Ramps(chapter))
        line("ramp", {std::string(RouteLetter(r.route)), Joined(r.keys), Joined(r.pushes), Joined(r.casts),
                      std::to_string(r.drops)});
    for (const auto& [id, s] : chapter.stages) line("needs", {StageName(id), MechanicNames(NeededMechanics(s))});
}

}  // namespace qzstage
