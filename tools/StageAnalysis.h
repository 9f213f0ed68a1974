// SPDX-License-Identifier: MIT
// What a stage asks of the player, as figures: routes, key counts, mechanics, enemy pressure.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "game/play/PositionSearch.h"

namespace qzstage {

// What a way through a stage makes use of, one bit each.
enum Mechanic : uint32_t {
    mkPush = 1u << 0,       // a crystal pushed
    mkPushBlock = 1u << 1,  // a magic block pushed
    mkMakeBlock = 1u << 2,  // each spell that changed the board
    mkEraseBlock = 1u << 3,
    mkSwap = 1u << 4,
    mkSwitch = 1u << 5,      // stepped on a switch
    mkGate = 1u << 6,        // walked over a lowered gate
    mkFixedFloor = 1u << 7,  // fixed floor in the way: with floor there the exit is shorter
    mkWalkerBar = 1u << 8,   // walked on a walker bar
    mkPickup = 1u << 9,      // took a pick-up
    mkMagicItem = 1u << 10,  // took the magic item
    mkOneUp = 1u << 11,      // took an extra life
    mkChaser = 1u << 12,     // an enemy of the kind on the board that can reach the hero
    mkSwapChaser = 1u << 13,
    mkWanderer = 1u << 14,
};
// "push,switch,gate"; "-" for none.
std::string MechanicNames(uint32_t mechanics);

// A solution replayed without enemies: its keys, pushes (the clearing push
// included), spells cast that changed the board, the objects it moved.
struct SolutionFigures {
    size_t keys = 0;
    int pushes = 0;
    int casts = 0;
    int objects = 0;
    uint32_t mechanics = 0;
    std::set<int> heroCells;  // the cells the hero stands on, x + 13 y
};
SolutionFigures MeasureSolution(const board::StageData& stage, const std::string& keys);

// The paces a solution is played at with the enemies on the board: a key every
// so many milliseconds, the enemy timers ticking in between.
inline constexpr std::array<int, 4> kPacesMs = {300, 450, 500, 600};
inline constexpr int kPauseMs = 3000;
inline constexpr uint32_t kSeeds = 5;  // wanderers step at random
// The slowest safe pace is looked for from a careful player's pace up, in
// steps of a little, on more seeds; so is the grace at the start.
inline constexpr int kSafePaceFromMs = 300;
inline constexpr int kSafePaceCapMs = 1000;
inline constexpr int kPaceStepMs = 25;
inline constexpr uint32_t kPaceSeeds = 10;
inline constexpr int kGraceCapMs = 10000;

// The worst of the seeds at one pace.
struct PaceFigures {
    int hits = 0;
    bool lifeLost = false;  // a life of the rest was spent
    bool cleared = true;    // the keys still cleared the stage to their route
};

struct ExitAnalysis {
    int32_t route = 0;
    std::string keys;  // a shortest clear to this route
    SolutionFigures figures;
    std::array<PaceFigures, kPacesMs.size()> paces{};  // with enemies only
    // With enemies, at 0.5 s a key: the share of the positions along the
    // solution (over the seeds) where standing still for 3 s hurts the hero,
    // and where it costs a life of the rest.
    double pauseHurts = 0;
    double pauseCostsLife = 0;
    // The slowest pace (ms a key) up to which the solution clears without a
    // hit on every seed; 0 when even the careful pace is hit.
    int slowestSafeMs = 0;
};

struct StageAnalysis {
    bool complete = false;  // every reachable position was visited
    size_t positions = 0;
    size_t walkable = 0;              // cells the hero can stand on
    size_t dead = 0;                  // reachable positions from which no clear is reachable
    std::optional<size_t> lostIn;     // the fewest keys to a dead position
    std::vector<ExitAnalysis> exits;  // one per route the stage clears to, B G M
    bool enemies = false;
    // Per enemy slot 1..3: nothing when off; whether the part of the board it
    // can ever move through holds a cell the hero passes on a shortest exit.
    std::array<std::optional<bool>, 3> reaches{};
    uint32_t enemyMechanics = 0;  // the kinds of enemy that can reach the hero
    // With enemies: the time until one first hits a hero who stands still at
    // the start; nothing when none does within kGraceCapMs.
    std::optional<int> startGraceMs;

    double DeadShare() const { return positions ? double(dead) / double(positions) : 0; }
    const ExitAnalysis* Exit(int32_t route) const;
    // The shortest exit overall.
    const ExitAnalysis* Shortest() const;
};

// Searches every position of the stage without enemies (up to stateLimit),
// measures each route's shortest clear, then plays them with the enemies.
StageAnalysis AnalyzeStage(const board::StageData& stage, size_t stateLimit = play::kDefaultStateLimit);

}  // namespace qzstage
