// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "story/player/StoryWindow.h"
#include "tests/support/SharpScale.h"

namespace story {
namespace {

TEST(SharpScalingTest, ThePictureShowsEveryPixelAsAWholeBlockOnAScreenScaledByTwo) {
    // The folder need not exist, because the test paints the canvas itself and uses no pattern
    // tile.
    StoryWindow form({}, "/nonexistent/");
    platform::Canvas& canvas = form.Canvas();
    // One-pixel stripes and a round shape: hard edges everywhere.
    canvas.SetBrushColor(0xFFFFFF);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.SetBrushColor(0x0000FF);
    // Red goes on the even columns and white stays on the odd ones, so smoothing between
    // neighbours would blend the two colours.
    for (int x = 0; x < canvas.Width(); x += 2) canvas.FillRect({x, 0, x + 1, canvas.Height() / 2});
    canvas.SetPenColor(0x000000);
    canvas.SetBrushColor(0x00FFFF);
    canvas.Ellipse(100, 220, 300, 380);
    EXPECT_TRUE(ShowsSharpAtTwice(form, canvas.Image()));
}

}  // namespace
}  // namespace story
