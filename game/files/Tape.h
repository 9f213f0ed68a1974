// SPDX-License-Identifier: MIT
// A tape: one attempt at one stage as it entered the play session, and its
// text form (chapters/README.md, "Tapes").
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/GameState.h"

namespace files {

// One input that changed the game, as the session received it. The inputs
// that leave the stage (a new game, a load, a chosen stage, the stage file
// read) end the attempt instead; the next one starts from where they led.
struct TapeInput {
    enum class Kind { Key, Char, Enemy, Save };
    int64_t ms = 0;  // since the stage started
    int depth = 0;   // 1 and more: arrived while a message of the input before was open
    Kind kind = Kind::Key;
    int32_t value = 0;   // key: virtual key; char: code; enemy, save: slot
    bool shift = false;  // key: Shift held
    // The cell after it, a check that a replay still follows: the hero's, for
    // a tick the enemy's.
    int32_t x = 0, y = 0;
    bool operator==(const TapeInput&) const = default;
};

// How an attempt ended.
struct TapeEnd {
    enum class Kind { Clear, GiveUp, GameOver, Left, Quit };
    Kind kind = Kind::Quit;
    int32_t route = 0;  // of a clear: the route it led to
    bool operator==(const TapeEnd&) const = default;
};

// A tape file's largest size: some forty minutes of three enemies moving,
// far more than any clear takes. A larger one is refused unread.
constexpr size_t kMaxTapeBytes = 512 * 1024;
// An input's latest time: a day after the stage started.
constexpr int64_t kMaxTapeMs = 24 * 60 * 60 * 1000;

struct Tape {
    std::string chapter;  // the chapter's folder path, as the game holds it
    int32_t route = 0;
    int32_t stage = 0;
    uint64_t digest = 0;           // StageDigest of the stage's bytes
    uint64_t seed = 0;             // the generator's state when the stage had started
    int32_t rest = 0;              // lives left at the start
    int32_t maxStage = 0;          // the chapter's last stage
    board::ClearedStages cleared;  // the stages cleared before
    std::vector<TapeInput> inputs;
    TapeEnd end;

    bool Clears() const { return end.kind == TapeEnd::Kind::Clear; }
    bool operator==(const Tape&) const = default;
};

// FNV-1a, 64 bits, of a stage's bytes: tells a stage edited since a tape
// was recorded.
uint64_t StageDigest(const std::vector<uint8_t>& bytes);

std::string WriteTape(const Tape& tape);

struct TapeParse {
    std::optional<Tape> tape;
    std::string error;  // "file:line: message" when refused
};
// Refuses anything malformed or cut short, naming the file and the line.
TapeParse ReadTape(const std::string& text, const std::string& fileName);

// "clear B", "give up", ...
std::string EndText(const TapeEnd& end);

}  // namespace files
