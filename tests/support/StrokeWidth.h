// SPDX-License-Identifier: MIT
// How wide the strokes of light letters on a dark ground are.
#pragma once
#include <QImage>

// The mean length of the horizontal runs of light pixels.
inline double StrokeWidth(const QImage& image) {
    int ink = 0, runs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool lit = qGray(image.pixel(x, y)) > 128;
            ink += lit;
            runs += lit && (x == 0 || qGray(image.pixel(x - 1, y)) <= 128);
        }
    return runs ? double(ink) / runs : 0;
}
