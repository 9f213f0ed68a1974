// SPDX-License-Identifier: MIT
// Reading .bmp files and copying rectangles with the raster operations.
#include "platform/qt/Bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/FileError.h"
#include "platform/FileStream.h"

namespace platform {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRgb = 0x00FFFFFFu;

// Shrinks a pair of equal boxes to the pixels that lie inside both bitmaps.
struct Span {
    int dx, dy, sx, sy, w, h;
};

// Every cell drawn is clipped, most of them to nothing. std::min and max
// return references, which under the address checks puts every operand of
// this hot path in checked stack memory; these return values.
constexpr int Least(int a, int b) { return a < b ? a : b; }
constexpr int Most(int a, int b) { return a < b ? b : a; }

Span Clip(const Rect dst, int dw, int dh, const Rect src, int sw, int sh) {
    Span s{dst.Left, dst.Top, src.Left, src.Top, Least(dst.Width(), src.Width()), Least(dst.Height(), src.Height())};
    const int cutLeft = Most(0, Most(-s.dx, -s.sx));
    const int cutTop = Most(0, Most(-s.dy, -s.sy));
    s.dx += cutLeft, s.sx += cutLeft, s.w -= cutLeft;
    s.dy += cutTop, s.sy += cutTop, s.h -= cutTop;
    s.w = Least(s.w, Least(dw - s.dx, sw - s.sx));
    s.h = Least(s.h, Least(dh - s.dy, sh - s.sy));
    // A box with no width has no rows either: nothing is read or written.
    if (s.w <= 0 || s.h <= 0) s.w = s.h = 0;
    return s;
}

// Combines w pixels of a row of one bit a pixel, from x on, in its two
// colours into out. Whole bytes go eight pixels at a time through a table of
// each byte's bits spread to whole pixels, which the compiler turns into a few
// vector operations; only a box's unaligned edges go pixel by pixel. The
// colours are taken by value: a reference could alias the pixels written and
// keep the loop from vectorizing.
template <typename Op>
__attribute__((no_sanitize("undefined"))) void BitRow(const uchar* in, int x, const int w, const uint32_t zero,
                                                      const uint32_t one, uint32_t* __restrict out, Op op) {
    static const auto spreads = [] {
        std::array<std::array<uint32_t, 8>, 256> table{};
        for (size_t byte = 0; byte < 256; ++byte)
            for (size_t bit = 0; bit < 8; ++bit) table[byte][bit] = (byte >> (7 - bit)) & 1 ? ~0u : 0u;
        return table;
    }();
    const uint32_t flip = zero ^ one;
    const auto pixel = [&](int at) { return zero ^ (flip & (0u - ((in[at >> 3] >> (7 - (at & 7))) & 1u))); };
    int col = 0;
    for (; col < w && (x & 7) != 0; ++col, ++x) out[col] = kOpaque | op(pixel(x), out[col]);
    for (; col + 8 <= w; col += 8, x += 8) {
        const uint32_t* __restrict spread = spreads[in[x >> 3]].data();
        uint32_t* __restrict eight = out + col;
        for (int bit = 0; bit < 8; ++bit) eight[bit] = kOpaque | op(zero ^ (flip & spread[bit]), eight[bit]);
    }
    for (; col < w; ++col, ++x) out[col] = kOpaque | op(pixel(x), out[col]);
}

// Combines the source box into the destination box row by row; rowOf(y)
// gives the source's row y from the box's left edge on. The operation is fixed
// for the whole copy, so each row is one plain loop the compiler can
// vectorize; every board drawing copies the whole back buffer this way. The
// checks for undefined behaviour would keep it from vectorizing, and bitwise
// operations on pixels in bounds (the address checks see to those) hold none.
// The rows are found from the first one: scanLine() would check every row
// whether the image is shared.
template <typename RowOf, typename Op>
__attribute__((no_sanitize("undefined"))) void Blit(QImage& to, RowOf rowOf, const Span s, Op op) {
    uchar* const first = to.bits();
    const qsizetype stride = to.bytesPerLine();
    for (int row = 0; row < s.h; ++row) {
        const uint32_t* in = rowOf(s.sy + row);
        auto* out = reinterpret_cast<uint32_t*>(first + (s.dy + row) * stride) + s.dx;
        for (int col = 0; col < s.w; ++col) out[col] = kOpaque | op(in[col], out[col]);
    }
}

// Blit from a source of one bit a pixel, read straight from its bits: the
// mask copied under every sprite, unpacked first, would be written and read
// twice.
template <typename Op>
void BlitBits(QImage& to, const QImage& from, const uint32_t zero, const uint32_t one, const Span s, Op op) {
    uchar* const first = to.bits();
    const qsizetype stride = to.bytesPerLine();
    const uchar* const firstIn = from.constBits();
    const qsizetype strideIn = from.bytesPerLine();
    for (int row = 0; row < s.h; ++row) {
        auto* out = reinterpret_cast<uint32_t*>(first + (s.dy + row) * stride) + s.dx;
        BitRow(firstIn + (s.sy + row) * strideIn, s.sx, s.w, zero, one, out, op);
    }
}

// Runs copy with the raster operation as a function of source and destination pixels.
template <typename Copy>
void WithRasterOp(uint32_t rop, Copy copy) {
    switch (rop) {
        case MERGEPAINT: return copy([](uint32_t in, uint32_t out) { return ~in | out; });
        case SRCPAINT: return copy([](uint32_t in, uint32_t out) { return in | out; });
        case SRCAND: return copy([](uint32_t in, uint32_t out) { return in & out; });
        default: return copy([](uint32_t in, uint32_t) { return in; });
    }
}

// Row y of a copy's source box, from the box's left edge on, as four bytes a
// pixel: the image's own row when it has four bytes a pixel, else the box
// unpacked once through the palette.
class SourceRows {
public:
    SourceRows(const QImage& image, const QList<QRgb>& palette, const Span& s)
        : image_(image), s_(s), first_(image.constBits()), stride_(image.bytesPerLine()) {
        if (!palette.isEmpty()) Unpack(palette.constData());
    }
    const uint32_t* operator()(int y) const {
        if (!packed_) return reinterpret_cast<const uint32_t*>(first_ + y * stride_) + s_.sx;
        return Box().data() + size_t(y - s_.sy) * size_t(s_.w);
    }

private:
    // One buffer for every copy: a fresh block for each chip drawn costs more
    // than its pixels.
    static std::vector<uint32_t>& Box() {
        thread_local std::vector<uint32_t> box;
        return box;
    }
    // Checks for undefined behaviour only slow these loops: an index beyond
    // the palette is what the address checks are there to catch.
    __attribute__((no_sanitize("undefined"))) void Unpack(const QRgb* colors) {
        packed_ = true;
        std::vector<uint32_t>& box = Box();
        box.resize(size_t(s_.w) * size_t(s_.h));
        uint32_t* out = box.data();
        const bool bits = image_.depth() == 1;
        for (int row = 0; row < s_.h; ++row, out += s_.w) {
            const uchar* in = first_ + (s_.sy + row) * stride_;
            if (bits)
                BitRow(in, s_.sx, s_.w, colors[0], colors[1], out, [](uint32_t pixel, uint32_t) { return pixel; });
            else
                for (int col = 0; col < s_.w; ++col) out[col] = colors[in[s_.sx + col]];
        }
    }

