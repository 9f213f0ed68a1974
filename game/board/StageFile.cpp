// SPDX-License-Identifier: MIT
// A stage read into the board from its source, and the board written back as a stage.
#include <algorithm>

#include "game/board/Board.h"

namespace board {

StageData Board::TakeStage() const {
    StageData stage;
    std::copy(std::begin(MapGrid), std::end(MapGrid), stage.MapGrid.begin());
    stage.MapHeader = MapHeader;
    stage.MyX = MyX;
    stage.MyY = MyY;
    stage.MyLife = MyLife;
    stage.MyMagic = MyMagic;
    for (int n = 1; n <= 3; ++n) {
        const EnemySlot& slot = Enemy[n];
        stage.Enemy[size_t(n - 1)] = {slot.Active, slot.X, slot.Y, slot.Kind, slot.Color};
    }
    return stage;
}

void Board::PutStage(const StageData& stage) {
    std::copy(stage.MapGrid.begin(), stage.MapGrid.end(), MapGrid);
    MapHeader = stage.MapHeader;
    MyX = stage.MyX;
    MyY = stage.MyY;
    MyLife = stage.MyLife;
    MyMagic = stage.MyMagic;
    for (int n = 1; n <= 3; ++n) {
        const StageEntry& e = stage.Enemy[size_t(n - 1)];
        EnemySlot& slot = Enemy[n];
        slot.Active = e.Active;
        slot.X = e.X;
        slot.Y = e.Y;
        slot.Kind = e.Kind;
        slot.Color = e.Color;
    }
}

// Values are loaded as they are stored; the rules keep every read and write
// inside the board whatever they hold. A stage that cannot be read ends the
// read with the grid cleared and everything else as it was.
bool Board::ReadMapData(int32_t route, int32_t number) {
    std::fill(std::begin(MapGrid), std::end(MapGrid), uint8_t(mcNone));
    const std::vector<uint8_t> bytes = stages_.ReadStage(HenInfo.Path, route, number);
    StageData stage = TakeStage();
    DecodeStage(bytes, stage);
    PutStage(stage);
    MyDir = 1;
    view_.PutMap();
    return true;
}

bool Board::WriteMapData(int32_t route, int32_t number) const {
    stages_.WriteStage(HenInfo.Path, route, number, EncodeStage(TakeStage()));
    return true;
}

}  // namespace board
