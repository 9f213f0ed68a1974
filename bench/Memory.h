// SPDX-License-Identifier: MIT
// What a probe's resident memory is made of, read from the process's own memory map.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A field of /proc/self/status in kB ("VmHWM" the peak, "RssAnon", "RssFile");
// -1 when it cannot be read.
inline long StatusKb(const char* field) {
    long kb = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
                std::sscanf(line + length + 1, "%ld", &kb);
                break;
            }
        std::fclose(status);
    }
    return kb;
}

// The kind of page a mapping of the memory map holds, by its path; names
// without blanks, as the reports are read word by word.
inline const char* KindOfMapping(const std::string& path) {
    const auto has = [&](const char* part) { return path.find(part) != std::string::npos; };
    if (path.empty() || path[0] != '/') return "anonymous";
    if (has("/libQt6")) return "qt-libraries";
    if (has("/qt6/plugins/")) return "qt-plugins";
    if (has(".ttf") || has(".otf") || has(".ttc") || has(".pfb")) return "font-files";
    if (has("/fontconfig/")) return "fontconfig-caches";
    if (has(".so")) return "other-libraries";
    return "other-files";
}

// Resident kB by kind of page. The file-backed mappings count by their path;
// the anonymous pages inside them (relocated data, copies on write) count as
// anonymous, with the heap, the stacks and every mapping without a file.
inline std::vector<std::pair<std::string, long>> ResidentByKind() {
    std::vector<std::pair<std::string, long>> kinds = {
        {"qt-libraries", 0},      {"qt-plugins", 0},  {"other-libraries", 0}, {"font-files", 0},
        {"fontconfig-caches", 0}, {"other-files", 0}, {"anonymous", 0},
    };
    const auto add = [&](const char* kind, long kb) {
        for (auto& [name, total] : kinds)
            if (name == kind) total += kb;
    };
    FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps) return kinds;
    char line[4096];
    std::string path;
    long rss = 0;
    while (std::fgets(line, sizeof line, smaps)) {
        long kb = 0;
        char name[64];
        if (std::sscanf(line, "%63[A-Za-z_]: %ld kB", name, &kb) == 2) {
            if (std::strcmp(name, "Rss") == 0) rss = kb;
            if (std::strcmp(name, "Anonymous") == 0) {
                add("anonymous", kb);
                if (KindOfMapping(path) != std::string("anonymous")) add(KindOfMapping(path), rss - kb);
            }
            continue;
        }
        // A mapping's first line: range, permissions, offset, device, inode, path.
        char* field = line;
        for (int i = 0; i < 5 && field; ++i) field = std::strchr(field + 1, ' ');
        path.clear();
        if (field) {
            while (*field == ' ') ++field;
            path = field;
            if (!path.empty() && path.back() == '\n') path.pop_back();
        }
    }
    std::fclose(smaps);
    return kinds;
}

}  // namespace bench
