// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileError.h"
#include "platform/qt/Bitmap.h"
#include "tests/support/TempDir.h"

using platform::Bitmap;
using platform::Rect;

namespace {

// Checks how Bitmap draws, clips, reads BMP data and holds its pixels. The central method is
// comparison: one picture is held compactly, as read from a file or made into a mask, and once
// more as drawn pixel by pixel, then both go through the same CopyRect and must give equal images.
// The way a picture is held may thus save memory but never show in a result. SaveColours writes
// the files and returns the pixels expected from them, as 0xRRGGBB without alpha.
Bitmap OnePixel(uint32_t rgb) { return Bitmap(1, 1, rgb); }

// A picture of w x h pixels cycling through the given number of colours, all
// different, saved as a 24-bit .bmp file; its pixels are returned.
std::vector<uint32_t> SaveColours(const std::string& path, int w, int h, int colours) {
    QImage img(w, h, QImage::Format_RGB32);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels are numbered along the rows, so every colour occurs only if w x h is at least
            // the number of colours.
            const uint32_t i = uint32_t((x + y * w) % colours);
            // The number's high part goes to red and its low byte to green, with blue the low
            // byte's complement, so different numbers below 65536 give different colours. Number 1
            // gives 0x0001FE and number 256 gives 0x0100FF.
            pixels.push_back((i >> 8) << 16 | (i & 0xFF) << 8 | (0xFF - (i & 0xFF)));
            img.setPixel(x, y, 0xFF000000u | pixels.back());
        }
    EXPECT_TRUE(img.save(QString::fromStdString(path), "BMP"));
    return pixels;
}

}  // namespace

TEST(BitmapTest, RasterOperationsOnSinglePixels) {
    // MERGEPAINT inverts the source and ORs it into the destination, so white leaves the
    // destination as it is. A source of 0xFFFFFE inverts to 0x000001, which turns a destination of
    // 0xFFFFFE into 0xFFFFFF: nearly white is not white.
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

TEST(BitmapTest, CopyIsClippedToBothBitmaps) {
    Bitmap src(4, 4, 0x111111);
    Bitmap dst(4, 4, 0xFFFFFF);
    // The source box reaches past the source's corner: only the overlap lands.
    dst.CopyRect({0, 0, 4, 4}, src, {2, 2, 6, 6}, platform::SRCCOPY);
    // Only columns and rows 2 and 3 of the source exist within its box, and they land at 0 and 1.
    // Pixel (1,1) is the last one copied and (2,2) the first left alone.
    EXPECT_EQ(dst.Pixel(1, 1), 0x111111u);
    EXPECT_EQ(dst.Pixel(2, 2), 0xFFFFFFu);
    // A box wholly outside changes nothing.
    Bitmap before = dst;
    // The first box misses the destination and the second misses the source; each alone must stop
    // the copy.
    dst.CopyRect({-10, -10, -6, -6}, src, {0, 0, 4, 4}, platform::SRCCOPY);
    dst.CopyRect({0, 0, 4, 4}, src, {100, 0, 104, 4}, platform::SRCCOPY);
    EXPECT_EQ(dst.Image(), before.Image());
}

TEST(BitmapTest, ReadsBmpFilesAndRejectsOthers) {
    TempDir dir;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(0xFF112233);
    // The one white pixel is in the top row. BMP files usually store the bottom row first, so a
    // picture read upside down would show it at (1,1) instead.
    img.setPixel(1, 0, 0xFFFFFFFF);
    ASSERT_TRUE(img.save(QString::fromStdString(dir / "A.BMP"), "BMP"));
    Bitmap bmp;
    bmp.LoadFromFile(dir.Path() + "\\A.BMP");
    EXPECT_EQ(bmp.Width(), 2);
    EXPECT_EQ(bmp.Pixel(0, 0), 0x112233u);
    EXPECT_EQ(bmp.Pixel(1, 0), 0xFFFFFFu);

    // The signature is right but the header is cut off, so looking at the first two bytes is not
    // enough to accept a file.
    dir.Write("B.BMP", {'B', 'M', 1, 2, 3});
    EXPECT_THROW(bmp.LoadFromFile(dir / "B.BMP"), platform::FileError);
    EXPECT_THROW(bmp.LoadFromFile(dir / "C.BMP"), platform::FileError);
}

TEST(BitmapTest, ReadBitmapsOfFewColoursAreHeldAtOneBytePerPixelWithEveryPixel) {
    // One byte can tell 256 colours apart, so 256 is the last count that fits and 257 the first
    // that needs full pixels.
    const struct {
        const char* what;
        int colours, bytesPerPixel;
    } kCases[] = {
        {"one colour", 1, 1},
        {"256 colours", 256, 1},
        {"257 colours", 257, 4},
        {"all different", 64 * 48, 4},
    };
    TempDir dir;
    for (const auto& c : kCases) {
        const std::vector<uint32_t> pixels = SaveColours(dir / "A.BMP", 64, 48, c.colours);
        Bitmap bmp;
        bmp.LoadFromFile(dir / "A.BMP");
        // Asking through a const reference reads the depth the bitmap was loaded with, since the
        // call cannot go to a version of Image() that may change it. QImage gives the depth in
        // bits.
        EXPECT_EQ(std::as_const(bmp).Image().depth(), 8 * c.bytesPerPixel) << c.what;
        // The pixels are gathered into one flag, so a failure gives one message per case and not
        // up to 3072.
        bool same = true;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) same = same && bmp.Pixel(x, y) == pixels[size_t(y * 64 + x)];
        EXPECT_TRUE(same) << c.what;
    }
}

