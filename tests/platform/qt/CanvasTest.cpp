// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/Canvas.h"

using platform::Bitmap;
using platform::BrushStyle;
using platform::Canvas;
using platform::FillStyle;
using platform::Point;
using platform::Rect;

namespace {

// Draws shapes, lines, fills and text on small in-memory canvases and compares the outcome pixel
// by pixel. Colours given to a canvas hold red in the low byte, while its image and the Bitmap
// tiles hold red in the high byte, so PixelOf converts wherever the two meet. Pen, brush and font
// are state of the canvas and must be set before the drawing call that uses them. Outline, brush
// and background usually get three different colours, so that a pixel read back with Pixel, or
// tallied by Count, tells which of them painted it.
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000, kLime = 0x00FF00,
                   kYellow = 0x00FFFF;

// The smallest box holding every pixel that is not the background.
Rect Painted(const Canvas& c, uint32_t background) {
    // Starts inside out, with the near edges at the far side and the far edges at 0, so the first
    // painted pixel sets all four. If nothing is painted, this inverted box is what comes back.
    Rect r{c.Width(), c.Height(), 0, 0};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) != background) {
                r.Left = std::min(r.Left, x), r.Top = std::min(r.Top, y);
                // Right and Bottom are exclusive, hence the + 1: a single pixel at (4, 7) gives
                // the box 4, 7, 5, 8.
                r.Right = std::max(r.Right, x + 1), r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

int Count(const Canvas& c, uint32_t color) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) n += c.Pixel(x, y) == color;
    return n;
}

void ExpectBox(const Rect& got, const Rect& want, const std::string& what) {
    // EXPECT rather than ASSERT, so one run reports each edge that is off and not just the first.
    EXPECT_EQ(got.Left, want.Left) << what;
    EXPECT_EQ(got.Top, want.Top) << what;
    EXPECT_EQ(got.Right, want.Right) << what;
    EXPECT_EQ(got.Bottom, want.Bottom) << what;
}

// A tile whose every pixel is different, to tell where each one lands.
Bitmap NumberedTile(int w, int h) {
    Bitmap tile(w, h);
    // The column goes into the high byte and the row into the middle one: in a 5x3 tile, pixel (4,
    // 2) is 0x102030 + 0x040000 + 0x000200 = 0x142230. Swapped axes or a shifted start therefore
    // show up as a wrong value.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tile.SetPixel(x, y, 0x102030 + 0x010000 * x + 0x000100 * y);
    return tile;
}

}  // namespace

TEST(CanvasTest, PixelsAreColourValuesAndOutsideIsInvalid) {
    Canvas c(4, 3, kRed);
    EXPECT_EQ(c.Pixel(0, 0), kRed);
    // The same pixel read past the canvas: kRed is 0x0000FF to Pixel but 0xFF0000 in the image.
    // The mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(c.Image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "stored as 0xRRGGBB";
    c.SetPixel(3, 2, 0x123456);
    EXPECT_EQ(c.Pixel(3, 2), 0x123456u);
    // One point just beyond each of the four edges. The value for outside, 0xFFFFFFFF, uses the
    // top byte and so cannot be mistaken for kWhite, 0xFFFFFF.
    for (const Point p : {Point{-1, 0}, Point{4, 0}, Point{0, -1}, Point{0, 3}})
        EXPECT_EQ(c.Pixel(p.X, p.Y), 0xFFFFFFFFu) << p.X << "," << p.Y;
}

