// SPDX-License-Identifier: MIT
// The one search of positions: breadth-first over the keys of a solution, played by the game's own rules.
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "game/play/SilentPlay.h"

namespace play {

constexpr size_t kDefaultStateLimit = 500000;

// How far a search goes.
struct SearchLimits {
    size_t positions = kDefaultStateLimit;  // the most positions it keeps
    // Positions more keys deep than this are not followed.
    uint32_t depth = std::numeric_limits<uint32_t>::max();
    // Stops at the first clear: breadth-first, it is a shortest one.
    bool untilFirstClear = false;
    // At the limit the search stops; with this, the positions it has kept
    // are still tried (a clear among them is still found), only no new one
    // is kept.
    bool triesKeptAtLimit = false;
    // Keeps where each key leads from each position (Edge).
    bool edges = false;
    // Set from another thread: the search stops as soon as it sees it.
    const std::atomic<bool>* cancel = nullptr;
};

// Every position reachable from a stage's start (the board, the hero's cell,
// facing and spell), played without enemies by the game's own rules through
// SilentPlay, breadth-first in the order of kSolutionKeys. Positions are
// numbered in the order found; 0 is the start. Each is kept packed in a few
// words, in an open-addressing table; a position's parent is its number.
class PositionSearch {
public:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    // The hero faces `facing` at the start, as a stage starts facing down.
    PositionSearch(const board::StageData& stage, int32_t facing, const SearchLimits& limits);
    ~PositionSearch();
    PositionSearch(const PositionSearch&) = delete;
    PositionSearch& operator=(const PositionSearch&) = delete;

    // Every reachable position was visited (no limit, no stop, no cancel).
    bool Complete() const { return complete_; }
    bool Cancelled() const { return cancelled_; }
    size_t Size() const { return parent_.size(); }
    // How many times the search began again with a wider packing.
    int Restarts() const { return restarts_; }

    uint32_t Parent(uint32_t position) const { return parent_[position]; }
    // The key from the parent; 0 for the start.
    char KeyFrom(uint32_t position) const;
    // Keys from the start.
    uint32_t Depth(uint32_t position) const;
    // The hero's cell, x + 13 y.
    int HeroCell(uint32_t position) const;
    // Does some key clear the stage from here.
    bool Clears(uint32_t position) const { return (keyClear_[position] & kClearsBit) != 0; }
    // The number of the game as it stands, the hero facing as told, among
    // the positions kept; kNone when it is not one of them.
    uint32_t Find(const board::StageData& game, int32_t facing) const;
    // With SearchLimits::edges: the position key k (of kSolutionKeys) leads
    // to; kNone for a clear and for a position not kept.
    uint32_t Edge(uint32_t position, size_t k) const;
    // The keys from the start to the position, then `last`.
    std::string KeysTo(uint32_t position, char last) const;

    // A shortest clear to the route (1..3), as far as the search went.
    const std::optional<std::string>& Route(int32_t route) const { return routes_[size_t(route)]; }
    // The first clear found, a shortest one; 0 and nothing when none.
    int32_t FirstRoute() const { return firstRoute_; }
    const std::string& FirstClear() const { return firstClear_; }

private:
    class Packing;
    class Positions;
    static constexpr uint8_t kKeyBits = 0x0F;    // of keyClear_: the key from the parent, 1 + its index
    static constexpr uint8_t kClearsBit = 0x80;  // some key clears from here

    enum class Widen : uint8_t;
    // What a key from a position did.
    struct Step {
        int32_t route = 0;           // it cleared to this route
        bool same = false;           // it left the position as it was
        std::optional<Widen> widen;  // it does not fit the packing
        uint64_t hash = 0;           // of the position it led to
    };
    using Steps = std::array<Step, kKeyCount>;

    void Begin();
    void TryKeys(SilentPlay& play, const uint64_t* from, uint64_t* next, Steps& steps);
    std::optional<Widen> Explore(SilentPlay& play, const SearchLimits& limits);
    uint32_t Keep(const uint64_t* pos, uint64_t hash, uint32_t from, size_t key, uint32_t depth);
    void NoteClear(uint32_t from, char key, int32_t route);

    std::unique_ptr<Packing> packing_;
    std::unique_ptr<Positions> positions_;
    std::vector<uint32_t> parent_;
    std::vector<uint8_t> keyClear_;
    std::vector<uint32_t> depthStart_;  // the first position of each depth
    std::vector<uint32_t> edges_;
    std::array<std::optional<std::string>, 4> routes_;
    int32_t firstRoute_ = 0;
    std::string firstClear_;
    bool complete_ = false;
    bool cancelled_ = false;
    int restarts_ = 0;
};

}  // namespace play
