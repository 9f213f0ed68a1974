#pragma once
#include <string>
#include <vector>

namespace bench {

// One run of a program: when it was launched, what it wrote and what it cost.
struct Outcome {
    long long launchNs = 0;  // monotonic clock right before the launch
    long long endNs = 0;     // monotonic clock once it was reaped
    std::string output;      // its standard output
    long maxRssKb = 0;       // peak resident set size
    long long cpuNs = 0;     // user and system time
    bool ok = false;         // ended by itself with status 0
};

// Runs argv[0] (a path) with the arguments and this process's environment and
// current directory; its standard error goes to the file errorLog.
Outcome Spawn(const std::vector<std::string>& argv, const std::string& errorLog);

// The number that follows "key " in a run's output; -1 when there is none.
long long Field(const std::string& output, const std::string& key, int index = 0);

}  // namespace bench
