// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/qt/Bitmap.h"
#include "tests/support/TempDir.h"

using platform::Bitmap;

namespace {

// The message of the FileError the call raises, or nothing.
template <typename Call>
std::optional<std::string> ErrorOf(Call call) {
    try {
        call();
    } catch (const platform::FileError& e) {
        return e.what();
    }
    return std::nullopt;
}

std::vector<uint8_t> BitmapBytes(const TempDir& dir) {
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(0xFF336699);
    EXPECT_TRUE(img.save(QString::fromStdString(dir / "whole.bmp"), "BMP"));
    QFile file(QString::fromStdString(dir / "whole.bmp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The headers of a 24-bit bitmap of 40000 x 40000 pixels, and no pixels.
std::vector<uint8_t> HugeBitmapHeader() {
    std::vector<uint8_t> bytes(54, 0);
    const auto put = [&bytes](size_t at, uint32_t value) {
        for (int b = 0; b < 4; ++b) bytes[at + size_t(b)] = uint8_t(value >> (8 * b));
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put(2, 54), put(10, 54), put(14, 40), put(18, 40000), put(22, 40000);
    bytes[26] = 1, bytes[28] = 24;
    return bytes;
}

}  // namespace

TEST(BitmapCheckTest, HeaderCheckRaisesWhatReadingRaisesForEveryFileRefusedAtItsHeader) {
    TempDir dir;
    const std::vector<uint8_t> bitmap = BitmapBytes(dir);
    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> bytes;  // nothing: no file at all
        bool refused;
    } kCases[] = {
        {"a bitmap", bitmap, false},
        {"no file", std::nullopt, true},
        {"no bytes", std::vector<uint8_t>{}, true},
        {"a bitmap's first bytes only", std::vector<uint8_t>{'B', 'M', 0, 1, 2, 3}, true},
        {"another format", std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 8, 0, 4, 0, 0, 0, 0}, true},
        {"too large to hold", HugeBitmapHeader(), true},
        // Its last row's pixels missing: the decoder would fill them in black.
        {"cut short", std::vector<uint8_t>(bitmap.begin(), bitmap.end() - 4), true},
    };
    for (const auto& c : kCases) {
        const std::string path = dir / "A.BMP";
        std::filesystem::remove(path);
        if (c.bytes) dir.Write("A.BMP", *c.bytes);
        const std::optional<std::string> checked = ErrorOf([&] { Bitmap::CheckFile(path); });
        const std::optional<std::string> read = ErrorOf([&] { Bitmap().LoadFromFile(path); });
        EXPECT_EQ(checked.has_value(), c.refused) << c.what;
        EXPECT_EQ(checked, read) << c.what;
    }
}

// Neither check nor read waits on a FIFO or takes a folder or a file of
// gigabytes for a bitmap; each is refused naming the file.
TEST(BitmapCheckTest, WhatIsNoBitmapFileIsRefusedNamingIt) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "FIFO.BMP").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "FOLDER.BMP");
    dir.Write("HUGE.BMP", BitmapBytes(dir));
    std::filesystem::resize_file(dir / "HUGE.BMP", 2ull << 30);  // sparse
    for (const char* name : {"FIFO.BMP", "FOLDER.BMP", "HUGE.BMP"}) {
        const std::string path = dir / name;
        const std::optional<std::string> checked = ErrorOf([&] { Bitmap::CheckFile(path); });
        const std::optional<std::string> read = ErrorOf([&] { Bitmap().LoadFromFile(path); });
        ASSERT_TRUE(checked) << name;
        EXPECT_NE(checked->find(path), std::string::npos) << *checked;
        EXPECT_EQ(checked, read) << name;
    }
}
