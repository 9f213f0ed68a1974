// SPDX-License-Identifier: MIT
// A game played through its modal windows: steps that act on each window as it comes up.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "game/dialogs/MessageWindow.h"
#include "tests/support/ModalAnswers.h"

// Acts on modal windows as they come up: each step waits for its window to be
// the active modal one, then runs once. Messages are clicked away at once.
// Steps may open further modal windows; their steps run inside.
class ModalScript {
public:
    struct Step {
        QWidget* window;
        std::function<void()> action;
    };

    explicit ModalScript(std::vector<Step> steps)
        : steps_(std::move(steps)), watch_([this](QWidget* modal) { Look(modal); }) {
        // A window that never closes would stop the test program: after a
        // generous while, fail and close whatever is modal.
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            ADD_FAILURE() << "a modal window stayed open";
            stuck_ = true;
        });
        watchdog_.start(30000);
    }
    bool Done() const { return next_ == steps_.size(); }
    int MessagesClosed() const { return messages_; }

private:
    void Look(QWidget* modal) {
        if (stuck_) {
            if (modal) modal->close();
            return;
        }
        if (auto* message = qobject_cast<dialogs::MessageWindow*>(modal); message && message->isVisible()) {
            ++messages_;
            message->lbMesClick();
            return;
        }
        if (Done() || modal != steps_[next_].window || !modal->isVisible()) return;
        // Taken now, run from its own timer: the action may wait in a nested
        // loop, and a timer does not fire again while its own handler runs.
        Soon(steps_[next_++].action);
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int messages_ = 0;
    bool stuck_ = false;
    QTimer watchdog_;
    ModalWatch watch_;
};
