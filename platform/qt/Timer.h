// SPDX-License-Identifier: MIT
// A timer as the class library has it: interval, enabled switch, restart on a new interval.
#pragma once
#include <QObject>
#include <QTimer>

namespace platform {

// A timer as the class library has it: while enabled it ticks every Interval
// milliseconds. An interval of 0 or less never ticks, whatever the enabled
// state, until a real period is set. A new interval restarts the count.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and with a period: ticks are coming.
    bool Ticking() const { return ticker_.isActive(); }

signals:
    void Tick();

private:
    void Restart();

    QTimer ticker_;
    // A new timer is off, with the class library's default period.
    int interval_ = 1000;
    bool enabled_ = false;
};

}  // namespace platform
