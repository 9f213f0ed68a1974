// Sprite sheets and the pattern tile of any size and content: the two sheets
// loaded by the painter and every chip code drawn from them in both modes,
// also at cells off the board; the tile loaded as the story loads it and used
// as the brush of fills, shapes and flood fills. Each bitmap comes either as
// the raw bytes of a file or as a picture of a size and colours the input
// gives, written as a .bmp.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>
#include <QImageReader>
#include <cstring>

#include "FuzzSupport.h"
#include "platform/FileError.h"
#include "platform/qt/Canvas.h"
#include "story/scenes/Scenes.h"

namespace {

// Sheets a little beyond the 512 pixels of the largest; tiles beyond the canvas.
constexpr int kMaxSheetSide = 520;
constexpr int kMaxTileSide = 100;

// A file for one bitmap: raw bytes, or a picture of one colour with up to four
// boxes of others on it (exact white among them, the colour that matters
// most), written with a palette of those four, which keeps the file small.
void MakeBitmapFile(FuzzedDataProvider& in, const std::string& path, int maxSide) {
    if (in.ConsumeBool()) {
        const std::string raw = in.ConsumeRandomLengthString(2048);
        fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
        return;
    }
    const int w = in.ConsumeIntegralInRange(1, maxSide);
    const int h = in.ConsumeIntegralInRange(1, maxSide);
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorTable({0xFFFFFFFF, 0xFF000000, 0xFF000000 | in.ConsumeIntegral<uint32_t>(),
                         0xFF000000 | in.ConsumeIntegral<uint32_t>()});
    image.fill(in.ConsumeIntegralInRange(0, 3));
    for (int boxes = in.ConsumeIntegralInRange(0, 4); boxes > 0; --boxes) {
        const int x = in.ConsumeIntegralInRange(0, w - 1), y = in.ConsumeIntegralInRange(0, h - 1);
        const int bw = in.ConsumeIntegralInRange(1, w - x), bh = in.ConsumeIntegralInRange(1, h - y);
        const auto color = static_cast<uint8_t>(in.ConsumeIntegralInRange(0, 3));
        for (int row = y; row < y + bh; ++row) std::memset(image.scanLine(row) + x, color, size_t(bw));
    }
    if (!image.save(QString::fromStdString(path), "BMP")) abort();
}

void DrawSheets(FuzzedDataProvider& in, const std::string& folder) {
    // One painter for the run, as the game window has: every load starts it afresh.
    static display::BoardPainter painter;
    try {
        painter.LoadSheets(folder);
    } catch (const platform::FileError&) {
        return;  // the game window then draws nothing at all
    }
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
void DrawPattern(FuzzedDataProvider& in, const std::string& folder) {
    const auto coord = [&in] { return in.ConsumeIntegralInRange(-100, 200); };
    platform::Canvas canvas(72, 56);
    story::TANI_DATA ani{};
    story::SceneDrawer scenes(canvas, ani, folder);
    try {
        scenes.FillPattern(coord(), coord(), coord(), coord());
    } catch (const platform::FileError&) {
        return;  // the picture stops at its first pattern fill
    }
    platform::Bitmap tile;
    tile.LoadFromFile(folder + "MiniTail.bmp");
    canvas.SetBrushPattern(tile);
    canvas.Rectangle(coord(), coord(), coord(), coord());
    canvas.Ellipse(coord(), coord(), coord(), coord());
    canvas.Polygon({{coord(), coord()}, {coord(), coord()}, {coord(), coord()}});
    canvas.FloodFill(coord(), coord(), in.ConsumeIntegral<uint32_t>(),
                     in.ConsumeBool() ? platform::FillStyle::Border : platform::FillStyle::Surface);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A few bytes may claim a picture of any size; its memory is the image
    // reader's business, held low here so each run stays quick.
    QImageReader::setAllocationLimit(16);
    FuzzedDataProvider in(data, size);
    const std::string folder = fuzz::Scratch() + "/";
    MakeBitmapFile(in, folder + "MAPCHR01.BMP", kMaxSheetSide);
    MakeBitmapFile(in, folder + "MYCHR01.BMP", kMaxSheetSide);
    MakeBitmapFile(in, folder + "MiniTail.bmp", kMaxTileSide);
    DrawSheets(in, folder);
    DrawPattern(in, folder);
    return 0;
}
