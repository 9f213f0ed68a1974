// SPDX-License-Identifier: MIT
// The one game in play: its state and every rule of play, reached through the play session.
#pragma once
#include <algorithm>
#include <cstdint>

#include "game/board/BoardView.h"
#include "game/board/GameState.h"
#include "game/board/Random.h"
#include "game/board/Routes.h"
#include "game/board/StageData.h"
#include "game/board/StageObserver.h"
#include "game/board/StageSource.h"
#include "game/board/TileCodes.h"

namespace board {

// Action codes of PushKey.
enum Action : int32_t {
    acNone = 0,
    acUp = 10,
    acDown = 11,
    acLeft = 12,
    acRight = 13,
    acMagic = 20,
    acGiveUp = 71,
};

// The one game in play and every rule of it. The window it plays in is reached
// only through BoardView; stages come from the stage source; stage starts and
// clears are told to the observer.
class Board {
public:
    Board(BoardView& view, Random& random, StageSource& stages, StageObserver& observer)
        : view_(view), random_(random), stages_(stages), observer_(observer) {}

    // ---- state ----
    uint8_t MapGrid[kMapCells] = {};  // cell (x, y) at x + 13 y
    uint8_t MapHeader = 0;            // the stage file's header byte, carried along
    int32_t MyX = 0, MyY = 0;         // the hero's cell
    int32_t MyDir = 0;                // facing: 0 up, 1 down, 2 left, 3 right
    int32_t MyDX = 0, MyDY = 0;       // the step being made; 0 between turns
    int32_t MyLife = 0;               // life points
    int32_t MyMagic = mgNone;         // the selected spell
    int32_t MyZan = 0;                // lives left
    EnemySlot Enemy[4];               // slots 1..3; element 0 is not used
    Progress UsrData;                 // the stage played and what is cleared
    ChapterInUse HenInfo;             // the chapter in use

    // ---- grid ----
    static bool OnBoard(int x, int y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }
    // Cells off the board read as wall, so nothing ever moves there.
    uint8_t CodeAt(int x, int y) const { return OnBoard(x, y) ? MapGrid[x + kMapWidth * y] : uint8_t(mcWall); }
    // Writes to cells off the board are dropped.
    void SetCode(int x, int y, uint8_t code) {
        if (OnBoard(x, y)) MapGrid[x + kMapWidth * y] = code;
    }
    bool ActiveEnemyAt(int x, int y) const;

    // ---- game state ----
    void ClearProgress();
    void InitMyChara(bool keyPreview);
    void SetFloor(int x, int y, bool draw);
    bool IsCrystal(int x, int y) const;

    // ---- stage files ----
    // The fields a stage file holds, from the state and into it.
    StageData TakeStage() const;
    void PutStage(const StageData& stage);
    // Loads the stage from the stage source and draws the board. A stage that
    // cannot be read raises FileError with the grid cleared and all else kept.
    bool ReadMapData(int32_t route, int32_t number);
    // Hands the state as a stage file to the stage source.
    bool WriteMapData(int32_t route, int32_t number) const;

    // ---- player turn ----
    void PushKey(int32_t code, bool move);
    bool MoveMyChara();
    bool CheckMyMove();
    void UpdateMyChara();
    void SetGates(bool g, bool m, bool b);
    bool CheckStageClear();

    // ---- magic ----
    bool CastMagic();

    // ---- enemies ----
    int InitEnemy();
    bool MoveEnemy(int n);
    void SetEnemyChip(int n);
    bool EnemyChase(int n);
    bool ChaseDir(int n);
    bool ChaserBlocked(int x, int y, int n);
    void RotateCrystals(uint8_t code, int32_t color, int x, int y);
    bool EnemyRandom(int n);
    bool MyDamage(int32_t n);

    // ---- stage flow ----
    void StartStage(int32_t route, int32_t number);
    void NewGame();  // what the game window does each time the title window shows it
    bool GiveUp();

    BoardView& View() { return view_; }

private:
    void StageClear(int32_t nextRoute);
    // v + d without overflow: positions come from files and may be anywhere;
    // a saturated one is still off the board.
    static int32_t Offset(int32_t v, int32_t d) {
        return int32_t(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
    }
    static bool IsSlot(int n) { return n >= 1 && n <= 3; }

    BoardView& view_;
    Random& random_;
    StageSource& stages_;
    StageObserver& observer_;
};

}  // namespace board
