// SPDX-License-Identifier: MIT
// A board view that shows nothing, for running the rules without a window.
#pragma once
#include "game/board/BoardView.h"

namespace board {

// A game window that shows nothing: tools, harnesses and tests run the rules
// without drawing; a message returns at once. Override what you want to watch.
class SilentView : public BoardView {
public:
    void PutChip(int, int, uint8_t, uint8_t) override {}
    void PutMap() override {}
    void PutMyChara(int, int, uint8_t) override {}
    void PutStatus(uint8_t, uint8_t, uint8_t) override {}
    int PutMes(const std::string&) override { return 1; }
    void ShowFlag(Flag) override {}
    void SetStageLabel(const std::string&) override {}
    void SetHenName(const std::string&) override {}
    void SetKeyPreview(bool) override {}
    void SetTimer(int, int, bool) override {}
    void EnableTimer(int, bool) override {}
    void SetModalResult(int result) override { modalResult = result; }
    void Close() override { closed = true; }

    // The game window has ended: chapter complete or closed.
    bool Ended() const { return modalResult != 0 || closed; }

    int modalResult = 0;
    bool closed = false;
};

}  // namespace board