    const QImage& image_;
    const Span s_;
    const uchar* const first_;
    const qsizetype stride_;
    bool packed_ = false;
};

// The colours of a picture numbered in the order they come, up to 256.
class Palette {
public:
    // The number of the colour, a new one if need be; -1 once 256 are taken.
    int IndexOf(QRgb color) {
        // Open addressing on the colour's hash; no pixel is 0, as its alpha is full.
        size_t at = (color * 0x9E3779B1u) >> (32 - kBits);
        while (keys_[at] != 0 && keys_[at] != color) at = (at + 1) % keys_.size();
        if (keys_[at] == color) return indices_[at];
        if (colors_.size() == 256) return -1;
        keys_[at] = color;
        indices_[at] = uchar(colors_.size());
        colors_.push_back(color);
        return indices_[at];
    }
    const QList<QRgb>& Colors() const { return colors_; }

private:
    static constexpr int kBits = 10;  // four slots for every colour at most
    std::array<QRgb, 1 << kBits> keys_{};
    std::array<uchar, 1 << kBits> indices_{};
    QList<QRgb> colors_;
};

// An image of at most 256 colours held at one byte a pixel, or a null image
// when it has more. Qt's own conversion would dither those; this one keeps
// every pixel or gives up. (Three bytes a pixel would hold the others in
// less, but copying a cell from them takes three times as long.)
QImage Indexed(const QImage& rgb) {
    Palette palette;
    // A picture of many colours mostly shows more than 256 in every eighth
    // pixel already: those are looked at first.
    for (int y = 0; y < rgb.height(); y += 2) {
        const auto* in = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        for (int x = y / 2 % 4; x < rgb.width(); x += 4)
            if (palette.IndexOf(kOpaque | in[x]) < 0) return {};
    }
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Neighbours mostly share a colour: it is looked up only where it changes.
        QRgb last = 0;
        int index = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = kOpaque | in[x];
            if (pixel != last) {
                index = palette.IndexOf(pixel);
                if (index < 0) return {};
                last = pixel;
            }
            out[x] = uchar(index);
        }
    }
    indexed.setColorTable(palette.Colors());
    return indexed;
}

