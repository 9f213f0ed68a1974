// SPDX-License-Identifier: MIT
// Pausing a game: the enemy timers held, "PAUSE" over the board, the keys that pause and resume.
#pragma once
#include <QObject>
#include <array>

class QKeyEvent;
class QLabel;
class QWidget;

namespace platform {
class Timer;
}

namespace window {

// Holds the enemies still while the player is away. Pausing is the window's
// matter: the timers stop and the game's state stays as it was, so a resumed
// game goes on exactly where it stood. While paused the hero does not move
// either, or the pause would be a way to walk past frozen enemies.
class GamePause : public QObject {
    Q_OBJECT

public:
    // The overlay covers board; timers are the enemy slots 1, 2, 3.
    GamePause(QWidget& board, const std::array<platform::Timer*, 3>& timers);

    bool Paused() const { return paused_; }
    void Pause();
    void Resume();
    // A new game starts unpaused, whatever the last one was left in.
    void Forget();

    // The enemy slot n (1..3) is switched while paused: it takes the switch
    // on resuming.
    void KeepEnabled(int n, bool enabled);

    // Pause or P pauses and resumes; while paused every other key is held
    // back from the game. Returns whether the key is taken.
    bool TakeKey(const QKeyEvent& event);

    // The game's window lost the focus to another program (not to one of
    // its own windows): it pauses while a game runs.
    void ApplicationLeft();

private:
    bool Running() const;

    QLabel* overlay_;
    std::array<platform::Timer*, 3> timers_;
    std::array<bool, 3> enabled_{};
    bool paused_ = false;
};

}  // namespace window
