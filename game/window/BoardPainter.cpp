// SPDX-License-Identifier: MIT
// Reading the sprite sheets, building the mask, and the four board drawing operations.
#include "game/window/BoardPainter.h"

#include <algorithm>
#include <cstdint>

namespace window {

using platform::Bitmap;
using platform::Rect;

namespace {

constexpr Rect kBoardRect{0, 0, kBoardWidth, kBoardHeight};

// The sheet cell a code names: low four bits the column, high four the row.
Rect SourceRect(uint8_t code) {
    const int left = (code & 0x0F) * kChip;
    const int top = (code >> 4) * kChip;
    return {left, top, left + kChip, top + kChip};
}

// Cells may lie anywhere (a stage file's enemy, say); one far off the board
// still gives a box off the bitmap, without overflowing.
constexpr int64_t kFar = int64_t(1) << 24;

Rect CellRect(int x, int y) {
    const auto edge = [](int cell) { return int(std::clamp(int64_t(cell) * kChip, -kFar, kFar)); };
    return {edge(x), edge(y), edge(x) + kChip, edge(y) + kChip};
}

}  // namespace

void BoardPainter::LoadSheets(const std::string& folder) {
    ready_ = false;
    Bitmap mapChr, myChr;
    mapChr.LoadFromFile(folder + "MAPCHR01.BMP");
    myChr.LoadFromFile(folder + "MYCHR01.BMP");
    UseSheets(std::move(mapChr), std::move(myChr));
}

void BoardPainter::CheckSheets(const std::string& folder) {
    Bitmap::CheckFile(folder + "MAPCHR01.BMP");
    Bitmap::CheckFile(folder + "MYCHR01.BMP");
}

void BoardPainter::UseSheets(Bitmap mapChr, Bitmap myChr) {
    mapChr_ = std::move(mapChr);
    myChr_ = std::move(myChr);

    // Black where the character sheet is exactly white, white elsewhere (and
    // beyond a sheet smaller than the board).
    mask_ = Bitmap::MaskOf(myChr_, 0xFFFFFF, kBoardWidth, kBoardHeight);

    back_.Reset(kBoardWidth, kBoardHeight);
    // Made with the sheets, not before: a window not yet shown holds no board.
    if (screen_.Empty()) screen_.Reset(kBoardWidth, kBoardHeight);
    ready_ = true;
}

void BoardPainter::DrawChip(int x, int y, uint8_t code, uint8_t mode) {
    if (code == 0) return;
    const Rect src = SourceRect(code);
    const Rect dst = CellRect(x, y);
    if (mode == 1) {
        back_.CopyRect(dst, mapChr_, src, platform::SRCCOPY);
    } else {
        // The mask whitens the cell under the sprite's opaque pixels, then the
        // sprite ANDs its colours in; exactly white sprite pixels change nothing.
        back_.CopyRect(dst, mask_, src, platform::SRCPAINT);
        back_.CopyRect(dst, myChr_, src, platform::SRCAND);
    }
}

QImage BoardPainter::ChipPicture(uint8_t code, uint8_t mode) const {
    // Drawn as the board draws it: a sprite over the floor it walks on.
    platform::Bitmap cell(kChip, kChip);
    const Rect whole{0, 0, kChip, kChip};
    if (mode == 1) {
        cell.CopyRect(whole, mapChr_, SourceRect(code), platform::SRCCOPY);
    } else {
        cell.CopyRect(whole, mapChr_, SourceRect(board::mcFloor), platform::SRCCOPY);
        cell.CopyRect(whole, mask_, SourceRect(code), platform::SRCPAINT);
        cell.CopyRect(whole, myChr_, SourceRect(code), platform::SRCAND);
    }
    return cell.Image();
}

void BoardPainter::PutChip(int x, int y, uint8_t code, uint8_t mode) {
    DrawChip(x, y, code, mode);
    CopyToScreen(back_);
}

void BoardPainter::PutMap(const board::Board& board) {
    for (int y = 0; y < board::kMapHeight; ++y)
        for (int x = 0; x < board::kMapWidth; ++x) DrawChip(x, y, board.CodeAt(x, y), 1);
    CopyToScreen(back_);
    PutMyChara(board, board.MyX, board.MyY, 1);
    for (int n = 1; n <= 3; ++n) {
        const board::EnemySlot& e = board.Enemy[n];
        if (e.Active == 1) PutChip(e.X, e.Y, static_cast<uint8_t>(e.Chip), 2);
    }
}

void BoardPainter::PutMyChara(const board::Board& board, int x, int y, uint8_t show) {
    if (show == 1)
        PutChip(x, y, HeroChip(board.MyDir), 2);
    else if (show == 0)
        PutChip(x, y, board.CodeAt(x, y), 1);
}

void BoardPainter::ShowMask() { CopyToScreen(mask_); }

uint8_t BoardPainter::HeroChip(int32_t myDir) {
    switch (myDir) {
        case 0: return board::scHeroUp;
        case 2: return board::scHeroLeft;
        case 3: return board::scHeroRight;
        default: return board::scHeroDown;
    }
}

void BoardPainter::ScreenChanged() {
    if (screenChanged_) screenChanged_();
}

void BoardPainter::CopyToScreen(const Bitmap& from) {
    screen_.CopyRect(kBoardRect, from, kBoardRect, platform::SRCCOPY);
    ScreenChanged();
}

}  // namespace window
