// SPDX-License-Identifier: MIT
// The hint: the first key of a shortest clear from the game as it stands, searched off the window's thread.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "game/board/Board.h"
#include "game/play/PositionSearch.h"

namespace play {

struct Hint {
    enum class Kind {
        Step,      // direction: the way the next key points
        NoClear,   // no clear can be reached from here, enemies aside
        TooFar,    // none found within the search's limit
        Cancelled  // the search was called off
    };
    Kind kind = Kind::Cancelled;
    // 0 up, 1 down, 2 left, 3 right; a spell is cast the way the hero faces.
    int32_t direction = 0;
};

// The game as it stands, searched until its first clear, enemies left out.
Hint FindHint(const board::StageData& game, int32_t facing, const std::atomic<bool>* cancel = nullptr,
              size_t stateLimit = kDefaultStateLimit);
Hint FindHint(const board::Board& game, const std::atomic<bool>* cancel = nullptr,
              size_t stateLimit = kDefaultStateLimit);

// The hints of one game. The first one searches every position reachable
// from the game as it stands and keeps them with where each key leads: a
// later hint from any of them is a walk over those edges (the same shortest
// clear a search from there finds), no rules played. A hint from elsewhere
// (the stage begun again, a crystal an enemy recoloured) searches anew.
class HintFinder {
public:
    explicit HintFinder(size_t stateLimit = kDefaultStateLimit);
    ~HintFinder();
    HintFinder(const HintFinder&) = delete;
    HintFinder& operator=(const HintFinder&) = delete;

    Hint Find(const board::StageData& game, int32_t facing, const std::atomic<bool>* cancel = nullptr);
    Hint Find(const board::Board& game, const std::atomic<bool>* cancel = nullptr);
    // Did the last Find read its answer off the positions kept.
    bool AnsweredFromMap() const { return fromMap_; }

private:
    std::optional<Hint> FromMap(const board::StageData& game, int32_t facing) const;

    size_t stateLimit_;
    std::unique_ptr<PositionSearch> map_;
    bool fromMap_ = false;
};

// Searches for one hint at a time on a thread of its own. The answer is
// handed to `done` on that thread; a caller with a window passes it on to
// its own.
class HintWorker {
public:
    using Search = std::function<Hint(const board::StageData&, int32_t facing, const std::atomic<bool>& cancel)>;
    explicit HintWorker(Search search = DefaultSearch());
    // Calls off a search under way and waits for it.
    ~HintWorker();
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    // Starts a search of the game as it stands; false, and nothing started,
    // while one is under way. A preparation under way is waited for, on the
    // worker's side.
    bool Start(const board::Board& game, std::function<void(const Hint&)> done);
    // Searches the game as it stands with no answer to give, so that the
    // hints of the stage that starts here need no search of their own. Calls
    // off what is under way.
    void Prepare(const board::Board& game);
    bool Thinking() const { return thinking_.load(); }
    // Calls off the search under way: its answer is Cancelled.
    void Cancel() { cancel_.store(true); }

private:
    static Search DefaultSearch();
    void Join();

    Search search_;
    std::thread thread_;
    std::atomic<bool> thinking_{false};
    std::atomic<bool> cancel_{false};
};

}  // namespace play
