// SPDX-License-Identifier: MIT
// The analysis of one stage: its solutions, what they use, and how the enemies bear on them.
#include "tools/StageAnalysis.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "game/board/Routes.h"
#include "game/play/PlaySession.h"
#include "game/play/PositionSearch.h"
#include "game/play/SilentPlay.h"
#include "tools/TimedPlay.h"

namespace qzstage {

using namespace board;
using namespace play;

namespace {

// Also turns a step into an offset between cells: CellOf(0, -1) is -kMapWidth, one row up.
int CellOf(int x, int y) { return x + kMapWidth * y; }

// The analysis keeps the graph of the positions, and at its limit still
// tries the positions it holds.
SearchLimits Exploring(size_t positions, uint32_t depth = std::numeric_limits<uint32_t>::max()) {
    // Alive needs the edges, and the depth is bounded only by the fixed floor probe.
    return {.positions = positions, .depth = depth, .triesKeptAtLimit = true, .edges = true};
}

// Positions from which a clear can still be reached, walking the edges back
// from every position that clears.
std::vector<bool> Alive(const PositionSearch& g) {
    // The edges are turned round into one flat array: the positions leading to p are
    // from[start[p]] up to, not including, from[start[p + 1]]. Counts go in one place further on,
    // so that the sums below turn them into beginnings. With edges 0 to 1, 0 to 2 and 1 to 2, the
    // counts 0, 0, 1, 2 become 0, 0, 1, 3, and from holds 0, 0, 1.
    const size_t n = g.Size();
    std::vector<uint32_t> start(n + 1, 0);
    for (uint32_t p = 0; p < n; ++p)
        for (size_t k = 0; k < kKeyCount; ++k)
            if (const uint32_t to = g.Edge(p, k); to != PositionSearch::kNone) ++start[to + 1];
    for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];
    std::vector<uint32_t> from(start.back());
    // A moving copy of the beginnings, since start itself is still needed for the walk.
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (uint32_t p = 0; p < n; ++p)
        for (size_t k = 0; k < kKeyCount; ++k)
            if (const uint32_t to = g.Edge(p, k); to != PositionSearch::kNone) from[fill[to]++] = p;

