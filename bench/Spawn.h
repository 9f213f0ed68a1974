// SPDX-License-Identifier: MIT
// Child processes for the benchmarks: start, read the report, wait, peak memory.
#pragma once
#include <string>
#include <vector>

namespace bench {

// One run of a program: when it was launched and ended, and what it wrote.
struct Outcome {
    long long launchNs = 0;  // monotonic clock right before the launch
    long long endNs = 0;     // monotonic clock once it was reaped
    std::string output;      // its standard output
    bool ok = false;         // ended by itself with status 0, in time
};

// Runs argv[0] (a path) with the arguments and this process's environment and
// current directory; its standard error goes to the file errorLog. A program
// still running after timeoutSeconds is killed, and the run is not ok.
Outcome Spawn(const std::vector<std::string>& argv, const std::string& errorLog, int timeoutSeconds = 120);

// The number that follows "key " in a run's output; -1 when there is none.
long long Field(const std::string& output, const std::string& key, int index = 0);

}  // namespace bench