TEST(CanvasTest, RectangleHasExclusiveRightAndBottomAndSortedCorners) {
    const struct {
        const char* what;
        int l, t, r, b;
    } kCases[] = {
        {"in order", 2, 3, 9, 8},        {"right and bottom first", 9, 8, 2, 3}, {"bottom first", 2, 8, 9, 3},
        {"one pixel wide", 4, 2, 5, 9},  {"two pixels high", 1, 4, 10, 6},       {"three by three", 3, 3, 6, 6},
        {"over the edge", -2, -2, 4, 4},
    };
    // The expected picture is worked out anew for each box from its sorted corners. Thin boxes are
    // all border: in the one 4 to 5 wide, x == l and x == r - 1 are both column 4, so no blue is
    // expected. The three by three box keeps a single blue pixel at (4, 4).
    for (const auto& c : kCases) {
        Canvas canvas(12, 12, kBlack);
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        canvas.Rectangle(c.l, c.t, c.r, c.b);
        const int l = std::min(c.l, c.r), r = std::max(c.l, c.r);
        const int t = std::min(c.t, c.b), b = std::max(c.t, c.b);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // For the box from -2 to 4, the left and top borders fall off the canvas. Only
                // column 3 and row 3 show red, and (0, 0) must be blue: clipping must not move the
                // border to the canvas edge.
                const bool in = x >= l && x < r && y >= t && y < b;
                const bool border = in && (x == l || x == r - 1 || y == t || y == b - 1);
                const uint32_t want = border ? kRed : in ? kBlue : kBlack;
                ASSERT_EQ(canvas.Pixel(x, y), want) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(CanvasTest, EmptyBoxesDrawNothing) {
    Canvas c(10, 10, kBlack);
    c.SetPenColor(kRed);
    c.SetBrushColor(kBlue);
    // Each of the three boxes has no width or no height, but a real extent the other way. An
    // outline drawn without checking for that would leave a red line here.
    c.Rectangle(3, 3, 3, 8);
    c.Ellipse(2, 5, 8, 5);
    c.FillRect({4, 4, 4, 9});
    // All 10 x 10 pixels are still background.
    EXPECT_EQ(Count(c, kBlack), 100);
}

TEST(CanvasTest, ClearBrushKeepsTheInside) {
    Canvas c(20, 20, kLime);
    c.SetPenColor(kRed);
    c.SetBrushClear();
    c.Rectangle(0, 0, 10, 10);
    c.Ellipse(10, 10, 20, 20);
    c.Polygon({{2, 12}, {8, 12}, {5, 18}});
    c.FillRect({12, 0, 20, 8});
    // The seed lies in the area FillRect was just asked to paint, and no red encloses it, so a
    // fill that ignored the clear brush would recolour this pixel and much around it.
    c.FloodFill(15, 3, kRed, FillStyle::Border);
    EXPECT_EQ(c.Pixel(5, 5), kLime);
    EXPECT_EQ(c.Pixel(15, 15), kLime);
    EXPECT_EQ(c.Pixel(5, 14), kLime);
    EXPECT_EQ(c.Pixel(15, 3), kLime);
    // The outlines must still appear: a clear brush switches off the inside only, not the pen.
    EXPECT_EQ(c.Pixel(0, 0), kRed);
    EXPECT_EQ(c.Pixel(10, 15), kRed);
}

// Boxes of even and odd, equal and unequal sides go through the same checks, since rounding in an
// ellipse differs between them.
TEST(CanvasTest, EllipseIsInscribedClosedAndFilled) {
    const Rect kBoxes[] = {{5, 5, 25, 25},  {10, 10, 20, 20}, {20, 30, 25, 40}, {30, 3, 34, 7},
                           {3, 40, 49, 60}, {2, 2, 62, 8},    {40, 10, 47, 17}, {7, 7, 73, 73}};
    for (const Rect& box : kBoxes) {
        const std::string what = std::to_string(box.Width()) + "x" + std::to_string(box.Height());
        Canvas c(80, 80, kBlack);
        c.SetPenColor(kRed);
        c.SetBrushColor(kBlue);
        c.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
        ExpectBox(Painted(c, kBlack), box, what + " touches its box and stays inside");
        // Mirror images left-right and top-bottom.
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x) {
                // Right is exclusive, so the partner of x is Left + Right - 1 - x: in the box 5 to
                // 25, column 5 pairs with column 24.
                ASSERT_EQ(c.Pixel(x, y), c.Pixel(box.Left + box.Right - 1 - x, y)) << what;
                ASSERT_EQ(c.Pixel(x, y), c.Pixel(x, box.Top + box.Bottom - 1 - y)) << what;
            }
        if (box.Width() > 2 && box.Height() > 2) {
            EXPECT_EQ(c.Pixel((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2), kBlue) << what;
        }
        // The outline holds: filling the outside does not reach the brush.
        const int inside = Count(c, kBlue);
        c.SetBrushColor(kLime);
        // A border fill passes over any colour but the red it stops at. One hole in the outline
        // would let lime run in and replace blue, which is why the number of blue pixels is taken
        // beforehand. The seed (0, 0) lies outside all the boxes.
        c.FloodFill(0, 0, kRed, FillStyle::Border);
        EXPECT_EQ(Count(c, kBlue), inside) << what;
        // No black may be left either: the fill reached everything outside, and no unpainted pixel
        // remains between outline and brush.
        EXPECT_EQ(Count(c, kBlack), 0) << what;
    }
}

TEST(CanvasTest, PolygonDrawsItsClosedOutlineThroughEveryPoint) {
    Canvas c(20, 20, kBlack);
    c.SetPenColor(kRed);
    c.SetBrushColor(kBlue);
    c.Polygon({{2, 2}, {10, 2}, {10, 10}, {2, 10}});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The far corners belong to the shape, unlike with Rectangle: points at 2 and 10 give
            // 9 columns, 2 to 10 inclusive, with the outline on column 10 itself.
            const bool in = x >= 2 && x <= 10 && y >= 2 && y <= 10;
            const bool edge = in && (x == 2 || x == 10 || y == 2 || y == 10);
            ASSERT_EQ(c.Pixel(x, y), edge ? kRed : in ? kBlue : kBlack) << x << "," << y;
        }
}

TEST(CanvasTest, PolygonFillsByTheEvenOddRule) {
    // A five-pointed star drawn in one stroke winds twice around its centre,
    // which therefore stays empty; its points are filled.
    Canvas c(64, 64, kBlack);
    c.SetPenColor(kRed);
    c.SetBrushColor(kBlue);
    c.Polygon({{32, 2}, {50, 58}, {3, 22}, {61, 22}, {14, 58}});
    // Going left from (32, 34) meets two edges, near x = 22 and x = 19; an even number means
    // outside. From (32, 10) only one edge is met, near x = 29, so that point is filled.
    EXPECT_EQ(c.Pixel(32, 34), kBlack) << "centre, inside twice";
    EXPECT_EQ(c.Pixel(32, 10), kBlue) << "top point";
    EXPECT_EQ(c.Pixel(12, 24), kBlue) << "left point";
    EXPECT_EQ(c.Pixel(47, 54), kBlue) << "lower right point";
    EXPECT_EQ(c.Pixel(2, 60), kBlack) << "outside";
    for (const Point p : {Point{32, 2}, Point{50, 58}, Point{3, 22}, Point{61, 22}, Point{14, 58}})
        EXPECT_EQ(c.Pixel(p.X, p.Y), kRed) << "corner " << p.X << "," << p.Y;
}

TEST(CanvasTest, PolygonThroughOnePointTwiceFillsBothLoops) {
    // Bow and shaft of one outline meeting at a point, as a key is drawn.
    Canvas c(60, 60, kBlack);
    c.SetPenColor(kRed);
    c.SetBrushColor(kBlue);
    // (55, 5) is listed twice, and the outline closes from there back to (40, 20). Left of (44, 9)
    // lies just the edge at x = 40, and left of (12, 47) just the one near x = 8: one crossing
    // each, so both loops are filled. Treating the repeated point as the end of the outline would
    // lose the shaft.
    c.Polygon({{40, 20}, {40, 5}, {55, 5}, {5, 50}, {5, 55}, {52, 12}, {55, 5}});
    EXPECT_EQ(c.Pixel(44, 9), kBlue) << "bow";
    EXPECT_EQ(c.Pixel(12, 47), kBlue) << "shaft";
    EXPECT_EQ(c.Pixel(30, 40), kBlack) << "outside";
}

TEST(CanvasTest, LinesLeaveOutTheirEndPointAndHaveNoGaps) {
    const struct {
        const char* what;
        Point from, to;
    } kLines[] = {
        {"right", {2, 5}, {12, 5}},     {"left", {12, 5}, {2, 5}},
        {"down", {5, 1}, {5, 18}},      {"up", {5, 18}, {5, 1}},
        {"diagonal", {1, 1}, {15, 15}}, {"shallow", {1, 3}, {18, 9}},
        {"steep", {3, 1}, {8, 19}},     {"steep back", {8, 19}, {3, 1}},
        {"one step", {4, 4}, {5, 4}},   {"anti-diagonal", {15, 2}, {2, 15}},
    };
    for (const auto& l : kLines) {
        Canvas c(20, 20, kBlack);
        c.SetPenColor(kWhite);
        c.MoveTo(l.from.X, l.from.Y);
        c.LineTo(l.to.X, l.to.Y);
        // The pen moves to the end point even though that pixel is not painted, so the next LineTo
        // carries on from there.
        EXPECT_EQ(c.PenPos().X, l.to.X) << l.what;
        EXPECT_EQ(c.PenPos().Y, l.to.Y) << l.what;
        EXPECT_EQ(c.Pixel(l.from.X, l.from.Y), kWhite) << l.what << ": start drawn";
        EXPECT_EQ(c.Pixel(l.to.X, l.to.Y), kBlack) << l.what << ": end left out";
        // A line takes one pixel per step along its longer axis. The shallow one goes 17 across
        // and 6 down, so it must paint 17 pixels, the start included and the end not.
        const int steps = std::max(std::abs(l.to.X - l.from.X), std::abs(l.to.Y - l.from.Y));
        EXPECT_EQ(Count(c, kWhite), steps) << l.what << ": one pixel per step";
        // Every pixel but the start has a neighbour (diagonals count) nearer the start.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                if (c.Pixel(x, y) != kWhite || (x == l.from.X && y == l.from.Y)) continue;
                bool linked = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        linked |= (dx || dy) && c.Pixel(x + dx, y + dy) == kWhite &&
                                  std::max(std::abs(x + dx - l.from.X), std::abs(y + dy - l.from.Y)) <
                                      std::max(std::abs(x - l.from.X), std::abs(y - l.from.Y));
                ASSERT_TRUE(linked) << l.what << " gap at " << x << "," << y;
            }
    }
}

