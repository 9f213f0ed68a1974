// SPDX-License-Identifier: MIT
// The checks of stage files and chapter folders that qzstage check runs.
#include "tools/Check.h"

#include <filesystem>
#include <set>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "platform/Path.h"
#include "tools/FileBytes.h"
#include "tools/Words.h"

namespace qzstage {

using namespace board;
namespace fs = std::filesystem;

namespace {

// Judges a single stage by its values and a chapter folder by its files, gathering complaints as
// it goes. CheckStage tests the ranges, then floods the board from the hero and the active enemies
// to see whether the playing area reaches the border. CheckChapter needs the descriptor first,
// because the last stage number decides which stage files are looked for. It then decodes, checks
// and solves each stage, and the exits the solver found drive the checks for missing and
// unreachable stages. A stage with errors is not solved, so no path leads on from it.
bool KnownTile(uint8_t code) {
    switch (code) {
        case mcNone:
        case mcWall:
        case mcFixedFloor:
        case mcCrystalG:
        case mcSwitchG:
        case mcGateG:
        case mcPickup1:
        case mcMagicItem:
        case mcObstacle:
        case mcFloor:
        case mcCrystalM:
        case mcSwitchM:
        case mcGateM:
        case mcPickup2:
        case mcOneUp:
        case mcCrystalB:
        case mcSwitchB:
        case mcGateB:
        case mcPickup3:
        case mcMagicBlock:
        case mcPickup4:
        case mcWalkerBar:
        case mcGateUpG:
        case mcGateUpM:
        case mcGateUpB: return true;
        default: return false;
    }
}

// Walls and obstacles are the only cells no rule ever changes, enters or
// moves, so they alone can hold the hero, the enemies and what they push.
bool Encloses(uint8_t code) { return code == mcWall || code == mcObstacle; }

std::string Cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Takes 64-bit values, so a 32-bit coordinate arrives unchanged, negative or not.
bool OnBoard(int64_t x, int64_t y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }

// The first border cell that the area reachable from the starts touches.
std::optional<std::pair<int, int>> OpenEdge(const StageData& stage, const std::vector<std::pair<int, int>>& starts) {
    std::vector<bool> inside(kMapCells, false);
    std::vector<std::pair<int, int>> todo;
    for (const auto& s : starts) {
        // Cells are numbered row by row: with 13 columns, (2, 1) is 2 + 13 * 1 = 15. Starts must
        // lie on the board, as nothing here checks them, and their own tile is not looked at.
        inside[size_t(s.first + kMapWidth * s.second)] = true;
        todo.push_back(s);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : step) {
            const int nx = x + d[0], ny = y + d[1];
            // The board test has to come first, since it keeps the index and At within the board.
            if (!OnBoard(nx, ny) || inside[size_t(nx + kMapWidth * ny)] || Encloses(stage.At(nx, ny))) continue;
            // Marked when queued rather than when taken out, so a cell with several open
            // neighbours is not queued again.
            inside[size_t(nx + kMapWidth * ny)] = true;
            todo.push_back({nx, ny});
        }
    }
    // Scanning by rows makes the reported cell the topmost one, and the leftmost within its row. A
    // start that stands on the border counts too.
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (inside[size_t(x + kMapWidth * y)] && (x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1))
                return std::make_pair(x, y);
    return std::nullopt;
}

}  // namespace

