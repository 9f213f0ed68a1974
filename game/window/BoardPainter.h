// SPDX-License-Identifier: MIT
// The board's drawing: sprite sheets, mask, back buffer and the picture on screen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/board/Board.h"
#include "platform/qt/Bitmap.h"

namespace window {

constexpr int kChip = 32;
constexpr int kBoardWidth = board::kMapWidth * kChip;    // 416
constexpr int kBoardHeight = board::kMapHeight * kChip;  // 384

// The two sprite sheets, the mask of the character sheet, the back buffer and
// the board's picture on screen. Every drawing goes into the back buffer; each
// operation that shows something copies the whole back buffer to the screen.
class BoardPainter {
public:
    // Reads "MAPCHR01.BMP" and "MYCHR01.BMP" from folder (with its trailing
    // separator), then builds the mask and a white back buffer. Raises
    // FileError when a sheet is missing or unreadable; the painter then stays
    // not Ready and nothing may be drawn.
    void LoadSheets(const std::string& folder);
    // Raises the FileError LoadSheets would for a sheet that is missing or not
    // a bitmap, in the same order, reading only the sheets' headers.
    static void CheckSheets(const std::string& folder);
    // The same from two sheets at hand.
    void UseSheets(platform::Bitmap mapChr, platform::Bitmap myChr);
    bool Ready() const { return ready_; }

    void DrawChip(int x, int y, uint8_t code, uint8_t mode);
    void PutChip(int x, int y, uint8_t code, uint8_t mode);
    void PutMap(const board::Board& board);
    void PutMyChara(const board::Board& board, int x, int y, uint8_t show);
    // Puts the mask on screen, for checking a character sheet.
    void ShowMask();

    static uint8_t HeroChip(int32_t myDir);
    // One chip as the board shows it (mode as in DrawChip: 1 a map chip, else
    // a sprite over the floor), for pictures outside the board.
    QImage ChipPicture(uint8_t code, uint8_t mode) const;

    const platform::Bitmap& MapChrBmp() const { return mapChr_; }
    const platform::Bitmap& MaskBmp() const { return mask_; }
    const platform::Bitmap& BackBmp() const { return back_; }
    // The board as the window shows it: white once the sheets are in use,
    // empty before. Other windows may draw on it (the stage select shadow);
    // the next copy of the back buffer covers that.
    platform::Bitmap& Screen() { return screen_; }
    const platform::Bitmap& Screen() const { return screen_; }
    // Called after every change of the screen picture.
    void OnScreenChanged(std::function<void()> f) { screenChanged_ = std::move(f); }
    void ScreenChanged();

private:
    void CopyToScreen(const platform::Bitmap& from);

    platform::Bitmap mapChr_, myChr_, mask_, back_;
    platform::Bitmap screen_;
    bool ready_ = false;
    std::function<void()> screenChanged_;
};

}  // namespace window
