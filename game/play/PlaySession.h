// SPDX-License-Identifier: MIT
// One game in play and the one way in for every key, tick, save and load.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "game/board/Board.h"
#include "game/files/Tape.h"

namespace play {

// What a typed character asks of the game window besides the rules.
enum class KeyDialog { None, StageSelect, Menu };

// The rules' action of a key that went down (the arrows, G) and of a typed
// character (8 2 4 6, space); acNone for any other.
board::Action ActionOfKey(int virtualKey);
board::Action ActionOfChar(int ch);

class KeptStage;

// One game in play: the board with its generator and its stage source. Every
// input that changes the game enters here as one call, from the game window,
// the solver, the harnesses and the tests alike, and is recorded here: each
// attempt at a stage, from its start to its end, is a tape. The rules tell it
// when a stage starts and when one is cleared.
class PlaySession : private board::StageObserver {
public:
    PlaySession(board::BoardView& view, std::unique_ptr<board::Random> random,
                std::unique_ptr<board::StageSource> stages);
    ~PlaySession() override;

    // The state, for drawing it and for setting up a position. Play goes
    // through the calls below.
    board::Board& Game() { return board_; }
    const board::Board& Game() const { return board_; }

    // ---- the inputs ----
    // A key went down: the arrows step (or only turn with Shift), G gives up.
    void KeyDown(int virtualKey, bool shift);
    // A key typed a character: 8 2 4 6 step, space casts the spell. T, t and
    // "ｶ" ask for the stage select window, Esc for the menu window; those keys
    // have no action of their own.
    KeyDialog KeyPress(int ch);
    // A tick of enemy timer n.
    bool MoveEnemy(int n);
    // The game window shown by the title window: fresh progress, N-00.
    void NewGame();
    // The game window created: no progress, the hero as a new game has him.
    void Reset();
    // The menu window's load: the slot's progress and lives, then its stage.
    // False when the slot has no file (the progress is cleared, N-00 starts).
    bool LoadSlot(int slot);
    // The same from a slot's bytes at hand.
    void LoadSlotBytes(std::span<const uint8_t> bytes);
    // The menu window's save of the progress and the lives into a slot.
    void SaveSlot(int slot);
    // A stage chosen in the stage select window.
    void StartStage(int32_t route, int32_t number);
    // The popup menu's "データ読み込み": the developer's stage N-01 into the
    // game as it stands; route, stage, label and enemy periods stay.
    void ReadStageFile();
    // The popup menu's "データ書き込み": the game as it stands into N-01.
    void WriteStageFile();

    // ---- the recording ----
    // Milliseconds on a steady clock; the times on a tape count from the
    // stage's start. By default the system's steady clock.
    using Clock = std::function<int64_t()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // Told of every attempt that ends, with its tape.
    void OnAttemptEnd(std::function<void(const files::Tape&)> keep) { keep_ = std::move(keep); }
    // Called once a stage has started and the input that started it is over:
    // a new game, a load, a chosen stage, the next stage after a clear, the
    // same stage again.
    void OnStageStart(std::function<void()> started) { started_ = std::move(started); }
    // Play begins now, after the stage's words were read: the attempt's times
    // count from here, as long as nothing of it has been played.
    void BeginPlay();
    // The attempt in play so far; none before the first stage start.
    const std::optional<files::Tape>& Attempt() const { return attempt_; }
    // The game is put away (the window closes): the attempt in play ends.
    void Quit();
    // On by default. The solver's search, which sets positions up by hand
    // and presses millions of keys, records nothing.
    void SetRecording(bool on);

private:
    void StageStarted(int32_t route, int32_t number) override;
    void StageCleared(int32_t nextRoute) override;
    template <class Play>
    auto Record(files::TapeInput::Kind kind, int32_t value, bool shift, Play&& play);
    template <class Play>
    void EndAttemptAndStart(Play&& play);
    void AfterInput(bool keyG);
    void NoteCell(files::TapeInput& in) const;
    void BeginAttempt();
    void AnnounceStart();
    void EndAttempt(files::TapeEnd end);
    int64_t Now() const { return clock_(); }

    std::unique_ptr<board::Random> random_;
    std::unique_ptr<KeptStage> stages_;
    board::Board board_;
    Clock clock_;
    std::function<void(const files::Tape&)> keep_;
    std::function<void()> started_;
    std::optional<files::Tape> attempt_;
    int64_t attemptStart_ = 0;
    bool recording_ = true;
    int depth_ = 0;  // inputs under way: more than one while a message lets timers tick
    // What the rules told during the input under way, answered once it is over.
    bool stageStarted_ = false;
    int32_t clearedTo_ = 0;  // the route a clear opened; 0 for none
};

}  // namespace play
