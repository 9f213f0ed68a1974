// SPDX-License-Identifier: MIT
// The file error and its message, as the class library words it.
#include "platform/FileError.h"

#include <cstring>

namespace platform {

// The path is stored apart from the message, so a handler gets it from Path() without parsing the
// text.
FileError::FileError(const std::string& path, const std::string& what) : std::runtime_error(what), path_(path) {}

static std::string Reason(int err) {
    // Copied into a string at once, since strerror may reuse its buffer on a later call.
    std::string r = std::strerror(err);
    // The unsigned char cast matters: toupper is undefined for a negative char, such as a
    // non-ASCII byte in a localized message.
    if (!r.empty()) r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
    return r;
}

// For "a.ini" and ENOENT the message reads: Cannot open file "a.ini". No such file or directory.
FileError FileError::CannotOpen(const std::string& path, int err) {
    return FileError(path, "Cannot open file \"" + path + "\". " + Reason(err));
}

FileError FileError::CannotCreate(const std::string& path, int err) {
    return FileError(path, "Cannot create file \"" + path + "\". " + Reason(err));
}

FileError FileError::CannotWrite(const std::string& path, int err) {
    return FileError(path, "Cannot write file \"" + path + "\". " + Reason(err));
}

FileError FileError::NotAFile(const std::string& path, bool creating) {
    // No errno describes this case, so the reason is fixed text. The std::string wrapper makes +
    // concatenate; two character pointers cannot be added.
    return FileError(
        path, std::string(creating ? "Cannot create" : "Cannot open") + " file \"" + path + "\". Not a regular file");
}

FileError FileError::CannotRead(const std::string& path, int err) {
    return FileError(path, "Cannot read file \"" + path + "\". " + Reason(err));
}

}  // namespace platform