TEST(CanvasTest, LineChainDrawsTheMiddlePointOnce) {
    Canvas c(20, 20, kBlack);
    c.SetPenColor(kWhite);
    c.MoveTo(2, 2);
    c.LineTo(10, 2);
    // The first line leaves (10, 2) unpainted and this one paints it as its own start, so the
    // corner has no gap.
    c.LineTo(10, 9);
    EXPECT_EQ(c.Pixel(10, 2), kWhite);
    EXPECT_EQ(c.Pixel(10, 8), kWhite);
    EXPECT_EQ(c.Pixel(10, 9), kBlack);
    // Columns 2 to 9 of the first line and rows 2 to 8 of the second; an end point painted by
    // mistake would make it 16.
    EXPECT_EQ(Count(c, kWhite), 8 + 7);
}

TEST(CanvasTest, SlantedLinesCloseARegionAgainstFills) {
    // A triangle of lines at awkward slopes: the fill inside must not leak.
    Canvas c(40, 40, kWhite);
    c.SetPenColor(kBlack);
    c.MoveTo(3, 30);
    c.LineTo(20, 2);
    c.LineTo(37, 33);
    // Ending on the first point closes the outline: (3, 30) was already painted as the start of
    // the first line, so leaving it out here opens no hole.
    c.LineTo(3, 30);
    c.SetBrushColor(kYellow);
    c.FloodFill(20, 20, kBlack, FillStyle::Border);
    EXPECT_EQ(c.Pixel(20, 20), kYellow);
    // The four canvas corners and a point just under the lowest side, which passes near y = 31 at
    // x = 20, would turn yellow if the fill leaked.
    for (const Point p : {Point{0, 0}, Point{39, 0}, Point{0, 39}, Point{39, 39}, Point{20, 36}})
        EXPECT_EQ(c.Pixel(p.X, p.Y), kWhite) << p.X << "," << p.Y;
}

