#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A binary file stream. Opening for reading or creating for writing raises
// FileError on failure; a read past the end returns what there is.
class FileStream {
public:
    enum class Mode { OpenRead, Create };

    FileStream(const std::string& path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Reads up to n bytes; returns how many were read.
    size_t Read(void* dst, size_t n);
    // Writes all n bytes or raises FileError.
    void Write(const void* src, size_t n);

    // Little-endian fields; a short read replaces only the bytes it reached.
    bool ReadInt32(int32_t& v);
    bool ReadByte(uint8_t& v);
    void WriteInt32(int32_t v);
    void WriteByte(uint8_t v);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
