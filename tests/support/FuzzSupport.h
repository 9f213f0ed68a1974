// SPDX-License-Identifier: MIT
#pragma once
// What the harnesses share: a scratch folder for the files they hand to the
// readers. What they share of the windows is in FuzzWindow.h.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

// A folder of the process's own, in memory where the system has such a place,
// so that writing the inputs as files costs little.
inline const std::string& Scratch() {
    static const std::string path = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "qzfuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) abort();
        // Removed again when the fuzzer ends, however often it ran.
        static const struct Remove {
            std::string p;
            ~Remove() { std::filesystem::remove_all(p); }
        } remove{tmpl};
        return tmpl;
    }();
    return path;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteFile(path, bytes.data(), bytes.size());
}

}  // namespace fuzz
