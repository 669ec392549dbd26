// The 529-entry colour palette and the remapping of colours by background scheme.
#pragma once

#include <cstdint>

#include "base/palette_colors.h"

namespace loghouse {

inline constexpr int kPaletteSize = kPaletteColorCount;
inline constexpr int kLastColorIndex = kPaletteSize - 1;  // 528, a dark grey
inline constexpr int kBackgroundSchemeCount = 5;          // black, dark grey, grey, light grey, white

// Pixel value 0x00RRGGBB of a palette index 0..528.
std::uint32_t PaletteColor(int index);

// The index actually drawn for a requested index on a background scheme 0..4:
// 0, 7, 8 and 15 change so that drawings stay visible on every background;
// indices above 528 select 528 and negative ones select 0.
int RemapColor(int index, int backgroundScheme);

// Palette index that fills the background of each scheme in the frame buffer.
int BackgroundColorIndex(int backgroundScheme);

// Pixel value of the stock brush the window is filled with for each scheme.
std::uint32_t BackgroundBrushColor(int backgroundScheme);

}  // namespace loghouse
