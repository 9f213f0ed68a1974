#include "FileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "FileError.h"
#include "Path.h"

namespace platform {

FileStream::FileStream(const std::string& path, Mode mode) : path_(path) {
    const std::string native = NativePath(path);
    if (mode == Mode::OpenRead) {
        fd_ = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw FileError::CannotOpen(path, errno);
    } else {
        fd_ = ::open(native.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0) throw FileError::CannotCreate(path, errno);
    }
}

FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
}

size_t FileStream::Read(void* dst, size_t n) {
    auto* out = static_cast<uint8_t*>(dst);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd_, out + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

void FileStream::Write(const void* src, size_t n) {
    const auto* in = static_cast<const uint8_t*>(src);
    size_t put = 0;
    while (put < n) {
        const ssize_t w = ::write(fd_, in + put, n - put);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) throw FileError::CannotWrite(path_, w < 0 ? errno : ENOSPC);
        put += static_cast<size_t>(w);
    }
}

bool FileStream::ReadInt32(int32_t& v) {
    uint8_t b[4];
    const size_t got = Read(b, 4);
    // Bytes past the end of the file keep what the target held.
    auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < got; ++i) u = (u & ~(0xFFu << (8 * i))) | uint32_t(b[i]) << (8 * i);
    v = static_cast<int32_t>(u);
    return got == 4;
}

bool FileStream::ReadByte(uint8_t& v) { return Read(&v, 1) == 1; }

void FileStream::WriteInt32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    Write(b, 4);
}

void FileStream::WriteByte(uint8_t v) { Write(&v, 1); }

}  // namespace platform
