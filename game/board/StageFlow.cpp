// SPDX-License-Identifier: MIT
// Stage starts, a new game and giving up.
#include "game/board/Board.h"
#include "game/board/Translatable.h"

namespace board {

// A stage that cannot be read ends the start inside ReadMapData: the
// grid is cleared, and everything else keeps what it had.
void Board::StartStage(int32_t route, int32_t number) {
    ReadMapData(route, number);
    UsrData.Route = route;
    UsrData.StageNo = number;
    view_.ShowFlag(Flag::None);
    view_.PutMap();
    view_.SetStageLabel(StageLabel(route, number));
    view_.PutStatus(1, 1, 1);
    InitEnemy();
    observer_.StageStarted(route, number);
}

void Board::NewGame() {
    ClearProgress();
    InitMyChara(true);
    view_.SetHenName(HenInfo.Name);
    StartStage(rtN, 0);
}

bool Board::GiveUp() {
    view_.PutMes(QZ_TRANSLATE_NOOP("BoardView", "ＧＩＶＥ　ＵＰ"));
    if (MyZan > 0) {
        --MyZan;
        StartStage(UsrData.Route, UsrData.StageNo);
        return true;
    }
    view_.PutMes(QZ_TRANSLATE_NOOP("BoardView", "ＧＡＭＥ　ＯＶＥＲ"));
    return false;
}

}  // namespace board
