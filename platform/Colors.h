// SPDX-License-Identifier: MIT
// Named colours of the class library, shared by the windows and the canvas.
#pragma once
#include <cstdint>

namespace platform {
inline namespace colors {

// Named colours of the class library, as colour values 0x00BBGGRR.
enum NamedColor : uint32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clOlive = 0x008080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    // The window-text colour of the standard colour scheme.
    clWindowText = clBlack,
};

}  // namespace colors
}  // namespace platform