StageProblems CheckStage(const StageData& stage, const std::string& file, const StageLines& lines) {
    StageProblems p;
    auto error = [&](int line, const std::string& m) { p.errors.push_back({file, line, m}); };
    std::vector<std::pair<int, int>> starts;

    // Only positions on the board become starts, because OpenEdge indexes with them directly.
    if (OnBoard(stage.MyX, stage.MyY))
        starts.push_back({stage.MyX, stage.MyY});
    else
        error(lines.hero, "the hero starts at " + Cell(stage.MyX, stage.MyY) + ", outside the board (0..12, 0..11)");
    if (stage.MyLife < 1)
        error(lines.life, "life at stage start is " + std::to_string(stage.MyLife) + "; at least 1 is needed");
    if (stage.MyMagic < mgNone || stage.MyMagic > mgSwap)
        error(lines.magic, "spell " + std::to_string(stage.MyMagic) + " is none of 0..3");
    for (size_t n = 0; n < stage.Enemy.size(); ++n) {
        const StageEntry& e = stage.Enemy[n];
        const std::string slot = "enemy " + std::to_string(n + 1);
        if (e.Active > 1)
            error(lines.enemy[n], slot + ": state " + std::to_string(e.Active) + " is neither 0 (off) nor 1 (on)");
        // A slot that is off may hold anything, so its position, kind and colour are not judged. A
        // slot with an invalid state has had its complaint and is skipped as well.
        if (e.Active != 1) continue;
        if (OnBoard(e.X, e.Y))
            starts.push_back({e.X, e.Y});
        else
            error(lines.enemy[n], slot + " starts at " + Cell(e.X, e.Y) + ", outside the board");
        if (e.Kind < ekChaser || e.Kind > ekWanderer)
            error(lines.enemy[n], slot + ": kind " + std::to_string(e.Kind) + " is none of 0..2");
        if (e.Color < 0 || e.Color > 2)
            error(lines.enemy[n], slot + ": colour " + std::to_string(e.Color) + " is none of 0..2");
    }
    // The complaint points at the text line of the row where the area meets the edge.
    if (const auto edge = OpenEdge(stage, starts))
        error(lines.rows[size_t(edge->second)],
              "the playing area is not enclosed by walls or obstacles: it reaches the edge at " +
                  Cell(edge->first, edge->second));

    // Each unknown code is warned about once, at its first cell in row order, however many cells
    // hold it.
    std::set<uint8_t> reported;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (!KnownTile(stage.At(x, y)) && reported.insert(stage.At(x, y)).second)
                p.warnings.push_back(
                    {file, lines.rows[size_t(y)],
                     "tile code " + std::to_string(stage.At(x, y)) + " at " + Cell(x, y) + " is no known tile"});
    return p;
}

