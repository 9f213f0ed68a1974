// SPDX-License-Identifier: MIT
// Pausing a game: the enemy timers held, "PAUSE" over the board, the keys that pause and resume.
#include "game/window/GamePause.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "platform/qt/Timer.h"

namespace window {
namespace {

bool IsPauseKey(const QKeyEvent& event) {
    // The Pause key counts with any modifier, P only alone or with Shift: Ctrl+P and Alt+P are
    // left to others.
    return event.key() == Qt::Key_Pause || (event.key() == Qt::Key_P && !(event.modifiers() & ~Qt::ShiftModifier));
}

QLabel* Overlay(QWidget& board) {
    auto* label = new QLabel(&board);
    label->setText(QStringLiteral("<div style='font-size:40pt; font-weight:bold'>%1</div><div>%2</div>")
                       .arg(QCoreApplication::translate("GamePause", "PAUSE"),
                            QCoreApplication::translate("GamePause", "Pause キーか P キーで再開")));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 160);"));
    // Only a first size; Pause fits the overlay to the board again before showing it.
    label->setGeometry(board.rect());
    label->hide();
    return label;
}

}  // namespace

GamePause::GamePause(QWidget& board, const std::array<platform::Timer*, 3>& timers)
    : QObject(&board), overlay_(Overlay(board)), timers_(timers) {}

bool GamePause::Running() const {
    for (const platform::Timer* timer : timers_)
        if (timer->Enabled()) return true;
    return false;
}

// Remembers which timers ran before switching them off. A second call in a row would store false
// for all three and lose that, so callers ask Stopped first.
void GamePause::Stop() {
    for (size_t i = 0; i < timers_.size(); ++i) {
        enabled_[i] = timers_[i]->Enabled();
        timers_[i]->SetEnabled(false);
    }
}

void GamePause::Go() {
    for (size_t i = 0; i < timers_.size(); ++i) timers_[i]->SetEnabled(enabled_[i]);
}

void GamePause::Pause() {
    if (paused_) return;
    // Must come before paused_ is set, or Stopped would be true and the timers would run on.
    if (!Stopped()) Stop();
    paused_ = true;
    overlay_->setGeometry(overlay_->parentWidget()->rect());
    overlay_->show();
    overlay_->raise();
}

void GamePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    overlay_->hide();
    // With a hold still open the timers stay off; the last Release starts them.
    if (!Stopped()) Go();
}

void GamePause::Hold() {
    // Only the first hold stops the timers. With two nested holds the first Release leaves holds_
    // at 1 and changes nothing; the second reaches 0 and calls Go.
    if (!Stopped()) Stop();
    ++holds_;
}

void GamePause::Release() {
    if (holds_ == 0) return;
    --holds_;
    if (!Stopped()) Go();
}

// Neither restarts the timers nor touches the holds.
void GamePause::Forget() {
    paused_ = false;
    overlay_->hide();
}

void GamePause::KeepEnabled(int n, bool enabled) {
    if (n >= 1 && n <= int(enabled_.size())) enabled_[size_t(n - 1)] = enabled;
}

bool GamePause::TakeKey(const QKeyEvent& event) {
    if (IsPauseKey(event)) {
        paused_ ? Resume() : Pause();
        return true;
    }
    return paused_;
}

void GamePause::ApplicationLeft() {
    // Once paused the timers are off, so Running is false and leaving again does nothing.
    if (Running() && overlay_->parentWidget()->isVisible()) Pause();
}

}  // namespace window
