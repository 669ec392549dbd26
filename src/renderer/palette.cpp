// The palette: sixteen standard colours, seven shading ramps of 64 steps and a dark grey.
#include "renderer/palette.h"

#include <array>
#include <cassert>

#include "base/palette_rgb.h"

namespace loghouse {

namespace {

constexpr std::uint32_t Rgb(int red, int green, int blue) {
  return (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | std::uint32_t(blue);
}

// The palette's colours are the program's own (base/palette_rgb.h), which the
// exchange files match too.
static_assert(kPaletteColorCount == kPaletteSize);
constexpr std::array<std::uint32_t, kPaletteSize> kPalette = BuildPaletteRgb();

// Replacements of the indices 0, 7, 8 and 15 on each background scheme.
struct SchemeRemap {
  int black, grey, lightGrey, white;
};
constexpr std::array<SchemeRemap, kBackgroundSchemeCount> kSchemeRemaps = {{
    {0, 7, 8, 15},     // black background
    {528, 7, 8, 15},   // dark grey
    {7, 0, 8, 0},      // grey
    {8, 70, 40, 0},    // light grey
    {15, 70, 40, 0},   // white
}};

constexpr std::array<int, kBackgroundSchemeCount> kBackgroundIndices = {0, 528, 7, 8, 15};

// The stock brushes of the window: black, dark grey, grey, light grey, white.
constexpr std::array<std::uint32_t, kBackgroundSchemeCount> kBrushColors = {
    Rgb(0, 0, 0), Rgb(64, 64, 64), Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(255, 255, 255)};

int ValidScheme(int scheme) {
  assert(scheme >= 0 && scheme < kBackgroundSchemeCount);
  return scheme < 0 || scheme >= kBackgroundSchemeCount ? 0 : scheme;
}

}  // namespace

std::uint32_t PaletteColor(int index) {
  assert(index >= 0 && index < kPaletteSize);
  return kPalette[index];
}

int RemapColor(int index, int backgroundScheme) {
  if (index > kLastColorIndex) return kLastColorIndex;
  if (index < 0) return 0;
  const SchemeRemap& remap = kSchemeRemaps[ValidScheme(backgroundScheme)];
  switch (index) {
    case 0: return remap.black;
    case 7: return remap.grey;
    case 8: return remap.lightGrey;
    case 15: return remap.white;
    default: return index;
  }
}

int BackgroundColorIndex(int backgroundScheme) { return kBackgroundIndices[ValidScheme(backgroundScheme)]; }

std::uint32_t BackgroundBrushColor(int backgroundScheme) { return kBrushColors[ValidScheme(backgroundScheme)]; }

}  // namespace loghouse
