// SPDX-License-Identifier: MIT
// The shipped tapes of a chapter: recorded from walkthroughs or the solver, and verified.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/files/Tape.h"
#include "tools/Chapter.h"

namespace qzstage {

// A careful player's pace: a key every 0.3 s, the enemies' timers ticking in between.
constexpr int kPaceMs = 300;

struct PacedPlay {
    files::Tape tape;   // the attempt as recorded
    bool hurt = false;  // a hit taken: life or a life of the rest lost
};

// Starts the stage of the compiled chapter as a game would (five lives, the
// enemies on their timers) and presses the solution's keys ("." waits one
// key's time) at the pace, a tick due at a key's moment first, until the
// keys run out or the stage ends.
PacedPlay PlayPaced(const CompiledChapter& chapter, StageId id, const std::string& keys, int paceMs = kPaceMs);

// The chapter path a game started from the installation holds: ".\QZ_DAT\<folder>".
std::string ChapterPathInGame(const ChapterInfo& info);

// One row of "qzstage verify".
struct VerifyRow {
    std::string stage;  // "B05"
    std::string tape;   // its file name
    bool ok = false;
    std::string result;
};

// Every tape in tapeDir replayed on the stages of the compiled chapter
// folder; a tape of another chapter or stage is refused. With everyStage,
// a stage without a tape is a failing row too.
std::vector<VerifyRow> VerifyTapes(const std::string& chapterFolder, const std::string& tapeDir, bool everyStage);

// One shipped tape made by RecordSolutions.
struct RecordRow {
    std::string stage;
    std::string tape;
    bool ok = false;
    std::string result;
};

// For every stage of the chapter source folder and every route it clears to
// (the next stage there, or any after the last stage): the walkthrough for
// that route in the stage's text ("# play ROUTE KEYS"), else the solver's
// shortest keys, played at the pace with the enemies. A play that clears to
// its route without a hit is written beside the sources as its tape.
std::vector<RecordRow> RecordSolutions(const std::string& sourceDir, Diagnostics& errors);

}  // namespace qzstage
