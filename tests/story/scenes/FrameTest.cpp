// SPDX-License-Identifier: MIT
#include "tests/story/scenes/SceneFixture.h"

using namespace story;

// Checks the parts that scenes are built from, down to single pixels: the frame, the sun, the
// cloud, the flag, and the figure with its face, beard and hat. The first four are drawn directly
// through Drawer(), with a fresh canvas_ put in place first for all but the frame. The figure is
// reached through Show, whose arguments are type, sub, fill, face, beard and hat in that order.
// Edges are often pinned by probing the last pixel of a shape and the first one beyond it.
class FrameTest : public SceneTest {};

TEST_F(FrameTest, ClearSceneFramesAWhitePictureOnTheBlackWindow) {
    Drawer().ClearScene();
    for (int y = 0; y < canvas_.Height(); ++y)
        for (int x = 0; x < canvas_.Width(); ++x) {
            const bool inFrame = x >= 147 && x <= 452 && y >= 97 && y <= 302;
            const bool frameLine = inFrame && (x == 147 || x == 452 || y == 97 || y == 302);
            const bool picture = x >= 150 && x <= 449 && y >= 100 && y <= 299;
            const uint32_t want = frameLine || picture ? clWhite : clBlack;
            // ASSERT stops at the first wrong pixel; EXPECT would print a message for each one,
            // thousands if the frame is shifted.
            ASSERT_EQ(At(x, y), want) << x << "," << y;
        }
    // The two-pixel black gap on every side.
    for (const int x : {148, 149, 450, 451}) EXPECT_EQ(At(x, 200), clBlack) << x;
    for (const int y : {98, 99, 300, 301}) EXPECT_EQ(At(300, y), clBlack) << y;
}

TEST_F(FrameTest, SunIsARedDiscInItsBox) {
    canvas_ = platform::Canvas(100, 100, clAqua);
    Drawer().DrawSun(30, 40);
    EXPECT_EQ(At(40, 50), clRed);
    // The box of DrawSun(30, 40) is 20 by 20 pixels: columns 30 to 49 and rows 40 to 59. The aqua
    // probes at 29, 50, 39 and 60 are the first pixels outside it on each side.
    EXPECT_EQ(At(30, 49), clBlack) << "outline at the left";
    EXPECT_EQ(At(49, 50), clBlack) << "outline at the right";
    EXPECT_EQ(At(29, 49), clAqua);
    EXPECT_EQ(At(50, 50), clAqua);
    EXPECT_EQ(At(40, 39), clAqua);
    EXPECT_EQ(At(40, 60), clAqua);
}

TEST_F(FrameTest, CloudCoversItsPuffsAndHidesTheInnerArcs) {
    const struct {
        int x, y, s;
    } kClouds[] = {{200, 150, 5}, {151, 101, 5}, {220, 145, 10}, {180, 180, 15}, {230, 115, 7}};
    for (const auto& k : kClouds) {
        const std::string what = "cloud " + std::to_string(k.s) + " at " + std::to_string(k.x);
        // The extent is measured as everything that is not aqua, so a cloud left over from the
        // round before would widen it.
        canvas_ = platform::Canvas(562, 405, clAqua);
        Drawer().DrawCloud(k.x, k.y, k.s);
        // Extent: 4s+10 wide, 2s high.
        platform::Rect painted{999, 999, 0, 0};
        // The start values 999 and 0 make the first painted pixel set all four sides. If nothing
        // was painted they remain, and the comparisons below fail.
        for (int y = 0; y < 405; ++y)
            for (int x = 0; x < 562; ++x)
                if (At(x, y) != clAqua) {
                    painted.Left = std::min(painted.Left, x), painted.Top = std::min(painted.Top, y);
                    // One is added so that Right and Bottom are exclusive. Size 5 at x 200 is 4 *
                    // 5 + 10 = 30 wide: its last painted column is 229 and Right is 230.
                    painted.Right = std::max(painted.Right, x + 1);
                    painted.Bottom = std::max(painted.Bottom, y + 1);
                }
        EXPECT_EQ(painted.Left, k.x) << what;
        EXPECT_EQ(painted.Top, k.y) << what;
        EXPECT_EQ(painted.Right, k.x + 4 * k.s + 10) << what;
        EXPECT_EQ(painted.Bottom, k.y + 2 * k.s) << what;
        // The bar (x+s, y+3)-(x+3s+9, y+2s-3) is all white ...
        for (int y = k.y + 3; y < k.y + 2 * k.s - 3; ++y)
            for (int x = k.x + k.s; x < k.x + 3 * k.s + 9; ++x)
                ASSERT_EQ(At(x, y), clWhite) << what << " bar at " << x << "," << y;
        // ... while the arcs above and below it and the outer outline stay.
        const auto blackIn = [&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x)
                if (At(x, y) == clBlack) return true;
            return false;
        };
        // y + 2 is the row directly above the bar and y + 2s - 3 the first one below it. For size
        // 5 at y 150 the bar fills rows 153 to 156, so arcs must still show on rows 152 and 157.
        EXPECT_TRUE(blackIn(k.y + 2, k.x + k.s, k.x + 3 * k.s + 9)) << what << " arc above the bar";
        EXPECT_TRUE(blackIn(k.y + 2 * k.s - 3, k.x + k.s, k.x + 3 * k.s + 9)) << what << " arc below";
        EXPECT_EQ(At(k.x, k.y + k.s), clBlack) << what << " left outline";
        EXPECT_EQ(At(k.x + 4 * k.s + 9, k.y + k.s), clBlack) << what << " right outline";
    }
}

