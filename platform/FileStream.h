// SPDX-License-Identifier: MIT
// File streams that read and write little-endian values and raise FileError naming the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A binary file stream. Opening for reading or creating for writing raises
// FileError on failure, and so does a read that fails; a read past the end
// returns what there is. Only a regular file opens: a folder, a FIFO or a
// device is refused at once, without waiting for a writer.
//
// Replace writes a new version of a file that must never be lost half-way
// (save slots, settings, stage files): the bytes go to a temporary file in
// the same folder, and Commit renames it over the old file. Until Commit
// succeeds the old file stays whole; a stream dropped without Commit (an
// error) removes its temporary file, and what a killed process left behind
// goes at the next replacement of the same file.
class FileStream {
public:
    enum class Mode { OpenRead, Create, Replace };

    FileStream(const std::string& path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Reads up to n bytes; returns how many were read, fewer only at the end
    // of the file. Raises FileError naming the file when the read fails.
    size_t Read(void* dst, size_t n);
    // OpenRead: the whole file, which may hold at most maxBytes; a larger one
    // is refused unread with FileError naming the file.
    std::string ReadAll(size_t maxBytes);
    // OpenRead: the file's size when it was opened.
    uint64_t Size() const { return size_; }
    // Writes all n bytes or raises FileError.
    void Write(const void* src, size_t n);

    // Little-endian fields; a short read replaces only the bytes it reached.
    bool ReadInt32(int32_t& v);
    bool ReadByte(uint8_t& v);
    void WriteInt32(int32_t v);
    void WriteByte(uint8_t v);

    // Replace: makes the written bytes the file's content. Raises FileError
    // naming the file when they cannot be made durable or put in place.
    void Commit();

    const std::string& Path() const { return path_; }

private:
    void OpenReplacement();

    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    std::string temp_;  // Replace: the native path written until Commit
};

// A test's stand-in for a disk that fails, for as long as it lives. Create:
// no file can be created or replaced (a folder that takes no new file, even
// for a privileged user). Write: writes succeed for budget more bytes, then
// fail (a disk that fills up). Read: reads succeed for budget more bytes,
// then fail (a bad sector).
class FileFault {
public:
    enum class Where { Create, Write, Read };
    FileFault(Where where, int err, size_t budget = 0);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
};

}  // namespace platform
