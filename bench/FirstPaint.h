// SPDX-License-Identifier: MIT
// Reports the moment a window has painted for the first time, for the start-up figures.
#pragma once
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

#include "bench/Memory.h"

namespace bench {

// The monotonic clock in nanoseconds: one clock for every process of a run, so
// the driver's launch time and a probe's paint time can be subtracted.
inline long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Writes "<what> <monotonic ns> <peak kB> <anonymous kB>" to standard output
// and ends the process at once, without the teardown that is not part of what
// is measured. The memory is read from the process's own memory map: the
// launcher's figure for a child started by vfork or fork counts the launcher's
// memory too. The anonymous memory is the heap, the stacks and the written
// pages of the libraries at this moment, the part no other program shares.
[[noreturn]] inline void ReportAndExit(const char* what) {
    std::printf("%s %lld %ld %ld\n", what, MonotonicNs(), StatusKb("VmHWM"), StatusKb("RssAnon"));
    std::fflush(stdout);
    _exit(0);
}

// Watches a window for its first paint at which ready() holds, then runs
// painted(), by default reporting "painted" and ending the process. The call
// is queued behind the paint, so it comes after the window and all its
// children were drawn and the picture was handed to the platform.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window, std::function<bool()> ready = {}, std::function<void()> painted = {})
        : window_(window), ready_(std::move(ready)), painted_(std::move(painted)) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && watched == window_ && event->type() == QEvent::Paint && (!ready_ || ready_())) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { painted_ ? painted_() : ReportAndExit("painted"); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<bool()> ready_;
    std::function<void()> painted_;
    bool seen_ = false;
};

}  // namespace bench
