// Story's program start, apart from main so that tests can start it.
#pragma once
#include <QApplication>
#include <QStringList>
#include <memory>

#include "story/player/StoryWindow.h"

namespace story {

// The story program: the application with its title and the one window.
class StoryProgram {
public:
    // argc and argv as main has them.
    StoryProgram(int& argc, char** argv);

    // Shows the window and runs until it is closed; the exit status is always 0.
    int Run();

    StoryWindow& Window() { return *form_; }

private:
    // Read before the application exists, which takes out the options it
    // knows ("-reverse", "-style" ...): the first argument as given decides.
    QStringList arguments_;
    QApplication app_;
    std::unique_ptr<StoryWindow> form_;
};

}  // namespace story