TEST(CanvasTest, FillToBorderStepsOnlyLeftRightUpDown) {
    // A diagonal of border pixels seals the corner it cuts off.
    Canvas c(10, 10, kWhite);
    for (int i = 0; i <= 5; ++i) c.SetPixel(i, 5 - i, kBlack);
    c.SetBrushColor(kRed);
    c.FloodFill(0, 0, kBlack, FillStyle::Border);
    EXPECT_EQ(c.Pixel(0, 0), kRed);
    EXPECT_EQ(c.Pixel(2, 2), kRed);
    EXPECT_EQ(c.Pixel(3, 3), kWhite) << "beyond the diagonal";
    EXPECT_EQ(c.Pixel(9, 9), kWhite);
    // The diagonal holds the pixels with x + y = 5. Before it lie rows of 5, 4, 3, 2 and 1 pixels,
    // 15 in all; a fill that also stepped diagonally would slip between the border pixels.
    EXPECT_EQ(Count(c, kRed), 15);
}

TEST(CanvasTest, FillToBorderCrossesOtherColours) {
    Canvas c(10, 10, kWhite);
    c.SetPenColor(kBlack);
    c.SetBrushColor(kLime);
    c.Rectangle(0, 0, 10, 10);
    c.SetPixel(4, 4, kBlue);
    c.SetBrushColor(kRed);
    c.FloodFill(2, 2, kBlack, FillStyle::Border);
    EXPECT_EQ(c.Pixel(4, 4), kRed);
    // The inside is 8 x 8, with the blue pixel painted over as well: only the border colour stops
    // this kind of fill. The border itself is 4 x 10 - 4 = 36 pixels.
    EXPECT_EQ(Count(c, kRed), 64);
    EXPECT_EQ(Count(c, kBlack), 36);
}

