// SPDX-License-Identifier: MIT
// Starting a child process from a command line and waiting for its end.
#pragma once
#include <string>
#include <vector>

namespace platform {

// A command line taken apart the way the system does for an unquoted one.
struct CommandLine {
    std::string program;  // a file-system path ("/" separators)
    std::vector<std::string> arguments;
};

// The program is the first prefix of the line ending at a blank (or the whole
// line) that names an existing file; the rest, split at blanks, are the
// arguments. No shell ever sees the line. Empty program: nothing can start.
CommandLine SplitCommandLine(const std::string& commandLine);

// Starts a child process and waits for its end. Tests replace it with a fake.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs the command line in this program's current directory with its
    // environment; returns after the child has ended, or at once with false
    // when it could not be started.
    virtual bool Run(const std::string& commandLine) = 0;
};

// The real one: this program keeps handling its events while it waits,
// sleeping between them rather than polling.
class QtProcessRunner : public ProcessRunner {
public:
    bool Run(const std::string& commandLine) override;
};

}  // namespace platform
