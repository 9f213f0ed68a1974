#include <cstdio>
#include <cstring>

#include "game/board/Board.h"
#include "platform/FileStream.h"

namespace board {

namespace {

const char* RouteLetter(int32_t route) {
    static const char* const kLetters[] = {"N", "B", "G", "M"};
    return route >= 0 && route <= 3 ? kLetters[route] : "";
}

const char* RouteFolder(int32_t route) {
    static const char* const kFolders[] = {"", "_B_\\", "_G_\\", "_M_\\"};
    return route >= 0 && route <= 3 ? kFolders[route] : "";
}

}  // namespace

std::string Board::MapDataPath(int32_t route, int32_t number) const {
    char num[16];
    std::snprintf(num, sizeof num, "%.2d", number);
    return HenInfo.Path + "\\" + RouteFolder(route) + "MAP_DATA." + RouteLetter(route) + num;
}

// Values are loaded as they are stored; the rules keep every read and write
// inside the board whatever they hold.
bool Board::ReadMapData(int32_t route, int32_t number) {
    std::memset(MapGrid, 0, sizeof MapGrid);
    {
        platform::FileStream in(MapDataPath(route, number), platform::FileStream::Mode::OpenRead);
        in.Read(MapGrid, sizeof MapGrid);
        in.ReadByte(MapHeader);
        in.ReadInt32(MyX);
        in.ReadInt32(MyY);
        in.ReadInt32(MyLife);
        in.ReadInt32(MyMagic);
        for (int n = 1; n <= 3; ++n) {
            in.ReadByte(Enemy[n].Active);
            in.ReadInt32(Enemy[n].X);
            in.ReadInt32(Enemy[n].Y);
            in.ReadInt32(Enemy[n].Kind);
            in.ReadInt32(Enemy[n].Color);
        }
    }
    MyDir = 1;
    view_.PutMap();
    return true;
}

bool Board::WriteMapData(int32_t route, int32_t number) const {
    // A write that fails half-way leaves the previous stage file whole.
    platform::FileStream out(MapDataPath(route, number), platform::FileStream::Mode::Replace);
    out.Write(MapGrid, sizeof MapGrid);
    out.WriteByte(MapHeader);
    out.WriteInt32(MyX);
    out.WriteInt32(MyY);
    out.WriteInt32(MyLife);
    out.WriteInt32(MyMagic);
    for (int n = 1; n <= 3; ++n) {
        out.WriteByte(Enemy[n].Active);
        out.WriteInt32(Enemy[n].X);
        out.WriteInt32(Enemy[n].Y);
        out.WriteInt32(Enemy[n].Kind);
        out.WriteInt32(Enemy[n].Color);
    }
    out.Commit();
    return true;
}

}  // namespace board
