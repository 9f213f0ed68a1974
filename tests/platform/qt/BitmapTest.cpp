// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/FileError.h"
#include "tests/support/TempDir.h"
#include "platform/qt/Bitmap.h"

using platform::Bitmap;
using platform::Rect;

namespace {

Bitmap OnePixel(uint32_t rgb) { return Bitmap(1, 1, rgb); }

}  // namespace

TEST(BitmapTest, RasterOperationsOnSinglePixels) {
    const struct {
        const char* what;
        uint32_t rop, src, dst, result;
    } kCases[] = {
        {"copy", platform::SRCCOPY, 0x123456, 0xABCDEF, 0x123456},
        {"merge paint white", platform::MERGEPAINT, 0xFFFFFF, 0x000000, 0x000000},
        {"merge paint colour", platform::MERGEPAINT, 0x00FF00, 0x00FF00, 0xFFFFFF},
        {"merge paint one bit off white", platform::MERGEPAINT, 0xFFFFFE, 0xFFFFFE, 0xFFFFFF},
        {"paint", platform::SRCPAINT, 0x0F0000, 0x00F00F, 0x0FF00F},
        {"and", platform::SRCAND, 0xF0F0F0, 0x3C3C3C, 0x303030},
        {"and with white keeps", platform::SRCAND, 0xFFFFFF, 0x123456, 0x123456},
    };
    for (const auto& c : kCases) {
        Bitmap dst = OnePixel(c.dst);
        dst.CopyRect({0, 0, 1, 1}, OnePixel(c.src), {0, 0, 1, 1}, c.rop);
        EXPECT_EQ(dst.Pixel(0, 0), c.result) << c.what;
    }
}

TEST(BitmapTest, BrushCopyReplacesOnlyTheExactColour) {
    Bitmap src(3, 1);
    src.SetPixel(0, 0, 0xFFFFFF);
    src.SetPixel(1, 0, 0xFFFFFE);
    src.SetPixel(2, 0, 0x000000);
    Bitmap dst(3, 1, 0x777777);
    dst.BrushCopy({0, 0, 3, 1}, src, {0, 0, 3, 1}, 0xFFFFFF, 0x000000);
    EXPECT_EQ(dst.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(dst.Pixel(1, 0), 0xFFFFFEu);
    EXPECT_EQ(dst.Pixel(2, 0), 0x000000u);
}

TEST(BitmapTest, CopyIsClippedToBothBitmaps) {
    Bitmap src(4, 4, 0x111111);
    Bitmap dst(4, 4, 0xFFFFFF);
    // The source box reaches past the source's corner: only the overlap lands.
    dst.CopyRect({0, 0, 4, 4}, src, {2, 2, 6, 6}, platform::SRCCOPY);
    EXPECT_EQ(dst.Pixel(1, 1), 0x111111u);
    EXPECT_EQ(dst.Pixel(2, 2), 0xFFFFFFu);
    // A box wholly outside changes nothing.
    Bitmap before = dst;
    dst.CopyRect({-10, -10, -6, -6}, src, {0, 0, 4, 4}, platform::SRCCOPY);
    dst.CopyRect({0, 0, 4, 4}, src, {100, 0, 104, 4}, platform::SRCCOPY);
    EXPECT_EQ(dst.Image(), before.Image());
}

TEST(BitmapTest, ReadsBmpFilesAndRejectsOthers) {
    TempDir dir;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(0xFF112233);
    img.setPixel(1, 0, 0xFFFFFFFF);
    ASSERT_TRUE(img.save(QString::fromStdString(dir / "A.BMP"), "BMP"));
    Bitmap bmp;
    bmp.LoadFromFile(dir.Path() + "\\A.BMP");
    EXPECT_EQ(bmp.Width(), 2);
    EXPECT_EQ(bmp.Pixel(0, 0), 0x112233u);
    EXPECT_EQ(bmp.Pixel(1, 0), 0xFFFFFFu);

    dir.Write("B.BMP", {'B', 'M', 1, 2, 3});
    EXPECT_THROW(bmp.LoadFromFile(dir / "B.BMP"), platform::FileError);
    EXPECT_THROW(bmp.LoadFromFile(dir / "C.BMP"), platform::FileError);
}

TEST(BitmapTest, ColourValuesBecomePixels) {
    EXPECT_EQ(platform::PixelOf(0x0000FF), 0xFF0000u);  // clRed
    EXPECT_EQ(platform::PixelOf(0xFFFF00), 0x00FFFFu);  // clAqua
}
