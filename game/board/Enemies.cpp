// SPDX-License-Identifier: MIT
// The enemies' turns: chasing, wandering, recolouring crystals and hitting the hero.
#include <cstdlib>

#include "game/board/Board.h"

namespace board {

namespace {

// Colour value of a crystal: G 0, B 1, M 2; -1 for any other code.
int CrystalColor(uint8_t code) {
    switch (code) {
        case mcCrystalG: return 0;
        case mcCrystalB: return 1;
        case mcCrystalM: return 2;
        default: return -1;
    }
}

// One recolouring step: G -> B -> M -> G.
uint8_t NextCrystal(uint8_t code) {
    switch (code) {
        case mcCrystalG: return mcCrystalB;
        case mcCrystalB: return mcCrystalM;
        case mcCrystalM: return mcCrystalG;
        default: return code;
    }
}

// Crystals are not listed, because ChaserBlocked decides on them by colour. Pick-ups, items and
// the walker bar stay open to a chaser, though they stop a wanderer.
bool ClosedToChasers(uint8_t code) {
    switch (code) {
        case mcWall:
        case mcSwitchG:
        case mcGateG:
        case mcObstacle:
        case mcSwitchM:
        case mcGateM:
        case mcSwitchB:
        case mcGateB:
        case mcMagicBlock:
        case mcGateUpG:
        case mcGateUpM:
        case mcGateUpB: return true;
        default: return false;
    }
}

// Stricter than the chasers' list: crystals, pick-ups, items and the walker bar stop a wanderer
// too, so it cannot set off any recolouring.
bool ClosedToWanderers(uint8_t code) {
    switch (code) {
        case mcWall:
        case mcCrystalG:
        case mcSwitchG:
        case mcGateG:
        case mcPickup1:
        case mcMagicItem:
        case mcObstacle:
        case mcCrystalM:
        case mcSwitchM:
        case mcGateM:
        case mcPickup2:
        case mcOneUp:
        case mcCrystalB:
        case mcSwitchB:
        case mcGateB:
        case mcPickup3:
        case mcMagicBlock:
        case mcPickup4:
        case mcWalkerBar:
        case mcGateUpG:
        case mcGateUpM:
        case mcGateUpB: return true;
        default: return false;
    }
}

// A wanderer's steps: entries 0..4 stay or go straight, 5..8 go diagonally.
constexpr int kOrthogonalSteps = 5;
constexpr int kAllSteps = 9;
// Read together with kStepDY by the same index: entry 0 is (0, 0), entry 3 is (-1, 0), entry 5 is
// (-1, -1). The first kOrthogonalSteps entries must stay free of diagonals, since EnemyRandom may
// draw from those alone.
constexpr int32_t kStepDX[kAllSteps] = {0, 0, 0, -1, 1, -1, 1, -1, 1};
constexpr int32_t kStepDY[kAllSteps] = {0, -1, 1, 0, 0, -1, 1, 1, -1};

// Sprite by kind (rows) and colour value (columns).
constexpr int32_t kEnemyChips[3][3] = {{146, 145, 147}, {130, 129, 131}, {146, 145, 147}};

int32_t Sign(int32_t from, int32_t to) { return to > from ? 1 : to < from ? -1 : 0; }

}  // namespace

// Returns how many slots take part. A slot of unknown kind keeps the interval it already had.
int Board::InitEnemy() {
    int active = 0;
    for (int n = 1; n <= 3; ++n) {
        EnemySlot& e = Enemy[n];
        if (e.Active != 1) continue;
        ++active;
        switch (e.Kind) {
            case ekChaser: e.Interval = 350; break;
            case ekSwapChaser: e.Interval = 300; break;
            case ekWanderer: e.Interval = 350; break;
            default: break;
        }
        SetEnemyChip(n);
        view_.PutChip(e.X, e.Y, uint8_t(e.Chip), 2);
    }
    // Runs over all three slots, so the timer of a slot whose Active is 0 is switched off as well.
    for (int n = 1; n <= 3; ++n) view_.SetTimer(n, Enemy[n].Interval, Enemy[n].Active != 0);
    return active;
}

// One timer tick of slot n. EnemyChase or EnemyRandom only leaves a step in DX and DY; the
// position changes here. The result can be true without a change of cell, as when a chaser wants
// to move but is blocked.
bool Board::MoveEnemy(int n) {
    if (!IsSlot(n)) return false;
    EnemySlot& e = Enemy[n];
    bool move = false;
    switch (e.Kind) {
        case ekChaser:
        case ekSwapChaser: move = EnemyChase(n); break;
        case ekWanderer: move = EnemyRandom(n); break;
        default: break;
    }
    if (move) {
        // With a zero step the old cell need not be restored, and the sprite is just drawn again
        // below.
        if (e.DX != 0 || e.DY != 0) {
            view_.PutChip(e.X, e.Y, CodeAt(e.X, e.Y), 1);
            // The grid holds no hero: one the enemy stood on is drawn again.
            if (e.X == MyX && e.Y == MyY) view_.PutMyChara(MyX, MyY, 1);
        }
        // A step is taken only onto a cell of the board, so this stays in range.
        e.X = Offset(e.X, e.DX);
        e.Y = Offset(e.Y, e.DY);
        e.DX = e.DY = 0;
        // The colour may have changed during this tick, when a swap chaser exchanged it with a
        // crystal, so the sprite is chosen anew.
        SetEnemyChip(n);
        view_.PutChip(e.X, e.Y, uint8_t(e.Chip), 2);
    }
    // Tested even when the enemy did not move, so one that stays on the hero's cell hits again at
    // each tick.
    if (e.X == MyX && e.Y == MyY) MyDamage(1);
    return move;
}

// A kind or colour outside 0..2 leaves the earlier sprite in place. Kind 1 with colour 2 gives
// 131.
void Board::SetEnemyChip(int n) {
    if (!IsSlot(n)) return;
    EnemySlot& e = Enemy[n];
    if (e.Kind >= 0 && e.Kind <= 2 && e.Color >= 0 && e.Color <= 2) e.Chip = kEnemyChips[e.Kind][e.Color];
}

// The hero is noticed within two columns or within two rows, however far away along the other
// axis. An enemy at (5, 9) chases a hero at (7, 1), since the columns differ by 2.
bool Board::EnemyChase(int n) {
    if (!IsSlot(n)) return false;
    const EnemySlot& e = Enemy[n];
    bool chase = false;
    // Widened to 64 bits so that the difference of two extreme coordinates cannot overflow.
    if (std::llabs(int64_t(MyX) - e.X) <= 2) chase = ChaseDir(n);
    if (!chase && std::llabs(int64_t(MyY) - e.Y) <= 2) chase = ChaseDir(n);
    return chase;
}

// Leaves the step in DX and DY, zero if the way is blocked. The result tells whether the hero is
// on another cell, not whether the step is free.
bool Board::ChaseDir(int n) {
    if (!IsSlot(n)) return false;
    EnemySlot& e = Enemy[n];
    // Close the vertical distance first; sideways only in the hero's row.
    const int32_t dy = Sign(e.Y, MyY);
    const int32_t dx = dy == 0 ? Sign(e.X, MyX) : 0;
    // This call can recolour the board and the enemy, so it must be made just once for a step.
    if (ChaserBlocked(Offset(e.X, dx), Offset(e.Y, dy), n)) {
        e.DX = e.DY = 0;
    } else {
        e.DX = dx;
        e.DY = dy;
    }
    return dx != 0 || dy != 0;
}

// More than a query: a crystal of another colour lets the chaser through, but first the crystals
// are turned until this one has the chaser's colour. A crystal that already has that colour
// blocks.
bool Board::ChaserBlocked(int x, int y, int n) {
    if (!IsSlot(n)) return true;
    EnemySlot& e = Enemy[n];
    const uint8_t code = CodeAt(x, y);
    if (ClosedToChasers(code)) return true;
    const int k = CrystalColor(code);
    if (k < 0) return false;
    if (e.Color == k) return true;
    RotateCrystals(code, e.Color, x, y);
    // k was read before the turning, so the swap chaser takes the crystal's former colour. A
    // chaser of colour 0 meeting a B crystal leaves it G and becomes colour 1 itself.
    if (e.Kind == ekSwapChaser) e.Color = k;
    return false;
}

// A colour outside 0..2 matches no crystal, so it recolours nothing rather
// than turning the crystals round for ever.
void Board::RotateCrystals(uint8_t code, int32_t color, int x, int y) {
    if (color >= 0 && color <= 2) {
        int cur = CrystalColor(code);
        // Each pass moves every crystal on the board one step, not just the one at x, y. From B to
        // colour 0 takes two passes, B to M to G; no case needs more than two.
        while (cur != color && IsCrystal(x, y)) {
            for (uint8_t& c : MapGrid) c = NextCrystal(c);
            cur = CrystalColor(CodeAt(x, y));
        }
    }
    for (int cy = 0; cy < kMapHeight; ++cy)
        for (int cx = 0; cx < kMapWidth; ++cx)
            if (IsCrystal(cx, cy)) view_.PutChip(cx, cy, CodeAt(cx, cy), 1);
}

// Half the time the draw is among five entries, otherwise among nine, so a diagonal comes up in 2
// of 9 ticks. A seeded replay depends on these two draws and their order.
bool Board::EnemyRandom(int n) {
    if (!IsSlot(n)) return false;
    EnemySlot& e = Enemy[n];
    const int entries = random_.Uniform(2) == 0 ? kOrthogonalSteps : kAllSteps;
    const int entry = random_.Uniform(entries);
    e.DX = kStepDX[entry];
    e.DY = kStepDY[entry];
    // Only the target cell is tested, so a diagonal step can pass between two closed cells.
    if (ClosedToWanderers(CodeAt(Offset(e.X, e.DX), Offset(e.Y, e.DY)))) {
        e.DX = e.DY = 0;
        return false;
    }
    return true;
}

// A negative n adds life. The sum is made in 64 bits and then held to 0..INT32_MAX.
bool Board::MyDamage(int32_t n) {
    const int64_t life = int64_t(MyLife) - n;
    MyLife = int32_t(std::clamp<int64_t>(life, 0, INT32_MAX));
    if (life <= 0) {
        // Shows the life at zero before one of the remaining lives is taken; MyZan does not go
        // below 0.
        view_.PutStatus(1, 0, 0);
        if (MyZan > 0) --MyZan;
    }
    view_.PutStatus(1, 0, 1);
    return true;
}

}  // namespace board
