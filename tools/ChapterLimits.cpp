// SPDX-License-Identifier: MIT
// The content goals checked against a chapter's analysis, each by name.
#include "tools/ChapterLimits.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <set>
#include <string>

#include "game/board/Routes.h"
#include "game/board/TileCodes.h"
#include "tools/StageText.h"

namespace qzstage {

using namespace board;

namespace {

// Measures a chapter against goals given as named numbers and returns each breach as a diagnostic
// under the name of the stage. CheckLimits runs the checks one after another, and they all report
// into one Breaches object, which drops repeated messages. Exits, ramps and teaching are judged by
// the figures of the analysis, likeness and empty cells by the boards themselves, so the stages
// and the analysis passed in have to be of the same chapter. The goals are set by name through
// ChapterLimits::Set before the check.
struct LimitField {
    const char* name;
    int ChapterLimits::*value;
};

// Set and Names both work from this table: a limit without a row here can be neither set by name
// nor listed. The order of the rows is the order Names prints.
const LimitField kFields[] = {
    {"thin-pushes", &ChapterLimits::thinPushes},
    {"thin-casts", &ChapterLimits::thinCasts},
    {"drop-percent", &ChapterLimits::dropPercent},
    {"max-drops", &ChapterLimits::maxDrops},
    {"last-stage-factor", &ChapterLimits::lastStageFactor},
    {"two-object-percent", &ChapterLimits::twoObjectPercent},
    {"min-cells-apart", &ChapterLimits::minCellsApart},
    {"pause-hit-percent", &ChapterLimits::pauseHitPercent},
    {"late-pause-hit-percent", &ChapterLimits::latePauseHitPercent},
    {"max-pause-percent", &ChapterLimits::maxPausePercent},
    {"safe-pace-ms", &ChapterLimits::safePaceMs},
    {"late-safe-pace-ms", &ChapterLimits::lateSafePaceMs},
    {"start-grace-ms", &ChapterLimits::startGraceMs},
    {"first-stage-cells", &ChapterLimits::firstStageCells},
    {"first-stage-dead-percent", &ChapterLimits::firstStageDeadPercent},
    {"new-per-stage", &ChapterLimits::newPerStage},
};

// Rounds to whole percents, 0.125 to "13%". The checks compare the unrounded share, so with a
// limit of 25 a share of 0.254 is a breach whose message reads 25%.
std::string Percent(double share) { return std::to_string(int(100 * share + 0.5)) + "%"; }

// Keeps the first of equal messages for a stage, in the order they came. The checks lean on this:
// a fact about the stage is found again at each exit, and CheckTeaching comes to one stage along
// several paths.
class Breaches {
public:
    void Add(StageId id, const std::string& message) {
        // The stage name goes where other diagnostics carry a file, since the analysis knows no
        // paths.
        if (seen_.insert(StageName(id) + message).second) list.push_back({StageName(id), 0, message});
    }
    Diagnostics list;

private:
    std::set<std::string> seen_;
};

// The last third of a route's stages may ask more of the player's nerve.
bool LateStage(StageId id, int32_t maxStage) { return 3 * id.number > 2 * maxStage; }

// Called only for stages with enemies. The percent limits are upper bounds that may be met
// exactly, the pace and grace limits lower bounds that may be met exactly.
void CheckEnemies(const ChapterAnalysis& a, const ChapterLimits& l, StageId id, const StageAnalysis& s,
                  const ExitAnalysis& e, Breaches& out) {
    constexpr size_t kHalfSecond = 2;
    // Ties the index to the pace named in the message: if the list of paces changes, the build
    // stops here and the wrong pace is not read.
    static_assert(kPacesMs[kHalfSecond] == 500);
    const std::string exit = std::string("exit ") + RouteLetter(e.route);
    const bool late = LateStage(id, a.maxStage);
    const int pausePercent = late ? l.latePauseHitPercent : l.pauseHitPercent;
    const int safePace = late ? l.lateSafePaceMs : l.safePaceMs;
    if (e.paces[kHalfSecond].lifeLost) out.Add(id, exit + " loses a life at 0.5 s a key");
    if (100 * e.pauseHurts > pausePercent)
        out.Add(id, exit + ": a 3 s pause costs a hit at " + Percent(e.pauseHurts) + " of positions");
    if (100 * e.pauseCostsLife > l.maxPausePercent)
        out.Add(id, exit + ": a 3 s pause costs a life at " + Percent(e.pauseCostsLife) + " of positions");
    // A slowestSafeMs of 0 means that already the first pace tried was hit, so the message names
    // kSafePaceFromMs in that case.
    if (e.slowestSafeMs < safePace)
        out.Add(id, exit +
                        (e.slowestSafeMs ? " is hit at a pace slower than " + std::to_string(e.slowestSafeMs)
                                         : " is hit even at " + std::to_string(kSafePaceFromMs)) +
                        " ms a key");
    // No value means no hit was seen while the analysis watched, which passes. The figure is the
    // stage's, so each exit reports it again and Breaches keeps one.
    if (s.startGraceMs && *s.startGraceMs < l.startGraceMs)
        out.Add(id,
                "an enemy hits a hero standing still at the start after " + std::to_string(*s.startGraceMs) + " ms");
}

void CheckExits(const ChapterAnalysis& a, const ChapterLimits& l, Breaches& out) {
    for (const auto& [id, s] : a.stages) {
        const ExitAnalysis* own = OwnExit(id, s);
        for (const ExitAnalysis& e : s.exits) {
            const std::string exit = std::string("exit ") + RouteLetter(e.route);
            // Trivial means few pushes and few casts together; many of either is enough to pass.
            // N-00 is exempt.
            if (id.route != rtN && PushesBeforeClear(e.figures) <= l.thinPushes && e.figures.casts <= l.thinCasts)
                out.Add(id, exit + " is trivial: " + std::to_string(PushesBeforeClear(e.figures)) +
                                " pushes before the clear, " + std::to_string(e.figures.casts) + " casts");
            // own points into s.exits, so comparing addresses tells whether e is that very exit.
            // Without an own exit there is nothing to compare with.
            if (own && &e != own && e.keys.size() < own->keys.size())
                out.Add(id, exit + " (" + std::to_string(e.keys.size()) + " keys) is shorter than the stage's own (" +
                                std::to_string(own->keys.size()) + ")");
            if (s.enemies) CheckEnemies(a, l, id, s, e, out);
        }
        // Comparing the optional with false matches only a known "no". Negating it would also
        // report the slots that hold no answer.
        for (size_t slot = 0; slot < s.reaches.size(); ++slot)
            if (s.reaches[slot] == false) out.Add(id, "enemy " + std::to_string(slot + 1) + " never reaches the hero");
    }
}

void CheckRamps(const ChapterAnalysis& a, const ChapterLimits& l, Breaches& out) {
    // These two run on over all three routes, while the variables inside the loop start anew for
    // each route.
    int fromFour = 0, twoObjects = 0;
    for (int32_t route = rtB; route <= rtM; ++route) {
        int drops = 0;
        const ExitAnalysis* previous = nullptr;
        const ExitAnalysis* first = nullptr;
        const ExitAnalysis* last = nullptr;
        StageId lastId{};
        for (int32_t n = 1; n <= a.maxStage; ++n) {
            const auto it = a.stages.find({route, n});
            const ExitAnalysis* own = it == a.stages.end() ? nullptr : OwnExit(it->first, it->second);
            // A stage without an own exit is left out, so the next one is compared with the last
            // stage that had one.
            if (!own) continue;
            // Sizes are unsigned, so min keeps the difference at 0 when the keys grow, where plain
            // subtraction would wrap round. With dropPercent 25, 40 to 29 keys is 1100 > 1000, a
            // drop; 40 to 30 is 1000 > 1000, none.
            if (previous && 100 * (previous->keys.size() - std::min(previous->keys.size(), own->keys.size())) >
                                size_t(l.dropPercent) * previous->keys.size())
                ++drops;
            if (n >= 4) {
                ++fromFour;
                twoObjects += own->figures.objects >= 2;
            }
            if (!first) first = own;
            // Only stage 8 is measured against the first. In a chapter without it, last stays null
            // and the factor is not tested.
            if (n == 8) {
                last = own;
                lastId = it->first;
            }
            previous = own;
        }
        if (drops > l.maxDrops)
            out.Add({route, 1}, "the ramp of route " + std::string(RouteLetter(route)) + " falls " +
                                    std::to_string(drops) + " times");
        // Route G is weighed by its casts, the other two by their pushes. With a factor of 3, a
        // first stage of 4 asks for 12 in the last, and 11 is a breach.
        auto weight = [&](const ExitAnalysis* e) { return route == rtG ? e->figures.casts : e->figures.pushes; };
        if (first && last && weight(last) < l.lastStageFactor * weight(first))
            out.Add(lastId, std::string(route == rtG ? "casts " : "pushes ") + std::to_string(weight(last)) +
                                " are under " + std::to_string(l.lastStageFactor) + " times stage 1's");
    }
    // Concerns the chapter as a whole and is filed under N-00. With a limit of 50, 11 of 24 stages
    // is 1100 < 1200, a breach; 12 of 24 passes.
    if (fromFour && 100 * twoObjects < l.twoObjectPercent * fromFour)
        out.Add({rtN, 0}, "from stage 4 on only " + std::to_string(twoObjects) + " of " + std::to_string(fromFour) +
                              " stages move two objects or more");
}

void CheckAlike(const ChapterStages& c, const ChapterLimits& l, Breaches& out) {
    // b starts after a, so each pair is compared once and the breach stands under the earlier
    // stage.
    for (auto a = c.stages.begin(); a != c.stages.end(); ++a)
        for (auto b = std::next(a); b != c.stages.end(); ++b) {
            const int apart = CellsApart(a->second, b->second);
            if (apart < l.minCellsApart)
                out.Add(a->first, "differs from " + StageName(b->first) + " in " + std::to_string(apart) + " cells");
        }
}

// A board as the comparison sees it: walls and obstacles alike, within the
// box around everything else (beyond it all is wall).
struct Room {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;  // row after row
    int open = 0;                // cells that are no wall

