// SPDX-License-Identifier: MIT
// One complaint about a file, with its line, as the tools print it.
#pragma once
#include <string>
#include <vector>

namespace qzstage {

// One complaint about a source or a compiled file: "file:line: message", or
// "file: message" when no line applies.
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;

    std::string ToString() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace qzstage
