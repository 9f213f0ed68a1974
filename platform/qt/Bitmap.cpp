// SPDX-License-Identifier: MIT
// Reading .bmp files and copying rectangles with the raster operations.
#include "platform/qt/Bitmap.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "platform/Path.h"

namespace platform {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRgb = 0x00FFFFFFu;

// Shrinks a pair of equal boxes to the pixels that lie inside both bitmaps.
struct Span {
    int dx, dy, sx, sy, w, h;
};

Span Clip(const Rect& dst, int dw, int dh, const Rect& src, int sw, int sh) {
    Span s{dst.Left, dst.Top, src.Left, src.Top, std::min(dst.Width(), src.Width()),
           std::min(dst.Height(), src.Height())};
    const int cutLeft = std::max({0, -s.dx, -s.sx});
    const int cutTop = std::max({0, -s.dy, -s.sy});
    s.dx += cutLeft, s.sx += cutLeft, s.w -= cutLeft;
    s.dy += cutTop, s.sy += cutTop, s.h -= cutTop;
    s.w = std::min({s.w, dw - s.dx, sw - s.sx});
    s.h = std::min({s.h, dh - s.dy, sh - s.sy});
    if (s.w < 0) s.w = 0;
    if (s.h < 0) s.h = 0;
    return s;
}

// Combines the source box into the destination box row by row. The operation
// is fixed for the whole copy, so each row is one plain loop the compiler can
// vectorize; every board drawing copies the whole back buffer this way.
template <typename Op>
void Blit(QImage& to, const QImage& from, const Span& s, Op op) {
    for (int row = 0; row < s.h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(from.constScanLine(s.sy + row)) + s.sx;
        auto* out = reinterpret_cast<uint32_t*>(to.scanLine(s.dy + row)) + s.dx;
        for (int col = 0; col < s.w; ++col) out[col] = kOpaque | op(in[col], out[col]);
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill) { Reset(width, height, fill); }

void Bitmap::Reset(int width, int height, uint32_t fill) {
    if (image_.size() != QSize(width, height) || image_.format() != QImage::Format_RGB32)
        image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(kOpaque | (fill & kRgb));
}

void Bitmap::LoadFromFile(const std::string& path) {
    // The file layer raises its own error for a file that cannot be opened.
    { const FileStream check(path, FileStream::Mode::OpenRead); }
    // The decoder reads the file a row at a time; no copy of the whole file is held.
    QImageReader reader(QFile::decodeName(NativePath(path).c_str()), "BMP");
    QImage img;
    if (!reader.read(&img) || img.isNull()) throw FileError(path, "Bitmap image is not valid: \"" + path + "\"");
    image_ = img.convertToFormat(QImage::Format_RGB32);
}

uint32_t Bitmap::Pixel(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x] & kRgb;
}

void Bitmap::SetPixel(int x, int y, uint32_t rgb) {
    reinterpret_cast<uint32_t*>(image_.scanLine(y))[x] = kOpaque | (rgb & kRgb);
}

void Bitmap::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t rop) {
    const Span s = Clip(dst, Width(), Height(), srcBox, src.Width(), src.Height());
    switch (rop) {
        case MERGEPAINT: return Blit(image_, src.image_, s, [](uint32_t in, uint32_t out) { return ~in | out; });
        case SRCPAINT: return Blit(image_, src.image_, s, [](uint32_t in, uint32_t out) { return in | out; });
        case SRCAND: return Blit(image_, src.image_, s, [](uint32_t in, uint32_t out) { return in & out; });
        default: return Blit(image_, src.image_, s, [](uint32_t in, uint32_t) { return in; });
    }
}

void Bitmap::BrushCopy(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t replace,
                       uint32_t brush) {
    const Span s = Clip(dst, Width(), Height(), srcBox, src.Width(), src.Height());
    for (int row = 0; row < s.h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.image_.constScanLine(s.sy + row)) + s.sx;
        auto* out = reinterpret_cast<uint32_t*>(image_.scanLine(s.dy + row)) + s.dx;
        for (int col = 0; col < s.w; ++col) {
            const uint32_t p = in[col] & kRgb;
            out[col] = kOpaque | (p == (replace & kRgb) ? brush & kRgb : p);
        }
    }
}

}  // namespace platform