    std::vector<bool> alive(n, false);
    std::vector<uint32_t> todo;
    for (uint32_t i = 0; i < n; ++i)
        if (g.Clears(i)) {
            alive[i] = true;
            todo.push_back(i);
        }
    while (!todo.empty()) {
        const uint32_t node = todo.back();
        todo.pop_back();
        for (uint32_t e = start[node]; e < start[node + 1]; ++e)
            if (!alive[from[e]]) {
                // Marked when pushed, not when popped, so a position enters the list once even if
                // several keys or paths lead on from it.
                alive[from[e]] = true;
                todo.push_back(from[e]);
            }
    }
    return alive;
}

// These are the codes MechanicOfCell reports as mkPush or mkPushBlock; a new pushable cell belongs
// in both.
bool IsPushable(uint8_t code) {
    return code == mcCrystalG || code == mcCrystalM || code == mcCrystalB || code == mcMagicBlock;
}

// Takes the cell the hero steps into as it was before the key. Zero for cells that are no
// mechanic, so the result can be or-ed in unchecked.
uint32_t MechanicOfCell(uint8_t code) {
    switch (code) {
        case mcCrystalG:
        case mcCrystalM:
        case mcCrystalB: return mkPush;
        case mcMagicBlock: return mkPushBlock;
        case mcSwitchG:
        case mcSwitchM:
        case mcSwitchB: return mkSwitch;
        case mcGateG:
        case mcGateM:
        case mcGateB: return mkGate;
        case mcWalkerBar: return mkWalkerBar;
        case mcPickup1:
        case mcPickup2:
        case mcPickup3:
        case mcPickup4: return mkPickup;
        case mcMagicItem: return mkMagicItem;
        case mcOneUp: return mkOneUp;
        default: return 0;
    }
}

uint32_t MechanicOfSpell(int32_t spell) {
    switch (spell) {
        case mgMakeBlock: return mkMakeBlock;
        case mgEraseBlock: return mkEraseBlock;
        case mgSwap: return mkSwap;
        default: return 0;
    }
}

// Which object stands where, so that "objects moved" counts each once.
class ObjectTracker {
public:
    explicit ObjectTracker(const Board& b) { Sync(b); }
    // The number travels with the object: a crystal pushed from cell 40 to 41 and on to 42 is in
    // moved_ once. A cell without a known object is ignored.
    void Moved(int from, int to) {
        const auto it = ids_.find(from);
        if (it == ids_.end()) return;
        moved_.insert(it->second);
        const int id = it->second;
        ids_.erase(it);
        ids_[to] = id;
    }
    // After a spell: blocks made get a name of their own, erased ones lose theirs.
    void Sync(const Board& b) {
        // Dropping comes before naming, and numbers are never used twice, so a block that was
        // moved and then erased still counts and a new one in its cell is another object.
        for (auto it = ids_.begin(); it != ids_.end();)
            it = IsPushable(b.MapGrid[it->first]) ? std::next(it) : ids_.erase(it);
        for (int c = 0; c < kMapCells; ++c)
            if (IsPushable(b.MapGrid[c]) && !ids_.count(c)) ids_[c] = next_++;
    }
    int MovedCount() const { return int(moved_.size()); }

private:
    // Cell to object number, for the objects now on the board.
    std::map<int, int> ids_;
    std::set<int> moved_;
    int next_ = 0;
};

struct Step {
    int dx;
    int dy;
};

// Turns and the spell give nothing, which MeasureSolution takes as a key that cannot push or enter
// a cell.
std::optional<Step> StepOf(char key) {
    switch (key) {
        case 'U': return Step{0, -1};
        case 'D': return Step{0, 1};
        case 'L': return Step{-1, 0};
        case 'R': return Step{1, 0};
        default: return std::nullopt;
    }
}

// To be asked before CellOf: (-1, 1) would otherwise pass for the last cell of row 0.
bool OnBoard(int x, int y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }

// The cells an enemy may ever move through: everything but what blocks it
// for good (walls, obstacles, gates; walker bars for wanderers). Crystals,
// blocks, switches and items count as open, since play may move or take them.
std::set<int> EnemyRange(const StageData& stage, const StageEntry& enemy) {
    // Wanderers also step diagonally here; other kinds go in the four straight directions.
    const bool wanderer = enemy.Kind == ekWanderer;
    auto open = [&](uint8_t code) {
        switch (code) {
            case mcWall:
            case mcObstacle:
            case mcGateG:
            case mcGateM:
            case mcGateB:
            case mcGateUpG:
            case mcGateUpM:
            case mcGateUpB: return false;
            case mcWalkerBar: return !wanderer;
            default: return true;
        }
    };
    std::set<int> range;
    std::vector<std::pair<int, int>> todo = {{enemy.X, enemy.Y}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // The insert doubles as the visited check, which ends the fill. The enemy's own starting
        // cell is taken without asking whether it is open.
        if (!OnBoard(x, y) || !range.insert(CellOf(x, y)).second) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && (wanderer || !(dx && dy)) && OnBoard(x + dx, y + dy) &&
                    open(stage.At(x + dx, y + dy)))
                    todo.push_back({x + dx, y + dy});
    }
    return range;
}

uint32_t MechanicOfEnemy(int32_t kind) {
    switch (kind) {
        case ekChaser: return mkChaser;
        case ekSwapChaser: return mkSwapChaser;
        case ekWanderer: return mkWanderer;
        default: return 0;
    }
}

// The worst over the seeds, figure by figure: the most hits may come from one seed and the lost
// life from another. Ending on another route than the exit's counts as not cleared.
PaceFigures PlayAtPace(const StageData& stage, const ExitAnalysis& exit, int keyMs) {
    PaceFigures worst;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        TimedPlay play(stage, seed);
        for (const char key : exit.keys) play.Key(key, keyMs);
        worst.hits = std::max(worst.hits, play.hits);
        worst.lifeLost |= play.livesLost > 0;
        worst.cleared &= play.Cleared() && play.Route() == exit.route;
    }
    return worst;
}

// At every position along the solution played at 0.5 s a key: does standing
// still for 3 s from there hurt, or cost a life?
void MeasurePauses(const StageData& stage, ExitAnalysis& exit) {
    // Each stop is replayed from the start, so the work grows with the square of the length: a
    // solution of 4 keys takes 0 + 1 + 2 + 3 = 6 presses and 4 pauses for a seed.
    constexpr int kPaceMs = 500;
    size_t hurts = 0, costs = 0, tried = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed)
        for (size_t stop = 0; stop < exit.keys.size(); ++stop) {
            TimedPlay play(stage, seed);
            for (size_t k = 0; k < stop; ++k) play.Key(exit.keys[k], kPaceMs);
            // Once a shorter beginning has cleared, longer ones on this seed have too, and there
            // is no pause left to measure.
            if (play.Cleared()) break;
            // Hits taken on the way to the stop are subtracted, so that the pause alone is judged.
            const int hitsBefore = play.hits;
            const int lostBefore = play.livesLost;
            play.Wait(kPauseMs);
            ++tried;
            hurts += play.hits > hitsBefore;
            costs += play.livesLost > lostBefore;
        }
    // Without a single pause tried the shares stay as they were, instead of dividing by zero. With
    // 3 of 10 pauses hurting, pauseHurts is 0.3.
    if (!tried) return;
    exit.pauseHurts = double(hurts) / double(tried);
    exit.pauseCostsLife = double(costs) / double(tried);
}