TEST_F(FrameTest, CloudOfSizeFiveHasItsDescribedBar) {
    canvas_ = platform::Canvas(562, 405, clAqua);
    Drawer().DrawCloud(200, 150, 5);
    // Inner arcs meet the bar's corners: painted over inside, kept outside.
    EXPECT_EQ(At(210, 153), clWhite) << "second puff's left edge under the bar";
    EXPECT_EQ(At(211, 152), clBlack) << "second puff's edge above the bar";
    EXPECT_EQ(At(211, 157), clBlack) << "second puff's edge below the bar";
    EXPECT_EQ(At(229, 155), clBlack) << "last puff's right edge, x+29";
    EXPECT_EQ(At(200, 155), clBlack) << "first puff's left edge, x";
}

TEST_F(FrameTest, EyesFollowTheFace) {
    // Pupils: outer boxes (C-16..C-12, C+11..C+15), inner (C-8..C-4, C+3..C+7).
    const Probe kOuterBlack[] = {{"left outer pupil", C - 14, 193, clBlack},
                                 {"right outer pupil", C + 13, 193, clBlack},
                                 {"left inner place", C - 6, 193, clWhite},
                                 {"right inner place", C + 5, 193, clWhite}};
    // The same four points as above with the colours swapped, so each face is checked both for
    // where its pupils are and for where they are not.
    const Probe kInnerBlack[] = {{"left outer place", C - 14, 193, clWhite},
                                 {"right outer place", C + 13, 193, clWhite},
                                 {"left inner pupil", C - 6, 193, clBlack},
                                 {"right inner pupil", C + 5, 193, clBlack}};
    const struct {
        int32_t face;
        const Probe* pupils;
        bool brows, down, up;
    } kFaces[] = {
        {5, kOuterBlack, false, false, false},  {4, kInnerBlack, false, false, false},
        {0, kInnerBlack, false, false, false},  {1, kInnerBlack, true, false, false},
        {2, kInnerBlack, false, true, false},   {3, kInnerBlack, false, false, true},
        {-7, kInnerBlack, false, false, false},
    };
    for (const auto& f : kFaces) {
        Show(2, 0, 2, f.face);
        // pupils is a plain pointer without a length, so the 4 must match the size of both probe
        // arrays.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(f.pupils[i].x, f.pupils[i].y), f.pupils[i].color)
                << "face " << f.face << ": " << f.pupils[i].what;
        // An absent mark reads as white, because all six points lie on white when it is not drawn.
        const auto mark = [](bool on) { return on ? clBlack : clWhite; };
        EXPECT_EQ(At(C - 15, 160), mark(f.brows)) << "face " << f.face << ": left brow";
        EXPECT_EQ(At(C + 14, 160), mark(f.brows)) << "face " << f.face << ": right brow";
        EXPECT_EQ(At(C - 13, 184), mark(f.down)) << "face " << f.face << ": left line down";
        EXPECT_EQ(At(C + 13, 184), mark(f.down)) << "face " << f.face << ": right line down";
        EXPECT_EQ(At(C - 25, 202), mark(f.up)) << "face " << f.face << ": left line up";
        EXPECT_EQ(At(C + 25, 202), mark(f.up)) << "face " << f.face << ": right line up";
    }
}