    // Answers for places outside the box too, as wall, so that rooms of different size or shifted
    // against each other can be compared cell by cell.
    uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? uint8_t(mcWall) : cells[size_t(x + width * y)];
    }
};

// Boards that differ only in having an obstacle where the other has a wall count as the same.
uint8_t AsCompared(uint8_t code) { return code == mcObstacle ? uint8_t(mcWall) : code; }

// The board turned and mirrored by one of eight ways (bit 2 swaps rows and
// columns, bits 0 and 1 mirror), cut to its box.
Room Turned(const StageData& s, int way) {
    const bool swap = way & 4;
    const int w = swap ? kMapHeight : kMapWidth, h = swap ? kMapWidth : kMapHeight;
    // Takes a place on the turned board and finds its cell on the stage: mirrored first, in turned
    // measures, then swapped. For way 5, place (0, 2) gives a = kMapHeight - 1 and b = 2, and
    // reads s.At(2, kMapHeight - 1).
    auto code = [&](int u, int v) {
        const int a = (way & 1) ? w - 1 - u : u, b = (way & 2) ? h - 1 - v : v;
        return AsCompared(swap ? s.At(b, a) : s.At(a, b));
    };
    // The box starts inside out, so the first cell that is no wall sets all four sides. If there
    // is none, right stays -1 and the room returned is empty.
    int left = w, top = h, right = -1, bottom = -1;
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u)
            if (code(u, v) != mcWall) {
                left = std::min(left, u), right = std::max(right, u);
                top = std::min(top, v), bottom = std::max(bottom, v);
            }
    Room r;
    if (right < 0) return r;
    r.width = right - left + 1;
    r.height = bottom - top + 1;
    for (int v = top; v <= bottom; ++v)
        for (int u = left; u <= right; ++u) {
            r.cells.push_back(code(u, v));
            // Counted after obstacles have become walls, so it agrees with the cells that
            // Differences compares.
            r.open += r.cells.back() != mcWall;
        }
    return r;
}

