// SPDX-License-Identifier: MIT
#include "game/files/SaveSlots.h"

#include <bit>

#include "platform/FileStream.h"
#include "platform/Path.h"

namespace files {

static_assert(std::endian::native == std::endian::little, "save slots are little-endian images");

std::string UsrDataPath(const board::Board& board, int slot) {
    return board.HenInfo.Path + "\\USR_DATA._" + std::to_string(slot) + "_";
}

bool SaveUsrData(board::Board& board, int slot) {
    // A save that fails half-way leaves the slot's previous file whole.
    platform::FileStream out(UsrDataPath(board, slot), platform::FileStream::Mode::Replace);
    board.UsrData.Zan = board.MyZan;
    out.Write(&board.UsrData, sizeof board.UsrData);
    out.Commit();
    return true;
}

bool LoadUsrData(board::Board& board, int slot) {
    const std::string path = UsrDataPath(board, slot);
    if (!platform::FileExists(path)) {
        board.ClearProgress();
        return false;
    }
    platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
    // A short file replaces only the bytes it holds; a long one is read up to the record's size.
    in.Read(&board.UsrData, sizeof board.UsrData);
    board.MyZan = board.UsrData.Zan;
    return true;
}

}  // namespace files
