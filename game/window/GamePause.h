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
// The same holds the enemies, without the word, while one of the game's own
// windows is open over the game (a playback, a help window, a card).
class GamePause : public QObject {
    Q_OBJECT

public:
    // The overlay covers board; timers are the enemy slots 1, 2, 3.
    GamePause(QWidget& board, const std::array<platform::Timer*, 3>& timers);

    // Paused by the player: "PAUSE" shows.
    bool Paused() const { return paused_; }
    // The enemies are held, by the player's pause or by an open window.
    bool Stopped() const { return paused_ || holds_ > 0; }
    void Pause();
    void Resume();
    // Each Hold is ended by one Release; the enemies go on when neither a
    // hold nor the player's pause is left.
    void Hold();
    void Release();
    // A new game starts unpaused, whatever the last one was left in.
    void Forget();

    // The enemy slot n (1..3) is switched while stopped: it takes the switch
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
    void Stop();
    void Go();

    QLabel* overlay_;
    std::array<platform::Timer*, 3> timers_;
    std::array<bool, 3> enabled_{};
    bool paused_ = false;
    int holds_ = 0;
};

// Holds the game while a window of ours is open in a scope.
class HeldWhileOpen {
public:
    explicit HeldWhileOpen(GamePause& pause) : pause_(pause) { pause_.Hold(); }
    ~HeldWhileOpen() { pause_.Release(); }
    HeldWhileOpen(const HeldWhileOpen&) = delete;
    HeldWhileOpen& operator=(const HeldWhileOpen&) = delete;

private:
    GamePause& pause_;
};

}  // namespace window