// A file's picture of one byte a pixel as it came, its palette made opaque and
// filled up to 256 colours with black: the colour Qt's own unpacking gives a
// pixel beyond a file's palette.
QImage WithFullPalette(QImage indexed) {
    QList<QRgb> colors = indexed.colorTable();
    colors.resize(256, kOpaque);
    for (QRgb& color : colors) color |= kOpaque;
    indexed.setColorTable(colors);
    return indexed;
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill) { Reset(width, height, fill); }

Bitmap Bitmap::MaskOf(const Bitmap& picture, uint32_t key, int width, int height) {
    QImage bits(width, height, QImage::Format_Mono);
    bits.setColorTable({kOpaque, kOpaque | kRgb});
    bits.fill(1);
    // A picture of one byte a pixel is compared by its palette; any other is
    // unpacked by Qt in one go.
    const bool indexed = picture.image_.format() == QImage::Format_Indexed8;
    const QImage source = indexed ? picture.image_ : picture.image_.convertToFormat(QImage::Format_RGB32);
    std::array<bool, 256> keyIndex{};
    for (int i = 0; indexed && i < int(picture.palette_.size()) && i < 256; ++i)
        keyIndex[size_t(i)] = (picture.palette_[i] & kRgb) == (key & kRgb);
    const int w = std::min(width, source.width());
    for (int y = 0; y < std::min(height, source.height()); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* row = bits.scanLine(y);
        const auto* pixels = reinterpret_cast<const uint32_t*>(in);
        for (int x = 0; x < w; ++x)
            if (indexed ? keyIndex[in[x]] : (pixels[x] & kRgb) == (key & kRgb))
                row[x >> 3] &= uchar(~(0x80 >> (x & 7)));
    }
    Bitmap bitmap;
    bitmap.Hold(std::move(bits));
    return bitmap;
}

void Bitmap::Hold(QImage image) {
    image_ = std::move(image);
    // Empty for four bytes a pixel, which has no colour table.
    palette_ = image_.colorTable();
}

void Bitmap::Unpack() {
    if (!palette_.isEmpty()) Hold(image_.convertToFormat(QImage::Format_RGB32));
}

void Bitmap::Reset(int width, int height, uint32_t fill) {
    if (image_.size() != QSize(width, height) || !palette_.isEmpty()) Hold(QImage(width, height, QImage::Format_RGB32));
    image_.fill(kOpaque | (fill & kRgb));
}

uint32_t Bitmap::At(const uchar* row, int x) const {
    return palette_.isEmpty() ? reinterpret_cast<const uint32_t*>(row)[x] : palette_[IndexAt(row, x)];
}

