// SPDX-License-Identifier: MIT
// Qz's program: its five windows, created in their order, and its message loop.
#pragma once
#include <QElapsedTimer>
#include <optional>
#include <string>

#include "game/app/TitleWindow.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "platform/qt/ChildProcess.h"

// The program's five windows: title and game created at start, in that
// order; the game window builds its controls at its first showing, and the
// menu, message and stage select windows are made at their first use. Only
// the title window is shown; closing it ends the program. Each lives as long
// as the program.
class QzProgram {
public:
    // The sprite sheets are read from sheetFolder (by default beside the
    // executable); the story is started through runner (by default as a real
    // child process).
    explicit QzProgram(const std::string& sheetFolder = {}, platform::ProcessRunner* runner = nullptr);

    // Shows the title window and handles events until it closes. Without a
    // chapter index in the current folder it says so first.
    int Run();

    TitleWindow& Title() { return title_; }
    GameWindow& Game() { return game_; }
    dialogs::MenuWindow& Menu() { return Made(menu_); }
    dialogs::MessageWindow& Message();
    dialogs::StageSelectWindow& StageSelect() { return Made(stageSelect_); }

private:
    void SayThereIsNoIndex();
    template <typename Window>
    static Window& Made(std::optional<Window>& window) {
        if (!window) window.emplace();
        return *window;
    }

    // From the program's start: the message window's timer beats from then.
    QElapsedTimer running_;
    TitleWindow title_;
    // Created before its dialogs, it asks for them only in a game.
    GameWindow game_;
    std::optional<dialogs::MenuWindow> menu_;
    std::optional<dialogs::MessageWindow> message_;
    std::optional<dialogs::StageSelectWindow> stageSelect_;
};
