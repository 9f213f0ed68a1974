// SPDX-License-Identifier: MIT
// The story's pictures drawn onto a canvas: scene frame, figures and catalogue.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/Canvas.h"
#include "story/scenes/SceneRecord.h"

namespace story {

// Draws the pictures of the story into the framed scene area of a canvas in
// the story window's client coordinates, reading the scene record as it goes.
// The canvas keeps its pen, brush and font afterwards; every step sets what it
// needs. A picture that needs the pattern tile stops at the first pattern fill
// whose "MiniTail.bmp" cannot be read, raising platform::FileError.
class SceneDrawer {
public:
    // The pattern tile "MiniTail.bmp" is read from the folder of the running
    // executable, anew at every pattern fill: a tile changed between two
    // pictures shows in the second.
    SceneDrawer(platform::Canvas& canvas, const SceneRecord& ani);
    // The same, with the tile read from patternFolder (ending in "/").
    SceneDrawer(platform::Canvas& canvas, const SceneRecord& ani, std::string patternFolder);

    // Scene frame and figures.
    static int SceneCenterX();
    void ClearScene();
    void DrawSun(int x, int y);
    void DrawCloud(int x, int y, int s);
    void DrawFigure();
    void DrawEyes(int32_t face);
    void DrawBeard();
    void DrawHat();
    void DrawFlag(int x, int y, uint32_t color);
    void FillPattern(int l, int t, int r, int b);

    // Scene catalogue: the picture of AniType; nothing outside 1..15.
    void DrawScene();
    void DrawFigureBackdrop();
    void DrawSky();
    void DrawNoticeBoard(bool withText);
    void DrawNoticeCrowd();
    void DrawCrystalThought();
    void DrawKey();

    // Road and castle scenes.
    void DrawCastleDoor(int32_t variant);
    void DrawExitSign();
    void DrawTreasureRoom();
    void DrawChest();
    void DrawBrickJoints();
    void DrawSideDoor();
    void DrawPath(int32_t kind);
    void DrawCastle();

private:
    // Shapes with the pen and brush of their table step; kNoBrush for none.
    static constexpr uint32_t kNoBrush = 0xFFFFFFFF;
    void Use(uint32_t pen, uint32_t brush);
    void Rect(int l, int t, int r, int b, uint32_t pen, uint32_t brush);
    void Oval(int l, int t, int r, int b, uint32_t pen, uint32_t brush);
    void Poly(const std::vector<platform::Point>& points, uint32_t pen, uint32_t brush);
    // Joined lines through the points, the last one left out.
    void Lines(const std::vector<platform::Point>& points, uint32_t pen);
    void FillToBorder(int x, int y, uint32_t brush, uint32_t border);
    void FillOverSurface(int x, int y, uint32_t brush, uint32_t surface);
    // Window font text in the window-text colour on the brush colour; on
    // kNoBrush the background stays.
    void Text(int x, int y, const std::string& utf8, int points, bool bold, uint32_t brush);
    void DrawTower(int s);

    platform::Canvas& canvas_;
    const SceneRecord& ani_;
    std::string patternFolder_;
};

}  // namespace story