// The cells in which the rooms differ with b moved by (dx, dy); stops
// counting at enough.
int Differences(const Room& a, const Room& b, int dx, int dy, int enough) {
    int count = 0;
    // Covers both boxes, also where they do not overlap; there an open cell is held against wall.
    // A result equal to enough therefore means "at least that many".
    for (int y = std::min(0, dy); y < std::max(a.height, dy + b.height); ++y)
        for (int x = std::min(0, dx); x < std::max(a.width, dx + b.width); ++x)
            if (a.At(x, y) != b.At(x - dx, y - dy) && ++count >= enough) return count;
    return count;
}

// A cell of code 0 draws nothing, so the board shows there whatever the
// window showed before: the stage floats in white or in the last stage.
void CheckEmptyCells(const ChapterStages& c, Breaches& out) {
    // Reads the raw codes, without the likening of AsCompared. The grid lies row after row, so
    // index kMapWidth + 2 is reported as cell 2,1.
    for (const auto& [id, stage] : c.stages)
        for (size_t i = 0; i < stage.MapGrid.size(); ++i)
            if (stage.MapGrid[i] == mcNone)
                out.Add(id, "cell " + std::to_string(i % kMapWidth) + "," + std::to_string(i / kMapWidth) +
                                " is empty (code 0)");
}

constexpr uint32_t kEnemyKinds = mkChaser | mkSwapChaser | mkWanderer;

// A path reaches a stage knowing a set of mechanics.
using PathState = std::pair<StageId, uint32_t>;

