#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

// What a message box showed before the test answered it.
struct SeenBox {
    bool seen = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box that opens with OK, noting what it showed.
// The returned note stays valid after the box has gone.
inline std::shared_ptr<SeenBox> AnswerNextBox() {
    auto note = std::make_shared<SeenBox>();
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, note] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *note = {true, box->windowTitle(), box->text(), box->icon()};
        box->done(QMessageBox::Ok);
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
    return note;
}

// Runs action once the event loop (a modal one included) runs again.
inline void Soon(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Lets events run until done() holds or a generous limit has passed; returns
// done(). It waits for an outcome and never judges how fast it came.
inline bool WaitFor(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}
