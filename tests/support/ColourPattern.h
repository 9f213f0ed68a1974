// SPDX-License-Identifier: MIT
// Pictures compared as a player who cannot tell colours apart sees them.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

// The pixels of a picture with every colour replaced by the order of its first
// appearance. Two pictures that differ only by an exchange of colours have the
// same pattern: a player who cannot tell those colours apart sees no
// difference between them.
inline std::vector<int> ColourPattern(const std::vector<uint32_t>& pixels) {
    std::map<uint32_t, int> order;
    std::vector<int> pattern;
    pattern.reserve(pixels.size());
    for (uint32_t pixel : pixels) pattern.push_back(order.emplace(pixel, int(order.size())).first->second);
    return pattern;
}