// Walks every path from N-00 through the exits: each stage may bring few new
// mechanics, and the stage that brings one is small and forgiving; where an
// enemy kind is new, a pause costs no life.
void CheckTeaching(const ChapterAnalysis& a, const ChapterLimits& l, StageId id, uint32_t taught, Breaches& out,
                   std::set<PathState>& walked) {
    const auto it = a.stages.find(id);
    // Keyed by stage and knowledge together: a stage reached with other knowledge is judged again,
    // while paths that meet with the same knowledge go on as one. This keeps the walk from
    // retracing the same tail for each of the many paths.
    if (it == a.stages.end() || !walked.insert({id, taught}).second) return;
    const StageAnalysis& s = it->second;
    for (const ExitAnalysis& e : s.exits) {
        const uint32_t needs = e.figures.mechanics | s.enemyMechanics;
        // What this exit needs and the path has not shown: needs 0111 with 0011 taught leaves
        // 0100, one new mechanic.
        const uint32_t fresh = needs & ~taught;
        const std::string exit = std::string("exit ") + RouteLetter(e.route);
        if (std::popcount(fresh) > l.newPerStage)
            out.Add(id, exit + " needs " + MechanicNames(fresh) + " untaught on some path");
        // Size, dead share and pause are judged only where something is new; a stage that repeats
        // known mechanics may be as large and harsh as the other checks allow.
        if (fresh && s.walkable > size_t(l.firstStageCells))
            out.Add(id, exit + " brings " + MechanicNames(fresh) + " on " + std::to_string(s.walkable) + " cells");
        if (fresh && 100 * s.DeadShare() > l.firstStageDeadPercent)
            out.Add(id, exit + " brings " + MechanicNames(fresh) + " with " + Percent(s.DeadShare()) + " dead");
        if ((fresh & kEnemyKinds) && e.pauseCostsLife > 0)
            out.Add(id, exit + " brings " + MechanicNames(fresh & kEnemyKinds) + ", and a 3 s pause costs a life");
        // The exit taken chooses the next route and the number goes up by one: N-00 left by B
        // leads to B-01, B-03 left by G to G-04. The rising number ends the recursion. Each way on
        // gets its own taught set, so what one exit teaches is not credited to another.
        if (id.number < a.maxStage) CheckTeaching(a, l, {e.route, id.number + 1}, taught | needs, out, walked);
    }
}

}  // namespace

int CellsApart(const StageData& a, const StageData& b) {
    // Turning only b is enough, since turning both boards alike changes nothing about where they
    // differ.
    const Room room = Turned(a, 0);
    int best = room.open + Turned(b, 0).open;  // the rooms side by side
    for (int way = 0; way < 8; ++way) {
        const Room other = Turned(b, way);
        // Each differing cell can make up for at most one in the count of open cells, so the rooms
        // differ in no fewer cells than these counts do. With 30 and 18 open, 12 is the least
        // possible, and a best of 12 cannot be beaten.
        if (std::abs(room.open - other.open) >= best) continue;
        // The shifts for which the boxes still share a row and a column; without overlap the
        // result is the sum best started from. Heights 3 and 5 give dy from -4 to 2. Passing best
        // as the stop ends each count once it cannot improve.
        for (int dy = 1 - other.height; dy < room.height; ++dy)
            for (int dx = 1 - other.width; dx < room.width; ++dx)
                best = std::min(best, Differences(room, other, dx, dy, best));
    }
    return best;
}

// Gathers what any exit uses, where NeededMechanics keeps what all exits share. A stage without
// exits adds nothing, not even its enemies.
uint32_t TaughtMechanics(const ChapterAnalysis& analysis) {
    uint32_t taught = 0;
    for (const auto& [id, s] : analysis.stages)
        for (const ExitAnalysis& e : s.exits) taught |= e.figures.mechanics | s.enemyMechanics;
    return taught;
}

bool ChapterLimits::Set(const std::string& assignment) {
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos) return false;
    // -1 lets a count goal pass anything (no exit is trivial when even 0 is too many).
    const auto value = ParseNumber(assignment.substr(eq + 1), -1, 1000000);
    // The whole text before the = must equal a name: "max-drops=2" sets maxDrops to 2, while
    // "max=2" matches nothing. An unknown name or an unusable number changes nothing and returns
    // false.
    for (const LimitField& f : kFields)
        if (assignment.compare(0, eq, f.name) == 0 && value) {
            this->*f.value = int(*value);
            return true;
        }
    return false;
}

std::string ChapterLimits::Names() {
    std::string names;
    // Shows the defaults of a fresh object, whatever has been set on others.
    const ChapterLimits defaults;
    for (const LimitField& f : kFields)
        names += (names.empty() ? "" : " ") + std::string(f.name) + "=" + std::to_string(defaults.*f.value);
    return names;
}

Diagnostics CheckLimits(const ChapterStages& stages, const ChapterAnalysis& analysis, const ChapterLimits& limits,
                        uint32_t taughtBefore) {
    Breaches out;
    CheckExits(analysis, limits, out);
    CheckRamps(analysis, limits, out);
    CheckAlike(stages, limits, out);
    CheckEmptyCells(stages, out);
    // One set for the whole walk, which starts at N-00 with what the player is taken to know
    // already; mechanics in taughtBefore do not count as new anywhere.
    std::set<PathState> walked;
    CheckTeaching(analysis, limits, {rtN, 0}, taughtBefore, out, walked);
    return out.list;
}

}  // namespace qzstage
