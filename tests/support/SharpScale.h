// SPDX-License-Identifier: MIT
// Checks that a widget showing a picture pixel for pixel stays sharp on a
// screen scaled by two: every picture pixel becomes a 2 x 2 block of its own
// colour, never a blend with its neighbours. Only the widget itself is
// rendered; its child controls are left out.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

inline testing::AssertionResult ShowsSharpAtTwice(QWidget& widget, const QImage& picture) {
    QImage twice(picture.size() * 2, QImage::Format_RGB32);
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::black);
    widget.render(&twice, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    int blended = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            for (int d = 0; d < 4; ++d)
                if (twice.pixel(2 * x + d % 2, 2 * y + d / 2) != shown.pixel(x, y)) {
                    if (blended++ == 0) first = {x, y};
                    break;
                }
    if (blended == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << blended << " picture pixels not shown as sharp 2 x 2 blocks, the first at ("
                                       << first.x() << ", " << first.y() << ")";
}
