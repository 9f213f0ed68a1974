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

HintWorker::HintWorker(Search search) : search_(std::move(search)) {}

HintWorker::~HintWorker() {
    Cancel();
    Join();
}

HintWorker::Search HintWorker::DefaultSearch() {
    return [](const StageData& game, int32_t facing, const std::atomic<bool>& cancel) {
        return FindHint(game, facing, &cancel);
    };
}

void HintWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

// The game is copied before the thread starts: the search never touches the
// game in play.
bool HintWorker::Start(const Board& game, std::function<void(const Hint&)> done) {
    if (thinking_.exchange(true)) return false;
    Join();
    cancel_.store(false);
    thread_ = std::thread([this, stage = game.TakeStage(), facing = game.MyDir, done = std::move(done)] {
        const Hint hint = search_(stage, facing, cancel_);
        thinking_.store(false);
        done(hint);
    });
    return true;
}

}  // namespace play
