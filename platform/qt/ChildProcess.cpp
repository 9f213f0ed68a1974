// SPDX-License-Identifier: MIT
// Splitting a command line without a shell and running the child while events go on.
#include "platform/qt/ChildProcess.h"

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <cerrno>

#include "platform/Path.h"

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Events go on while the child runs; its end wakes the loop through a
// process file descriptor, so nothing polls.
void WaitForTheEndOf(pid_t child) {
    // Through syscall: this glibc's <sys/pidfd.h> declares it without C linkage.
    const int ended = int(::syscall(SYS_pidfd_open, child, 0));
    if (ended >= 0) {
        QEventLoop loop;
        QSocketNotifier notifier(ended, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        ::close(ended);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

CommandLine SplitCommandLine(const std::string& commandLine) {
    for (size_t end = 0; end <= commandLine.size(); ++end) {
        if (end < commandLine.size() && !IsBlank(commandLine[end])) continue;
        const std::string candidate = commandLine.substr(0, end);
        if (!candidate.empty() && FileExists(candidate))
            return {NativePath(candidate), SplitAtBlanks(commandLine.substr(end))};
    }
    return {};
}

bool QtProcessRunner::Run(const std::string& commandLine) {
    CommandLine line = SplitCommandLine(commandLine);
    if (line.program.empty()) return false;

    // The bytes go to the system as they are: a chapter folder is named in
    // Shift-JIS, which no text decoding would bring back unchanged.
    std::vector<char*> argv{line.program.data()};
    for (std::string& a : line.arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, line.program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    WaitForTheEndOf(child);
    return true;
}

}  // namespace platform
