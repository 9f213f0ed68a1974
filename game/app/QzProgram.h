// SPDX-License-Identifier: MIT
// Qz's program: its five windows, created in their order, and its message loop.
#pragma once
#include <string>

#include "game/app/TitleWindow.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "platform/qt/ChildProcess.h"

// The program's five windows, created in their order: title, game, menu,
// message, stage select. Only the title window is shown; closing it ends the
// program. Each lives as long as the program.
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
    dialogs::MenuWindow& Menu() { return menu_; }
    dialogs::MessageWindow& Message() { return message_; }
    dialogs::StageSelectWindow& StageSelect() { return stageSelect_; }

private:
    void SayThereIsNoIndex();

    TitleWindow title_;
    // Created before its dialogs, it holds them only to use them in a game.
    GameWindow game_;
    dialogs::MenuWindow menu_;
    dialogs::MessageWindow message_;
    dialogs::StageSelectWindow stageSelect_;
};
