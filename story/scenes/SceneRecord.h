// SPDX-License-Identifier: MIT
// The scene record: the picture of a step and its two message lines.
#pragma once
#include <cstdint>
#include <string>

namespace story {

// One message line below the scene.
struct MessageLine {
    uint32_t Color = 0;  // 0x00BBGGRR
    std::string Moji;    // UTF-8; fits 65 bytes once encoded in Shift-JIS
};

// The step being shown: which picture, how its figure looks, and two lines.
struct SceneRecord {
    int32_t AniType = 0;  // scene type 1..15; anything else draws nothing
    int32_t Face = 0;
    uint8_t Beard = 0;  // drawn only when exactly 1
    uint8_t Hat = 0;    // drawn only when exactly 1
    int32_t SubNo = 0;
    int32_t BmpFill = 0;  // type 2: 0 clouds, 1 pattern, else neither
    MessageLine Mes[2];
};

}  // namespace story
