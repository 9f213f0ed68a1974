// SPDX-License-Identifier: MIT
// Whole pictures against references laid from the pictures' tables, step by
// step with the canvas's own shapes, fills and text, and compared pixel by
// pixel: a missing, moved or miscounted piece shows as a difference.
#include "platform/qt/Bitmap.h"
#include "platform/qt/Fonts.h"
#include "tests/story/scenes/SceneFixture.h"

using namespace story;
using platform::Canvas;
using platform::FillStyle;
using platform::Point;

// Draws each listed picture twice, once through the fixture's Show and once through Reference on a
// second canvas of the same size, and requires equal images. Each lay function, such as Elder or
// Castle, calls Reference, which turns a step into canvas calls; Frame goes first because the
// pictures are painted inside it. Order carries meaning: later shapes cover earlier ones, and a
// border fill stops at the black outlines already drawn, so moving a step can change the picture.
class ReferenceTest : public SceneTest {};

namespace {

constexpr int C = 300;                  // the scene's centre x
constexpr uint32_t kNone = 0xFFFFFFFF;  // no brush

// The table steps written straight onto a canvas: pen and brush as each step
// names them.
class Reference {
public:
    // Keeps a reference to the canvas, which must outlive this object. The folder must end in a
    // slash, since Pattern appends the bare file name to it.
    Reference(Canvas& canvas, std::string tileFolder) : c_(canvas), tileFolder_(std::move(tileFolder)) {}

    void Rect(int l, int t, int r, int b, uint32_t pen, uint32_t brush) {
        Use(pen, brush);
        c_.Rectangle(l, t, r, b);
    }
    void Oval(int l, int t, int r, int b, uint32_t pen, uint32_t brush) {
        Use(pen, brush);
        c_.Ellipse(l, t, r, b);
    }
    void Poly(const std::vector<Point>& points, uint32_t pen, uint32_t brush) {
        Use(pen, brush);
        c_.Polygon(points);
    }
    // Reads points[0] at once, so the list needs at least one point.
    void Lines(const std::vector<Point>& points, uint32_t pen) {
        c_.SetPenColor(pen);
        c_.MoveTo(points[0].X, points[0].Y);
        for (size_t i = 1; i < points.size(); ++i) c_.LineTo(points[i].X, points[i].Y);
    }
    // Spreads from (x, y) over whatever colours it meets until it reaches `border`, so the outline
    // must already be closed in that colour, or the fill runs out into the rest of the picture.
    void ToBorder(int x, int y, uint32_t brush, uint32_t border) {
        c_.SetBrushColor(brush);
        c_.FloodFill(x, y, border, FillStyle::Border);
    }
    void OverSurface(int x, int y, uint32_t brush, uint32_t surface) {
        c_.SetBrushColor(brush);
        c_.FloodFill(x, y, surface, FillStyle::Surface);
    }
    // The tile repeats from the canvas corner, not the rectangle's, as the fixture's TileAt
    // reckons too: (270, 100) shows pixel (4, 0) of the 7 by 5 test tile, since 270 % 7 = 4.
    // Neighbouring rectangles thus join without a seam.
    void Pattern(int l, int t, int r, int b) {
        platform::Bitmap tile;
        tile.LoadFromFile(tileFolder_ + "MiniTail.bmp");
        c_.SetBrushPattern(tile);
        c_.FillRect({l, t, r, b});
        c_.SetBrushColor(clWhite);
    }
    // The window font, black, at a size in points, on the brush colour.
    void Text(int x, int y, const std::string& text, int points, bool bold, uint32_t brush) {
        c_.SetBrushColor(brush);
        c_.SetFontName(platform::FaceName(platform::Face::PGothic));
        c_.SetFontColor(clBlack);
        c_.SetFontSize(points);
        c_.SetFontBold(bold);
        c_.TextOut(x, y, text);
    }

