// SPDX-License-Identifier: MIT
// INI files by section and key: case-insensitive names, decimal or hex integers, writes that keep the rest.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// An INI file read and written key by key. Every call goes to the file, so a
// write is seen by the next read at once.
//
// Section and key names match without regard to case; blanks around keys and
// values are dropped and a value in matching quotes loses them. Values are
// bytes: a Shift-JIS text is read and written back unchanged.
class IniFile {
public:
    // Longest text value a read returns, in bytes.
    static constexpr size_t kMaxValue = 1023;
    // Largest file read, in bytes: settings of a few keys, or an index of ten
    // chapters, are a small part of it. A larger file is refused unread.
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    explicit IniFile(std::string path) : path_(std::move(path)) {}

    // The key's text, or def when the file, the section or the key is missing.
    // A file that is there but cannot be read (a folder, a FIFO, a file larger
    // than kMaxFileBytes) raises FileError naming it.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The key's integer (see ParseInteger), or def when it is missing or not a number.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

    // Sets the one key, creating the file, the section or the key as needed;
    // every other line of the file stays as it was. Raises FileError when the
    // file cannot be written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    // Writes the value in decimal.
    void WriteInteger(std::string_view section, std::string_view key, int32_t value) const;

    // Decimal, optionally signed, or hexadecimal after "0x" or "$" (up to
    // eight digits, read as a 32-bit pattern). False for anything else,
    // including numbers out of range.
    static bool ParseInteger(std::string_view text, int32_t& value);

private:
    std::string path_;
};

}  // namespace platform
