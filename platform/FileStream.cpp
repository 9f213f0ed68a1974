// SPDX-License-Identifier: MIT
// File streams over POSIX calls: read, create, replace by rename.
#include "platform/FileStream.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/FileError.h"
#include "platform/Path.h"

namespace platform {

namespace {

struct Fault {
    FileFault::Where where;
    int err;
    size_t budget;
};
std::optional<Fault> g_fault;

std::string FolderOf(const std::string& native) {
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : native.substr(0, slash);
}

// A temporary file of the file named that a killed write left behind:
// "<name>.~<pid>-<n>" of a process that no longer runs. A writer still at
// work keeps its own.
bool LeftByKilledWrite(const std::string& entry, const std::string& name) {
    const std::string prefix = name + ".~";
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = entry.substr(prefix.size());
    const size_t dash = rest.find('-');
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 9 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return false;
    const auto pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveWhatKilledWritesLeft(const std::string& native) {
    const size_t slash = native.rfind('/');
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    DIR* dir = ::opendir(FolderOf(native).c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir))
        if (LeftByKilledWrite(e->d_name, name)) ::unlinkat(::dirfd(dir), e->d_name, 0);
    ::closedir(dir);
}

bool CreationFails(int& err) {
    if (!g_fault || g_fault->where != FileFault::Where::Create) return false;
    err = g_fault->err;
    return true;
}

// read(2), failing as the fault says once its budget is spent.
ssize_t ReadSome(int fd, uint8_t* dst, size_t n) {
    const bool faulty = g_fault && g_fault->where == FileFault::Where::Read;
    if (!faulty) return ::read(fd, dst, n);
    if (g_fault->budget == 0) {
        errno = g_fault->err;
        return -1;
    }
    const ssize_t r = ::read(fd, dst, std::min(n, g_fault->budget));
    if (r > 0) g_fault->budget -= static_cast<size_t>(r);
    return r;
}

// Opens without waiting: a FIFO would block open(2) until a writer comes.
// Then only a regular file is kept; a folder opens on Linux but has no bytes
// to read, so it fails like a missing file, and a FIFO or a device fails as
// no file. Returns the descriptor and the file's size.
int OpenRegular(const std::string& path, int flags, bool creating, uint64_t& size) {
    const int fd = ::open(NativePath(path).c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    const auto fail = [&](int err) {
        return creating ? FileError::CannotCreate(path, err) : FileError::CannotOpen(path, err);
    };
    if (fd < 0) throw fail(errno);
    struct stat st {};
    const int statErr = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (statErr == 0 && S_ISREG(st.st_mode)) {
        size = static_cast<uint64_t>(st.st_size);
        return fd;
    }
    ::close(fd);
    if (statErr != 0) throw fail(statErr);
    if (S_ISDIR(st.st_mode)) throw fail(EISDIR);
    throw FileError::NotAFile(path, creating);
}

}  // namespace

FileFault::FileFault(Where where, int err, size_t budget) { g_fault = Fault{where, err, budget}; }
FileFault::~FileFault() { g_fault.reset(); }

FileStream::FileStream(const std::string& path, Mode mode) : path_(path) {
    switch (mode) {
        case Mode::OpenRead: fd_ = OpenRegular(path, O_RDONLY, false, size_); break;
        case Mode::Create:
            if (int err = 0; CreationFails(err)) throw FileError::CannotCreate(path, err);
            fd_ = OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, true, size_);
            break;
        case Mode::Replace: OpenReplacement(); break;
    }
}

// The replacement fails where creating the file would: a folder in its place,
// a file that may not be written, a folder that takes no new file.
void FileStream::OpenReplacement() {
    const std::string native = NativePath(path_);
    struct stat old {};
    const bool exists = ::stat(native.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) throw FileError::CannotCreate(path_, EISDIR);
    if (exists && ::access(native.c_str(), W_OK) != 0) throw FileError::CannotCreate(path_, errno);
    if (int err = 0; CreationFails(err)) throw FileError::CannotCreate(path_, err);
    RemoveWhatKilledWritesLeft(native);

    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = native + ".~" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        fd_ = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0) {
            temp_ = temp;
            // The new version keeps the old one's permissions.
            if (exists) ::fchmod(fd_, old.st_mode & 07777);
            return;
        }
        if (errno != EEXIST) break;
    }
    throw FileError::CannotCreate(path_, errno);
}

FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void FileStream::Commit() {
    if (temp_.empty()) return;
    const std::string native = NativePath(path_);
    // On disk before it takes the old file's place, so a crash right after
    // the rename cannot leave an empty file behind.
    if (::fsync(fd_) != 0) throw FileError::CannotWrite(path_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw FileError::CannotWrite(path_, errno);
    if (::rename(temp_.c_str(), native.c_str()) != 0) throw FileError::CannotWrite(path_, errno);
    temp_.clear();
    // The rename itself is made durable too; a folder that cannot be synced
    // still holds the new file.
    const int dir = ::open(FolderOf(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string FileStream::ReadAll(size_t maxBytes) {
    if (size_ > maxBytes) throw FileError::CannotRead(path_, EFBIG);
    std::string bytes;
    bytes.reserve(size_);
    char chunk[4096];
    // A file that grows while it is read is held to the same bound.
    while (const size_t n = Read(chunk, std::min(sizeof chunk, maxBytes + 1 - bytes.size()))) {
        bytes.append(chunk, n);
        if (bytes.size() > maxBytes) throw FileError::CannotRead(path_, EFBIG);
    }
    return bytes;
}

// A read that fails is no end of the file.
size_t FileStream::Read(void* dst, size_t n) {
    auto* out = static_cast<uint8_t*>(dst);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ReadSome(fd_, out + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw FileError::CannotRead(path_, errno);
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

void FileStream::Write(const void* src, size_t n) {
    const auto* in = static_cast<const uint8_t*>(src);
    size_t put = 0;
    while (put < n) {
        size_t chunk = n - put;
        const bool faulty = g_fault && g_fault->where == FileFault::Where::Write;
        if (faulty) {
            if (g_fault->budget == 0) throw FileError::CannotWrite(path_, g_fault->err);
            chunk = std::min(chunk, g_fault->budget);
        }
        const ssize_t w = ::write(fd_, in + put, chunk);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) throw FileError::CannotWrite(path_, w < 0 ? errno : ENOSPC);
        put += static_cast<size_t>(w);
        if (faulty) g_fault->budget -= static_cast<size_t>(w);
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