// The slowest pace, scanning up from a careful player's in small steps, up
// to which the solution clears to its route without a hit on every seed.
int SlowestSafePace(const StageData& stage, const ExitAnalysis& exit) {
    // Zero means that even the first pace failed. The scan ends at the first failure on any seed,
    // so a slower pace that happens to work beyond a gap is not reported.
    int safe = 0;
    for (int pace = kSafePaceFromMs; pace <= kSafePaceCapMs; pace += kPaceStepMs) {
        for (uint32_t seed = 1; seed <= kPaceSeeds; ++seed) {
            TimedPlay play(stage, seed);
            for (const char key : exit.keys) play.Key(key, pace);
            if (play.hits > 0 || !play.Cleared() || play.Route() != exit.route) return safe;
        }
        safe = pace;
    }
    return safe;
}

// How long a hero who stands still from the start is left alone, on the
// unluckiest seed; nothing when no enemy hits him within the cap.
std::optional<int> StartGrace(const StageData& stage) {
    // Keeps the earliest time among the seeds with a hit; seeds without one do not count against
    // it.
    std::optional<int> grace;
    for (uint32_t seed = 1; seed <= kPaceSeeds; ++seed) {
        TimedPlay play(stage, seed);
        play.Wait(kGraceCapMs, true);
        if (play.hits > 0 && (!grace || play.Now() < *grace)) grace = int(play.Now());
    }
    return grace;
}

// Needs the exits with their figures already filled in, since an enemy bears on the stage if its
// range meets a cell the hero stands on in one of the solutions.
void MeasureEnemies(const StageData& stage, StageAnalysis& a) {
    std::set<int> heroCells;
    for (const ExitAnalysis& exit : a.exits)
        heroCells.insert(exit.figures.heroCells.begin(), exit.figures.heroCells.end());
    for (size_t slot = 0; slot < stage.Enemy.size(); ++slot) {
        const StageEntry& e = stage.Enemy[slot];
        if (e.Active != 1) continue;
        a.enemies = true;
        const std::set<int> range = EnemyRange(stage, e);
        const bool reaches = std::any_of(range.begin(), range.end(), [&](int c) { return heroCells.count(c) > 0; });
        a.reaches[slot] = reaches;
        if (reaches) a.enemyMechanics |= MechanicOfEnemy(e.Kind);
    }
    // Without an active enemy the timed plays are skipped and their figures keep their initial
    // values. With one they run even if its range misses the hero's cells.
    if (!a.enemies) return;
    a.startGraceMs = StartGrace(stage);
    for (ExitAnalysis& exit : a.exits) {
        for (size_t p = 0; p < kPacesMs.size(); ++p) exit.paces[p] = PlayAtPace(stage, exit, kPacesMs[p]);
        exit.slowestSafeMs = SlowestSafePace(stage, exit);
        MeasurePauses(stage, exit);
    }
}

// Fixed floor is needed where it stands in the way: with ordinary floor in
// its place the exit would be shorter. A probe, bounded to keep the analysis
// of a chapter to seconds: a shortcut deeper than the bound goes unseen.
constexpr size_t kFixedFloorProbeLimit = 20000;

// Expects the exits from the search of the real stage and adds to their figures.
void MarkFixedFloorNeeds(const StageData& stage, size_t stateLimit, StageAnalysis& a) {
    if (a.exits.empty() || std::find(stage.MapGrid.begin(), stage.MapGrid.end(), mcFixedFloor) == stage.MapGrid.end())
        return;
    StageData plain = stage;
    std::replace(plain.MapGrid.begin(), plain.MapGrid.end(), uint8_t(mcFixedFloor), uint8_t(mcFloor));
    size_t longest = 0;
    for (const ExitAnalysis& e : a.exits) longest = std::max(longest, e.keys.size());
    // Only a shorter solution matters, so the depth stops one below the longest exit: 11 when that
    // has 12 keys. Exits are compared route by route below, and equal length does not mark one.
    const PositionSearch g(plain, 1, Exploring(std::min(stateLimit, kFixedFloorProbeLimit), uint32_t(longest - 1)));
    for (ExitAnalysis& e : a.exits)
        if (const auto& keys = g.Route(e.route); keys && keys->size() < e.keys.size())
            e.figures.mechanics |= mkFixedFloor;
}

}  // namespace

