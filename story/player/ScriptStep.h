// SPDX-License-Identifier: MIT
// A script's table rows and the step that copies one into the scene record.
#pragma once
#include <cstdint>
#include <span>

#include "story/scenes/SceneRecord.h"

namespace story {

// Colours of the message lines by kind: speech, narration, empty.
inline constexpr uint32_t kSpeech = 0xFFFFFF;     // clWhite
inline constexpr uint32_t kNarration = 0xFFFF00;  // clAqua
inline constexpr uint32_t kEmpty = 0x000000;      // clBlack

// One row of a script table: every field of the record.
struct ScriptStep {
    int32_t AniType;
    int32_t SubNo;
    int32_t Face;
    uint8_t Beard;
    uint8_t Hat;
    int32_t BmpFill;
    uint32_t Color0;
    const char* Moji0;
    uint32_t Color1;
    const char* Moji1;
};

// Copies row n of the table into the record; false, record untouched, past the table.
bool PlayStep(std::span<const ScriptStep> table, int32_t n, SceneRecord& ani);

}  // namespace story
