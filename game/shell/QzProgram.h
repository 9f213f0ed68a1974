#pragma once
#include <memory>
#include <string>

#include "platform/qt/ChildProcess.h"

class TfrmTitle;
class TForm1;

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

    TfrmTitle& Title() { return *title_; }
    TForm1& Game() { return *game_; }

private:
    std::unique_ptr<TfrmTitle> title_;
    std::unique_ptr<TForm1> game_;
};
