// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        EXPECT_EQ(program.Window().windowTitle().toStdString(), c.ending ? "エンディング" : "ストーリー[第２部]");
        EXPECT_EQ(program.Window().Timer2.isActive(), c.ending);
        EXPECT_EQ(program.Window().Timer1.isActive(), !c.ending);
    }
}

}  // namespace
}  // namespace story
