// SPDX-License-Identifier: MIT
// The stone-wall tile the scenes' fills repeat.
#pragma once
#include <string>

#include "platform/qt/Bitmap.h"

namespace story {

// The stone-wall tile the pictures repeat, "MiniTail.bmp" of a folder. It is
// read by its first use and kept, so the fills of later steps take the same
// pixels without reading the file again.
class PatternTile {
public:
    // folder ends in "/".
    explicit PatternTile(std::string folder);

    // The tile; raises platform::FileError naming the file when it cannot be
    // read, and tries again at the next call.
    const platform::Bitmap& Get();

private:
    std::string folder_;
    platform::Bitmap tile_;
};

}  // namespace story
