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

// The complaint with every mention of a path given as another: a file checked
// in a copy, told of the file the author can open.
inline Diagnostic Renamed(Diagnostic d, const std::string& from, const std::string& to) {
    for (std::string* text : {&d.file, &d.message})
        for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
            text->replace(at, from.size(), to);
    return d;
}

}  // namespace qzstage
