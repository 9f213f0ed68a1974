// SPDX-License-Identifier: MIT
// Replaying a tape through a session of its own, and verifying that it still clears.
#include "game/play/TapePlayer.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "game/board/SilentView.h"
#include "game/board/StageData.h"

namespace play {

namespace {

template <class T>
void Append(std::vector<uint8_t>& image, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    image.insert(image.end(), bytes, bytes + sizeof value);
}

}  // namespace

std::vector<uint8_t> StateImage(const board::Board& b) {
    std::vector<uint8_t> image = board::EncodeStage(b.TakeStage());
    for (const int32_t v : {b.MyDir, b.MyDX, b.MyDY, b.MyZan}) Append(image, v);
    Append(image, b.UsrData);
    for (int n = 1; n <= 3; ++n) {
        const board::EnemySlot& e = b.Enemy[n];
        if (e.Active != 1) continue;
        for (const int32_t v : {e.DX, e.DY, e.Interval, e.Chip}) Append(image, v);
    }
    return image;
}

std::string ChapterFolderName(const std::string& chapterPath) {
    const size_t slash = chapterPath.find_last_of("\\/");
    return slash == std::string::npos ? chapterPath : chapterPath.substr(slash + 1);
}

// Hands the drawing on; feeds the inputs that arrived while a message was
// open when the rules open it; keeps the timers and the window's end to
// itself.
class TapePlayer::View : public board::BoardView {
public:
    View(board::BoardView& target, TapePlayer& player) : target_(target), player_(player) {}

