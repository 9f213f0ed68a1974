// SPDX-License-Identifier: MIT
// A tape of any content read as the game reads a kept or shipped one: what is
// read writes back to the same tape, and replays on the main chapter's stages
// without fault, whatever it holds; one larger than a tape may be is refused
// unread. The input: the tape's text.
#include <fstream>
#include <iterator>

#include "game/board/Routes.h"
#include "game/board/SilentView.h"
#include "game/files/Tape.h"
#include "game/play/TapePlayer.h"
#include "platform/Path.h"

namespace {

// Long enough for a stage and a half; longer tapes only take longer.
constexpr size_t kMaxInputs = 2000;

// The main chapter's stages as the build installed them, read once.
const board::MemoryStages& MainChapter() {
    static const board::MemoryStages stages = [] {
        board::MemoryStages s;
        const std::string chapter = std::string(QZ_INSTALL_DIR) + "/QZ_DAT/SANSHOKU";
        for (int32_t route = board::rtN; route <= board::rtM; ++route)
            for (int32_t number = route == board::rtN ? 0 : 1; number <= (route == board::rtN ? 0 : 8); ++number) {
                std::ifstream in(chapter + platform::NativePath(board::MapDataPath("", route, number)),
                                 std::ios::binary);
                s.Put(route, number, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            }
        return s;
    }();
    return stages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const files::TapeParse parsed = files::ReadTape(text, "fuzz.tap");
    // A text larger than a tape may be is refused before it is read.
    if (size > files::kMaxTapeBytes && (parsed.tape || parsed.error.rfind("fuzz.tap:0: larger", 0) != 0))
        __builtin_trap();
    if (!parsed.tape) {
        if (parsed.error.rfind("fuzz.tap:", 0) != 0) __builtin_trap();  // a refusal names file and line
        return 0;
    }
    const files::TapeParse again = files::ReadTape(files::WriteTape(*parsed.tape), "again.tap");
    if (!again.tape || !(*again.tape == *parsed.tape)) __builtin_trap();
    if (parsed.tape->inputs.size() > kMaxInputs) return 0;

    board::SilentView view;
    play::TapePlayer player(*parsed.tape, view, std::make_unique<board::MemoryStages>(MainChapter()));
    if (player.Start())
        while (!player.Ended() && player.Step()) {
        }
    return 0;
}