TEST_F(FrameTest, FaceFiveMovesOnlyThePupils) {
    const QImage outer = Show(2, 0, 2, 5);
    const QImage inner = Show(2, 0, 2, 4);
    // The box spans the outer and inner pupil places of both eyes, from C - 16 to C + 15, so a
    // change to the brows or the eye lines would fall outside it.
    EXPECT_TRUE(Inside(Difference(outer, inner), {C - 16, 188, C + 16, 198}));
    EXPECT_EQ(Show(2, 0, 2, 0), inner) << "face 0 looks like face 4";
}

TEST_F(FrameTest, BeardAndHatOnlyWhenExactlyOne) {
    const QImage plain = Show(2, 0, 2, 4, 0, 0);
    const struct {
        uint8_t beard, hat;
        bool beardShown, hatShown;
    } kCases[] = {
        {2, 0, false, false}, {0, 2, false, false}, {2, 2, false, false}, {255, 255, false, false},
        {1, 0, true, false},  {0, 1, false, true},  {1, 1, true, true},
    };
    for (const auto& k : kCases) {
        const QImage img = Show(2, 0, 2, 4, k.beard, k.hat);
        // to_string prints a uint8_t as a number, where streaming it directly would print a
        // character.
        const std::string what = "beard " + std::to_string(k.beard) + " hat " + std::to_string(k.hat);
        // With neither shown the whole image must equal the plain one, which is stricter than the
        // probes below. Values 2 and 255 land here, so a test for non-zero in the drawing code
        // would fail.
        if (!k.beardShown && !k.hatShown) {
            EXPECT_EQ(img, plain) << what;
            continue;
        }
        // The outermost beard line starts at (C-31, 220) on the face.
        EXPECT_EQ(At(C - 31, 220), k.beardShown ? clBlack : clWhite) << what;
        EXPECT_EQ(At(C + 29, 220), k.beardShown ? clBlack : clWhite) << what;
        // Checked in the beard-only case too, where white proves that the beard does not bring the
        // hat along.
        EXPECT_EQ(At(C, 154), k.hatShown ? clBlue : clWhite) << what << ": hat over the head";
        EXPECT_EQ(At(C - 10, 120), k.hatShown ? clAqua : clWhite) << what << ": first aqua ring";
    }
}

TEST_F(FrameTest, FigureStandsOnTheBottomEdgeWithWhiteSleeves) {
    Show(1, 0, 0, 4);
    const Probe kProbes[] = {
        {"head", C, 160, clWhite},
        {"body", C - 35, 250, clLime},
        {"body above its bottom edge", C - 35, 298, clLime},
        {"body's bottom edge on the picture's last row", C - 35, 299, clBlack},
        {"trapezoid", C, 280, clWhite},
        {"left sleeve", C - 47, 265, clWhite},
        {"left sleeve near the hand", C - 52, 275, clWhite},
        {"right sleeve", C + 47, 265, clWhite},
        {"right sleeve near the hand", C + 52, 275, clWhite},
        {"left hand", C - 57, 285, clYellow},
        {"right hand", C + 57, 285, clYellow},
        {"sky beside the left sleeve", C - 60, 250, clAqua},
        {"sky under the right sleeve", C + 45, 290, clAqua},
    };
    for (const Probe& p : kProbes) EXPECT_EQ(At(p.x, p.y), p.color) << p.what;
}

TEST_F(FrameTest, FlagHasAWhitePoleAndAPennantOfItsColour) {
    for (const uint32_t color : {clLime, clBlue, clFuchsia}) {
        canvas_ = platform::Canvas(100, 100, clAqua);
        Drawer().DrawFlag(20, 30, color);
        EXPECT_EQ(At(20, 30), clBlack) << "pole outline";
        // The pole covers columns 20 to 22 and rows 30 to 45; 46 is already background. On row 36
        // the pennant ends with its outline at column 33.
        EXPECT_EQ(At(22, 45), clBlack) << "pole's right edge, bottom row";
        EXPECT_EQ(At(21, 38), clWhite) << "inside the pole";
        EXPECT_EQ(At(21, 46), clAqua) << "below the pole";
        EXPECT_EQ(At(26, 36), color) << "pennant";
        EXPECT_EQ(At(33, 36), clBlack) << "pennant's tip";
        EXPECT_EQ(At(34, 36), clAqua) << "beyond the tip";
    }
}
