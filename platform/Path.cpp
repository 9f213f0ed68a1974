// SPDX-License-Identifier: MIT
// Paths as the system writes them, turned into file system paths; the executable's folder.
#include "platform/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/ShiftJisBytes.h"

namespace platform {

std::string NativePath(const std::string& path) {
    std::string p = path;
    for (size_t i = 0; i < p.size(); ++i) {
        if (IsShiftJisLeadByte(p[i]))
            ++i;  // the second byte is the character's, even when it is 0x5C
        else if (p[i] == '\\')
            p[i] = '/';
    }
    return p;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AnythingAt(const std::string& path) {
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ExeFolder() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return "./";
    std::string exe(buf.data(), static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace platform
