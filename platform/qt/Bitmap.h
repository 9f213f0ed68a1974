// SPDX-License-Identifier: MIT
// Bitmaps in memory: .bmp reading and the bit-block transfers the game uses.
#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Rect.h"

class QImageReader;

namespace platform {

// Raster operations of the bit-block transfer.
enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,     // source
    MERGEPAINT = 0x00BB0226,  // (NOT source) OR destination
    SRCPAINT = 0x00EE0086,    // source OR destination
    SRCAND = 0x008800C6,      // source AND destination
};

// A 24-bit picture in memory. Pixels are 0xRRGGBB, held at four bytes each;
// a bitmap of at most 256 colours read from a file is held at one byte a
// pixel with its palette, a mask made by MaskOf at one bit a pixel;
// either is unpacked by the first drawing into it.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0xFFFFFF);

    // A mask of the size, held at one bit a pixel: black where picture is
    // exactly the key colour, white elsewhere and beyond the picture.
    static Bitmap MaskOf(const Bitmap& picture, uint32_t key, int width, int height);

    // Makes this a fresh bitmap of the size in one colour, keeping the pixel
    // memory when the size is unchanged.
    void Reset(int width, int height, uint32_t fill = 0xFFFFFF);

    // Largest .bmp file read: a picture of 2048 x 2048 pixels at 32 bits.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024 + 1024;

    // Reads a .bmp file; raises FileError naming the file when it is missing
    // or is not a readable bitmap.
    void LoadFromFile(const std::string& path);
    // Raises the FileError LoadFromFile would for a file that is missing,
    // whose header is not a bitmap's or that holds fewer pixels than its
    // header says, reading the header only.
    static void CheckFile(const std::string& path);
    // Reads a .bmp held in memory; raises FileError naming name when it is not
    // a readable bitmap.
    void LoadFromBytes(const std::string& name, const uint8_t* data, size_t size);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t rgb);

    // Copies src's box onto this bitmap's box of the same size with a raster
    // operation. Only pixels inside both bitmaps take part.
    void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t rop);

    // Holds the pixels at four bytes each, the form read fastest pixel by
    // pixel; every drawing into the bitmap does this first.
    void Unpack();

    // The pixels as an image, for painting on a window: as they are held, but a
    // two-tone bitmap at four bytes a pixel, the picture it stands for; to draw
    // on it, it is unpacked first.
    QImage Image() const { return image_.depth() == 1 ? image_.convertToFormat(QImage::Format_RGB32) : image_; }
    QImage& Image() {
        Unpack();
        return image_;
    }
    // The bits a pixel is held in: 32, 8 with a palette, or 1 for two tones.
    int Depth() const { return image_.depth(); }

private:
    void Hold(QImage image);
    // The pixel at x of a row of image_, as 0xFFRRGGBB.
    uint32_t At(const uchar* row, int x) const;
    // The palette index of the pixel at x of a row of a packed image_.
    int IndexAt(const uchar* row, int x) const {
        return image_.depth() == 1 ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x];
    }
    void Decode(QImageReader& reader, const std::string& name);

    QImage image_;
    QList<QRgb> palette_;  // the colours of a packed image; empty at four bytes
};

// A colour value 0x00BBGGRR turned into a pixel 0xRRGGBB.
constexpr uint32_t PixelOf(uint32_t color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

}  // namespace platform
