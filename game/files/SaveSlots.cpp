// SPDX-License-Identifier: MIT
// Saving the progress record to a slot file and loading it back.
#include "game/files/SaveSlots.h"

#include <algorithm>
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
    // Only a missing slot is empty: a folder, a FIFO or a device in its place
    // fails to open, naming it, and the progress stays.
    if (!platform::AnythingAt(path)) {
        board.ClearProgress();
        return false;
    }
    platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
    uint8_t bytes[sizeof board.UsrData];
    ReadUsrData(board, {bytes, in.Read(bytes, sizeof bytes)});
    return true;
}

void ReadUsrData(board::Board& board, std::span<const uint8_t> bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof board.UsrData),
                reinterpret_cast<uint8_t*>(&board.UsrData));
    board.MyZan = board.UsrData.Zan;
}

}  // namespace files
