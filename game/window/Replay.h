// SPDX-License-Identifier: MIT
// The replay menu and the playback of tapes on a display of their own.
#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/files/Tape.h"
#include "game/play/Hint.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace board {
class Board;
}
namespace play {
class PlaySession;
}

namespace window {

class BoardDisplay;
class GamePause;
class StageTitleCard;

// The menu "リプレイ" and one playback at a time. A playback runs its own
// session on a display of its own, over the live display's pictures; the
// game is held by the pause, and when the playback ends the live display
// shows the game again. Nothing of the game, its progress, its slots or its
// chapter changes.
class Replay : public QObject {
    Q_OBJECT

public:
    // session is the game in play and live its display; message shows the
    // messages a played tape opens.
    Replay(play::PlaySession& session, BoardDisplay& live, GamePause& pause, StageTitleCard& words,
           std::function<int(const std::string&)> message);
    ~Replay() override;

    void AddMenu(QMenuBar& bar);
    // Plays a tape from its start; a tape that does not fit the chapter or
    // its stage is refused with a message and nothing changes.
    void Play(const files::Tape& tape);
    bool Playing() const { return playback_ != nullptr; }
    // Space, right arrow, + and -, Esc while playing; every key is taken.
    void Key(const QKeyEvent& event);
    // The board being shown during a playback; none otherwise.
    const board::Board* ShownBoard() const;
    bool Paused() const { return paused_; }
    int Speed() const { return speed_; }
    // An arrow on the board for two seconds toward the hero's next step on
    // a shortest way to a clear, or a message that none was found. The
    // search runs off the window's thread with the enemies held; a press
    // while it runs does nothing.
    void ShowHint();
    bool Thinking() const { return hints_.Thinking(); }
    // A stage starts: its positions are searched ahead, off the window's
    // thread, so its hints answer at once.
    void PrepareHints();
    // Plays the next input now.
    void StepOnce();
    void End();

    QMenu* menu = nullptr;
    QAction* mnuReplayAttempt = nullptr;
    QAction* mnuReplayLast = nullptr;
    QAction* mnuReplayCleared = nullptr;
    QAction* mnuReplaySolution = nullptr;
    QAction* mnuHint = nullptr;
    // How to steer a playback, on the board's bottom edge while it plays.
    QLabel* legend = nullptr;

private:
    class Playback;

    void UpdateMenu();
    std::optional<files::Tape> LastTape() const;
    std::optional<files::Tape> SolutionTape() const;
    void ChooseCleared();
    void ScheduleNext();
    void Refuse(const QString& why);
    void ShowLegend();
    void HintFound(const play::Hint& hint);

    play::PlaySession& session_;
    BoardDisplay& live_;
    GamePause& pause_;
    StageTitleCard& words_;
    std::function<int(const std::string&)> message_;
    std::unique_ptr<Playback> playback_;
    QTimer* timer_;
    bool paused_ = false;
    bool stepping_ = false;
    int speed_ = 1;
    int64_t shownMs_ = 0;
    bool waitCursor_ = false;  // set while the hint thinks
    play::HintWorker hints_;
};

}  // namespace window
