// SPDX-License-Identifier: MIT
// The message window's layout, its free-running timer and the click on its text.
#include "game/dialogs/MessageWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Form.h"

namespace dialogs {

namespace {
constexpr int kMesModalTimer = 1;
constexpr int kMesModalClick = 2;
constexpr int kMesIntervalMs = 3200;
}  // namespace

MessageWindow::MessageWindow(QWidget* parent, std::chrono::milliseconds sinceProgramStart)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    using namespace platform;
    setFont(WindowFont(Face::PGothic, 12));
    setFixedSize(369, 80);
    CentreWhenShown(*this);

    frame = new Shape(this, clBlack, clWhite);
    frame->setGeometry(0, 0, 369, 80);
    panel = new Shape(this, clBlue, clBlue);
    panel->setGeometry(8, 8, 353, 65);

    lbMes = new QLabel(this);
    lbMes->setGeometry(16, 16, 337, 48);
    lbMes->setFont(WindowFont(Face::PGothic, 48, true));
    SetColors(lbMes, clYellow, clBlue);
    lbMes->setTextFormat(Qt::PlainText);
    lbMes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbMes->setWordWrap(false);
    lbMes->installEventFilter(this);

    // Showing the window neither starts nor restarts the timer. Its first
    // count is what is left of the period the program is in; a precise timer
    // keeps that beat.
    closeTimer = new QTimer(this);
    closeTimer->setTimerType(Qt::PreciseTimer);
    connect(closeTimer, &QTimer::timeout, this, &MessageWindow::closeTimerTick);
    closeTimer->start(kMesIntervalMs - int(sinceProgramStart.count() % kMesIntervalMs));
}

int MessageWindow::ShowModal() { return exec(); }

void MessageWindow::lbMesClick() { done(kMesModalClick); }

void MessageWindow::closeTimerTick() {
    // Set at a tick, the whole period counts from the tick.
    if (closeTimer->interval() != kMesIntervalMs) closeTimer->setInterval(kMesIntervalMs);
    if (isVisible()) done(kMesModalTimer);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbMes && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lbMes->rect().contains(mouse->position().toPoint())) {
            lbMesClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window has no key handlers: Esc and Enter do not close it either.
void MessageWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

// Closing it otherwise gives the ordinary cancel result.
void MessageWindow::reject() { done(platform::kModalCancel); }

}  // namespace dialogs
