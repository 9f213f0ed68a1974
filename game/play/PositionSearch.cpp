// SPDX-License-Identifier: MIT
// The one search of positions: breadth-first over the keys of a solution, played by the game's own rules.
#include "game/play/PositionSearch.h"

#include <cstring>
#include <unordered_map>

#include "game/play/SilentPlay.h"

namespace play {

using namespace board;

// The positions kept, each the board, the hero's cell, facing and spell.
class PositionSearch::Positions {
public:
    static std::string Take(const Board& b) {
        std::string pos(kMapCells + sizeof(int32_t[4]), '\0');
        std::memcpy(pos.data(), b.MapGrid, kMapCells);
        const int32_t hero[4] = {b.MyX, b.MyY, b.MyDir, b.MyMagic};
        std::memcpy(pos.data() + kMapCells, hero, sizeof hero);
        return pos;
    }
    // Puts position n back into the board, the hero standing still.
    void Put(uint32_t n, Board& b) const {
        const std::string& pos = *kept_[n];
        std::memcpy(b.MapGrid, pos.data(), kMapCells);
        int32_t hero[4];
        std::memcpy(hero, pos.data() + kMapCells, sizeof hero);
        b.MyX = hero[0];
        b.MyY = hero[1];
        b.MyDir = hero[2];
        b.MyMagic = hero[3];
        b.MyDX = b.MyDY = 0;
    }
    // The number of the position if kept.
    std::optional<uint32_t> Find(const std::string& pos) const {
        const auto it = seen_.find(pos);
        return it == seen_.end() ? std::nullopt : std::optional(it->second);
    }
    uint32_t Add(std::string pos) {
        const auto it = seen_.emplace(std::move(pos), uint32_t(kept_.size())).first;
        kept_.push_back(&it->first);
        return it->second;
    }
    size_t Size() const { return kept_.size(); }

private:
    std::unordered_map<std::string, uint32_t> seen_;
    std::vector<const std::string*> kept_;
};

PositionSearch::PositionSearch(const StageData& stage, int32_t facing, const SearchLimits& limits) {
    Run(stage, facing, limits);
}

PositionSearch::~PositionSearch() = default;

int PositionSearch::HeroCell(uint32_t position) const { return heroCells_[position]; }

uint32_t PositionSearch::Edge(uint32_t position, size_t k) const { return edges_[position * kKeyCount + k]; }

std::string PositionSearch::KeysTo(uint32_t position, char last) const {
    std::string keys(1, last);
    for (uint32_t n = position; n != 0; n = parent_[n]) keys.insert(keys.begin(), key_[n]);
    return keys;
}

void PositionSearch::NoteClear(uint32_t from, char key, int32_t route) {
    clears_[from] = 1;
    auto& keys = routes_[size_t(route)];
    if (!keys) keys = KeysTo(from, key);
    if (!firstRoute_) {
        firstRoute_ = route;
        firstClear_ = *keys;
    }
}

void PositionSearch::Run(const StageData& stage, int32_t facing, const SearchLimits& limits) {
    SilentPlay play(stage, facing);
    Board& b = play.Game();
    Positions positions;
    const auto keep = [&](std::string pos, uint32_t from, char key, uint32_t depth) {
        const uint32_t n = positions.Add(std::move(pos));
        parent_.push_back(from);
        key_.push_back(key);
        depth_.push_back(depth);
        clears_.push_back(0);
        heroCells_.push_back(b.MyX + kMapWidth * b.MyY);
        return n;
    };
    keep(Positions::Take(b), 0, 0, 0);
    bool stopped = false;
    for (uint32_t n = 0; n < positions.Size(); ++n) {
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) {
            cancelled_ = true;
            return;
        }
        for (size_t k = 0; k < kKeyCount; ++k) {
            positions.Put(n, b);
            uint32_t to = kNone;
            if (const int32_t route = play.Press(kSolutionKeys[k])) {
                NoteClear(n, kSolutionKeys[k], route);
                if (limits.untilFirstClear) return;
            } else if (std::string next = Positions::Take(b); const auto found = positions.Find(next)) {
                to = *found;
            } else if (positions.Size() < limits.positions && depth_[n] < limits.depth) {
                to = keep(std::move(next), n, kSolutionKeys[k], depth_[n] + 1);
            } else if (limits.triesKeptAtLimit) {
                stopped = true;
            } else {
                return;
            }
            if (limits.edges) edges_.push_back(to);
        }
    }
    complete_ = !stopped;
}

}  // namespace play
