// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTimer>

#include "story/player/StoryProgram.h"

namespace story {
namespace {

// Every case starts the program afresh, application object and all, from a
// command line as the system hands it over; the application takes its own
// options ("-reverse", "-style ...") out of it.
TEST(StoryProgramTest, TheFirstArgumentAsGivenChoosesTheScript) {
    const struct {
        std::vector<std::string> args;
        bool ending;
    } kCases[] = {
        {{"-reverse", "/e"}, false},
        {{"-style", "fusion", "/e"}, false},
        {{"/e", "-reverse"}, true},
        {{"/e"}, true},
        {{}, false},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> line{"story"};
        line.insert(line.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(line));
        std::vector<char*> argv;
        for (std::string& arg : line) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int argc = int(line.size());
        StoryProgram program(argc, argv.data());
        EXPECT_EQ(QApplication::applicationName().toStdString(), "QZ  ストーリー（霧原編）");
        EXPECT_EQ(program.Window().windowTitle().toStdString(), c.ending ? "エンディング" : "ストーリー[第２部]");
        EXPECT_EQ(program.Window().Timer2.isActive(), c.ending);
        EXPECT_EQ(program.Window().Timer1.isActive(), !c.ending);
    }
}

// Nothing on the command line is refused: an option the program does not
// know is a first argument other than "/e", and the opening plays; the exit
// status is 0.
TEST(StoryProgramTest, AnUnknownOptionPlaysTheOpening) {
    for (const char* first : {"-e", "-E", "/E", "--no-such-option", "-x"}) {
        SCOPED_TRACE(first);
        std::vector<std::string> line{"story", first};
        std::vector<char*> argv;
        for (std::string& arg : line) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int argc = int(line.size());
        StoryProgram program(argc, argv.data());
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = program.Window().isVisible();
            program.Window().close();
        });
        EXPECT_EQ(program.Run(), 0);
        EXPECT_TRUE(shown) << "the window plays";
        EXPECT_EQ(program.Window().windowTitle().toStdString(), "ストーリー[第２部]");
    }
}

}  // namespace
}  // namespace story
