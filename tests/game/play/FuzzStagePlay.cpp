// A stage file of any content loaded into a game and played: keys, spells,
// giving up, enemy timer ticks and the two stage file commands of the game
// window's popup menu, in the order the input gives, drawn through the real
// painter. The input: generator seed, last stage number, stage file, events.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>
#include <algorithm>

#include "tests/support/FuzzSupport.h"
#include "platform/FileError.h"

namespace {

constexpr size_t kStageFileSize = 224;
// Long enough to clear a stage or two; longer plays add little but time.
constexpr size_t kMaxEvents = 400;

// Sheets of half a chip: every copy from them is a clipped one, which keeps
// the coordinates' whole road through the painter and costs next to nothing.
window::BoardPainter& Painter() {
    static window::BoardPainter* painter = [] {
        const std::string folder = fuzz::Scratch() + "/sheets/";
        std::filesystem::create_directories(folder);
        QImage sheet(16, 16, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        sheet.setPixel(3, 3, 0xFF000000);
        for (const char* name : {"MAPCHR01.BMP", "MYCHR01.BMP"})
            if (!sheet.save(QString::fromStdString(folder + name), "BMP")) abort();
        auto* p = new window::BoardPainter;
        p->LoadSheets(folder);
        return p;
    }();
    return *painter;
}

// One event of the game window; false once the window would have closed.
bool Apply(board::Board& game, fuzz::DrawingView& view, uint8_t event) {
    static const int32_t kArrows[] = {board::acUp, board::acDown, board::acLeft, board::acRight};
    const int op = event % 16;
    if (op < 4) {
        game.PushKey(kArrows[op], true);
    } else if (op < 8) {
        game.PushKey(kArrows[op - 4], false);  // with Shift: turn only
    } else if (op == 8) {
        game.PushKey(board::acMagic, true);
    } else if (op == 9) {
        game.PushKey(board::acGiveUp, true);
    } else if (op < 14) {
        game.MoveEnemy(op - 10);  // slot 0 is no slot
    } else if (op == 14) {
        game.WriteMapData(board::rtN, 1);
    } else {
        game.ReadMapData(board::rtN, 1);
        view.PutMap();
        for (int n = 1; n <= 3; ++n) view.EnableTimer(n, game.Enemy[n].Active != 0);
    }
    return !view.Ended();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    board::SeededRandom random(in.ConsumeIntegral<uint32_t>());
    const int32_t maxStage = std::min(in.ConsumeIntegral<int32_t>(), int32_t{33});
    const std::vector<uint8_t> stage = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, kStageFileSize + 8));
    const std::vector<uint8_t> events = in.ConsumeBytes<uint8_t>(kMaxEvents);

    // The stage is every stage a clear of N-00 can lead to; later ones are missing.
    const std::string folder = fuzz::Scratch() + "/play";
    for (const char* name : {"/MAP_DATA.N00", "/_B_/MAP_DATA.B01", "/_G_/MAP_DATA.G01", "/_M_/MAP_DATA.M01"})
        fuzz::WriteFile(folder + name, stage);
    std::filesystem::remove(folder + "/MAP_DATA.N01");

    fuzz::DrawingView view(Painter());
    board::Board game(view, random);
    view.Attach(game);
    game.HenInfo.Path = folder;
    game.HenInfo.MaxStage = maxStage;

    // Each handler runs on its own; a file error ends only that handler, as
    // the application's error report does.
    const auto guarded = [](auto&& handler) {
        try {
            handler();
        } catch (const platform::FileError&) {
        }
    };
    guarded([&] { game.NewGame(); });
    for (const uint8_t event : events) {
        bool open = true;
        guarded([&] { open = Apply(game, view, event); });
        if (!open) break;
    }
    return 0;
}
