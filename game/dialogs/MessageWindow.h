// SPDX-License-Identifier: MIT
// The message window: the big announcements of the game, closed by its timer or a click.
#pragma once
#include <QDialog>
#include <chrono>

class QLabel;
class QTimer;

namespace platform {
class Shape;
}

namespace dialogs {

// The message window: a big yellow text on blue that goes away by itself at
// the next tick of its timer, or at once when the text is clicked.
class MessageWindow : public QDialog {
    Q_OBJECT

public:
    // Made late, sinceProgramStart after the program started, the window keeps
    // the beat its timer would have had from the start: the first tick comes
    // at the next multiple of the interval.
    explicit MessageWindow(QWidget* parent = nullptr, std::chrono::milliseconds sinceProgramStart = {});

    // Shows the window modally; 1 when the timer closed it, 2 on a click.
    int ShowModal();

    void lbMesClick();
    void closeTimerTick();

    platform::Shape* frame;  // white, filling the window
    platform::Shape* panel;  // the blue area inside the frame
    QLabel* lbMes;
    // Runs from the program's start on; its tick closes a message that is shown.
    QTimer* closeTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
};

}  // namespace dialogs
