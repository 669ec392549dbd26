// The colours of the program's palette as red, green and blue: the 16 colours
// of the interface, eight ramps of 64 steps and a dark grey. The renderer
// draws with them, and the exchange files choose their nearest colours by them.
#pragma once

#include <array>
#include <cstdint>

namespace loghouse {

inline constexpr int kPaletteColorCount = 529;

constexpr std::uint32_t PaletteRgbValue(int red, int green, int blue) {
  return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
}

constexpr std::array<std::uint32_t, kPaletteColorCount> BuildPaletteRgb() {
  std::array<std::uint32_t, kPaletteColorCount> colors{};
  constexpr auto Rgb = PaletteRgbValue;
  constexpr std::array<std::uint32_t, 16> standard = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(128, 128, 128),
      Rgb(192, 192, 192), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  for (int i = 0; i < 16; ++i) colors[std::size_t(i)] = standard[std::size_t(i)];
  for (int i = 0; i < 64; ++i) {
    const int v = 3 * i + 63;
    const auto at = [&](int base) -> std::uint32_t& { return colors[std::size_t(base + i)]; };
    at(16) = Rgb(v, v, v);
    at(80) = Rgb(63, 63, v);
    at(144) = Rgb(63, v, 63);
    at(208) = Rgb(63, v, v);
    at(272) = Rgb(v, 63, 63);
    at(336) = Rgb(v, 63, v);
    at(400) = Rgb(v, v, 63);
    at(464) = Rgb(v, v, v);
  }
  colors[528] = Rgb(63, 63, 63);
  return colors;
}

inline constexpr std::array<std::uint32_t, kPaletteColorCount> kPaletteRgb = BuildPaletteRgb();

// 0x00RRGGBB of palette index 0..528; outside it the nearest end.
constexpr std::uint32_t PaletteRgb(int index) {
  return kPaletteRgb[std::size_t(index < 0 ? 0 : index >= kPaletteColorCount ? kPaletteColorCount - 1 : index)];
}

}  // namespace loghouse