    void Frame() {
        // The white pen takes column 147 and the next rectangle starts at 150, which leaves a
        // black band two pixels wide, columns 148 and 149, around the picture.
        Rect(147, 97, 453, 303, clWhite, clBlack);
        Rect(150, 100, 450, 300, clWhite, clWhite);
    }
    void Sun(int x, int y) { Oval(x, y, x + 20, y + 20, clBlack, clRed); }
    // Three overlapping circles, then a white box that wipes the outlines inside the cloud. For s
    // = 10 the circles start at x, x + 15 and x + 30, and the box runs from the first centre, x +
    // 10, to just before the last, x + 40, so the outer arcs stay.
    void Cloud(int x, int y, int s) {
        for (int i = 0; i < 3; ++i) Oval(x + i * (s + 5), y, x + i * (s + 5) + 2 * s, y + 2 * s, clBlack, clWhite);
        Rect(x + s, y + 3, x + 3 * s + 9, y + 2 * s - 3, clWhite, clWhite);
    }
    void Flag(int x, int y, uint32_t color) {
        Rect(x, y, x + 3, y + 16, clBlack, clWhite);
        Poly({{x + 3, y + 1}, {x + 13, y + 6}, {x + 3, y + 11}}, clBlack, color);
    }

    // The big figure with the pupils inside or outside, brows, beard and hat.
    void Figure(bool outerPupils, bool brows, bool beard, bool hat) {
        Oval(C - 50, 150, C + 50, 250, clBlack, clWhite);
        Oval(C - 28, 170, C - 2, 216, clBlack, clWhite);
        Oval(C + 2, 170, C + 28, 216, clBlack, clWhite);
        if (outerPupils) {
            Oval(C - 16, 188, C - 11, 198, clBlack, clBlack);
            Oval(C + 11, 188, C + 16, 198, clBlack, clBlack);
        } else {
            Oval(C - 8, 188, C - 3, 198, clBlack, clBlack);
            Oval(C + 3, 188, C + 8, 198, clBlack, clBlack);
        }
        if (brows) {
            Oval(C - 25, 160, C - 5, 170, clBlack, clWhite);
            Oval(C + 5, 160, C + 25, 170, clBlack, clWhite);
        }
        Rect(C - 40, 235, C + 40, 300, clBlack, clLime);
        Poly({{C - 30, 270}, {C - 20, 290}, {C + 20, 290}, {C + 30, 270}}, clBlack, clWhite);
        Lines({{C - 40, 240}, {C - 60, 280}}, clBlack);
        Lines({{C - 40, 260}, {C - 50, 280}}, clBlack);
        // Must precede the fill: the hand's rim closes the sleeve's open end between the two
        // lines, which both stop at row 280.
        Oval(C - 67, 275, C - 47, 295, clBlack, clYellow);
        // The inner sleeve line sets the described seed (C-48, 275); one
        // further inside the same sleeve gives the same picture.
        ToBorder(C - 52, 275, clWhite, clBlack);
        Lines({{C + 40, 240}, {C + 60, 280}}, clBlack);
        Lines({{C + 40, 260}, {C + 50, 280}}, clBlack);
        Oval(C + 47, 275, C + 67, 295, clBlack, clYellow);
        ToBorder(C + 52, 275, clWhite, clBlack);
        // Thirteen strands, five pixels apart, meet at (C, 255). They follow the body because they
        // run down over its top edge at 235.
        if (beard)
            for (int d : {-31, -26, -21, -16, -11, -6, -1, 4, 9, 14, 19, 24, 29})
                Lines({{C + d, 220}, {C, 255}}, clBlack);
        if (hat) {
            Oval(C - 11, 109, C + 11, 131, clBlack, clWhite);
            // Each ring is inset by k on all sides, so the width shrinks from 20 at k = 1 to 4 at
            // k = 9.
            for (int k : {1, 3, 5, 7, 9}) Oval(C - 11 + k, 109 + k, C + 11 - k, 131 - k, clAqua, clWhite);
            Poly({{C - 10, 130}, {C - 37, 158}, {C + 37, 158}, {C + 10, 130}}, clBlack, clBlue);
        }
    }

private:
    // kNone is a marker and not a colour, so it has to be caught here; with a clear brush a shape
    // is outlined only and what lies under it stays.
    void Use(uint32_t pen, uint32_t brush) {
        c_.SetPenColor(pen);
        if (brush == kNone)
            c_.SetBrushClear();
        else
            c_.SetBrushColor(brush);
    }

