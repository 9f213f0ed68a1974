// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/qt/Canvas.h"
#include "story/scenes/Colors.h"
#include "story/scenes/SceneRecord.h"
#include "story/scenes/Scenes.h"
#include "tests/support/TempDir.h"

// A story window's canvas, a scene record, and two folders for the pattern
// tile: one holding a test tile whose every pixel differs, one empty. Each
// test file derives its own fixture from it, named after the file.
class SceneTest : public ::testing::Test {
protected:
    static constexpr int C = 300;
    static constexpr int kTileW = 7, kTileH = 5;

    void SetUp() override { WriteTile(tiles_.Path() + "/MiniTail.bmp", 0); }

    // A tile without black: each pixel tells its place, shifted by variant.
    static void WriteTile(const std::string& path, int variant) {
        QImage tile(kTileW, kTileH, QImage::Format_RGB32);
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x) tile.setPixel(x, y, TileRgb(x, y, variant));
        ASSERT_TRUE(tile.save(QString::fromStdString(path), "BMP"));
    }
    static uint32_t TileRgb(int x, int y, int variant) {
        return qRgb(0x40 + 0x10 * x, 0x50 + 0x10 * y, 0x90 + 0x30 * variant);
    }
    // The colour value the pattern puts at canvas pixel (x, y).
    static uint32_t TileAt(int x, int y, int variant = 0) {
        return platform::PixelOf(TileRgb(x % kTileW, y % kTileH, variant) & 0xFFFFFF);
    }

    std::string TileFolder() const { return tiles_.Path() + "/"; }
    std::string EmptyFolder() const { return empty_.Path() + "/"; }

    story::SceneDrawer Drawer() { return {canvas_, ani_, TileFolder()}; }
    story::SceneDrawer DrawerWithoutTile() { return {canvas_, ani_, EmptyFolder()}; }

    void SetRecord(int32_t type, int32_t sub = 0, int32_t fill = 0, int32_t face = 0, uint8_t beard = 0,
                   uint8_t hat = 0) {
        ani_.AniType = type, ani_.SubNo = sub, ani_.BmpFill = fill, ani_.Face = face;
        ani_.Beard = beard, ani_.Hat = hat;
    }

    // Clears the black window's scene and draws the record's picture.
    QImage Show(int32_t type, int32_t sub = 0, int32_t fill = 0, int32_t face = 0, uint8_t beard = 0, uint8_t hat = 0) {
        SetRecord(type, sub, fill, face, beard, hat);
        canvas_ = platform::Canvas(562, 405, story::clBlack);
        story::SceneDrawer drawer = Drawer();
        drawer.ClearScene();
        drawer.DrawScene();
        return canvas_.Image();
    }

    static QImage Cleared() {
        platform::Canvas canvas(562, 405, story::clBlack);
        story::SceneRecord ani;
        story::SceneDrawer(canvas, ani, "").ClearScene();
        return canvas.Image();
    }

    uint32_t At(int x, int y) const { return canvas_.Pixel(x, y); }

    // The smallest box of pixels where two images differ; empty if equal.
    static platform::Rect Difference(const QImage& a, const QImage& b) {
        platform::Rect r{a.width(), a.height(), 0, 0};
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    r.Left = std::min(r.Left, x), r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1), r.Bottom = std::max(r.Bottom, y + 1);
                }
        return r;
    }
    static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
        return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
               inner.Bottom <= outer.Bottom;
    }

    platform::Canvas canvas_{562, 405, story::clBlack};
    story::SceneRecord ani_;
    TempDir tiles_;
    TempDir empty_;
};

// One pixel of a picture and the colour it must have.
struct Probe {
    const char* what;
    int x, y;
    uint32_t color;
};
