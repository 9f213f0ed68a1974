// SPDX-License-Identifier: MIT
// A stage played with its enemies on a simulated clock, at a chosen pace.
#include "tools/TimedPlay.h"

#include "game/board/Routes.h"
#include "game/play/SilentPlay.h"

namespace qzstage {

using namespace board;

namespace {

// The stage as the one stage of a chapter: N-00, also its last.
std::unique_ptr<StageSource> ChapterOf(const StageData& stage) {
    auto stages = std::make_unique<MemoryStages>();
    stages->Put(rtN, 0, EncodeStage(stage));
    return stages;
}

}  // namespace

TimedPlay::TimedPlay(const StageData& stage, uint32_t seed)
    : session_(view_, std::make_unique<SeededRandom>(seed), ChapterOf(stage)) {
    // The handler only takes effect on a tape that clears, so a failed attempt leaves route_ at 0
    // and Cleared() false. It is registered before NewGame so that no attempt can end unheard.
    session_.OnAttemptEnd([this](const files::Tape& tape) {
        if (tape.Clears()) route_ = tape.end.route;
    });
    session_.NewGame();
    // The starting values are read only after NewGame; Watch counts losses against them.
    life_ = Game().MyLife;
    rest_ = Game().MyZan;
}

void TimedPlay::Key(char key, int ms) {
    Wait(ms);
    // The wait itself can end in a clear, and then the key is dropped.
    if (key != '.' && !Cleared()) {
        play::Press(session_, *play::KeyFor(key));
        Watch();
    }
}

void TimedPlay::Wait(int ms, bool stopAtHit) {
    const int64_t until = view_.now + ms;
    const int hitsBefore = hits;
    while (!Cleared() && !(stopAtHit && hits > hitsBefore)) {
        int tick = 0;
        int64_t when = until;
        // Finds the earliest timer due up to and including until. With timer 1 due at 200, timer 2
        // at 100 and until at 300, when goes 300, 200, 100. Because the test is <=, the higher
        // timer number wins a tie.
        for (int n = 1; n <= 3; ++n)
            if (view_.timers[n].enabled && view_.timers[n].interval > 0 && view_.timers[n].due <= when) {
                when = view_.timers[n].due;
                tick = n;
            }
        if (!tick) {
            view_.now = until;
            return;
        }
        view_.now = when;
        // Counting on from the due time, not from now, keeps the beat even. It also gets the loop
        // past this tick, which would otherwise be found again.
        view_.timers[tick].due += view_.timers[tick].interval;
        session_.MoveEnemy(tick);
        Watch();
    }
}

void TimedPlay::Watch() {
    const Board& b = Game();
    if (Cleared()) return;
    if (b.MyLife < life_) hits += life_ - b.MyLife;
    if (b.MyZan < rest_) {
        livesLost += rest_ - b.MyZan;
        // A lost rest is a hit only if life was already 0 before it; otherwise it adds to
        // livesLost alone.
        if (life_ == 0) hits += rest_ - b.MyZan;
    }
    life_ = b.MyLife;
    rest_ = b.MyZan;
}

}  // namespace qzstage
