// SPDX-License-Identifier: MIT
// The three save slots of a chapter: USR_DATA._1_ .. _3_ in its folder.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "game/board/Board.h"

namespace files {

// Slots 1, 2 and 3 are files in the chapter's folder holding the exact image
// of the progress record.

// ChapterInUse's Path + "\USR_DATA._<slot>_".
std::string UsrDataPath(const board::Board& board, int slot);

// Replaces the slot's file with the progress record, MyZan included. Raises
// FileError when the file cannot be created; the record is then unchanged.
bool SaveUsrData(board::Board& board, int slot);

// Reads the slot into the progress record and MyZan. A missing slot clears the
// progress, keeps the lives and gives false.
bool LoadUsrData(board::Board& board, int slot);

// A slot's bytes at hand into the progress record and MyZan, as LoadUsrData
// reads them from its file: short bytes replace only what they hold, long ones
// are read up to the record's size.
void ReadUsrData(board::Board& board, std::span<const uint8_t> bytes);

}  // namespace files
