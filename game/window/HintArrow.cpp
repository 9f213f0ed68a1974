// SPDX-License-Identifier: MIT
// The hint's arrow over the board.
#include "game/window/HintArrow.h"

#include <QPainter>
#include <QTimer>

#include "game/window/BoardPainter.h"

namespace window {

// Draws a yellow arrow from a cell's centre toward one neighbour, on a child widget laid over the
// whole board so that cell coordinates become widget pixels directly; the constructor shows it and
// starts the timer that deletes it.
HintArrow::HintArrow(QWidget& board, int x, int y, int32_t direction)
    : QWidget(&board), x_(x), y_(y), direction_(direction) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    show();
    QTimer::singleShot(kShowMs, this, [this] { deleteLater(); });
}

void HintArrow::paintEvent(QPaintEvent*) {
    static const QPointF kStep[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const QPointF step = kStep[direction_];
    const QPointF from(x_ * kChip + kChip / 2.0, y_ * kChip + kChip / 2.0);
    // With a reach of 1.2 cells the tip passes the neighbour's centre by 0.2 of a cell.
    const QPointF tip = from + step * kChip * 1.2;
    const QPointF side(-step.y(), step.x());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, tip - step * 8);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygonF({tip, tip - step * 14 + side * 10, tip - step * 14 - side * 10}));
}

}  // namespace window
