#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

// The widgets under test need one application object for the whole program.
inline QApplication& WindowApp() {
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

// One key as the platform delivers it: a press with its text, then a release.
inline void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Runs action as soon as a modal loop is running.
inline void WhenModal(std::function<void()> action) {
    QTimer::singleShot(0, [action] { action(); });
}

// A fixture base that makes the application before the fixture's widgets.
struct WithWindowApp {
    WithWindowApp() { WindowApp(); }
};
