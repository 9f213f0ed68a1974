// SPDX-License-Identifier: MIT
// Answering modal windows in tests: each answer runs from a single-shot timer
// once the modal loop it waits for runs.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Runs action once the event loop runs again: inside the modal loop that the
// test starts next.
inline void Soon(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Lets events run until done() holds or a generous limit has passed; returns
// done(). It waits for an outcome and never judges how fast it came.
inline bool WaitFor(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// Looks at the active modal window from a single-shot timer, armed again after
// each look, for as long as it lives.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget* modal)> look) : look_(std::move(look)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            look_(QApplication::activeModalWidget());
            timer_.start(kIntervalMs);
        });
        timer_.start(0);
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    static constexpr int kIntervalMs = 5;
    std::function<void(QWidget*)> look_;
    QTimer timer_;
};

// What a message box showed before the test answered it.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
};

// Accepts every message box that opens while it lives, noting what each
// showed. before, when given, runs first, with the box still open in front of
// its window.
class MessageBoxes {
public:
    explicit MessageBoxes(std::function<void()> before = {})
        : before_(std::move(before)), watch_([this](QWidget* modal) {
              if (auto* box = qobject_cast<QMessageBox*>(modal)) Answer(*box);
          }) {}

    const std::vector<SeenBox>& Seen() const { return seen_; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const SeenBox& box : seen_) texts.push_back(box.text.toStdString());
        return texts;
    }

private:
    void Answer(QMessageBox& box) {
        if (before_) before_();
        seen_.push_back({box.windowTitle(), box.text(), box.icon(), box.buttons().size()});
        box.accept();
    }

    std::function<void()> before_;
    std::vector<SeenBox> seen_;
    ModalWatch watch_;
};
