// SPDX-License-Identifier: MIT
// Bitmaps in memory: .bmp reading and the bit-block transfers the game uses.
#pragma once
#include <QImage>
#include <cstdint>
#include <string>

#include "platform/Rect.h"

namespace platform {

// Raster operations of the bit-block transfer.
enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,     // source
    MERGEPAINT = 0x00BB0226,  // (NOT source) OR destination
    SRCPAINT = 0x00EE0086,    // source OR destination
    SRCAND = 0x008800C6,      // source AND destination
};

// A 24-bit picture in memory. Pixels are 0xRRGGBB.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0xFFFFFF);

    // Makes this a fresh bitmap of the size in one colour, keeping the pixel
    // memory when the size is unchanged.
    void Reset(int width, int height, uint32_t fill = 0xFFFFFF);

    // Reads a .bmp file; raises FileError naming the file when it is missing
    // or is not a readable bitmap.
    void LoadFromFile(const std::string& path);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t rgb);

    // Copies src's box onto this bitmap's box of the same size with a raster
    // operation. Only pixels inside both bitmaps take part.
    void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t rop);

    // Copies src's box, then paints brush on every pixel whose source colour
    // equals replace.
    void BrushCopy(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t replace,
                   uint32_t brush);

    // The pixels as an image, for painting on a window.
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

// A colour value 0x00BBGGRR turned into a pixel 0xRRGGBB.
constexpr uint32_t PixelOf(uint32_t color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

}  // namespace platform
