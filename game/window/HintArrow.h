// SPDX-License-Identifier: MIT
// The hint's arrow over the board: from the hero's cell one cell toward his next step.
#pragma once
#include <QWidget>
#include <cstdint>

namespace window {

// An arrow over the board from cell (x, y) one cell the given way (0 up,
// 1 down, 2 left, 3 right), drawn in the sheets' cell size; it takes no
// clicks and goes away by itself after showMs.
class HintArrow : public QWidget {
public:
    static constexpr int kShowMs = 2000;

    HintArrow(QWidget& board, int x, int y, int32_t direction);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x_, y_;
    int32_t direction_;
};

}  // namespace window
