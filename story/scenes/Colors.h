#pragma once
#include <cstdint>

namespace story {

// The named colours of the pictures, as colour values 0x00BBGGRR.
inline constexpr uint32_t clBlack = 0x000000;
inline constexpr uint32_t clMaroon = 0x000080;
inline constexpr uint32_t clOlive = 0x008080;
inline constexpr uint32_t clTeal = 0x808000;
inline constexpr uint32_t clGray = 0x808080;
inline constexpr uint32_t clSilver = 0xC0C0C0;
inline constexpr uint32_t clRed = 0x0000FF;
inline constexpr uint32_t clLime = 0x00FF00;
inline constexpr uint32_t clYellow = 0x00FFFF;
inline constexpr uint32_t clBlue = 0xFF0000;
inline constexpr uint32_t clFuchsia = 0xFF00FF;
inline constexpr uint32_t clAqua = 0xFFFF00;
inline constexpr uint32_t clWhite = 0xFFFFFF;
// The window-text colour of the standard colour scheme.
inline constexpr uint32_t clWindowText = clBlack;

}  // namespace story
