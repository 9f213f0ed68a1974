// SPDX-License-Identifier: MIT
// The play session: every input enters the rules here and is recorded on the attempt's tape.
#include "game/play/PlaySession.h"

#include <chrono>

#include "game/files/SaveSlots.h"
#include "platform/KeyCodes.h"

namespace play {

// The session's stage source around the one it was given: keeps the bytes of
// the last stage read, so that an attempt knows its stage.
class KeptStage : public board::StageSource {
public:
    explicit KeptStage(std::unique_ptr<board::StageSource> stages) : stages_(std::move(stages)) {}

    std::vector<uint8_t> ReadStage(const std::string& chapterPath, int32_t route, int32_t number) override {
        std::vector<uint8_t> bytes = stages_->ReadStage(chapterPath, route, number);
        last = bytes;
        return bytes;
    }
    void WriteStage(const std::string& chapterPath, int32_t route, int32_t number,
                    const std::vector<uint8_t>& bytes) override {
        stages_->WriteStage(chapterPath, route, number, bytes);
    }

    std::vector<uint8_t> last;

private:
    std::unique_ptr<board::StageSource> stages_;
};

namespace {

using namespace board;

// The popup menu's stage file, MAP_DATA.N01.
constexpr int32_t kDeveloperRoute = rtN;
constexpr int32_t kDeveloperStage = 1;

constexpr int kEscape = 27;
constexpr int kKatakanaKa = 0xB6;  // "ｶ", where T lies on a kana keyboard

KeyDialog DialogOfChar(int ch) {
    if (ch == 'T' || ch == 't' || ch == kKatakanaKa) return KeyDialog::StageSelect;
    if (ch == kEscape) return KeyDialog::Menu;
    return KeyDialog::None;
}

}  // namespace

Action ActionOfKey(int virtualKey) {
    switch (virtualKey) {
        case platform::VK_LEFT: return acLeft;
        case platform::VK_UP: return acUp;
        case platform::VK_RIGHT: return acRight;
        case platform::VK_DOWN: return acDown;
        case 'G': return acGiveUp;
        default: return acNone;
    }
}

// The keypad's digits lie like the arrows.
Action ActionOfChar(int ch) {
    switch (ch) {
        case '8': return acUp;
        case '2': return acDown;
        case '4': return acLeft;
        case '6': return acRight;
        case ' ': return acMagic;
        default: return acNone;
    }
}

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PlaySession::PlaySession(BoardView& view, std::unique_ptr<Random> random, std::unique_ptr<StageSource> stages)
    : random_(std::move(random)),
      stages_(std::make_unique<KeptStage>(std::move(stages))),
      board_(view, *random_, *stages_, *this),
      clock_(SteadyMs) {}

PlaySession::~PlaySession() = default;

// Every input that stays on the stage goes on the attempt's tape before it is
// played; one that arrives while another is under way (a timer during its
// message) is marked as inside it.
template <class Play>
auto PlaySession::Record(files::TapeInput::Kind kind, int32_t value, bool shift, Play&& play) {
    const std::optional<size_t> entry = attempt_ ? std::optional(attempt_->inputs.size()) : std::nullopt;
    if (entry) attempt_->inputs.push_back({Now() - attemptStart_, depth_, kind, value, shift});
    const bool top = depth_ == 0;
    if (top) stageStarted_ = false;
    ++depth_;
    try {
        const auto result = play();
        --depth_;
        if (entry && attempt_) NoteCell(attempt_->inputs[*entry]);
        if (top) AfterInput(kind == files::TapeInput::Kind::Key && value == 'G');
        return result;
    } catch (...) {
        --depth_;
        if (top && attempt_)
            EndAttempt(
                {clearedTo_ ? files::TapeEnd::Kind::Clear : files::TapeEnd::Kind::Left, std::exchange(clearedTo_, 0)});
        throw;
    }
}

// A new game, a load, a chosen stage: the attempt ends where it stood, and
// the stage they start is a new one.
template <class Play>
void PlaySession::EndAttemptAndStart(Play&& play) {
    if (attempt_ && depth_ == 0) EndAttempt({files::TapeEnd::Kind::Left, 0});
    if (depth_ == 0) stageStarted_ = false;
    ++depth_;
    try {
        play();
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    if (depth_ == 0 && stageStarted_) AnnounceStart();
}

void PlaySession::StageStarted(int32_t, int32_t) { stageStarted_ = true; }

void PlaySession::StageCleared(int32_t nextRoute) { clearedTo_ = nextRoute; }

// A G key either restarts the stage or ends the game.
void PlaySession::AfterInput(bool keyG) {
    const bool started = stageStarted_;
    if (attempt_) {
        if (clearedTo_)
            EndAttempt({files::TapeEnd::Kind::Clear, std::exchange(clearedTo_, 0)});
        else if (keyG)
            EndAttempt({started ? files::TapeEnd::Kind::GiveUp : files::TapeEnd::Kind::GameOver, 0});
        else if (started)
            EndAttempt({files::TapeEnd::Kind::Left, 0});
    }
    if (started) AnnounceStart();
}

void PlaySession::AnnounceStart() {
    BeginAttempt();
    if (started_) started_();
}

void PlaySession::NoteCell(files::TapeInput& in) const {
    const bool tick = in.kind == files::TapeInput::Kind::Enemy && in.value >= 1 && in.value <= 3;
    in.x = tick ? board_.Enemy[in.value].X : board_.MyX;
    in.y = tick ? board_.Enemy[in.value].Y : board_.MyY;
}

void PlaySession::SetRecording(bool on) {
    recording_ = on;
    if (!on) attempt_.reset();
}

void PlaySession::BeginAttempt() {
    if (!recording_) return;
    files::Tape t;
    t.chapter = board_.HenInfo.Path;
    t.route = board_.UsrData.Route;
    t.stage = board_.UsrData.StageNo;
    t.digest = files::StageDigest(stages_->last);
    t.seed = random_->State();
    t.rest = board_.MyZan;
    t.maxStage = board_.HenInfo.MaxStage;
    t.cleared = board_.UsrData.Cleared;
    clearedTo_ = 0;
    attempt_ = std::move(t);
    attemptStart_ = Now();
}

void PlaySession::EndAttempt(files::TapeEnd end) {
    if (!attempt_) return;
    attempt_->end = end;
    files::Tape ended = std::move(*attempt_);
    attempt_.reset();
    if (keep_) keep_(ended);
}

void PlaySession::BeginPlay() {
    if (attempt_ && attempt_->inputs.empty()) attemptStart_ = Now();
}

void PlaySession::Quit() {
    if (depth_ == 0) EndAttempt({files::TapeEnd::Kind::Quit, 0});
}

void PlaySession::KeyDown(int virtualKey, bool shift) {
    Record(files::TapeInput::Kind::Key, virtualKey, shift, [&] {
        board_.PushKey(ActionOfKey(virtualKey), !shift);
        return true;
    });
}

KeyDialog PlaySession::KeyPress(int ch) {
    return Record(files::TapeInput::Kind::Char, ch, false, [&] {
        const KeyDialog dialog = DialogOfChar(ch);
        if (dialog == KeyDialog::None) board_.PushKey(ActionOfChar(ch), true);
        return dialog;
    });
}

bool PlaySession::MoveEnemy(int n) {
    return Record(files::TapeInput::Kind::Enemy, n, false, [&] { return board_.MoveEnemy(n); });
}

void PlaySession::NewGame() {
    EndAttemptAndStart([&] { board_.NewGame(); });
}

void PlaySession::Reset() {
    board_.ClearProgress();
    board_.InitMyChara(true);
}

bool PlaySession::LoadSlot(int slot) {
    bool found = false;
    EndAttemptAndStart([&] {
        found = files::LoadUsrData(board_, slot);
        board_.StartStage(board_.UsrData.Route, board_.UsrData.StageNo);
    });
    return found;
}

void PlaySession::LoadSlotBytes(std::span<const uint8_t> bytes) {
    EndAttemptAndStart([&] {
        files::ReadUsrData(board_, bytes);
        board_.StartStage(board_.UsrData.Route, board_.UsrData.StageNo);
    });
}

void PlaySession::SaveSlot(int slot) {
    Record(files::TapeInput::Kind::Save, slot, false, [&] { return files::SaveUsrData(board_, slot); });
}

void PlaySession::StartStage(int32_t route, int32_t number) {
    EndAttemptAndStart([&] { board_.StartStage(route, number); });
}

// The enemies run on with the period and sprite their slots held. The stage
// file is no stage of the chapter: nothing is recorded until the next start.
void PlaySession::ReadStageFile() {
    if (attempt_ && depth_ == 0) EndAttempt({files::TapeEnd::Kind::Left, 0});
    board_.ReadMapData(kDeveloperRoute, kDeveloperStage);
    BoardView& view = board_.View();
    view.PutStatus(1, 1, 1);
    view.PutMap();
    for (int n = 1; n <= 3; ++n) view.EnableTimer(n, board_.Enemy[n].Active != 0);
}

void PlaySession::WriteStageFile() { board_.WriteMapData(kDeveloperRoute, kDeveloperStage); }

}  // namespace play
