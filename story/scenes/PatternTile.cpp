// SPDX-License-Identifier: MIT
// The stone-wall pattern tile, read once beside the program and kept.
#include "story/scenes/PatternTile.h"

#include <utility>

namespace story {

PatternTile::PatternTile(std::string folder) : folder_(std::move(folder)) {}

const platform::Bitmap& PatternTile::Get() {
    if (tile_.Empty()) tile_.LoadFromFile(folder_ + "MiniTail.bmp");
    return tile_;
}

}  // namespace story
