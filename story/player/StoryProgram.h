// SPDX-License-Identifier: MIT
// Story's program start, apart from main so that tests can start it.
#pragma once
#include <QApplication>
#include <QStringList>
#include <memory>

#include "platform/qt/CommandLine.h"
#include "story/player/StoryWindow.h"

namespace story {

// The story program: the application with its title and the one window.
class StoryProgram {
public:
    // argc and argv as main has them.
    StoryProgram(int& argc, char** argv);

    // Answers --help and --version; else shows the window and runs until it
    // is closed, with the exit status 0.
    int Run();

    StoryWindow& Window() { return *form_; }

    // What --help says.
    static platform::ProgramUsage Usage();

private:
    // Read before the application exists, which takes out the options it
    // knows ("-reverse", "-style" ...): the first argument as given decides.
    QStringList arguments_;
    QApplication app_;
    std::unique_ptr<StoryWindow> form_;
};

}  // namespace story
