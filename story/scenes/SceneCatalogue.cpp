// SPDX-License-Identifier: MIT
// The catalogue of pictures by scene type, and the village and sky pictures.
#include <QtGlobal>

#include "story/scenes/Colors.h"
#include "story/scenes/Scenes.h"

namespace story {

// Draws the picture that the scene record names into the area from (150, 100) to (450, 300).
// DrawScene picks it by ani_.AniType, and the other methods here build single pictures from the
// shape helpers. Shapes are laid down from back to front, so a later one covers an earlier one and
// the order of calls is part of the picture. Types 1 and 2 put the figure on a backdrop, and the
// crowd of type 8 stands before the same notice board that type 9 shows with its text.
void SceneDrawer::DrawScene() {
    switch (ani_.AniType) {
        case 1:
        case 2:
            DrawFigureBackdrop();
            DrawFigure();
            break;
        case 3: DrawCastleDoor(ani_.SubNo); break;
        case 4: DrawTreasureRoom(); break;
        case 5:
        case 6:
        case 7: DrawPath(ani_.AniType); break;
        case 8: DrawNoticeCrowd(); break;
        case 9: DrawNoticeBoard(true); break;
        case 10:
        case 11:
        case 12: DrawSky(); break;
        case 13: DrawCastle(); break;
        case 14: DrawCrystalThought(); break;
        case 15: DrawKey(); break;
        default: break;
    }
}

void SceneDrawer::DrawFigureBackdrop() {
    if (ani_.AniType == 2) {
        if (ani_.BmpFill == 0) {
            Rect(150, 100, 450, 300, clAqua, clAqua);
            // With s = 10 the three circles span 2 * 15 + 20 = 50 pixels, so a cloud at 400 ends
            // at 450, the scene's right edge.
            DrawCloud(400, 122, 10);
            DrawCloud(380, 145, 5);
        } else if (ani_.BmpFill == 1) {
            // If the tile cannot be loaded, the exception also leaves DrawScene, so the figure is
            // not drawn after it.
            FillPattern(150, 100, 450, 300);
        }
        return;
    }
    Rect(150, 100, 450, 300, clAqua, clAqua);
    DrawSun(220, 112);
    DrawCloud(200, 122, 10);
    DrawCloud(220, 145, 5);
}

void SceneDrawer::DrawSky() {
    Rect(150, 100, 450, 300, clAqua, clAqua);
    DrawSun(380, 150);
    // This cloud starts at y = 165 and the sun ends at 170, so the cloud must come second to cover
    // the sun's foot.
    DrawCloud(370, 165, 10);
    DrawCloud(180, 180, 10);
    DrawCloud(SceneCenterX() - 30, 200, 15);
}

void SceneDrawer::DrawNoticeBoard(bool withText) {
    const int C = SceneCenterX();
    Rect(150, 100, 450, 300, clAqua, clAqua);
    Rect(180, 130, 420, 270, clBlack, clOlive);
    Rect(195, 145, 405, 255, clBlack, clWhite);
    Rect(C - 40, 125, C + 40, 150, clBlack, clWhite);
    // The macro only marks the text for translation and yields it unchanged; Text looks it up in
    // the same "Scenes" context.
    Text(C - 25, 130, QT_TRANSLATE_NOOP("Scenes", "掲示板"), 12, true, clWhite);
    Rect(200, 270, 215, 300, clBlack, clOlive);
    Rect(385, 270, 400, 300, clBlack, clOlive);
    Rect(C - 50, 170, C + 50, 230, clBlack, clYellow);
    if (!withText) return;
    static const struct {
        int y;
        const char* text;
    } kRows[] = {
        {175, "．．\u3000．．．．\u3000\u3000 "}, {183, "．．．．．．．．\u3000･"},
        {191, "．．．．．．．．\u3000･"},         {199, "\u3000．．．．．．．\u3000･"},
        {207, "\u3000．．\u3000．．．．\u3000 "},
    };
    // The rows lie 8 pixels apart in cells 11 pixels high, and a full stop sits
    // at the foot of its cell, where the next row's background goes: once all
    // rows stand on their backgrounds, each is written again on a clear brush.
    for (const auto& row : kRows) Text(C - 30, row.y, row.text, 8, false, clYellow);
    for (const auto& row : kRows) Text(C - 30, row.y, row.text, 8, false, kNoBrush);
}

void SceneDrawer::DrawNoticeCrowd() {
    DrawNoticeBoard(false);
    // Gives x = 190, 245, 300, 355 and 410. The shapes are 70 wide but only 55 apart, so each
    // person covers 15 pixels of the one before, and the outer edges, 155 and 445, stay inside the
    // scene.
    for (int x = 190; x <= 410; x += 55) {
        Oval(x - 35, 185, x + 35, 255, clBlack, clWhite);
        Rect(x - 35, 245, x + 35, 300, clBlack, clLime);
    }
}

void SceneDrawer::DrawCrystalThought() {
    const int C = SceneCenterX();
    Rect(150, 100, 450, 300, clAqua, clAqua);
    Oval(160, 110, 240, 190, clBlack, clWhite);
    Oval(220, 185, 240, 205, clBlack, clWhite);
    Oval(242, 200, 258, 214, clBlack, clWhite);
    Oval(262, 217, 268, 223, clBlack, clWhite);
    Poly({{180, 150}, {220, 150}, {230, 168}, {170, 168}}, clBlack, clYellow);
    Oval(188, 138, 212, 162, clBlack, clAqua);
    // The rings share the crystal's centre (200, 150) and go from the largest to the smallest,
    // because each is filled and would hide a smaller one drawn before it.
    for (int r = 10; r >= 2; r -= 2) Oval(200 - r, 150 - r, 200 + r, 150 + r, clWhite, clAqua);
    Oval(C - 35, 225, C + 35, 295, clBlack, clWhite);
    Rect(C - 30, 285, C + 30, 300, clBlack, clLime);
    Oval(C - 21, 248, C, 276, clBlack, clWhite);
    Oval(C, 248, C + 21, 276, clBlack, clWhite);
    Oval(C - 16, 251, C - 12, 255, clBlack, clBlack);
    Oval(C + 4, 251, C + 8, 255, clBlack, clBlack);
}

void SceneDrawer::DrawKey() {
    const int C = SceneCenterX();
    Rect(151, 101, 449, 299, clBlack, clBlack);
    // One row shorter than the black rectangle under it, which leaves a black line along the foot.
    Rect(151, 101, 449, 298, clBlack, clOlive);
    Lines({{C, 165}, {190, 100}}, clWhite);
    Lines({{C - 25, 190}, {150, 120}}, clWhite);
    Rect(150, 100, 180, 220, clLime, clLime);
    Lines({{180, 100}, {180, 220}}, clWhite);
    Oval(C - 50, 140, C + 50, 240, clBlack, clYellow);
    // Spreads over the olive pixels joined to the seed. The white lines and the circle's outline
    // fence them in, so these must be drawn first or the white would run on across the ground.
    FillOverSurface(185, 105, clWhite, clOlive);
    Poly({{360, 165}, {360, 130}, {420, 130}, {200, 265}, {200, 275}, {415, 145}, {420, 130}}, clBlue, clWhite);
    Poly({{365, 157}, {365, 135}, {403, 135}}, clAqua, clBlue);
    Poly({{200, 265}, {198, 252}, {220, 240}, {225, 250}}, clBlue, clWhite);
}

}  // namespace story
