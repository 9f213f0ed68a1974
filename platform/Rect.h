// SPDX-License-Identifier: MIT
// A rectangle with exclusive right and bottom edges, as the drawing calls take it.
#pragma once

namespace platform {

// A box of pixels: Left <= x < Right, Top <= y < Bottom.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // The same box with its corners in order.
    Rect Normalized() const {
        return {Left < Right ? Left : Right, Top < Bottom ? Top : Bottom, Left < Right ? Right : Left,
                Top < Bottom ? Bottom : Top};
    }
};

}  // namespace platform
