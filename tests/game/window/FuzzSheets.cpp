// SPDX-License-Identifier: MIT
// Sprite sheets and the pattern tile of any size and content: the two sheets
// taken by the painter and every chip code drawn from them in both modes,
// also at cells off the board; the tile used as the brush of fills, shapes and
// flood fills, as the story's pattern fills use it. Each bitmap comes either
// as the raw bytes of a file or as a picture of a size and colours the input
// gives, as a .bmp; it is decoded from memory, as the game decodes its files.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImageReader>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/window/BoardPainter.h"
#include "platform/FileError.h"
#include "platform/qt/Canvas.h"

namespace {

// Sheets a little beyond the 512 pixels of the largest; tiles beyond the canvas.
constexpr int kMaxSheetSide = 520;
constexpr int kMaxTileSide = 100;

// A .bmp of 8 bits per pixel with a palette of four colours, bottom row first.
// The buffers are kept from run to run: fresh large blocks cost more here
// than the drawing itself.
const std::vector<uint8_t>& PaletteBmp(int w, int h, const uint32_t (&palette)[4], const std::vector<uint8_t>& pixels) {
    static std::vector<uint8_t> bmp;
    const uint32_t stride = (uint32_t(w) + 3) & ~3u;
    const uint32_t offset = 14 + 40 + 4 * 4;
    bmp.assign(offset + stride * uint32_t(h), 0);
    const auto put = [](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put(2, uint32_t(bmp.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(46, 4, 4);                                                                  // colours in the palette
    for (int i = 0; i < 4; ++i) put(54 + 4 * size_t(i), palette[i] & 0xFFFFFF, 4);  // B, G, R, 0
    for (int y = 0; y < h; ++y)
        std::memcpy(&bmp[offset + stride * uint32_t(h - 1 - y)], &pixels[size_t(y) * size_t(w)], size_t(w));
    return bmp;
}

// One bitmap: raw bytes, or a picture of one colour with up to four boxes of
// others on it (exact white among them, the colour that matters most). False
// when its bytes are no bitmap, as a file of them would be refused.
bool MakeBitmap(FuzzedDataProvider& in, const char* name, int maxSide, platform::Bitmap& bitmap) {
    try {
        if (in.ConsumeBool()) {
            const std::string raw = in.ConsumeRandomLengthString(2048);
            bitmap.LoadFromBytes(name, reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
            return true;
        }
        const int w = in.ConsumeIntegralInRange(1, maxSide);
        const int h = in.ConsumeIntegralInRange(1, maxSide);
        const uint32_t palette[4] = {0xFFFFFF, 0x000000, in.ConsumeIntegral<uint32_t>(),
                                     in.ConsumeIntegral<uint32_t>()};
        static std::vector<uint8_t> pixels;
        pixels.assign(size_t(w) * size_t(h), in.ConsumeIntegralInRange<uint8_t>(0, 3));
        for (int boxes = in.ConsumeIntegralInRange(0, 4); boxes > 0; --boxes) {
            const int x = in.ConsumeIntegralInRange(0, w - 1), y = in.ConsumeIntegralInRange(0, h - 1);
            const int bw = in.ConsumeIntegralInRange(1, w - x), bh = in.ConsumeIntegralInRange(1, h - y);
            const uint8_t color = in.ConsumeIntegralInRange<uint8_t>(0, 3);
            for (int row = y; row < y + bh; ++row)
                std::memset(&pixels[size_t(row) * size_t(w) + size_t(x)], color, size_t(bw));
        }
        const std::vector<uint8_t>& bmp = PaletteBmp(w, h, palette, pixels);
        bitmap.LoadFromBytes(name, bmp.data(), bmp.size());
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

void DrawSheets(FuzzedDataProvider& in, const platform::Bitmap& mapChr, const platform::Bitmap& myChr) {
    // One painter for the run, as the game window has: every load starts it afresh.
    static window::BoardPainter painter;
    painter.UseSheets(mapChr, myChr);
    for (int code = 0; code < 256; ++code) {
        painter.DrawChip(code % board::kMapWidth, code / board::kMapWidth % board::kMapHeight, uint8_t(code), 1);
        painter.DrawChip(code % board::kMapWidth, code / board::kMapWidth % board::kMapHeight, uint8_t(code), 2);
    }
    // Cells anywhere, as a stage file's enemy or a spell's target may name them.
    for (int i = 0; i < 4; ++i) {
        const int x = in.ConsumeIntegral<int32_t>(), y = in.ConsumeIntegral<int32_t>();
        painter.DrawChip(x, y, in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegralInRange<uint8_t>(0, 2));
    }
}

// A small canvas: the tiling works alike on any, and a small one keeps the
// runs quick. Boxes reach beyond it on every side.
void DrawPattern(FuzzedDataProvider& in, const platform::Bitmap& tile) {
    const auto coord = [&in] { return in.ConsumeIntegralInRange(-100, 200); };
    platform::Canvas canvas(72, 56);
    canvas.SetBrushPattern(tile);
    canvas.FillRect({coord(), coord(), coord(), coord()});
    canvas.Rectangle(coord(), coord(), coord(), coord());
    canvas.Ellipse(coord(), coord(), coord(), coord());
    canvas.Polygon({{coord(), coord()}, {coord(), coord()}, {coord(), coord()}});
    canvas.FloodFill(coord(), coord(), in.ConsumeIntegral<uint32_t>(),
                     in.ConsumeBool() ? platform::FillStyle::Border : platform::FillStyle::Surface);
}

}  // namespace

// Qt warns of every broken picture ("QBuffer::seek: Invalid pos", images over
// the allocation limit): a long run's log was mostly those lines. Only what
// Qt calls critical or fatal is kept; a fatal message still ends the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A few bytes may claim a picture of any size; its memory is the image
    // reader's business, held low here so each run stays quick.
    QImageReader::setAllocationLimit(16);
    FuzzedDataProvider in(data, size);
    // Kept from run to run, as the painter keeps its sheets.
    static platform::Bitmap mapChr, myChr, tile;
    const bool mapRead = MakeBitmap(in, "MAPCHR01.BMP", kMaxSheetSide, mapChr);
    const bool myRead = MakeBitmap(in, "MYCHR01.BMP", kMaxSheetSide, myChr);
    const bool tileRead = MakeBitmap(in, "MiniTail.bmp", kMaxTileSide, tile);
    // A sheet not read: the game window draws nothing at all.
    if (mapRead && myRead) DrawSheets(in, mapChr, myChr);
    // A tile not read: the picture stops at its first pattern fill.
    if (tileRead) DrawPattern(in, tile);
    return 0;
}