ChapterReport CheckChapter(const std::string& folder, size_t stateLimit) {
    ChapterReport report;
    auto error = [&](const std::string& file, const std::string& m) { report.errors.push_back({file, 0, m}); };

    const std::string descriptor = folder + "/" + files::kDescriptorFile;
    if (!platform::FileExists(descriptor)) {
        error(descriptor, "missing: the chapter cannot be started");
        return report;
    }
    const std::vector<uint8_t> hen = ReadFileBytes(descriptor);
    const std::optional<files::ChapterDescriptor> image = files::DescriptorOfBytes(hen);
    if (!image) {
        error(descriptor, "a chapter descriptor has " + std::to_string(sizeof(files::ChapterDescriptor)) +
                              " bytes, this one " + std::to_string(hen.size()));
        return report;
    }
    // Stored before the range test, so the report carries the number even when it is refused.
    report.maxStage = image->MaxStage;
    // Past this point the number bounds the loops and the stage paths, so a bad one ends the
    // check.
    if (report.maxStage < 1 || report.maxStage > kMaxStage) {
        error(descriptor,
              "last stage number " + std::to_string(report.maxStage) + " is none of 1.." + std::to_string(kMaxStage));
        return report;
    }

    // The one N stage, then every number on B, G and M: a last stage of 8 gives 1 + 3 * 8 = 25
    // ids.
    std::vector<StageId> ids = {{rtN, 0}};
    for (int32_t route = rtB; route <= rtM; ++route)
        for (int32_t n = 1; n <= report.maxStage; ++n) ids.push_back({route, n});
    std::set<std::string> chapterFiles;
    std::set<StageId> present;
    for (const StageId id : ids) {
        const std::string path = platform::NativePath(StageFilePath(folder, id));
        // Kept in normal form so that the directory scan at the end can compare paths as strings.
        chapterFiles.insert(fs::path(path).lexically_normal().string());
        // Absence alone is no error here; it becomes one below if a solved stage clears to this
        // one, or if it is N-00.
        if (!platform::FileExists(path)) continue;
        // Noted before decoding, so a file of the wrong size is not reported as missing too.
        present.insert(id);
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        const auto stage = WholeStage(bytes);
        if (!stage) {
            error(path, "a stage file has " + std::to_string(kStageFileSize) + " bytes, this one " +
                            std::to_string(bytes.size()));
            continue;
        }
        StageProblems problems = CheckStage(*stage, path);
        report.warnings.insert(report.warnings.end(), problems.warnings.begin(), problems.warnings.end());
        if (!problems.errors.empty()) {
            report.errors.insert(report.errors.end(), problems.errors.begin(), problems.errors.end());
            continue;
        }
        play::SolveResult solution = play::Solve(*stage, stateLimit);
        // Asked before solvability, because a search that was cut short without finding an exit
        // proves nothing.
        if (!solution.complete)
            error(path, "search stopped after " + std::to_string(solution.states) +
                            " positions: its routes are not proven (raise the limit)");
        else if (!solution.Solvable())
            error(path, "cannot be cleared");
        // Kept even after a complaint, so whatever routes the solution holds still count in the
        // checks below.
        report.stages.push_back({id, std::move(solution)});
    }
    if (!present.count({rtN, 0}))
        error(platform::NativePath(StageFilePath(folder, {rtN, 0})), "missing: every game starts there");

    std::set<StageId> reachable;
    std::vector<StageId> todo = {{rtN, 0}};
    for (const StageReport& s : report.stages) {
        // The last stage needs no successor: with a last stage of 8, stage 7 must lead to an
        // existing 8, but 8 leads nowhere.
        if (s.id.number >= report.maxStage) continue;
        for (int32_t route = rtB; route <= rtM; ++route) {
            if (!s.solution.routes[size_t(route)]) continue;
            // The exit chooses the route and the number rises by one, so clearing N-00 to G asks
            // for G-01.
            const StageId next{route, s.id.number + 1};
            if (!present.count(next))
                error(platform::NativePath(StageFilePath(folder, s.id)),
                      std::string("clears to route ") + RouteLetter(route) + ", but " +
                          platform::NativePath(StageFilePath(folder, next)) + " is missing");
        }
    }
    while (!todo.empty()) {
        const StageId id = todo.back();
        todo.pop_back();
        // Several stages can lead to the same one, as B-01 and G-01 both may to B-02; it is
        // expanded only the first time.
        if (!reachable.insert(id).second) continue;
        // A stage that was not solved has no entry here, so the walk ends at it and stages behind
        // it may be warned about.
        for (const StageReport& s : report.stages)
            if (s.id == id && id.number < report.maxStage)
                for (int32_t route = rtB; route <= rtM; ++route)
                    if (s.solution.routes[size_t(route)]) todo.push_back({route, id.number + 1});
    }
    for (const StageId id : present)
        if (!reachable.count(id))
            report.warnings.push_back(
                {platform::NativePath(StageFilePath(folder, id)), 0, "no clear of another stage leads here"});

    for (int32_t route = rtB; route <= rtM; ++route) {
        const fs::path dir = fs::path(folder) / platform::NativePath(RouteFolder(route));
        // A route without a folder is passed over, since directory_iterator would throw on it.
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && !chapterFiles.count(e.path().lexically_normal().string()))
                report.warnings.push_back(
                    {e.path().string(), 0, "not a stage of this chapter: the game never reads it"});
    }
    CheckChapterWords(folder, report.maxStage, report.errors, report.warnings);
    return report;
}

}  // namespace qzstage
