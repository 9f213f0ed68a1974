// SPDX-License-Identifier: MIT
// Tapes for chapter authors: played at a player's pace, recorded as solutions, verified.
#include "tools/Tapes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "game/board/Routes.h"
#include "game/board/SilentView.h"
#include "game/files/ChapterFiles.h"
#include "game/files/TapeShelf.h"
#include "game/play/PlaySession.h"
#include "game/play/SimulatedTimers.h"
#include "game/play/Solver.h"
#include "game/play/TapePlayer.h"
#include "platform/Path.h"
#include "tools/FileBytes.h"

namespace qzstage {

namespace fs = std::filesystem;

namespace {

// Timers on a clock that moves only when PlayPaced sets it. The time jumps from one event to the
// next, so the outcome does not hang on how fast the machine runs.
class ClockView : public play::SimulatedTimers {
public:
    // The timer due first at or before when; 0 for none.
    int DueBy(int64_t when) const {
        // Timers are numbered from 1, which leaves 0 free for none. Only a strictly earlier timer
        // replaces first, so the lower number wins a tie: with 1 due at 500 and 2 at 400,
        // DueBy(450) is 2; with both at 400 it is 1. An interval of 0 is passed over, since adding
        // it would never move the timer on and PlayPaced would not get past it.
        int first = 0;
        for (int n = 1; n <= 3; ++n)
            if (timers[n].enabled && timers[n].interval > 0 && timers[n].due <= when &&
                (!first || timers[n].due < timers[first].due))
                first = n;
        return first;
    }
};

std::unique_ptr<board::MemoryStages> StagesOf(const CompiledChapter& chapter) {
    auto stages = std::make_unique<board::MemoryStages>();
    // Stored as encoded bytes, the form in which a stage source hands out its stages.
    for (const auto& [id, stage] : chapter.stages) stages->Put(id.route, id.number, board::EncodeStage(stage.stage));
    return stages;
}

// The stages of a compiled chapter folder, whatever path the tape names.
class FolderStages : public board::StageSource {
public:
    explicit FolderStages(std::string folder) : folder_(std::move(folder)) {}
    std::vector<uint8_t> ReadStage(const std::string&, int32_t route, int32_t number) override {
        // The folder given at construction replaces the path asked for, so a tape that names the
        // path in the game can be played against a chapter compiled elsewhere.
        return ReadFileBytes(StageFilePath(folder_, {route, number}));
    }
    // Writes are dropped, so that verifying leaves the chapter's files as they were.
    void WriteStage(const std::string&, int32_t, int32_t, const std::vector<uint8_t>&) override {}

private:
    std::string folder_;
};

// "SANSHOKU" of "build/install/QZ_DAT/SANSHOKU/".
std::string LastFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return play::ChapterFolderName(path);
}

VerifyRow VerifyOne(const fs::path& file, const std::string& chapterFolder) {
    // The stage stays "?" when loading fails, because only the tape itself tells which stage it is
    // for.
    VerifyRow row{"?", file.filename().string(), false, ""};
    const files::TapeLoad load = files::LoadTape(file.string());
    if (!load.tape) {
        row.result = load.error;
        return row;
    }
    const files::Tape& tape = *load.tape;
    row.stage = board::StageName(tape.route, tape.stage);
    const std::string own = LastFolder(chapterFolder);
    // Only the folder names are compared, as the paths before them may differ between the game and
    // the compiled chapter.
    if (play::ChapterFolderName(tape.chapter) != own) {
        row.result = file.string() + ":2: a tape of chapter " + tape.chapter + ", not of " + own;
        return row;
    }
    const play::Verdict v = play::VerifyTape(tape, std::make_unique<FolderStages>(chapterFolder));
    row.ok = v.ok;
    row.result = v.text;
    // Hits are added to the text but do not change ok, which is the verdict's alone.
    if (v.hits > 0) row.result += ", " + std::to_string(v.hits) + (v.hits == 1 ? " hit" : " hits");
    return row;
}

}  // namespace

std::string ChapterPathInGame(const ChapterInfo& info) {
    return std::string(".\\") + files::kDataFolder + "\\" + info.folder;
}

PacedPlay PlayPaced(const CompiledChapter& chapter, StageId id, const std::string& keys, int paceMs) {
    // Declared before the session so that it outlives it: the session refers to the view and reads
    // its clock.
    ClockView view;
    play::PlaySession session(view, std::make_unique<board::SeededRandom>(), StagesOf(chapter));
    session.SetClock([&] { return view.now; });
    PacedPlay out;
    bool ended = false;
    session.OnAttemptEnd([&](const files::Tape& t) {
        // Only the first attempt to end gives its tape. An end that comes later, be it from Quit
        // below, changes nothing, and ended also stops the check for hits.
        if (!std::exchange(ended, true)) out.tape = t;
    });
    board::Board& b = session.Game();
    b.HenInfo = {chapter.info.name, ChapterPathInGame(chapter.info), chapter.info.maxStage};
    b.InitMyChara(true);
    session.StartStage(id.route, id.number);
    // Read after the stage has started and before the first key. Falling below these values counts
    // as hurt; gaining does not.
    const int32_t rest = b.MyZan, life = b.MyLife;
    size_t used = 0;
    int64_t nextKey = paceMs;
    // Each turn handles one event: an enemy timer due by the next key's time, or else that key, so
    // on a tie the enemy moves first. With two keys at 300 ms they fall at 300 and 600, and timers
    // due up to 900 still run while the attempt lasts, which catches a hit just after the last
    // key.
    while (session.Attempt() && (used < keys.size() || view.DueBy(nextKey))) {
        const int tick = view.DueBy(nextKey);
        if (!tick && used == keys.size()) break;
        view.now = tick ? view.timers[tick].due : nextKey;
        if (tick) {
            // Moved on before the enemy moves, so that if the move sets the timer anew, that
            // setting is kept.
            view.timers[tick].due += view.timers[tick].interval;
            session.MoveEnemy(tick);
        } else {
            const char key = keys[used++];
            nextKey += paceMs;
            // A '.' is a wait: it uses up its pace without a press while the enemies go on.
            if (key != '.') play::Press(session, play::KeyFor(key).value());
        }
        // The clear starts the next stage, whose life may be lower.
        if (!ended) out.hurt |= b.MyZan < rest || b.MyLife < life;
    }
    session.Quit();
    return out;
}

