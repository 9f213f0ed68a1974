// SPDX-License-Identifier: MIT
// The scene area, the shapes every picture is made of, and the shared pieces:
// the big figure, sun, cloud, flag and the pattern fill.
#include <QCoreApplication>
#include <utility>

#include "platform/Path.h"
#include "platform/qt/Bitmap.h"
#include "story/scenes/Colors.h"
#include "story/scenes/Scenes.h"

namespace story {

using platform::FillStyle;

// Provides the coloured shapes, fills and text that the pictures are made of, and the pieces built
// from them, such as the figure, sun and cloud. A shape first sets its colours on the canvas and
// then draws; they stay set, so a step that leaves one out works with the last value. The canvas
// and the record are held by reference and must outlive the drawer, and a change to the record
// shows in the next drawing. DrawFigure takes Face, Beard and Hat from it and adds the parts from
// back to front.
SceneDrawer::SceneDrawer(platform::Canvas& canvas, const SceneRecord& ani)
    : SceneDrawer(canvas, ani, platform::ExeFolder()) {}

SceneDrawer::SceneDrawer(platform::Canvas& canvas, const SceneRecord& ani, std::string patternFolder)
    : canvas_(canvas), ani_(ani), patternFolder_(std::move(patternFolder)) {}

void SceneDrawer::Use(uint32_t pen, uint32_t brush) {
    canvas_.SetPenColor(pen);
    // kNoBrush is a marker and not a colour, so it is caught before it could reach SetBrushColor.
    if (brush == kNoBrush)
        canvas_.SetBrushClear();
    else
        canvas_.SetBrushColor(brush);
}

void SceneDrawer::Rect(int l, int t, int r, int b, uint32_t pen, uint32_t brush) {
    Use(pen, brush);
    canvas_.Rectangle(l, t, r, b);
}

void SceneDrawer::Oval(int l, int t, int r, int b, uint32_t pen, uint32_t brush) {
    Use(pen, brush);
    canvas_.Ellipse(l, t, r, b);
}

void SceneDrawer::Poly(const std::vector<platform::Point>& points, uint32_t pen, uint32_t brush) {
    Use(pen, brush);
    canvas_.Polygon(points);
}

// Needs at least one point, as front() of an empty vector is undefined; a single point only moves
// the pen. The brush is left as it was.
void SceneDrawer::Lines(const std::vector<platform::Point>& points, uint32_t pen) {
    canvas_.SetPenColor(pen);
    canvas_.MoveTo(points.front().X, points.front().Y);
    for (size_t i = 1; i < points.size(); ++i) canvas_.LineTo(points[i].X, points[i].Y);
}

void SceneDrawer::FillToBorder(int x, int y, uint32_t brush, uint32_t border) {
    canvas_.SetBrushColor(brush);
    // Runs over pixels of any colour until it meets the border colour, so the outline around the
    // seed must be closed.
    canvas_.FloodFill(x, y, border, FillStyle::Border);
}

void SceneDrawer::FillOverSurface(int x, int y, uint32_t brush, uint32_t surface) {
    canvas_.SetBrushColor(brush);
    // The opposite rule to FillToBorder: it covers only joined pixels of the surface colour and
    // stops at any other.
    canvas_.FloodFill(x, y, surface, FillStyle::Surface);
}

void SceneDrawer::Text(int x, int y, const std::string& utf8, int points, bool bold, uint32_t brush) {
    if (brush == kNoBrush)
        canvas_.SetBrushClear();
    else
        canvas_.SetBrushColor(brush);
    // The font must be complete before TextExtent below, since the measured widths depend on it.
    canvas_.SetFontName(platform::FaceName(platform::Face::PGothic));
    canvas_.SetFontColor(clWindowText);
    canvas_.SetFontSize(points);
    canvas_.SetFontBold(bold);
    // A sign in another language keeps the centre its original text has.
    const std::string shown = QCoreApplication::translate("Scenes", utf8.c_str()).toStdString();
    // Half the difference in width moves the start. If the original is 50 wide and the translation
    // 80, the shift is -15 and both have their centre at x + 25. Without a translation, translate
    // returns the text itself and the shift is 0.
    const int shift = (canvas_.TextExtent(utf8).X - canvas_.TextExtent(shown).X) / 2;
    canvas_.TextOut(x + shift, y, shown);
}

int SceneDrawer::SceneCenterX() { return 300; }

void SceneDrawer::ClearScene() {
    // Reaches 3 pixels beyond the scene on each side; the white area drawn next leaves that rim as
    // the frame.
    Rect(147, 97, 453, 303, clWhite, clBlack);
    Rect(150, 100, 450, 300, clWhite, clWhite);
}

void SceneDrawer::DrawSun(int x, int y) { Oval(x, y, x + 20, y + 20, clBlack, clRed); }

void SceneDrawer::DrawCloud(int x, int y, int s) {
    for (int i = 0; i < 3; ++i) Oval(x + i * (s + 5), y, x + i * (s + 5) + 2 * s, y + 2 * s, clBlack, clWhite);
    // Wipes out the outlines where the circles overlap. For s = 10 the circles start at x, x + 15
    // and x + 30, and this covers x + 10 to x + 39, leaving 3 pixels free above and below so that
    // the outer outline stays.
    Rect(x + s, y + 3, x + 3 * s + 9, y + 2 * s - 3, clWhite, clWhite);
}

void SceneDrawer::DrawFigure() {
    const int C = SceneCenterX();
    Oval(C - 50, 150, C + 50, 250, clBlack, clWhite);
    DrawEyes(ani_.Face);
    // Drawn after the head, so the body covers its lowest part from y = 235 on.
    Rect(C - 40, 235, C + 40, 300, clBlack, clLime);
    Poly({{C - 30, 270}, {C - 20, 290}, {C + 20, 290}, {C + 30, 270}}, clBlack, clWhite);
    Lines({{C - 40, 240}, {C - 60, 280}}, clBlack);
    Lines({{C - 40, 260}, {C - 50, 280}}, clBlack);
    // The hand closes the lower end of the sleeve, as the body's edge closes the upper one. It has
    // to be there before the fill, which would otherwise run out into the background.
    Oval(C - 67, 275, C - 47, 295, clBlack, clYellow);
    // The inner sleeve line passes through (C-48, 275); the seed sits mid-sleeve.
    FillToBorder(C - 52, 275, clWhite, clBlack);
    Lines({{C + 40, 240}, {C + 60, 280}}, clBlack);
    Lines({{C + 40, 260}, {C + 50, 280}}, clBlack);
    Oval(C + 47, 275, C + 67, 295, clBlack, clYellow);
    FillToBorder(C + 52, 275, clWhite, clBlack);
    if (ani_.Beard == 1) DrawBeard();
    if (ani_.Hat == 1) DrawHat();
}

void SceneDrawer::DrawEyes(int32_t face) {
    const int C = SceneCenterX();
    Oval(C - 28, 170, C - 2, 216, clBlack, clWhite);
    Oval(C + 2, 170, C + 28, 216, clBlack, clWhite);
    // Face 5 moves the pupils outwards, from 3 to 8 pixels off the centre line to 11 to 16. Faces
    // 1 to 3 keep the usual pupils and add marks below, and any other value gives the plain eyes.
    if (face == 5) {
        Oval(C - 16, 188, C - 11, 198, clBlack, clBlack);
        Oval(C + 11, 188, C + 16, 198, clBlack, clBlack);
    } else {
        Oval(C - 8, 188, C - 3, 198, clBlack, clBlack);
        Oval(C + 3, 188, C + 8, 198, clBlack, clBlack);
    }
    switch (face) {
        case 1:
            Oval(C - 25, 160, C - 5, 170, clBlack, clWhite);
            Oval(C + 5, 160, C + 25, 170, clBlack, clWhite);
            break;
        case 2:
            Lines({{C - 24, 176}, {C - 2, 192}}, clBlack);
            Lines({{C + 24, 176}, {C + 2, 192}}, clBlack);
            break;
        case 3:
            Lines({{C - 25, 202}, {C - 2, 187}}, clBlack);
            Lines({{C + 25, 202}, {C + 2, 187}}, clBlack);
            break;
        default: break;
    }
}

void SceneDrawer::DrawBeard() {
    const int C = SceneCenterX();
    // d runs from -31 to 29, which gives 13 hairs that all meet at (C, 255).
    for (int d = -31; d < 31; d += 5) Lines({{C + d, 220}, {C, 255}}, clBlack);
}

void SceneDrawer::DrawHat() {
    const int C = SceneCenterX();
    Oval(C - 11, 109, C + 11, 131, clBlack, clWhite);
    // Rings of width 20, 16, 12, 8 and 4, each inside the one before; the reverse order would hide
    // the small ones.
    for (int k = 1; k <= 9; k += 2) Oval(C - 11 + k, 109 + k, C + 11 - k, 131 - k, clAqua, clWhite);
    Poly({{C - 10, 130}, {C - 37, 158}, {C + 37, 158}, {C + 10, 130}}, clBlack, clBlue);
}

void SceneDrawer::DrawFlag(int x, int y, uint32_t color) {
    Rect(x, y, x + 3, y + 16, clBlack, clWhite);
    Poly({{x + 3, y + 1}, {x + 13, y + 6}, {x + 3, y + 11}}, clBlack, color);
}

void SceneDrawer::FillPattern(int l, int t, int r, int b) {
    try {
        platform::Bitmap tile;
        tile.LoadFromFile(patternFolder_ + "MiniTail.bmp");
        canvas_.SetBrushPattern(tile);
    } catch (...) {
        // The white brush is put back on the failing path as well, so the caller does not go on
        // with the brush of an earlier step.
        canvas_.SetBrushColor(clWhite);
        throw;
    }
    canvas_.FillRect({l, t, r, b});
    canvas_.SetBrushColor(clWhite);
}

}  // namespace story
