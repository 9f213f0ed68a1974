#pragma once
#include <memory>
#include <string>

#include "platform/qt/ChildProcess.h"

class TitleWindow;
class GameWindow;

// The program's five windows, created in their order: title, game, menu,
// message, stage select. Only the title window is shown; closing it ends the
// program.
class QzProgram {
public:
    // The sprite sheets are read from sheetFolder (by default beside the
    // executable); the story is started through runner (by default as a real
    // child process).
    explicit QzProgram(const std::string& sheetFolder = {}, platform::ProcessRunner* runner = nullptr);
    ~QzProgram();

    // Shows the title window and handles events until it closes.
    int Run();

    TitleWindow& Title() { return *title_; }
    GameWindow& Game() { return *game_; }

private:
    std::unique_ptr<TitleWindow> title_;
    std::unique_ptr<GameWindow> game_;
};
