// SPDX-License-Identifier: MIT
// The three spells: making a block, erasing one, and exchanging places with what stands in front.
#include "game/board/Board.h"

namespace board {

namespace {

// What the exchange spell refuses to take from in front of the hero.
bool SwapRefusesTarget(uint8_t code) {
    switch (code) {
        case mcWall:
        case mcFixedFloor:
        case mcMagicItem:
        case mcObstacle:
        case mcFloor:
        case mcOneUp:
        case mcGateUpG:
        case mcGateUpM:
        case mcGateUpB: return true;
        default: return false;
    }
}

bool IsLoweredGate(uint8_t code) { return code == mcGateG || code == mcGateM || code == mcGateB; }

}  // namespace

bool Board::CastMagic() {
    static const int32_t kAimX[] = {0, 0, -1, 1};
    static const int32_t kAimY[] = {-1, 1, 0, 0};
    if (MyDir < 0 || MyDir > 3) return false;
    const int32_t tx = Offset(MyX, kAimX[MyDir]);
    const int32_t ty = Offset(MyY, kAimY[MyDir]);
    const uint8_t target = CodeAt(tx, ty);

    switch (MyMagic) {
        case mgMakeBlock:
            if (target != mcFloor || ActiveEnemyAt(tx, ty)) return false;
            SetCode(tx, ty, mcMagicBlock);
            view_.PutChip(tx, ty, mcMagicBlock, 1);
            return true;
        case mgEraseBlock:
            if (target != mcMagicBlock) return false;
            SetFloor(tx, ty, true);
            return true;
        case mgSwap: {
            const int32_t hx = MyX, hy = MyY;
            const uint8_t here = CodeAt(hx, hy);
            // A hero off the board has no cell to hand over; the object would be lost.
            if (!OnBoard(hx, hy) || SwapRefusesTarget(target) || here == mcFixedFloor ||
                (here == mcFloor && IsLoweredGate(target)))
                return false;
            SetCode(hx, hy, target);
            SetCode(tx, ty, here);
            MyX = tx;
            MyY = ty;
            view_.PutChip(hx, hy, CodeAt(hx, hy), 1);
            view_.PutChip(tx, ty, CodeAt(tx, ty), 1);
            view_.PutMyChara(MyX, MyY, 1);
            return true;
        }
        default: return false;
    }
}

}  // namespace board