TEST(CanvasTest, FillSeedOnTheStoppingColourPaintsNothing) {
    const struct {
        const char* what;
        FillStyle style;
        uint32_t key;
    } kCases[] = {
        {"border: seed has the border colour", FillStyle::Border, kBlack},
        {"surface: seed has another colour", FillStyle::Surface, kLime},
    };
    // The key means opposite things in the two styles: Border stops at that colour, Surface
    // spreads only over it. The black seed is thus refused by both, once for matching the key and
    // once for differing from it.
    for (const auto& k : kCases) {
        Canvas c(8, 8, kWhite);
        c.SetPixel(3, 3, kBlack);
        c.SetBrushColor(kRed);
        c.FloodFill(3, 3, k.key, k.style);
        EXPECT_EQ(Count(c, kRed), 0) << k.what;
        // There is no lime on this canvas to stop a Border fill, so a seed wrongly moved onto it
        // would paint much of it red. Here x is just left of the canvas, in the next call y just
        // below it.
        c.FloodFill(-1, 3, kLime, FillStyle::Border);
        c.FloodFill(3, 8, kLime, FillStyle::Border);
        EXPECT_EQ(Count(c, kRed), 0) << k.what << ": seed outside";
    }
}

TEST(CanvasTest, FillOverSurfacePaintsOnlyThatColour) {
    Canvas c(12, 6, kLime);
    c.SetPixel(5, 0, kWhite);
    for (int y = 0; y < 6; ++y) c.SetPixel(6, y, kWhite);  // wall
    c.SetPixel(2, 2, kBlue);                               // island of another colour
    c.SetBrushColor(kYellow);
    c.FloodFill(0, 0, kLime, FillStyle::Surface);
    EXPECT_EQ(c.Pixel(2, 2), kBlue);
    EXPECT_EQ(c.Pixel(5, 0), kWhite);
    EXPECT_EQ(c.Pixel(7, 0), kLime) << "beyond the wall";
    // Columns 0 to 5 by 6 rows, less the blue island and the white pixel at (5, 0).
    EXPECT_EQ(Count(c, kYellow), 6 * 6 - 2);
}

