// SPDX-License-Identifier: MIT
// The error every file operation raises, naming the file.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Raised when a file cannot be opened, created, read or written. The message
// names the file the way the application's error report shows it.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& what);
    const std::string& Path() const { return path_; }

    static FileError CannotOpen(const std::string& path, int err);
    static FileError CannotCreate(const std::string& path, int err);
    static FileError CannotWrite(const std::string& path, int err);
    static FileError CannotRead(const std::string& path, int err);
    // A FIFO, a device or a socket where a file should be.
    static FileError NotAFile(const std::string& path, bool creating);

private:
    std::string path_;
};

}  // namespace platform
