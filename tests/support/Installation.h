#pragma once
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/dialogs/MessageWindow.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TempDir.h"
#include "platform/qt/ShiftJis.h"

// A stage file: walls all round, the hero in row 1 at column x with a G
// crystal and a raised G gate to his right, so one step right clears it.
inline std::vector<uint8_t> ClearableStage(int x, int32_t life) {
    std::vector<uint8_t> s(224, 0);
    for (int i = 0; i < board::kMapCells; ++i) s[i] = board::mcWall;
    for (int col = 1; col <= 11; ++col) s[board::kMapWidth + col] = board::mcFloor;
    s[board::kMapWidth + x + 1] = board::mcCrystalG;
    s[board::kMapWidth + x + 2] = board::mcGateUpG;
    const int32_t fields[] = {x, 1, life, 0};
    for (int f = 0; f < 4; ++f)
        for (int b = 0; b < 4; ++b) s[157 + 4 * f + b] = static_cast<uint8_t>(static_cast<uint32_t>(fields[f]) >> (8 * b));
    return s;
}

inline std::vector<uint8_t> Descriptor(int32_t maxStage) {
    std::vector<uint8_t> d(336, 0);
    for (int i = 0; i < 4; ++i) d[76 + i] = static_cast<uint8_t>(static_cast<uint32_t>(maxStage) >> (8 * i));
    return d;
}

// An installation folder made current for the test: chapter 1 "第一章" (Ch1)
// with its story program, which notes each start's arguments in story.log in
// the current folder; chapter 2 "Two" (Ch2) without a story program. Both
// have one stage after N-00: clearing N-00 leads to G-01, clearing that
// completes the chapter. Ch1 also has B-05 and G-15 for loads and jumps.
class Installation : public WithWindowApp {
public:
    Installation() {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        const std::string index = "[Hen-Data]\r\nIdxCnt=2\r\nCmnDataPath=.\\QZ_DAT\r\n[Name]\r\nHen1=" +
                                  platform::ToShiftJis(QStringLiteral("第一章")) +
                                  "\r\nHen2=Two\r\n[Path]\r\nPath1=Ch1\r\nPath2=Ch2\r\n";
        dir.Write("HENIDX.INI", {index.begin(), index.end()});
        for (const char* chapter : {"QZ_DAT/Ch1/", "QZ_DAT/Ch2/"}) {
            const std::string folder = chapter;
            dir.Write(folder + "HENDATA.QZ", Descriptor(1));
            dir.Write(folder + "MAP_DATA.N00", ClearableStage(1, 10));
            dir.Write(folder + "_G_/MAP_DATA.G01", ClearableStage(2, 20));
        }
        dir.Write("QZ_DAT/Ch1/_B_/MAP_DATA.B05", ClearableStage(5, 50));
        dir.Write("QZ_DAT/Ch1/_G_/MAP_DATA.G15", ClearableStage(7, 70));
        const std::string story = "#!/bin/sh\necho \"$#:$*\" >> story.log\n";
        dir.Write("QZ_DAT/Ch1/STORY.EXE", {story.begin(), story.end()});
        ::chmod((dir / "QZ_DAT/Ch1/STORY.EXE").c_str(), 0755);
    }
    ~Installation() { std::filesystem::current_path(old_); }

    std::string StoryLog() const {
        const auto bytes = dir.Read("story.log");
        return {bytes.begin(), bytes.end()};
    }

    TempDir dir;

private:
    std::filesystem::path old_;
};

// Acts on modal windows as they come up: each step waits for its window to be
// the active modal one, then runs once. Messages are clicked away at once.
// Steps may open further modal windows; their steps run inside.
class ModalScript {
public:
    struct Step {
        QWidget* window;
        std::function<void()> action;
    };

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(5);
        // A window that never closes would stop the test program: after a
        // generous while, fail and close whatever is modal.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (!stuck_) ADD_FAILURE() << "a modal window stayed open";
            stuck_ = true;
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog_.start(30000);
    }
    bool Done() const { return next_ == steps_.size(); }
    int MessagesClosed() const { return messages_; }

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (stuck_) {
            if (modal) modal->close();
            return;
        }
        if (modal && modal == dialogs::frmMesWin && modal->isVisible()) {
            ++messages_;
            dialogs::frmMesWin->lbMesClick();
            return;
        }
        if (Done() || modal != steps_[next_].window || !modal->isVisible()) return;
        // Taken now, run from its own timer: the action may wait in a nested
        // loop, and a timer does not fire again while its own handler runs.
        QTimer::singleShot(0, steps_[next_++].action);
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int messages_ = 0;
    bool stuck_ = false;
    QTimer timer_;
    QTimer watchdog_;
};