TEST(CanvasTest, FillWithTheSurfaceColourEnds) {
    Canvas c(30, 30, kLime);
    c.SetBrushColor(kLime);
    // Filled pixels look the same as unfilled ones here, so a fill that tells where it has been by
    // colour alone would go round without end.
    c.FloodFill(10, 10, kLime, FillStyle::Surface);
    EXPECT_EQ(Count(c, kLime), 900);
    // A pattern holding the surface colour paints the region once.
    Bitmap tile(2, 1);
    // A tile holds image values, so canvas colours pass through PixelOf on the way in.
    tile.SetPixel(0, 0, platform::PixelOf(kLime));
    tile.SetPixel(1, 0, platform::PixelOf(kRed));
    c.SetBrushPattern(tile);
    c.FloodFill(10, 10, kLime, FillStyle::Surface);
    // Lime falls on even columns and red on odd ones: 15 of the 30 columns, by 30 rows.
    EXPECT_EQ(Count(c, kRed), 450);
}

TEST(CanvasTest, PatternIsTiledFromTheCanvasOrigin) {
    const Bitmap tile = NumberedTile(5, 3);
    const auto expectTiled = [&](const Canvas& c, const Rect& box, const char* what) {
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const bool in = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                // Tile coordinates come from the canvas position, not from the corner of the box:
                // canvas pixel (11, 2) shows tile pixel (1, 2), whichever box painted it.
                const uint32_t want = in ? platform::PixelOf(tile.Pixel(x % 5, y % 3)) : kBlack;
                ASSERT_EQ(c.Pixel(x, y), want) << what << " at " << x << "," << y;
            }
    };
    Canvas one(24, 16, kBlack);
    one.SetBrushPattern(tile);
    EXPECT_EQ(one.BrushKind(), BrushStyle::Pattern);
    one.FillRect({3, 2, 21, 13});
    expectTiled(one, {3, 2, 21, 13}, "one box");
    // Two boxes side by side join without a seam.
    Canvas two(24, 16, kBlack);
    two.SetBrushPattern(tile);
    two.FillRect({3, 2, 11, 13});
    // This box starts at x = 11, in the middle of a tile. Tiling from the box corner would restart
    // the pattern there and show a seam.
    two.FillRect({11, 2, 21, 13});
    expectTiled(two, {3, 2, 21, 13}, "two boxes");
}

TEST(CanvasTest, PatternBrushFillsShapesAndFloods) {
    const Bitmap tile = NumberedTile(4, 4);
    Canvas c(30, 30, kWhite);
    c.SetPenColor(kBlack);
    c.SetBrushPattern(tile);
    c.Rectangle(2, 2, 12, 12);
    // 5 % 4 = 1 and 6 % 4 = 2: the inside of the rectangle follows the canvas origin too, although
    // the shape starts at (2, 2).
    EXPECT_EQ(c.Pixel(5, 6), platform::PixelOf(tile.Pixel(1, 2)));
    EXPECT_EQ(c.Pixel(2, 6), kBlack);
    c.FloodFill(20, 20, kBlack, FillStyle::Border);
    EXPECT_EQ(c.Pixel(21, 27), platform::PixelOf(tile.Pixel(1, 3)));
    // A solid colour drops the pattern.
    c.SetBrushColor(kWhite);
    EXPECT_EQ(c.BrushKind(), BrushStyle::Solid);
    c.FillRect({0, 0, 30, 30});
    EXPECT_EQ(Count(c, kWhite), 900);
}

