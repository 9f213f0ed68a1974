// SPDX-License-Identifier: MIT
// The hero's turn: keys to steps, pushes, pick-ups, switches and the stage clear.
#include "game/board/Board.h"
#include "game/board/Translatable.h"

namespace board {

namespace {

// Lowered gates are absent here, so the hero walks over them; only raised ones stop him.
bool StopsHero(uint8_t code) {
    return code == mcWall || code == mcObstacle || code == mcGateUpG || code == mcGateUpM || code == mcGateUpB;
}

bool IsPickup(uint8_t code) { return code == mcPickup1 || code == mcPickup2 || code == mcPickup3 || code == mcPickup4; }

bool IsPushable(uint8_t code) {
    return code == mcCrystalG || code == mcCrystalM || code == mcCrystalB || code == mcMagicBlock;
}

}  // namespace

// With move false the pending step is left alone. Each turn ends with it at zero, so the hero only
// turns to face dir and is drawn again.
void Board::PushKey(int32_t code, bool move) {
    switch (code) {
        case acUp:
        case acDown:
        case acLeft:
        case acRight: {
            // Same order as the aim tables in CastMagic, because MyDir indexes those too.
            static const int32_t kStepX[] = {0, 0, -1, 1};
            static const int32_t kStepY[] = {-1, 1, 0, 0};
            const int32_t dir = code - acUp;  // 0 up, 1 down, 2 left, 3 right
            if (move) {
                MyDX = kStepX[dir];
                MyDY = kStepY[dir];
            }
            MyDir = dir;
            MoveMyChara();
            break;
        }
        case acMagic: CastMagic(); break;
        case acGiveUp:
            if (!GiveUp()) view_.Close();
            break;
        default: break;
    }
}

// The update runs for a refused step as well, so a hero who stays put is redrawn and still hit by
// an enemy on his cell.
bool Board::MoveMyChara() {
    const bool ok = CheckMyMove();
    UpdateMyChara();
    return ok;
}

// Works on the target cell while the hero still stands on the old one. Items and switches take
// effect here, and a refused step is cleared so that UpdateMyChara leaves him in place.
bool Board::CheckMyMove() {
    const int32_t tx = Offset(MyX, MyDX), ty = Offset(MyY, MyDY);
    const uint8_t code = CodeAt(tx, ty);
    bool ok = !StopsHero(code);

    if (IsPickup(code)) {
        SetFloor(tx, ty, true);
    } else if (code == mcSwitchG) {
        SetFloor(tx, ty, true);
        SetGates(true, false, false);
    } else if (code == mcSwitchM) {
        SetFloor(tx, ty, true);
        SetGates(false, true, false);
    } else if (code == mcSwitchB) {
        SetFloor(tx, ty, true);
        SetGates(false, false, true);
    } else if (code == mcOneUp) {
        if (MyZan < INT32_MAX) ++MyZan;
        SetFloor(tx, ty, true);
        view_.PutStatus(0, 0, 1);
    } else if (code == mcMagicItem) {
        // Each item moves on to the next spell, and after mgSwap it starts again at mgMakeBlock.
        MyMagic = MyMagic >= mgSwap ? mgMakeBlock : MyMagic + 1;
        SetFloor(tx, ty, true);
        view_.PutStatus(0, 1, 0);
    } else if (IsPushable(code)) {
        const int32_t bx = Offset(tx, MyDX), by = Offset(ty, MyDY);
        const uint8_t behind = CodeAt(bx, by);
        // Stricter than walking: fixed floor and lowered gates carry the hero but do not take a
        // pushed object.
        if (behind != mcNone && behind != mcFloor) ok = false;
        if (ActiveEnemyAt(bx, by)) ok = false;
        if (ok) {
            SetCode(bx, by, code);
            SetFloor(tx, ty, true);
            view_.PutChip(bx, by, code, 1);
        }
        // Must come before the step is cleared below, since it finds the crystal and the gate from
        // MyDX and MyDY. A raised gate behind the crystal has already made ok false, so a clearing
        // push is a refused one.
        CheckStageClear();
    }

    if (!ok) MyDX = MyDY = 0;
    return ok;
}

// The old picture is removed before the position changes, as its cell is not known afterwards.
void Board::UpdateMyChara() {
    if (MyDX != 0 || MyDY != 0) {
        view_.PutMyChara(MyX, MyY, 0);
        MyX = int32_t(std::clamp<int64_t>(int64_t(MyX) + MyDX, 0, kMapWidth - 1));
        MyY = int32_t(std::clamp<int64_t>(int64_t(MyY) + MyDY, 0, kMapHeight - 1));
        MyDX = MyDY = 0;
    }
    view_.PutMyChara(MyX, MyY, 1);
    // Each active enemy on the cell hits separately, so two of them cost 2 life.
    for (int n = 1; n <= 3; ++n)
        if (Enemy[n].Active == 1 && Enemy[n].X == MyX && Enemy[n].Y == MyY) MyDamage(1);
}

// All raised gates are lowered first, then the chosen colours are raised, so a colour not asked
// for ends up lowered. With only g set, a raised M gate goes down and the G gates go up.
void Board::SetGates(bool g, bool m, bool b) {
    for (uint8_t& c : MapGrid) {
        if (c == mcGateUpG)
            c = mcGateG;
        else if (c == mcGateUpM)
            c = mcGateM;
        else if (c == mcGateUpB)
            c = mcGateB;
    }
    for (uint8_t& c : MapGrid) {
        if (g && c == mcGateG)
            c = mcGateUpG;
        else if (m && c == mcGateM)
            c = mcGateUpM;
        else if (b && c == mcGateB)
            c = mcGateUpB;
    }
    view_.PutMap();
    // Just one flag is shown; were several colours set, M would win over B, and B over G.
    Flag flag = Flag::None;
    if (g) flag = Flag::G;
    if (b) flag = Flag::B;
    if (m) flag = Flag::M;
    view_.ShowFlag(flag);
}

// The crystal's colour picks the next route, and the gate must be raised and of the same colour.
// With the hero at (4, 5) stepping right, the crystal is at (5, 5) and the gate at (6, 5).
bool Board::CheckStageClear() {
    const int32_t tx = Offset(MyX, MyDX), ty = Offset(MyY, MyDY);
    const int32_t bx = Offset(tx, MyDX), by = Offset(ty, MyDY);
    const uint8_t pushed = CodeAt(tx, ty), behind = CodeAt(bx, by);
    int32_t next;
    if (pushed == mcCrystalG && behind == mcGateUpG)
        next = rtG;
    else if (pushed == mcCrystalB && behind == mcGateUpB)
        next = rtB;
    else if (pushed == mcCrystalM && behind == mcGateUpM)
        next = rtM;
    else
        return false;
    StageClear(next);
    return true;
}

// Entered while the hero's pending step still points at the crystal.
void Board::StageClear(int32_t nextRoute) {
    // Clears the crystal's cell first, because UpdateMyChara then moves the hero onto it and
    // resets the step.
    SetFloor(Offset(MyX, MyDX), Offset(MyY, MyDY), true);
    UpdateMyChara();
    // Stopped before the modal message, so that no enemy timer ticks while it is open.
    for (int n = 1; n <= 3; ++n) view_.EnableTimer(n, false);
    view_.PutMes(QZ_TRANSLATE_NOOP("BoardView", "STAGE CLEAR"));
    UsrData.Cleared.MarkCleared(UsrData.Route, UsrData.StageNo);
    observer_.StageCleared(nextRoute);
    // With MaxStage 20, clearing stage 19 starts stage 20, and clearing stage 20 ends the window.
    // The 64-bit sum keeps the largest stage number from overflowing.
    if (int64_t(UsrData.StageNo) + 1 <= HenInfo.MaxStage)
        StartStage(nextRoute, UsrData.StageNo + 1);
    else
        view_.SetModalResult(kChapterComplete);
}

}  // namespace board
