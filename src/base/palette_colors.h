// The colours of the program's 529 palette indices: sixteen standard colours,
// eight shading ramps of 64 steps (grey, then the seven shading classes) and a
// dark grey. The screen draws with them, the 3-D model takes its materials
// from them and the exchange files choose their nearest colours by them, so
// they live here, below all of them.
#pragma once

#include <array>
#include <cstdint>

namespace loghouse {

inline constexpr int kPaletteColorCount = 529;

constexpr std::uint32_t PaletteRgb(int red, int green, int blue) {
  return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
}

// Pixel values 0x00RRGGBB by palette index.
inline constexpr std::array<std::uint32_t, kPaletteColorCount> kPaletteColors = [] {
  std::array<std::uint32_t, kPaletteColorCount> colors{};
  constexpr std::array<std::uint32_t, 16> standard = {
      PaletteRgb(0, 0, 0),       PaletteRgb(0, 0, 128),   PaletteRgb(0, 128, 0),   PaletteRgb(0, 128, 128),
      PaletteRgb(128, 0, 0),     PaletteRgb(128, 0, 128), PaletteRgb(128, 128, 0), PaletteRgb(128, 128, 128),
      PaletteRgb(192, 192, 192), PaletteRgb(0, 0, 255),   PaletteRgb(0, 255, 0),   PaletteRgb(0, 255, 255),
      PaletteRgb(255, 0, 0),     PaletteRgb(255, 0, 255), PaletteRgb(255, 255, 0), PaletteRgb(255, 255, 255)};
  for (int i = 0; i < 16; ++i) colors[std::size_t(i)] = standard[std::size_t(i)];
  for (int i = 0; i < 64; ++i) {
    const int v = 3 * i + 63;
    colors[std::size_t(16 + i)] = PaletteRgb(v, v, v);
    colors[std::size_t(80 + i)] = PaletteRgb(63, 63, v);
    colors[std::size_t(144 + i)] = PaletteRgb(63, v, 63);
    colors[std::size_t(208 + i)] = PaletteRgb(63, v, v);
    colors[std::size_t(272 + i)] = PaletteRgb(v, 63, 63);
    colors[std::size_t(336 + i)] = PaletteRgb(v, 63, v);
    colors[std::size_t(400 + i)] = PaletteRgb(v, v, 63);
    colors[std::size_t(464 + i)] = PaletteRgb(v, v, v);
  }
  colors[528] = PaletteRgb(63, 63, 63);
  return colors;
}();

// 0x00RRGGBB of palette index 0..528; outside it the nearest end.
constexpr std::uint32_t PaletteRgbOf(int index) {
  return kPaletteColors[std::size_t(index < 0 ? 0 : index >= kPaletteColorCount ? kPaletteColorCount - 1 : index)];
}

}  // namespace loghouse
