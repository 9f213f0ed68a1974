// SPDX-License-Identifier: MIT
// Starts a probe as a child process and reads what it reports, for the whole-program figures.
#include "bench/Spawn.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/FirstPaint.h"

// Runs a program with its standard output on a pipe, gathers what it writes until end of file or
// the deadline, then reaps it and stamps the end. Field afterwards picks single numbers out of the
// gathered text. Both signal failure through their result: ok stays false, or the number is -1.
extern char** environ;

namespace bench {

Outcome Spawn(const std::vector<std::string>& argv, const std::string& errorLog, int timeoutSeconds) {
    Outcome out;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; only the copy made on its standard
    // output below survives the exec.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return out;

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    pid_t pid = 0;
    out.launchNs = MonotonicNs();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, read would not report end of file after the child has gone.
    close(pipeFds[1]);
    if (failed != 0) {
        close(pipeFds[0]);
        return out;
    }

    const long long deadline = out.launchNs + timeoutSeconds * 1000000000LL;
    bool late = false;
    char buf[4096];
    for (;;) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        const long long left = deadline - MonotonicNs();
        // The added 1 rounds up: with 0.4 ms left the division gives 0, and poll would return at
        // once as if time were up.
        const int polled = left > 0 ? poll(&ready, 1, static_cast<int>(left / 1000000) + 1) : 0;
        if (polled == 0) {
            late = true;
            kill(pid, SIGKILL);
            break;
        }
        if (polled < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n > 0)
            out.output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    out.endNs = MonotonicNs();
    out.ok = !late && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

long long Field(const std::string& output, const std::string& key, int index) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != key) continue;
        long long value = -1;
        // Reads up to the wanted number: for "wait 5 9", index 1 reads 5, then 9, and returns 9.
        for (int i = 0; i <= index; ++i)
            if (!(words >> value)) return -1;
        return value;
    }
    return -1;
}

}  // namespace bench
