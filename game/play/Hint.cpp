// SPDX-License-Identifier: MIT
// The hint: the first key of a shortest clear from the game as it stands, searched off the window's thread.
#include "game/play/Hint.h"

namespace play {

using namespace board;

namespace {

int32_t DirectionOf(char key, int32_t facing) {
    switch (key) {
        case 'U':
        case 'u': return 0;
        case 'D':
        case 'd': return 1;
        case 'L':
        case 'l': return 2;
        case 'R':
        case 'r': return 3;
        default: return facing;
    }
}

}  // namespace

Hint FindHint(const StageData& game, int32_t facing, const std::atomic<bool>* cancel, size_t stateLimit) {
    const PositionSearch search(game, facing, {.positions = stateLimit, .untilFirstClear = true, .cancel = cancel});
    if (search.FirstRoute()) return {Hint::Kind::Step, DirectionOf(search.FirstClear()[0], facing)};
    if (search.Cancelled()) return {Hint::Kind::Cancelled};
    return {search.Complete() ? Hint::Kind::NoClear : Hint::Kind::TooFar};
}

Hint FindHint(const Board& game, const std::atomic<bool>* cancel, size_t stateLimit) {
    return FindHint(game.TakeStage(), game.MyDir, cancel, stateLimit);
}

HintFinder::HintFinder(size_t stateLimit) : stateLimit_(stateLimit) {}

HintFinder::~HintFinder() = default;

Hint HintFinder::Find(const Board& game, const std::atomic<bool>* cancel) {
    return Find(game.TakeStage(), game.MyDir, cancel);
}

// A search too large to keep whole answers for this once, from the first
// clear it finds.
Hint HintFinder::Find(const StageData& game, int32_t facing, const std::atomic<bool>* cancel) {
    fromMap_ = false;
    if (map_) {
        if (const std::optional<Hint> hint = FromMap(game, facing)) {
            fromMap_ = true;
            return *hint;
        }
    }
    map_.reset();
    auto map = std::make_unique<PositionSearch>(
        game, facing, SearchLimits{.positions = stateLimit_, .edges = true, .cancel = cancel});
    if (map->Cancelled()) return {Hint::Kind::Cancelled};
    if (!map->Complete()) return FindHint(game, facing, cancel, stateLimit_);
    map_ = std::move(map);
    return FromMap(game, facing).value();
}

// Breadth-first over the kept edges from the game's position, in the order
// the search tries keys: the first clear met is the one a search from here
// meets first. In a complete search an edge leads nowhere only by clearing.
std::optional<Hint> HintFinder::FromMap(const StageData& game, int32_t facing) const {
    const uint32_t start = map_->Find(game, facing);
    if (start == PositionSearch::kNone) return std::nullopt;
    constexpr uint8_t kUnvisited = 0xFF;
    std::vector<uint8_t> firstKey(map_->Size(), kUnvisited);
    std::vector<uint32_t> queue{start};
    firstKey[start] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const uint32_t at = queue[i];
        for (size_t k = 0; k < kKeyCount; ++k) {
            const uint8_t first = at == start ? uint8_t(k) : firstKey[at];
            const uint32_t to = map_->Edge(at, k);
            if (to == PositionSearch::kNone) return Hint{Hint::Kind::Step, DirectionOf(kSolutionKeys[first], facing)};
            if (firstKey[to] != kUnvisited) continue;
            firstKey[to] = first;
            queue.push_back(to);
        }
    }
    return Hint{Hint::Kind::NoClear};
}

HintWorker::HintWorker(Search search) : search_(std::move(search)) {}

HintWorker::~HintWorker() {
    Cancel();
    Join();
}

HintWorker::Search HintWorker::DefaultSearch() {
    return [finder = std::make_shared<HintFinder>()](const StageData& game, int32_t facing,
                                                     const std::atomic<bool>& cancel) {
        return finder->Find(game, facing, &cancel);
    };
}

void HintWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

// The game is copied before the thread starts: the search never touches the
// game in play.
bool HintWorker::Start(const Board& game, std::function<void(const Hint&)> done) {
    if (thinking_.exchange(true)) return false;
    cancel_.store(false);
    thread_ = std::thread([this, before = std::move(thread_), stage = game.TakeStage(), facing = game.MyDir,
                           done = std::move(done)]() mutable {
        if (before.joinable()) before.join();
        const Hint hint = search_(stage, facing, cancel_);
        thinking_.store(false);
        done(hint);
    });
    return true;
}

void HintWorker::Prepare(const Board& game) {
    Cancel();
    Join();
    cancel_.store(false);
    thread_ = std::thread([this, stage = game.TakeStage(), facing = game.MyDir] { search_(stage, facing, cancel_); });
}

}  // namespace play
