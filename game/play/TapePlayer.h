// SPDX-License-Identifier: MIT
// Plays a tape through a fresh play session, input by input, and tells whether it still clears.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/files/Tape.h"
#include "game/play/PlaySession.h"

namespace play {

// What a replay must reproduce after every input: the state as a stage file
// holds it, the hero's facing, step and lives, the progress record and the
// enemies' steps, periods and sprites. Equal images, equal games.
std::vector<uint8_t> StateImage(const board::Board& board);

// The last folder of a chapter path as the game holds it (".\QZ_DAT\SANSHOKU"
// gives "SANSHOKU"): tells a tape of another chapter.
std::string ChapterFolderName(const std::string& chapterPath);

// Plays one tape. The rules draw through view, which sees everything but the
// timers and the end of the window: the tape's own times drive the enemies,
// and a replay never closes the game window.
class TapePlayer {
public:
    TapePlayer(const files::Tape& tape, board::BoardView& view, std::unique_ptr<board::StageSource> stages);
    ~TapePlayer();

    // Starts the recorded stage from the recorded start. False, with
    // Problem(), when the stage cannot be read or its bytes are not the
    // ones recorded.
    bool Start();
    // Plays the next input and those that arrived during its messages; false
    // when the tape has none left, an input failed or the replay parted
    // from the recording (Problem()).
    bool Step();
    // Inputs of the tape played so far, nested ones included.
    size_t Played() const { return next_; }
    bool AtEnd() const { return next_ >= tape_.inputs.size(); }
    // The time of the next input since the stage's start.
    int64_t NextMs() const { return AtEnd() ? 0 : tape_.inputs[next_].ms; }
    const std::string& Problem() const { return problem_; }
    // How the replayed attempt ended, and after how many inputs; none while it goes on.
    const std::optional<files::TapeEnd>& Ended() const { return ended_; }
    size_t EndedAt() const { return endedAt_; }

    PlaySession& Session() { return *session_; }
    const files::Tape& Tape() const { return tape_; }

private:
    class View;
    void PlayInput(const files::TapeInput& in, size_t number);
    void CheckCell(const files::TapeInput& in, size_t number);
    void PlayNested(int depth);

    files::Tape tape_;
    std::unique_ptr<View> view_;
    std::unique_ptr<PlaySession> session_;
    size_t next_ = 0;
    std::string problem_;
    std::optional<files::TapeEnd> ended_;
    size_t endedAt_ = 0;
};

// A tape replayed to its end without a window, as "qzstage verify" tells it.
struct Verdict {
    bool ok = false;
    std::string text;  // "clears to route B", "ends at input 12: ...", "stage changed since recorded"
    int hits = 0;      // the blows the hero took before the attempt ended
};
Verdict VerifyTape(const files::Tape& tape, std::unique_ptr<board::StageSource> stages);

}  // namespace play