namespace {

// "# play G UUR*L" lines of a stage text: route and keys.
std::map<int32_t, std::string> Walkthroughs(const std::string& text) {
    std::map<int32_t, std::string> found;
    size_t at = 0;
    while ((at = text.find("# play ", at)) != std::string::npos) {
        const size_t end = text.find('\n', at);
        // Seven is the length of "# play ". What is left is "G UUR*L": a blank at index 1 means a
        // single letter stands before it, and the keys start at index 2.
        const std::string line = text.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
        const size_t space = line.find(' ');
        const auto route = space == 1 ? board::RouteOfLetter(line[0]) : std::nullopt;
        // The first line for a route counts and later ones are passed over.
        if (route && !found.count(*route)) found[*route] = line.substr(2);
        at += 7;
    }
    return found;
}

RecordRow RecordOne(const CompiledChapter& chapter, const std::string& sourceDir, StageId id, int32_t route,
                    const std::string& keys) {
    RecordRow row{StageName(id), files::SolutionTapeName(id.route, id.number, route), false, ""};
    const PacedPlay play = PlayPaced(chapter, id, keys);
    const files::Tape& t = play.tape;
    // A clear to another route is a failure too. The file is written only in the last branch, so a
    // failed try leaves an earlier tape of that name in place.
    if (!t.Clears() || t.end.route != route) {
        row.result =
            "does not clear to route " + std::string(board::RouteLetter(route)) + " (" + files::EndText(t.end) + ")";
    } else if (play.hurt) {
        row.result = "takes a hit";
    } else {
        const std::string text = files::WriteTape(t);
        WriteFileBytes(sourceDir + "/" + row.tape, {text.begin(), text.end()});
        row.ok = true;
        row.result = std::to_string(t.inputs.size()) + " inputs";
    }
    return row;
}

}  // namespace

std::vector<RecordRow> RecordSolutions(const std::string& sourceDir, Diagnostics& errors) {
    const auto chapter = CompileChapter(sourceDir, errors);
    if (!chapter) return {};
    std::vector<RecordRow> rows;
    for (const auto& [id, stage] : chapter->stages) {
        // The source is read again as plain text, because walkthroughs stand in '#' lines, which
        // the stage parser skips.
        const std::vector<uint8_t> source = ReadFileBytes(sourceDir + "/" + StageName(id) + ".txt");
        const std::map<int32_t, std::string> walks = Walkthroughs({source.begin(), source.end()});
        const play::SolveResult solved = play::Solve(stage.stage);
        for (int32_t route = board::rtB; route <= board::rtM; ++route) {
            const bool last = id.number >= chapter->info.maxStage;
            // Before the last stage a route counts only if it leads on: from number 3 with
            // maxStage 5, route G is tried only when the chapter has G 4. At the last stage there
            // is no next one to ask for.
            if (!last && !chapter->stages.count({route, id.number + 1})) continue;
            const auto walk = walks.find(route);
            const auto& keys = solved.routes[size_t(route)];
            if (walk == walks.end() && !keys) continue;
            // The author's walkthrough goes before the solver's keys and also serves where the
            // solver found none.
            rows.push_back(RecordOne(*chapter, sourceDir, id, route, walk != walks.end() ? walk->second : *keys));
        }
    }
    return rows;
}

std::vector<VerifyRow> VerifyTapes(const std::string& chapterFolder, const std::string& tapeDir, bool everyStage) {
    std::vector<fs::path> files;
    // A missing folder is treated as one without tapes.
    if (fs::is_directory(tapeDir))
        for (const fs::directory_entry& e : fs::directory_iterator(tapeDir))
            if (e.is_regular_file()) files.push_back(e.path());
    // A directory is listed in no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<VerifyRow> rows;
    std::set<std::string> covered;
    for (const fs::path& file : files) {
        rows.push_back(VerifyOne(file, chapterFolder));
        // A tape that failed does not cover its stage, so with everyStage the stage is listed once
        // more below.
        if (rows.back().ok) covered.insert(rows.back().stage);
    }
    if (!everyStage) return rows;
    std::vector<VerifyRow> missing;
    // Route N has the single number 0 and the others run from 1 to kMaxStage; only numbers whose
    // stage file exists can be missing a tape.
    for (int32_t route = board::rtN; route <= board::rtM; ++route)
        for (int32_t number = route == board::rtN ? 0 : 1; number <= (route == board::rtN ? 0 : board::kMaxStage);
             ++number)
            if (fs::is_regular_file(platform::NativePath(StageFilePath(chapterFolder, {route, number}))) &&
                !covered.count(StageName({route, number})))
                missing.push_back({StageName({route, number}), "-", false, "no tape clears it"});
    rows.insert(rows.end(), missing.begin(), missing.end());
    return rows;
}

}  // namespace qzstage
