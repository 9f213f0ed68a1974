// SPDX-License-Identifier: MIT
// The timer's start and stop by interval and enabled switch.
#include "platform/qt/Timer.h"

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) { connect(&ticker_, &QTimer::timeout, this, &Timer::Tick); }

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Restart();
}

// A Qt timer of period 0 would run on every pass of the event loop.
void Timer::Restart() {
    if (enabled_ && interval_ > 0)
        ticker_.start(interval_);
    else
        ticker_.stop();
}

}  // namespace platform
