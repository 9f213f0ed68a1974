// SPDX-License-Identifier: MIT
// The yardstick of start-up and memory: a bare Qt Widgets program that opens
// one window of the given client size, paints it once and ends. With "text"
// after the size it also shows one line of Japanese text in the face the
// title window uses: what any program pays to draw such text through the
// system's fonts (font database, one face, its glyphs), and nothing more.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "bench/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    QWidget window;
    window.setFixedSize(width, height);
    if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
        auto* line = new QLabel(QString::fromUtf8("セレクトメニュー"), &window);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        line->setFont(font);
    }
    bench::FirstPaint painted(&window);
    window.show();
    return QApplication::exec();
}