TEST(CanvasTest, PenAndBrushPersistBetweenOperations) {
    Canvas c(40, 20, kBlack);
    c.SetPenColor(kLime);
    c.SetBrushColor(kRed);
    // The colours are set once, above, and each kind of operation then runs in turn. A shape that
    // changed pen or brush for its own use without restoring them would spoil the ones after it.
    c.Rectangle(0, 0, 10, 10);
    c.Ellipse(10, 0, 20, 10);
    c.Polygon({{22, 1}, {30, 1}, {26, 9}});
    c.MoveTo(0, 15);
    c.LineTo(10, 15);
    c.FillRect({32, 0, 40, 8});
    EXPECT_EQ(c.PenColor(), kLime);
    EXPECT_EQ(c.BrushColor(), kRed);
    EXPECT_EQ(c.Pixel(0, 0), kLime);
    EXPECT_EQ(c.Pixel(5, 5), kRed);
    EXPECT_EQ(c.Pixel(10, 5), kLime);
    EXPECT_EQ(c.Pixel(15, 5), kRed);
    EXPECT_EQ(c.Pixel(26, 3), kRed);
    EXPECT_EQ(c.Pixel(5, 15), kLime);
    EXPECT_EQ(c.Pixel(35, 5), kRed);
}

TEST(CanvasTest, FontSizeInPointsIsConvertedAt96Dpi) {
    // Pixels are points x 96 / 72, rounded to nearest: 8 points give 10.67 and so 11, while 10
    // points give 13.33 and so 13. Cutting off the fraction would fail on the 8.
    const struct { int points, pixels; } kSizes[] = {{12, 16}, {8, 11}, {9, 12}, {10, 13}, {24, 32}};
    Canvas c(1, 1);
    for (const auto& s : kSizes) {
        c.SetFontSize(s.points);
        EXPECT_EQ(c.FontHeight(), s.pixels) << s.points << " points";
    }
}

TEST(CanvasTest, TextSitsOnAnOpaqueBrushBackground) {
    Canvas c(120, 40, kLime);
    c.SetFontSize(12);
    c.SetFontBold(true);
    c.SetFontColor(kBlack);
    c.SetBrushColor(kYellow);
    const Point size = c.TextExtent("EXIT");
    ASSERT_GT(size.X, 20);
    EXPECT_EQ(size.Y, 16) << "the cell is the character height";
    c.TextOut(10, 5, "EXIT");
    const Rect cell{10, 5, 10 + size.X, 5 + size.Y};
    // The cell is background or ink, and nothing outside it changes.
    int ink = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const bool in = x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
            const uint32_t p = c.Pixel(x, y);
            // Only the two pure colours are allowed in the cell, so smoothed glyph edges with
            // blended colours fail here, as does ink that sticks out of the cell.
            ASSERT_TRUE(in ? p == kBlack || p == kYellow : p == kLime) << x << "," << y;
            ink += p == kBlack;
        }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(c.Pixel(10, 5), kYellow) << "background at the cell's corner";
}

TEST(CanvasTest, TextWithClearBrushKeepsTheBackground) {
    Canvas c(120, 40, kLime);
    c.SetBrushClear();
    c.SetFontColor(kRed);
    c.TextOut(4, 4, "掲示板");
    EXPECT_GT(Count(c, kRed), 20);
    // Red and lime together make up the whole canvas: no background box was painted and no mixed
    // colour appears.
    EXPECT_EQ(Count(c, kRed) + Count(c, kLime), 120 * 40);
}

TEST(CanvasTest, WindowFontNamesMapToTheInstalledFonts) {
    const struct {
        const char* windows;
        const char* installed;
    } kFaces[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ 明朝", "IPAMincho"}};
    const std::string text = "掲示板 EXIT [宝] ．･";
    for (const auto& f : kFaces) {
        Canvas a(200, 30, kWhite), b(200, 30, kWhite);
        a.SetFontName(f.windows);
        b.SetFontName(f.installed);
        a.TextOut(0, 0, text);
        b.TextOut(0, 0, text);
        // Whole images are compared, so any difference in glyph shape, size or spacing between the
        // two names shows.
        EXPECT_EQ(a.Image(), b.Image()) << f.windows;
    }
    // The loop above would also pass if all names fell back to one font. A canvas with its font
    // name left unset must therefore differ from one set to Mincho.
    Canvas gothic(200, 30, kWhite), mincho(200, 30, kWhite);
    mincho.SetFontName("ＭＳ Ｐ明朝");
    gothic.TextOut(0, 0, text);
    mincho.TextOut(0, 0, text);
    EXPECT_NE(gothic.Image(), mincho.Image());
}
