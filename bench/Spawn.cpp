#include "Spawn.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FirstPaint.h"

extern char** environ;

namespace bench {

namespace {

long long Ns(const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; }

}  // namespace

Outcome Spawn(const std::vector<std::string>& argv, const std::string& errorLog) {
    Outcome out;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return out;

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);

    pid_t pid = 0;
    out.launchNs = MonotonicNs();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed != 0) {
        close(pipeFds[0]);
        return out;
    }

    char buf[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n > 0)
            out.output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    out.endNs = MonotonicNs();
    out.maxRssKb = usage.ru_maxrss;
    out.cpuNs = Ns(usage.ru_utime) + Ns(usage.ru_stime);
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

long long Field(const std::string& output, const std::string& key, int index) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != key) continue;
        long long value = -1;
        for (int i = 0; i <= index; ++i)
            if (!(words >> value)) return -1;
        return value;
    }
    return -1;
}

}  // namespace bench
