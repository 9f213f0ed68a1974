// SPDX-License-Identifier: MIT
// Paths as the system writes them (with a backslash) turned into file system paths, and the executable's folder.
#pragma once
#include <string>

namespace platform {

// Paths are built with "\" as the system builds them; this turns one into the
// name the Linux file system knows. A leading "\" starts at "/"; case is kept.
// The bytes are Shift-JIS: a 0x5C that is the second byte of a character (表,
// ソ, 能 ...) is part of that character, not a separator.
std::string NativePath(const std::string& path);

// True when the path names an existing regular file.
bool FileExists(const std::string& path);

// True when anything is at the path: a file, a folder, a FIFO, a device.
bool AnythingAt(const std::string& path);

// True when the path names an existing folder.
bool FolderExists(const std::string& path);

// Folder of the running program's executable, with a trailing "/".
std::string ExeFolder();

}  // namespace platform
