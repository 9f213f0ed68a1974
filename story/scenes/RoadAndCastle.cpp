// SPDX-License-Identifier: MIT
// The road to the castle, the castle and its inside.
#include <QtGlobal>

#include "story/scenes/Colors.h"
#include "story/scenes/Scenes.h"

namespace story {

// Paints the castle door, the treasure room, the road and the castle inside one frame, x 150 to
// 450 and y 100 to 300, with most positions taken as offsets from SceneCenterX. Each picture is
// built from back to front: later filled shapes cover earlier ones, and lines in the background
// colour rub out edges where two shapes should join. Flood fills run once the outlines that hold
// them are closed, so moving a fill or an outline can spill colour over the picture. The door's
// variant 0 has the arched top, and variant 2 adds the exit sign.
void SceneDrawer::DrawCastleDoor(int32_t variant) {
    const int C = SceneCenterX();
    const bool entrance = variant == 0;
    Rect(150, 100, 450, 300, clBlue, clBlue);
    FillPattern(150, 100, 450, 300);
    if (entrance) {
        // The ovals reach down to y 220, but the door drawn next covers them from y 168, which
        // leaves just the arch above it.
        Oval(C - 50, 120, C + 50, 220, clBlack, clSilver);
        Oval(C - 40, 130, C + 40, 210, clBlack, clYellow);
        Rect(C - 10, 131, C + 10, 170, clBlack, clBlack);
        Rect(C - 9, 130, C + 9, 172, clBlack, clSilver);
    }
    Rect(C - 50, entrance ? 168 : 166, C + 50, 300, clSilver, clBlack);
    Rect(C - 48, 170, C + 48, 298, clSilver, clSilver);
    Rect(C - 1, entrance ? 122 : 168, C + 1, 300, clBlack, clBlack);
    // Three panels on each leaf, with tops at 175, 215 and 255; each is 35 high with a gap of 5.
    for (int k = 0; k < 3; ++k) {
        Rect(C - 40, 175 + 40 * k, C - 10, 210 + 40 * k, clBlack, clYellow);
        Rect(C + 10, 175 + 40 * k, C + 40, 210 + 40 * k, clBlack, clYellow);
    }
    // Without the arch the handles sit 10 pixels lower, at y 225 to 237 instead of 215 to 227.
    const int D = entrance ? 0 : 10;
    Rect(C - 8, 217 + D, C - 3, 225 + D, clBlack, kNoBrush);
    Rect(C - 10, 215 + D, C - 1, 227 + D, clBlack, kNoBrush);
    Rect(C + 3, 217 + D, C + 8, 225 + D, clBlack, kNoBrush);
    Rect(C + 1, 215 + D, C + 10, 227 + D, clBlack, kNoBrush);
    if (variant == 2) DrawExitSign();
}

void SceneDrawer::DrawExitSign() {
    const int C = SceneCenterX();
    Rect(C - 51, 129, C + 51, 151, clBlack, clWhite);
    Rect(C - 47, 133, C - 30, 147, clLime, clLime);
    Rect(C + 30, 133, C + 47, 147, clLime, clLime);
    Text(C - 17, 132, QT_TRANSLATE_NOOP("Scenes", "EXIT"), 12, true, clLime);
}

void SceneDrawer::DrawTreasureRoom() {
    const int C = SceneCenterX();
    FillPattern(C - 30, 100, 450, 170);
    FillPattern(150, 100, C - 30, 250);
    Lines({{150, 250}, {C - 30, 170}, {450, 170}}, clBlack);
    Lines({{C - 30, 170}, {C - 30, 100}}, clBlack);
    // Rubs out the wall's black foot line where the chest will stand. Left black, it would cut
    // through the chest's faces and stop their fills, one of which starts on this very row.
    Lines({{C + 30, 170}, {C + 135, 170}}, clWhite);
    Rect(150, 100, 450, 300, clBlack, kNoBrush);
    DrawChest();
    DrawBrickJoints();
    DrawSideDoor();
    // Colours the floor from its lower left corner. The frame, the wall's foot lines and the
    // chest's outline must all be there to hold it.
    FillToBorder(152, 298, clAqua, clBlack);
    // Drawn after the floor fill for a reason: this oval meets the chest's lower left corner near
    // (C + 30, 219) and the block below reaches the frame, so together they would shut the fill
    // out of the floor on the right.
    Oval(C - 40, 205, C + 40, 285, clBlack, clWhite);
    Rect(C - 35, 272, C + 35, 300, clBlack, clLime);
}

void SceneDrawer::DrawChest() {
    const int C = SceneCenterX();
    Rect(C + 30, 160, C + 100, 220, clBlack, kNoBrush);
    Lines({{C + 30, 160}, {C + 65, 140}, {C + 135, 140}, {C + 100, 160}}, clBlack);
    Lines({{C + 100, 219}, {C + 135, 194}}, clBlack);
    Lines({{C + 135, 140}, {C + 135, 195}}, clBlack);
    Rect(C + 49, 168, C + 80, 187, clBlack, clWhite);
    Text(C + 50, 170, QT_TRANSLATE_NOOP("Scenes", "[宝]"), 12, true, clWhite);
    // One fill for each visible face: front, side and top. The front's colour flows around the
    // label, whose black outline keeps it out.
    FillToBorder(C + 35, 170, clYellow, clBlack);
    FillToBorder(C + 105, 170, clYellow, clBlack);
    FillToBorder(C + 55, 155, clYellow, clBlack);
    // A wire box, its back face being the front one moved by +29 and -16. It has to follow the
    // fills, because its front frame encloses the seed at (C + 55, 155) and would confine the top
    // face's colour.
    Rect(C + 37, 130, C + 99, 158, clBlack, kNoBrush);
    Rect(C + 66, 114, C + 128, 142, clBlack, kNoBrush);
    Lines({{C + 37, 130}, {C + 66, 114}}, clBlack);
    Lines({{C + 99, 130}, {C + 128, 114}}, clBlack);
    Lines({{C + 37, 158}, {C + 66, 142}}, clBlack);
    Lines({{C + 99, 158}, {C + 128, 142}}, clBlack);
}

void SceneDrawer::DrawBrickJoints() {
    const int C = SceneCenterX();
    // Nine joints that run apart towards the viewer: they are 8 pixels apart at the far end and 16
    // at the near one. The first goes from y 168 to 246, the last from 104 to 118.
    for (int k = 2; k <= 66; k += 8) Lines({{C - 30, 170 - k}, {150, 250 - 2 * k}}, clWhite);
    // Each column: x, spacing of the starts, last start, and the rows a
    // joint covers below its start (both included).
    static const struct {
        int x, step, limit, from, to;
    } kColumns[] = {
        {152, 32, 250, 0, 15},  {224, 22, 195, 0, 9},  {240, 19, 185, 0, 7},  {256, 17, 175, 0, 5},
        {160, 31, 220, 16, 30}, {232, 22, 180, 8, 16}, {248, 18, 170, 8, 16}, {264, 16, 160, 6, 14},
    };
    // The second four columns fill the rows the first four leave open, which staggers the bricks:
    // at x 152 the first joint covers y 100 to 115, and at x 160 it covers 116 to 130.
    for (const auto& col : kColumns)
        for (int y = 100; y <= col.limit; y += col.step)
            Rect(col.x, y + col.from, col.x + 1, y + col.to + 1, clWhite, clWhite);
}

// Must come after the brick joints, which its filled shapes cover. The door is seen at a slant, so
// its near left edge is 119 high and its far right edge 93, and the panels shrink in the same way.
void SceneDrawer::DrawSideDoor() {
    Poly({{165, 234}, {215, 203}, {215, 110}, {165, 115}}, clBlack, clSilver);
    Poly({{170, 121}, {187, 120}, {187, 145}, {170, 150}}, clBlack, clYellow);
    Poly({{170, 161}, {187, 156}, {187, 183}, {170, 190}}, clBlack, clYellow);
    Poly({{170, 200}, {187, 192}, {187, 215}, {170, 225}}, clBlack, clYellow);
    Poly({{197, 120}, {210, 119}, {210, 138}, {197, 143}}, clBlack, clYellow);
    Poly({{197, 155}, {210, 150}, {210, 173}, {197, 179}}, clBlack, clYellow);
    Poly({{197, 190}, {210, 183}, {210, 202}, {197, 210}}, clBlack, clYellow);
    Poly({{189, 162}, {195, 160}, {195, 167}, {189, 170}}, clBlack, clWhite);
    Lines({{192, 112}, {192, 218}}, clBlack);
    Poly({{165, 100}, {165, 108}, {215, 104}, {215, 100}}, clBlack, clWhite);
    Poly({{170, 100}, {170, 103}, {180, 103}, {180, 100}}, clLime, clLime);
}

void SceneDrawer::DrawPath(int32_t kind) {
    const int C = SceneCenterX();
    Rect(151, 101, 449, 299, clBlack, clLime);
    Lines({{C - 70, 300}, {C - 10, 160}}, clWhite);
    Lines({{C + 70, 300}, {C + 10, 160}}, clWhite);
    switch (kind) {
        case 5:
            Lines({{150, 160}, {C + 10, 160}}, clWhite);
            Lines({{150, 175}, {C - 15, 175}}, clWhite);
            // Opens the mouth of the left branch: the road's slanting edge crosses it between y
            // 160 and 175, and while that white line stands the yellow fill cannot get from the
            // road into the branch.
            Rect(C - 16, 161, C, 174, clLime, clLime);
            break;
        case 6:
            Lines({{150, 160}, {450, 160}}, clWhite);
            Lines({{150, 175}, {450, 175}}, clWhite);
            Rect(C - 16, 161, C + 16, 174, clLime, clLime);
            // With branches on both sides the line at y 175 runs across the whole width, so its
            // middle is turned back to lime to let the road through.
            Lines({{C - 15, 175}, {C + 15, 175}}, clLime);
            break;
        case 7:
            Lines({{450, 160}, {C - 10, 160}}, clWhite);
            Lines({{450, 175}, {C + 15, 175}}, clWhite);
            Rect(C, 161, C + 16, 174, clLime, clLime);
            break;
        default: break;
    }
    // Comes last, as it recolours the lime area connected to (C, 200) and relies on the white
    // edges to keep it off the fields.
    FillOverSurface(C, 200, clYellow, clLime);
}

// One tower beside the castle wall: s = -1 on the left, +1 on the right.
void SceneDrawer::DrawTower(int s) {
    const int C = SceneCenterX();
    // With s = -1 the corners arrive in reverse, from C - 35 to C - 55, so the drawing helpers
    // must accept a left edge larger than the right one.
    Oval(C + 35 * s, 220, C + 55 * s, 240, clBlack, clWhite);
    Rect(C + 35 * s, 160, C + 55 * s, 229, clBlack, clWhite);
    // Rubs out the black bottom edge of the tower's body, so that it runs into the rounded foot
    // drawn before it.
    Lines({{C + 54 * s, 228}, {C + 36 * s, 228}}, clWhite);
    Rect(C + 41 * s, 165, C + 48 * s, 174, clBlack, clAqua);
    Rect(C + 31 * s, 173, C + 59 * s, 178, clBlack, clYellow);
    Lines({{C + 54 * s, 160}, {C + 44 * s, 150}, {C + 35 * s, 160}}, clBlack);
}

void SceneDrawer::DrawCastle() {
    const int C = SceneCenterX();
    Rect(151, 101, 449, 299, clBlack, clLime);
    // The sky is laid over the upper part of the ground, so the lime rectangle has to come first.
    Rect(150, 100, 450, 220, clBlack, clAqua);
    Lines({{150, 220}, {450, 220}}, clBlack);
    DrawTower(-1);
    DrawTower(+1);
    Rect(C - 35, 185, C + 35, 230, clBlack, clWhite);
    Rect(C - 10, 150, C + 10, 185, clBlack, clWhite);
    Rect(C - 3, 157, C + 4, 167, clBlack, clAqua);
    Lines({{C - 10, 150}, {C, 140}, {C + 10, 150}}, clBlack);
    FillPattern(C - 35, 186, C + 35, 229);
    Oval(C - 5, 215, C + 5, 225, clBlack, clWhite);
    Rect(C - 5, 220, C + 5, 228, clBlack, clWhite);
    // Removes the upper edge of the gate's rectangle, which joins it to the round top.
    Lines({{C - 4, 220}, {C + 4, 220}}, clWhite);
    Lines({{C, 215}, {C, 228}}, clBlack);
    Lines({{C - 35, 300}, {C - 5, 230}}, clBlack);
    Lines({{C + 35, 300}, {C + 5, 230}}, clBlack);
    Lines({{C - 5, 230}, {C + 5, 230}}, clBlack);
    Lines({{150, 240}, {C - 10, 240}}, clBlack);
    Lines({{150, 250}, {C - 14, 250}}, clBlack);
    // Clears the main road's left edge where the side road meets it; between y 242 and 249 that
    // edge runs from about C - 10 to C - 13, inside this patch.
    Rect(C - 15, 242, C - 8, 249, clLime, clLime);
    FillToBorder(C, 270, clYellow, clBlack);
    FillToBorder(160, 242, clYellow, clBlack);
    Lines({{150, 240}, {164, 221}}, clBlack);
    Lines({{150, 221}, {164, 221}}, clBlack);
    // The two lines above close a small triangle against the frame's left edge, which carries the
    // side road on up to the horizon.
    FillToBorder(155, 225, clYellow, clBlack);
    // Each flag starts 1 pixel left of and 16 above its spire's tip: the left tower's tip at (C -
    // 44, 150) gives (C - 45, 134). Moving a spire means moving its flag too.
    DrawFlag(C - 45, 134, clLime);
    DrawFlag(C - 1, 124, clBlue);
    DrawFlag(C + 43, 134, clFuchsia);
    DrawCloud(230, 115, 7);
    DrawCloud(395, 150, 7);
    DrawCloud(185, 165, 6);
}

}  // namespace story