    void PutChip(int x, int y, uint8_t code, uint8_t mode) override { target_.PutChip(x, y, code, mode); }
    void PutMap() override { target_.PutMap(); }
    void PutMyChara(int x, int y, uint8_t show) override { target_.PutMyChara(x, y, show); }
    void PutStatus(uint8_t life, uint8_t magic, uint8_t rest) override { target_.PutStatus(life, magic, rest); }
    int PutMes(const std::string& text) override {
        ++depth_;
        player_.PlayNested(depth_);
        const int answer = target_.PutMes(text);
        --depth_;
        return answer;
    }
    void ShowFlag(board::Flag flag) override { target_.ShowFlag(flag); }
    void SetStageLabel(const std::string& text) override { target_.SetStageLabel(text); }
    void SetHenName(const std::string& name) override { target_.SetHenName(name); }
    void SetKeyPreview(bool) override {}
    void SetTimer(int, int, bool) override {}
    void EnableTimer(int, bool) override {}
    void SetModalResult(int) override {}
    void Close() override {}

private:
    board::BoardView& target_;
    TapePlayer& player_;
    int depth_ = 0;
};

TapePlayer::TapePlayer(const files::Tape& tape, board::BoardView& view, std::unique_ptr<board::StageSource> stages)
    : tape_(tape), view_(std::make_unique<View>(view, *this)) {
    session_ = std::make_unique<PlaySession>(
        *view_, std::make_unique<board::SeededRandom>(board::SeededRandom::Resume(tape.seed)), std::move(stages));
    session_->OnAttemptEnd([this](const files::Tape& ended) {
        if (!ended_) {
            ended_ = ended.end;
            endedAt_ = ended.inputs.size();
        }
    });
}

TapePlayer::~TapePlayer() = default;

// The start as the recording saw it: the chapter, the lives and the cleared
// stages carried in, the stage's own bytes, the generator where it stood.
bool TapePlayer::Start() {
    board::Board& b = session_->Game();
    b.HenInfo.Path = tape_.chapter;
    b.HenInfo.MaxStage = tape_.maxStage;
    b.MyZan = tape_.rest;
    b.UsrData.Cleared = tape_.cleared;
    try {
        session_->StartStage(tape_.route, tape_.stage);
    } catch (const std::exception& e) {
        problem_ = std::string("stage cannot be read: ") + e.what();
        return false;
    }
    if (!session_->Attempt() || session_->Attempt()->digest != tape_.digest) {
        problem_ = "stage changed since recorded";
        return false;
    }
    return true;
}

bool TapePlayer::Step() {
    if (AtEnd() || !problem_.empty()) return false;
    const files::TapeInput& in = tape_.inputs[next_++];
    if (in.depth != 0) {
        problem_ = "input " + std::to_string(next_) + " arrived during a message that never opened";
        return false;
    }
    try {
        PlayInput(in, next_);
    } catch (const std::exception& e) {
        problem_ = "input " + std::to_string(next_) + ": " + e.what();
        return false;
    }
    return problem_.empty();
}

// Inputs that arrived during the message now open, before it closes.
void TapePlayer::PlayNested(int depth) {
    while (problem_.empty() && !AtEnd() && tape_.inputs[next_].depth == depth) {
        ++next_;
        PlayInput(tape_.inputs[next_ - 1], next_);
    }
}

// The first input whose cell differs is where the replay parted from the recording.
void TapePlayer::CheckCell(const files::TapeInput& in, size_t number) {
    const board::Board& b = session_->Game();
    const bool tick = in.kind == files::TapeInput::Kind::Enemy;
    const int32_t x = tick ? b.Enemy[in.value].X : b.MyX, y = tick ? b.Enemy[in.value].Y : b.MyY;
    if ((x != in.x || y != in.y) && problem_.empty())
        problem_ = "ends at input " + std::to_string(number) + ": " +
                   (tick ? "enemy " + std::to_string(in.value) : std::string("the hero")) + " at " + std::to_string(x) +
                   "," + std::to_string(y) + ", recorded " + std::to_string(in.x) + "," + std::to_string(in.y);
}

// As the session received it; a save changes the game only by the lives it
// puts into the record, and a replay writes no slot.
void TapePlayer::PlayInput(const files::TapeInput& in, size_t number) {
    switch (in.kind) {
        case files::TapeInput::Kind::Key: session_->KeyDown(in.value, in.shift); break;
        case files::TapeInput::Kind::Char: session_->KeyPress(in.value); break;
        case files::TapeInput::Kind::Enemy: session_->MoveEnemy(in.value); break;
        case files::TapeInput::Kind::Save: session_->Game().UsrData.Zan = session_->Game().MyZan; break;
    }
    CheckCell(in, number);
}

namespace {

std::string EndsAt(size_t input, const std::string& reason) {
    return "ends at input " + std::to_string(input) + ": " + reason;
}

}  // namespace

namespace {

// Plays the tape to the end of its attempt and counts the hits the hero
// took: each costs a point of life, or a life from the rest once his life
// is gone. The input that ends the attempt starts another stage or the same
// again, which refills both, and is not counted.
int PlayCountingHits(TapePlayer& player) {
    const board::Board& b = player.Session().Game();
    int hits = 0;
    while (!player.Ended()) {
        const int32_t life = b.MyLife, rest = b.MyZan;
        if (!player.Step()) break;
        if (player.Ended()) break;
        hits += std::max(0, life - b.MyLife);
        if (life <= 0) hits += std::max(0, rest - b.MyZan);
    }
    return hits;
}

}  // namespace

Verdict VerifyTape(const files::Tape& tape, std::unique_ptr<board::StageSource> stages) {
    board::SilentView view;
    TapePlayer player(tape, view, std::move(stages));
    if (!player.Start()) return {false, player.Problem()};
    const int hits = PlayCountingHits(player);
    if (!player.Problem().empty()) return {false, player.Problem()};
    const size_t at = player.Ended() ? player.EndedAt() : player.Played();
    if (!player.Ended()) {
        // An attempt that was quit or left from elsewhere ends still in play.
        const bool open = tape.end.kind == files::TapeEnd::Kind::Quit || tape.end.kind == files::TapeEnd::Kind::Left;
        if (open) return {true, "ends as recorded: " + files::EndText(tape.end), hits};
        return {false, EndsAt(at, "the stage is still in play, recorded " + files::EndText(tape.end))};
    }
    const files::TapeEnd& end = *player.Ended();
    if (at != tape.inputs.size()) return {false, EndsAt(at, files::EndText(end) + " before the last input")};
    if (end != tape.end) return {false, EndsAt(at, files::EndText(end) + ", recorded " + files::EndText(tape.end))};
    if (end.kind == files::TapeEnd::Kind::Clear)
        return {true, std::string("clears to route ") + board::RouteLetter(end.route), hits};
    return {true, "ends as recorded: " + files::EndText(end), hits};
}

}  // namespace play
