// SPDX-License-Identifier: MIT
// Sheets and tiles of the wrong size: whatever a sheet's size, a chip code,
// or a cell's place, drawing yields what a clipped copy gives and never reads
// or writes outside a bitmap (the sanitizers watch every copy); a pattern
// tile of any size repeats from the canvas origin.
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/window/BoardPainter.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "tests/support/TempDir.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// A sheet whose every pixel tells where it lies, never exactly white.
void WriteSheet(const std::string& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000u | uint32_t(x % 251) << 16 | uint32_t(y % 251) << 8 | 7);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

bool SameBitmap(const platform::Bitmap& a, const platform::Bitmap& b) { return a.Image() == b.Image(); }

}  // namespace

TEST(WrongSizeTest, EverySheetSizeCodeAndCellDrawsAClippedCopy) {
    const std::pair<int, int> kSizes[] = {{1, 1}, {40, 40}, {100, 600}, {416, 384}, {600, 100}, {520, 520}};
    const std::pair<int, int> kFarCells[] = {
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MIN}, {-1, 0}, {13, 11}, {0, 12}, {-67108865, 3}};
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TempDir dir;
        WriteSheet(dir / "MAPCHR01.BMP", w, h);
        WriteSheet(dir / "MYCHR01.BMP", w, h);
        window::BoardPainter painter;
        painter.LoadSheets(dir.Path() + "/");

        // Cells off the board change nothing, whatever the code.
        const platform::Bitmap before = painter.BackBmp();
        for (const auto& [x, y] : kFarCells) {
            for (int code = 0; code < 256; ++code)
                for (uint8_t mode : {1, 2}) painter.DrawChip(x, y, uint8_t(code), mode);
            painter.PutChip(x, y, 255, 2);
        }
        EXPECT_TRUE(SameBitmap(painter.BackBmp(), before));

        // On the board a map chip copies exactly the part of its cell the sheet holds.
        for (int code = 1; code < 256; ++code) {
            const int sx = (code & 15) * 32, sy = (code >> 4) * 32;
            const int cx = code % 13, cy = code / 13 % 12;
            const std::pair<int, int> kProbes[] = {{0, 0}, {31, 31}, {5, 20}};
            uint32_t was[3];
            for (int i = 0; i < 3; ++i)
                was[i] = painter.BackBmp().Pixel(cx * 32 + kProbes[i].first, cy * 32 + kProbes[i].second);
            painter.DrawChip(cx, cy, uint8_t(code), 1);
            for (int i = 0; i < 3; ++i) {
                const auto [dx, dy] = kProbes[i];
                const bool inside = sx + dx < w && sy + dy < h;
                EXPECT_EQ(painter.BackBmp().Pixel(cx * 32 + dx, cy * 32 + dy),
                          inside ? painter.MapChrBmp().Pixel(sx + dx, sy + dy) : was[i])
                    << "code " << code << " at " << dx << "," << dy;
            }
        }
        // Sprites too, through the mask; drawn at every cell of the board.
        for (int code = 1; code < 256; ++code) painter.DrawChip(code % 13, code / 13 % 12, uint8_t(code), 2);
    }
}

TEST(WrongSizeTest, APatternTileOfAnySizeRepeatsFromTheCanvasOrigin) {
    const std::pair<int, int> kTiles[] = {{1, 1}, {1, 7}, {7, 1}, {3, 5}, {64, 48}, {300, 200}};
    for (const auto& size : kTiles) {
        const int w = size.first, h = size.second;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::Bitmap tile(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tile.SetPixel(x, y, uint32_t(x * 37 + y * 101) & 0xFFFFFF);
        platform::Canvas canvas(50, 40, 0x123456);
        canvas.SetBrushPattern(tile);
        // A box reaching past every edge of the canvas.
        const auto tiled = [&] {
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 50; ++x)
                    if (canvas.Pixel(x, y) != platform::PixelOf(tile.Pixel(x % w, y % h))) return false;
            return true;
        };
        canvas.FillRect({-20, -15, 70, 60});
        canvas.FillRect({10, 10, 20, 20});
        EXPECT_TRUE(tiled()) << "boxes";
        // The inside of an ellipse far larger than the canvas, and a flood fill.
        canvas.Ellipse(-200, -200, 250, 240);
        canvas.FloodFill(25, 20, kWhite, platform::FillStyle::Border);
        EXPECT_TRUE(tiled()) << "shapes and fills";
    }
}