// The place in the list is the bit number, so the order has to follow the mk constants: mechanics
// 5, bits 0 and 2, gives push,make.
std::string MechanicNames(uint32_t mechanics) {
    static const char* const kNames[] = {"push", "block",  "make", "erase", "swap",   "switch",     "gate",    "fixed",
                                         "bar",  "pickup", "item", "oneup", "chaser", "swapchaser", "wanderer"};
    std::string names;
    for (size_t bit = 0; bit < std::size(kNames); ++bit)
        if (mechanics & (1u << bit)) names += (names.empty() ? "" : ",") + std::string(kNames[bit]);
    return names.empty() ? "-" : names;
}

// Replays the keys without timing and compares the board before and after each one. An unknown key
// or a clear ends the replay, and keys counts those pressed until then.
SolutionFigures MeasureSolution(const StageData& stage, const std::string& keys) {
    SilentPlay play(stage, 1);
    const Board& b = play.Game();
    ObjectTracker objects(b);
    SolutionFigures f;
    f.heroCells.insert(CellOf(b.MyX, b.MyY));
    for (const char key : keys) {
        if (!KeyFor(key) || play.ClearedTo()) break;
        ++f.keys;
        // Game() is a reference to the live board, so whatever the comparison needs is copied
        // before the press, the spell included.
        const int x = b.MyX, y = b.MyY;
        const int32_t spell = b.MyMagic;
        const std::vector<uint8_t> before(std::begin(b.MapGrid), std::end(b.MapGrid));
        const auto step = StepOf(key);
        const bool targetOnBoard = step && OnBoard(x + step->dx, y + step->dy);
        // A step off the board is treated as one into a wall, which is neither a mechanic nor
        // pushable.
        const uint8_t target = targetOnBoard ? b.MapGrid[CellOf(x + step->dx, y + step->dy)] : uint8_t(mcWall);
        const bool cleared = play.Press(key) != 0;
        if (!cleared) f.heroCells.insert(CellOf(b.MyX, b.MyY));
        // A clearing step counts as made without looking at the hero's cell, which is not read
        // after a clear. A step that left him in place used nothing.
        if (step && (cleared || b.MyX != x || b.MyY != y)) {
            f.mechanics |= MechanicOfCell(target);
            if (IsPushable(target)) {
                ++f.pushes;
                // The object stood in the cell entered and went one further the same way; for U
                // the offset is -kMapWidth.
                const int at = CellOf(x + step->dx, y + step->dy);
                objects.Moved(at, at + CellOf(step->dx, step->dy));
            }
        } else if (key == '*' && !cleared && !std::equal(before.begin(), before.end(), b.MapGrid)) {
            // A spell that left the grid unchanged is not counted as a cast.
            ++f.casts;
            f.mechanics |= MechanicOfSpell(spell);
            objects.Sync(b);
        }
    }
    f.objects = objects.MovedCount();
    return f;
}

// The pointer goes into exits and is good until that vector changes; null when the route has no
// solution.
const ExitAnalysis* StageAnalysis::Exit(int32_t route) const {
    for (const ExitAnalysis& e : exits)
        if (e.route == route) return &e;
    return nullptr;
}

const ExitAnalysis* StageAnalysis::Shortest() const {
    const ExitAnalysis* best = nullptr;
    // On equal length the earlier exit stays, which after AnalyzeStage is the lower route value.
    for (const ExitAnalysis& e : exits)
        if (!best || e.keys.size() < best->keys.size()) best = &e;
    return best;
}

// The search comes first, then the exits drawn from it, then the two steps that add to those
// exits.
StageAnalysis AnalyzeStage(const StageData& stage, size_t stateLimit) {
    const PositionSearch g(stage, 1, Exploring(stateLimit));
    StageAnalysis a;
    a.complete = g.Complete();
    a.positions = g.Size();
    std::set<int> heroCells;
    // Many positions share a hero cell, so the set counts places, not positions.
    for (uint32_t p = 0; p < g.Size(); ++p) heroCells.insert(g.HeroCell(p));
    a.walkable = heroCells.size();
    // Judged only on a full graph: with the search cut short, a position whose way out lies beyond
    // the limit would pass for dead.
    if (g.Complete()) {
        const std::vector<bool> alive = Alive(g);
        for (uint32_t i = 0; i < g.Size(); ++i)
            if (!alive[i]) {
                ++a.dead;
                // The smallest depth of a dead position, that is, how soon the stage can be lost.
                if (!a.lostIn || g.Depth(i) < *a.lostIn) a.lostIn = g.Depth(i);
            }
    }
    // A route without a solution gets no entry, so exits may be empty and its index is not the
    // route.
    for (int32_t route = rtB; route <= rtM; ++route)
        if (const auto& keys = g.Route(route)) a.exits.push_back({route, *keys, MeasureSolution(stage, *keys)});
    MarkFixedFloorNeeds(stage, stateLimit, a);
    MeasureEnemies(stage, a);
    return a;
}

}  // namespace qzstage