// A mask, held at one bit a pixel, gives the pixels of the same picture drawn
// at four bytes, in every operation and at any left edge (a row of bits starts
// mid-byte); only the key colour itself turns black, and beyond the picture
// all is white.
TEST(BitmapTest, MasksAreHeldAtOneBitAndDrawAsTheirPixels) {
    // A width of 33 does not fill whole bytes at one bit a pixel, and the picture is smaller than
    // the mask made from it, so both edges fall inside the mask.
    Bitmap picture(33, 27);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 33; ++x)
            picture.SetPixel(x, y, (x * 7 + y * 3) % 5 < 2 ? 0xFFFFFE - uint32_t(x % 2) : 0xFFFFFF);
    // White is the key colour. The picture's other pixels are 0xFFFFFE or 0xFFFFFD, so a
    // comparison that is only roughly right would turn them black as well.
    const Bitmap twoTone = Bitmap::MaskOf(picture, 0xFFFFFF, 40, 30);
    EXPECT_EQ(twoTone.Depth(), 1);
    // The reference follows the mask's rule by hand. The bounds are tested before the picture is
    // asked for a pixel, so beyond its edge the result is white.
    Bitmap drawn(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            drawn.SetPixel(x, y, x < 33 && y < 27 && picture.Pixel(x, y) == 0xFFFFFF ? 0x000000 : 0xFFFFFF);
    EXPECT_EQ(twoTone.Image(), drawn.Image()) << "its picture is the one at four bytes";
    bool same = true;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) same = same && twoTone.Pixel(x, y) == drawn.Pixel(x, y);
    EXPECT_TRUE(same);
    for (const uint32_t rop : {platform::SRCCOPY, platform::MERGEPAINT, platform::SRCPAINT, platform::SRCAND})
        for (const int left : {0, 3, 9}) {
            // The background has set and clear bits in each channel, so that a wrong AND, OR or
            // inversion changes the result.
            Bitmap fromTwoTone(40, 30, 0x3C5A96), fromDrawn(40, 30, 0x3C5A96);
            fromTwoTone.CopyRect({2, 3, 40, 30}, twoTone, {left, 1, 40, 29}, rop);
            fromDrawn.CopyRect({2, 3, 40, 30}, drawn, {left, 1, 40, 29}, rop);
            EXPECT_EQ(fromTwoTone.Image(), fromDrawn.Image()) << "operation " << rop << ", left " << left;
        }
    // A colour other than black and white does not fit in one bit, so the copy has to move to
    // deeper pixels before it can take 0x123456, carrying the rest of the mask along.
    Bitmap unpacked = twoTone;
    unpacked.SetPixel(0, 0, 0x123456);
    EXPECT_EQ(unpacked.Pixel(0, 0), 0x123456u);
    EXPECT_EQ(unpacked.Pixel(37, 29), 0xFFFFFFu) << "drawing into it keeps the other pixels";
    EXPECT_EQ(twoTone.Pixel(0, 0), drawn.Pixel(0, 0)) << "the copy drawn into is its own";
}

