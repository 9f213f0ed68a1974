// SPDX-License-Identifier: MIT
// The board's small shared operations: the progress reset, the hero's defaults, floor, crystal and enemy tests.
#include "game/board/Board.h"

namespace board {

bool Board::ActiveEnemyAt(int x, int y) const {
    for (int n = 1; n <= 3; ++n)
        if (Enemy[n].Active == 1 && Enemy[n].X == x && Enemy[n].Y == y) return true;
    return false;
}

void Board::ClearProgress() {
    UsrData.Route = 0;
    UsrData.StageNo = 0;
    UsrData.Cleared = {};
}

void Board::InitMyChara(bool keyPreview) {
    MyX = 2;
    MyY = 5;
    MyDX = 0;
    MyDY = 0;
    MyDir = 0;
    MyZan = 5;
    MyLife = 10;
    MyMagic = mgNone;
    view_.SetKeyPreview(keyPreview);
}

void Board::SetFloor(int x, int y, bool draw) {
    SetCode(x, y, mcFloor);
    if (draw) view_.PutChip(x, y, mcFloor, 1);
}

bool Board::IsCrystal(int x, int y) const {
    const uint8_t c = CodeAt(x, y);
    return c == mcCrystalG || c == mcCrystalM || c == mcCrystalB;
}

}  // namespace board