namespace {

FileError NotABitmap(const std::string& path) { return FileError(path, "Bitmap image is not valid: \"" + path + "\""); }

// The file layer refuses what is no file (a FIFO is never waited on); a file
// larger than any bitmap of ours is refused before it is read, as ReadAll does.
void RefuseLarger(const FileStream& in) {
    if (in.Size() > Bitmap::kMaxFileBytes) throw FileError::CannotRead(in.Path(), EFBIG);
}

// True when the header asks for more pixel bytes than the file holds: the
// decoder would make up the missing rows. Compressed pixels have no size
// the header tells, and a header too short to tell is left to the decoder.
bool CutShort(const uint8_t* d, size_t n, uint64_t fileSize) {
    const auto u16 = [d](size_t at) { return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8; };
    const auto u32 = [&u16](size_t at) { return u16(at) | u16(at + 2) << 16; };
    const auto side = [&u32](size_t at) { return uint64_t(std::abs(int64_t(int32_t(u32(at))))); };
    constexpr size_t kCoreHeaderEnd = 26, kInfoHeaderEnd = 34;
    constexpr uint32_t kCoreHeaderSize = 12, kRgb = 0, kBitFields = 3;
    if (n < kCoreHeaderEnd || d[0] != 'B' || d[1] != 'M') return false;
    const bool core = u32(14) == kCoreHeaderSize;
    if (!core && (n < kInfoHeaderEnd || (u32(30) != kRgb && u32(30) != kBitFields))) return false;
    const uint64_t width = core ? u16(18) : side(18), height = core ? u16(20) : side(22);
    const uint64_t bits = core ? u16(24) : u16(28);
    const uint64_t stride = (width * bits + 31) / 32 * 4;
    if (stride > fileSize) return height > 0;
    return u32(10) + stride * height > fileSize;
}

// Only the built-in BMP decoder is asked: looking at the content would load
// every image format plugin, and their libraries, first.
void OnlyBmp(QImageReader& reader) { reader.setAutoDetectImageFormat(false); }

}  // namespace

void Bitmap::CheckFile(const std::string& path) {
    FileStream in(path, FileStream::Mode::OpenRead);
    RefuseLarger(in);
    uint8_t header[256];
    const size_t n = in.Read(header, sizeof header);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(header), qsizetype(n));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "BMP");
    OnlyBmp(reader);
    if (CutShort(header, n, in.Size()) || !reader.size().isValid()) throw NotABitmap(path);
}

void Bitmap::LoadFromFile(const std::string& path) {
    // A sheet is read whole, within the bound, and decoded from memory.
    const std::string bytes = FileStream(path, FileStream::Mode::OpenRead).ReadAll(kMaxFileBytes);
    LoadFromBytes(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void Bitmap::LoadFromBytes(const std::string& name, const uint8_t* data, size_t size) {
    if (CutShort(data, size, size)) throw NotABitmap(name);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "BMP");
    OnlyBmp(reader);
    Decode(reader, name);
}

void Bitmap::Decode(QImageReader& reader, const std::string& name) {
    QImage img;
    if (!reader.read(&img) || img.isNull()) throw NotABitmap(name);
    if (img.format() == QImage::Format_Indexed8) return Hold(WithFullPalette(std::move(img)));
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = Indexed(rgb);
    Hold(indexed.isNull() ? rgb : indexed);
}

uint32_t Bitmap::Pixel(int x, int y) const { return At(image_.constScanLine(y), x) & kRgb; }

void Bitmap::SetPixel(int x, int y, uint32_t rgb) {
    Unpack();
    reinterpret_cast<uint32_t*>(image_.scanLine(y))[x] = kOpaque | (rgb & kRgb);
}

void Bitmap::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcBox, uint32_t rop) {
    Unpack();
    const Span s = Clip(dst, Width(), Height(), srcBox, src.Width(), src.Height());
    if (s.w == 0) return;
    if (src.image_.depth() == 1) {
        const uint32_t zero = src.palette_[0], one = src.palette_[1];
        return WithRasterOp(rop, [&](auto op) { BlitBits(image_, src.image_, zero, one, s, op); });
    }
    const SourceRows source(src.image_, src.palette_, s);
    WithRasterOp(rop, [&](auto op) { Blit(image_, source, s, op); });
}

}  // namespace platform
