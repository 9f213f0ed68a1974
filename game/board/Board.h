#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "game/board/BoardView.h"
#include "game/board/GameState.h"
#include "game/board/Random.h"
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
// only through BoardView.
class Board {
public:
    Board(BoardView& view, Random& random) : view_(view), random_(random) {}

    // ---- state ----
    uint8_t MapGrid[kMapCells] = {};
    uint8_t MapHeader = 0;
    int32_t MyX = 0, MyY = 0;
    int32_t MyDir = 0;  // 0 up, 1 down, 2 left, 3 right
    int32_t MyDX = 0, MyDY = 0;
    int32_t MyLife = 0;
    int32_t MyMagic = mgNone;
    int32_t MyZan = 0;
    EnemySlot Enemy[4];  // slots 1..3; element 0 is not used
    Progress UsrData;
    ChapterInUse HenInfo;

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
    static int ClearIndex(int32_t stage, int32_t route) { return 3 * (stage - 1) + (route - 1); }

    // ---- stage files ----
    std::string MapDataPath(int32_t route, int32_t number) const;
    bool ReadMapData(int32_t route, int32_t number);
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
    void MarkCleared();
    // v + d without overflow: positions come from files and may be anywhere;
    // a saturated one is still off the board.
    static int32_t Offset(int32_t v, int32_t d) {
        return int32_t(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
    }
    static bool IsSlot(int n) { return n >= 1 && n <= 3; }

    BoardView& view_;
    Random& random_;
};

}  // namespace board