    Canvas& c_;
    std::string tileFolder_;
};

// The elder of the opening: face 1, beard and hat, before the sky with the sun.
void Elder(Reference& r) {
    r.Rect(150, 100, 450, 300, clAqua, clAqua);
    // The sun comes before the clouds so that they stand in front of it: the first cloud starts at
    // row 122, while the disc reaches down to 132.
    r.Sun(220, 112);
    r.Cloud(200, 122, 10);
    r.Cloud(220, 145, 5);
    r.Figure(false, true, true, true);
}

// The hero: face 5 and the hat, before the sky with two clouds on the right.
void Hero(Reference& r) {
    r.Rect(150, 100, 450, 300, clAqua, clAqua);
    // At s = 10 a cloud is 50 wide, so from 400 it ends exactly at the picture's right edge, 450.
    r.Cloud(400, 122, 10);
    r.Cloud(380, 145, 5);
    r.Figure(true, false, false, true);
}

void Sky(Reference& r) {
    r.Rect(150, 100, 450, 300, clAqua, clAqua);
    r.Sun(380, 150);
    r.Cloud(370, 165, 10);
    r.Cloud(180, 180, 10);
    r.Cloud(C - 30, 200, 15);
}

void NoticeCrowd(Reference& r) {
    r.Rect(150, 100, 450, 300, clAqua, clAqua);
    r.Rect(180, 130, 420, 270, clBlack, clOlive);
    r.Rect(195, 145, 405, 255, clBlack, clWhite);
    // Follows the board because it overlaps the board's top edge at row 130.
    r.Rect(C - 40, 125, C + 40, 150, clBlack, clWhite);
    r.Text(C - 25, 130, "掲示板", 12, true, clWhite);
    r.Rect(200, 270, 215, 300, clBlack, clOlive);
    r.Rect(385, 270, 400, 300, clBlack, clOlive);
    r.Rect(C - 50, 170, C + 50, 230, clBlack, clYellow);
    // Heads are 70 wide but only 55 apart, so each person covers 15 pixels of the one to the left;
    // the first two span 155 to 225 and 210 to 280.
    for (int x : {190, 245, 300, 355, 410}) {
        r.Oval(x - 35, 185, x + 35, 255, clBlack, clWhite);
        r.Rect(x - 35, 245, x + 35, 300, clBlack, clLime);
    }
}

void Chest(Reference& r) {
    r.Rect(C + 30, 160, C + 100, 220, clBlack, kNone);
    r.Lines({{C + 30, 160}, {C + 65, 140}, {C + 135, 140}, {C + 100, 160}}, clBlack);
    r.Lines({{C + 100, 219}, {C + 135, 194}}, clBlack);
    r.Lines({{C + 135, 140}, {C + 135, 195}}, clBlack);
    r.Rect(C + 49, 168, C + 80, 187, clBlack, clWhite);
    r.Text(C + 50, 170, "[宝]", 12, true, clWhite);
    // Black edges part the front, the side and the top, so each face needs its own seed. The fills
    // come before the open box above, whose lines would cut the top face into pieces that one seed
    // cannot reach.
    for (Point seed : {Point{C + 35, 170}, Point{C + 105, 170}, Point{C + 55, 155}})
        r.ToBorder(seed.X, seed.Y, clYellow, clBlack);
    r.Rect(C + 37, 130, C + 99, 158, clBlack, kNone);
    r.Rect(C + 66, 114, C + 128, 142, clBlack, kNone);
    r.Lines({{C + 37, 130}, {C + 66, 114}}, clBlack);
    r.Lines({{C + 99, 130}, {C + 128, 114}}, clBlack);
    r.Lines({{C + 37, 158}, {C + 66, 142}}, clBlack);
    r.Lines({{C + 99, 158}, {C + 128, 142}}, clBlack);
}

void BrickJoints(Reference& r) {
    // The joints lie 8 pixels apart at the far corner and 16 at the near edge, which makes the
    // wall recede: k = 2 ends at row 246, k = 10 at row 230.
    for (int k : {2, 10, 18, 26, 34, 42, 50, 58, 66}) r.Lines({{C - 30, 170 - k}, {150, 250 - 2 * k}}, clWhite);
    // Column, the start rows, and the first and last row of each line from its start.
    const struct {
        int x;
        std::vector<int> starts;
        // Both rows count, hence the + 1 when drawing. From start 100, column 152 covers rows 100
        // to 115 and column 160 covers 116 to 130, so neighbouring joints are staggered.
        int from, to;
    } kColumns[] = {
        {152, {100, 132, 164, 196, 228}, 0, 15}, {224, {100, 122, 144, 166, 188}, 0, 9},
        {240, {100, 119, 138, 157, 176}, 0, 7},  {256, {100, 117, 134, 151, 168}, 0, 5},
        {160, {100, 131, 162, 193}, 16, 30},     {232, {100, 122, 144, 166}, 8, 16},
        {248, {100, 118, 136, 154}, 8, 16},      {264, {100, 116, 132, 148}, 6, 14},
    };
    for (const auto& column : kColumns)
        for (int y : column.starts)
            r.Rect(column.x, y + column.from, column.x + 1, y + column.to + 1, clWhite, clWhite);
}

void SideDoor(Reference& r) {
    // Painted after the brick joints, because the sloping ones run across this part of the wall.
    r.Poly({{165, 234}, {215, 203}, {215, 110}, {165, 115}}, clBlack, clSilver);
    const std::vector<Point> kPanels[] = {
        {{170, 121}, {187, 120}, {187, 145}, {170, 150}}, {{170, 161}, {187, 156}, {187, 183}, {170, 190}},
        {{170, 200}, {187, 192}, {187, 215}, {170, 225}}, {{197, 120}, {210, 119}, {210, 138}, {197, 143}},
        {{197, 155}, {210, 150}, {210, 173}, {197, 179}}, {{197, 190}, {210, 183}, {210, 202}, {197, 210}},
    };
    for (const auto& panel : kPanels) r.Poly(panel, clBlack, clYellow);
    r.Poly({{189, 162}, {195, 160}, {195, 167}, {189, 170}}, clBlack, clWhite);
    r.Lines({{192, 112}, {192, 218}}, clBlack);
    r.Poly({{165, 100}, {165, 108}, {215, 104}, {215, 100}}, clBlack, clWhite);
    r.Poly({{170, 100}, {170, 103}, {180, 103}, {180, 100}}, clLime, clLime);
}

void TreasureRoom(Reference& r) {
    r.Pattern(C - 30, 100, 450, 170);
    // The rectangle reaches below the slanting floor line; the floor fill further down covers the
    // surplus.
    r.Pattern(150, 100, C - 30, 250);
    r.Lines({{150, 250}, {C - 30, 170}, {450, 170}}, clBlack);
    r.Lines({{C - 30, 170}, {C - 30, 100}}, clBlack);
    // Takes the black wall line away where the chest will stand. Two of the chest's fills start on
    // this very row, 170, and black would stop them.
    r.Lines({{C + 30, 170}, {C + 135, 170}}, clWhite);
    r.Rect(150, 100, 450, 300, clBlack, kNone);
    Chest(r);
    BrickJoints(r);
    SideDoor(r);
    // Needs the chest in place: its outline closes the gap left in the wall line, and without it
    // the floor colour would run up the wall.
    r.ToBorder(152, 298, clAqua, clBlack);
    r.Oval(C - 40, 205, C + 40, 285, clBlack, clWhite);
    r.Rect(C - 35, 272, C + 35, 300, clBlack, clLime);
}

// s is +1 for the right tower and -1 for its mirror image. With -1 the "left" edge is the larger
// number, C - 35 against C - 55, so the shapes must accept their edges in either order.
void Tower(Reference& r, int s) {
    r.Oval(C + 35 * s, 220, C + 55 * s, 240, clBlack, clWhite);
    r.Rect(C + 35 * s, 160, C + 55 * s, 229, clBlack, clWhite);
    // Wipes the wall's bottom edge, row 228, so that the wall runs into the rounded foot.
    r.Lines({{C + 54 * s, 228}, {C + 36 * s, 228}}, clWhite);
    r.Rect(C + 41 * s, 165, C + 48 * s, 174, clBlack, clAqua);
    r.Rect(C + 31 * s, 173, C + 59 * s, 178, clBlack, clYellow);
    r.Lines({{C + 54 * s, 160}, {C + 44 * s, 150}, {C + 35 * s, 160}}, clBlack);
}

void Castle(Reference& r) {
    // The black outline at column 151 and row 298 also closes the roads where they leave the
    // picture, so the yellow fills below depend on it.
    r.Rect(151, 101, 449, 299, clBlack, clLime);
    r.Rect(150, 100, 450, 220, clBlack, clAqua);
    r.Lines({{150, 220}, {450, 220}}, clBlack);
    Tower(r, -1);
    Tower(r, +1);
    r.Rect(C - 35, 185, C + 35, 230, clBlack, clWhite);
    r.Rect(C - 10, 150, C + 10, 185, clBlack, clWhite);
    r.Rect(C - 3, 157, C + 4, 167, clBlack, clAqua);
    r.Lines({{C - 10, 150}, {C, 140}, {C + 10, 150}}, clBlack);
    // Stops one row short of the wall's top and bottom outlines, which therefore stay, but covers
    // its side edges.
    r.Pattern(C - 35, 186, C + 35, 229);
    r.Oval(C - 5, 215, C + 5, 225, clBlack, clWhite);
    r.Rect(C - 5, 220, C + 5, 228, clBlack, clWhite);
    r.Lines({{C - 4, 220}, {C + 4, 220}}, clWhite);
    r.Lines({{C, 215}, {C, 228}}, clBlack);
    r.Lines({{C - 35, 300}, {C - 5, 230}}, clBlack);
    r.Lines({{C + 35, 300}, {C + 5, 230}}, clBlack);
    r.Lines({{C - 5, 230}, {C + 5, 230}}, clBlack);
    r.Lines({{150, 240}, {C - 10, 240}}, clBlack);
    r.Lines({{150, 250}, {C - 14, 250}}, clBlack);
    // Removes the main road's left edge between the side road's two lines. Lime is no border to
    // the fills that follow, so the roads open into each other.
    r.Rect(C - 15, 242, C - 8, 249, clLime, clLime);
    r.ToBorder(C, 270, clYellow, clBlack);
    r.ToBorder(160, 242, clYellow, clBlack);
    r.Lines({{150, 240}, {164, 221}}, clBlack);
    r.Lines({{150, 221}, {164, 221}}, clBlack);
    r.ToBorder(155, 225, clYellow, clBlack);
    // Each pole is three pixels wide with its middle over a roof tip: here C - 45 + 1 = C - 44,
    // and 134 + 16 = 150, the tip's row.
    r.Flag(C - 45, 134, clLime);
    r.Flag(C - 1, 124, clBlue);
    r.Flag(C + 43, 134, clFuchsia);
    r.Cloud(230, 115, 7);
    r.Cloud(395, 150, 7);
    r.Cloud(185, 165, 6);
}

// The numbers stand in the order of Show's parameters. `lay` never sees them, so a changed face,
// beard or hat must be changed in the lay function as well.
struct Picture {
    const char* what;
    int32_t type, sub, fill, face;
    uint8_t beard, hat;
    void (*lay)(Reference&);
};

const Picture kPictures[] = {
    {"the elder", 1, 0, 0, 1, 1, 1, Elder},
    {"the hero", 2, 0, 0, 5, 0, 1, Hero},
    {"the sky", 10, 0, 0, 0, 0, 0, Sky},
    {"the notice board and the crowd", 8, 0, 0, 0, 0, 0, NoticeCrowd},
    {"the treasure room", 4, 0, 0, 0, 0, 0, TreasureRoom},
    {"the castle", 13, 0, 0, 0, 0, 0, Castle},
};

}  // namespace

TEST_F(ReferenceTest, EachPictureIsItsTablesPixelForPixel) {
    for (const Picture& p : kPictures) {
        const QImage drawn = Show(p.type, p.sub, p.fill, p.face, p.beard, p.hat);
        Canvas want(562, 405, clBlack);
        Reference reference(want, TileFolder());
        reference.Frame();
        p.lay(reference);
        // Used for the message only; right and bottom lie one past the last differing pixel.
        const platform::Rect off = Difference(drawn, want.Image());
        EXPECT_TRUE(drawn == want.Image()) << p.what << ": differs in the box (" << off.Left << ", " << off.Top << ")-("
                                           << off.Right << ", " << off.Bottom << ")";
    }
}
