// SPDX-License-Identifier: MIT
// The narrow interface through which the rules draw, announce and time the game window.
#pragma once
#include <cstdint>
#include <string>

#include "game/board/TileCodes.h"

namespace board {

// What the rules ask of the game window. The window draws the board from the
// state the rules hold; tests implement this with a recorder.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual void PutChip(int x, int y, uint8_t code, uint8_t mode) = 0;
    virtual void PutMap() = 0;
    virtual void PutMyChara(int x, int y, uint8_t show) = 0;
    // Each part acts only when its switch is exactly 1.
    virtual void PutStatus(uint8_t life, uint8_t magic, uint8_t rest) = 0;
    // Shows a message modally; returns once it has closed. Texts the rules
    // make themselves (messages, the stage label) are UTF-8.
    virtual int PutMes(const std::string& text) = 0;

    virtual void ShowFlag(Flag flag) = 0;
    virtual void SetStageLabel(const std::string& text) = 0;
    // The chapter name as stored (Shift-JIS bytes).
    virtual void SetHenName(const std::string& name) = 0;
    virtual void SetKeyPreview(bool on) = 0;

    // Timer n (1..3): a new period restarts its count.
    virtual void SetTimer(int n, int intervalMs, bool enabled) = 0;
    virtual void EnableTimer(int n, bool enabled) = 0;

    // Ends the window's modal showing with a result (99: chapter complete).
    virtual void SetModalResult(int result) = 0;
    // Closes the window with the ordinary cancel result.
    virtual void Close() = 0;
};

}  // namespace board