TEST(BitmapTest, ReadBitmapsDrawAsTheirPixelsWithEveryOperation) {
    TempDir dir;
    // With 1200 pixels in the picture all 1000 colours occur, so the two counts cover both ways of
    // holding a bitmap: one byte and four bytes a pixel.
    for (const int colours : {3, 1000}) {
        const std::vector<uint32_t> pixels = SaveColours(dir / "A.BMP", 40, 30, colours);
        Bitmap read;
        read.LoadFromFile(dir / "A.BMP");
        Bitmap drawn(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) drawn.SetPixel(x, y, pixels[size_t(y * 40 + x)]);
        for (const uint32_t rop : {platform::SRCCOPY, platform::MERGEPAINT, platform::SRCPAINT, platform::SRCAND}) {
            Bitmap fromRead(40, 30, 0x3C5A96), fromDrawn(40, 30, 0x3C5A96);
            fromRead.CopyRect({2, 3, 40, 30}, read, {0, 1, 38, 28}, rop);
            fromDrawn.CopyRect({2, 3, 40, 30}, drawn, {0, 1, 38, 28}, rop);
            EXPECT_EQ(fromRead.Image(), fromDrawn.Image()) << colours << " colours, operation " << rop;
        }
    }
}

TEST(BitmapTest, DrawingIntoAReadBitmapKeepsItsOtherPixels) {
    TempDir dir;
    for (const int colours : {3, 1000}) {
        const std::vector<uint32_t> pixels = SaveColours(dir / "A.BMP", 8, 8, colours);
        Bitmap bmp;
        bmp.LoadFromFile(dir / "A.BMP");
        // Neither this colour nor the copied 0x123456 occurs in the file, so the bitmap must take
        // colours beyond those it was read with.
        bmp.SetPixel(1, 1, 0xABCDEF);
        bmp.CopyRect({4, 4, 6, 6}, Bitmap(2, 2, 0x123456), {0, 0, 2, 2}, platform::SRCCOPY);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // The right and bottom edges of a box are exclusive: {4, 4, 6, 6} covers columns
                // and rows 4 and 5.
                const bool copied = x >= 4 && x < 6 && y >= 4 && y < 6;
                const uint32_t expected = x == 1 && y == 1 ? 0xABCDEF : copied ? 0x123456 : pixels[size_t(y * 8 + x)];
                EXPECT_EQ(bmp.Pixel(x, y), expected) << colours << " colours at " << x << "," << y;
            }
    }
}

// The harnesses decode from memory what the game reads from files: both roads
// must give the same picture and refuse the same bytes.
TEST(BitmapTest, ReadsBmpBytesAsItReadsTheFile) {
    TempDir dir;
    // Three pixels of 24 bits make 9 bytes, which BMP pads to 12 a row, so a reader that ignored
    // the padding would misplace the second row.
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(0xFF445566);
    img.setPixel(2, 1, 0xFFFFFFFF);
    ASSERT_TRUE(img.save(QString::fromStdString(dir / "A.BMP"), "BMP"));
    Bitmap fromFile, fromBytes;
    fromFile.LoadFromFile(dir / "A.BMP");
    const std::vector<uint8_t> bytes = dir.Read("A.BMP");
    fromBytes.LoadFromBytes("A.BMP", bytes.data(), bytes.size());
    EXPECT_EQ(fromBytes.Image(), fromFile.Image());
    EXPECT_EQ(fromBytes.Pixel(2, 1), 0xFFFFFFu);

    const uint8_t broken[] = {'B', 'M', 1, 2, 3};
    try {
        fromBytes.LoadFromBytes("B.BMP", broken, sizeof broken);
        ADD_FAILURE() << "broken bytes were read";
    } catch (const platform::FileError& e) {
        // Bytes have no path of their own, so the name passed in must appear in the error.
        EXPECT_NE(std::string(e.what()).find("B.BMP"), std::string::npos) << e.what();
    }
    // No bytes at all raise the same kind of error as broken ones, and the null pointer must not
    // be read.
    EXPECT_THROW(fromBytes.LoadFromBytes("C.BMP", nullptr, 0), platform::FileError);
}

TEST(BitmapTest, ColourValuesBecomePixels) {
    // The argument has red in its low byte and a pixel has it in the high one, so red and blue
    // change places and green stays.
    EXPECT_EQ(platform::PixelOf(0x0000FF), 0xFF0000u);  // clRed
    EXPECT_EQ(platform::PixelOf(0xFFFF00), 0x00FFFFu);  // clAqua
}
