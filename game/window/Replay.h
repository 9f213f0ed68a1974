// SPDX-License-Identifier: MIT
// The replay menu and the playback of tapes in the game window, drawn as play is.
#pragma once
#include <QObject>
#include <memory>
#include <optional>

#include "game/files/Tape.h"
#include "platform/qt/Bitmap.h"

class GameWindow;
class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPixmap;
class QTimer;

namespace board {
class Board;
}
namespace play {
class TapePlayer;
}

namespace window {

// The menu "リプレイ" and one playback at a time. A playback runs its own
// session on the window's drawing; the game's timers wait, and Esc puts the
// game back on the screen as it was. Nothing of the game, its progress, its
// slots or its chapter changes.
class Replay : public QObject {
    Q_OBJECT

public:
    explicit Replay(GameWindow& window);
    ~Replay() override;

    void AddMenu(QMenuBar& bar);
    // Plays a tape from its start; a tape that does not fit the chapter or
    // its stage is refused with a message and nothing changes.
    void Play(const files::Tape& tape);
    bool Playing() const { return player_ != nullptr; }
    // Space, right arrow, + and -, Esc while playing; every key is taken.
    void Key(const QKeyEvent& event);
    // The board being shown during a playback; none otherwise.
    const board::Board* ShownBoard() const;
    bool Paused() const { return paused_; }
    int Speed() const { return speed_; }
    // An arrow on the board for two seconds toward the hero's next step on
    // a shortest way to a clear, or a message that none was found.
    void ShowHint();
    // Plays the next input now.
    void StepOnce();
    void End();

    QMenu* menu = nullptr;
    QAction* mnuReplayAttempt = nullptr;
    QAction* mnuReplayLast = nullptr;
    QAction* mnuReplayCleared = nullptr;
    QAction* mnuReplaySolution = nullptr;
    QAction* mnuHint = nullptr;

private:
    void UpdateMenu();
    std::optional<files::Tape> LastTape() const;
    std::optional<files::Tape> SolutionTape() const;
    void ChooseCleared();
    void ScheduleNext();
    void Refuse(const QString& why);
    void Keep();
    void Restore();

    GameWindow& window_;
    std::unique_ptr<play::TapePlayer> player_;
    QTimer* timer_;
    bool paused_ = false;
    bool stepping_ = false;
    int speed_ = 1;
    int64_t shownMs_ = 0;
    // The game as it was on the screen.
    platform::Bitmap screen_;
    bool timersOn_[3] = {};
    std::unique_ptr<QPixmap> flag_;
};

}  // namespace window
