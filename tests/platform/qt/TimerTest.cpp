// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/Timer.h"

namespace {

// Counts the ticks of a timer.
struct Counted {
    Counted() {
        // The lambda keeps this object's address, so a Counted has to stay where it was built for
        // as long as its timer can tick.
        QObject::connect(&timer, &platform::Timer::Tick, [this] { ++ticks; });
    }
    // Runs the event loop a number of times, as busy as it can be.
    void Passes(int n) {
        // Without a wait flag each pass returns at once when nothing is due, so many passes may
        // take almost no time. That suits a timer that would fire on every pass; a real period
        // needs a loop that waits.
        for (int i = 0; i < n; ++i) QCoreApplication::processEvents();
    }
    platform::Timer timer;
    int ticks = 0;
};

}  // namespace

TEST(TimerTest, TicksOnlyWhenEnabledWithAPeriod) {
    const struct {
        const char* what;
        int interval;
        bool enabled, ticking;
    } kCases[] = {
        {"a period, enabled", 350, true, true},     {"a period, not enabled", 350, false, false},
        {"period 0, enabled", 0, true, false},      {"a negative period, enabled", -5, true, false},
        {"period 0, not enabled", 0, false, false},
    };
    for (const auto& c : kCases) {
        Counted t;
        t.timer.SetInterval(c.interval);
        t.timer.SetEnabled(c.enabled);
        EXPECT_EQ(t.timer.Ticking(), c.ticking) << c.what;
        EXPECT_EQ(t.timer.Enabled(), c.enabled) << c.what;
        // The period reads back as it was set: -5 stays -5 and is not clamped to 0, though it
        // keeps the timer from ticking.
        EXPECT_EQ(t.timer.Interval(), c.interval) << c.what;
    }
}

TEST(TimerTest, StartsOffWithTheDefaultPeriod) {
    Counted t;
    EXPECT_FALSE(t.timer.Enabled());
    EXPECT_FALSE(t.timer.Ticking());
    EXPECT_EQ(t.timer.Interval(), 1000);
}

TEST(TimerTest, PeriodZeroNeverTicksHoweverOftenTheLoopRuns) {
    // Both orders matter: setting 0 first must keep the timer from starting, while setting it last
    // must stop one already running on the default period.
    for (const bool periodFirst : {true, false}) {
        Counted t;
        if (periodFirst) t.timer.SetInterval(0);
        t.timer.SetEnabled(true);
        if (!periodFirst) t.timer.SetInterval(0);
        // A Qt timer with interval 0 fires on every pass of the loop, so 50 passes would show it
        // if the 0 were handed on.
        t.Passes(50);
        EXPECT_EQ(t.ticks, 0) << periodFirst;
        EXPECT_TRUE(t.timer.Enabled()) << "the switch stays on";
    }
}

TEST(TimerTest, ARealPeriodLaterMakesTheEnabledTimerTick) {
    Counted t;
    t.timer.SetInterval(0);
    t.timer.SetEnabled(true);
    t.timer.SetInterval(1);
    EXPECT_TRUE(t.timer.Ticking());
    // The wait ends at the first tick; the ten seconds just keep a timer that never fires from
    // hanging the run.
    QElapsedTimer limit;
    limit.start();
    while (t.ticks == 0 && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_GT(t.ticks, 0);

    t.timer.SetEnabled(false);
    EXPECT_FALSE(t.timer.Ticking());
    EXPECT_EQ(t.timer.Interval(), 1) << "switching off keeps the period";
}
