#pragma once
#include "BoardView.h"

namespace qzstage {

// A game window that shows nothing: the tools run the game's own rules
// without drawing, and a message returns at once.
class SilentView : public board::BoardView {
public:
    void PutChip(int, int, uint8_t, uint8_t) override {}
    void PutMap() override {}
    void PutMyChara(int, int, uint8_t) override {}
    void PutStatus(uint8_t, uint8_t, uint8_t) override {}
    int PutMes(const std::string&) override { return 1; }
    void ShowFlag(board::Flag) override {}
    void SetStageLabel(const std::string&) override {}
    void SetHenName(const std::string&) override {}
    void SetKeyPreview(bool) override {}
    void SetTimer(int, int, bool) override {}
    void EnableTimer(int, bool) override {}
    void SetModalResult(int result) override { modalResult = result; }
    void Close() override {}

    int modalResult = 0;
};

}  // namespace qzstage
