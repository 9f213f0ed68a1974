// SPDX-License-Identifier: MIT
// The yardstick of start-up and memory: a bare Qt Widgets program that opens
// one window of the given client size, paints it once and ends.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "bench/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    QWidget window;
    window.setFixedSize(width, height);
    bench::FirstPaint painted(&window);
    window.show();
    return QApplication::exec();
}
