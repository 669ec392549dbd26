// DXF colour numbers (the AutoCAD Color Index) for the palette's colours: a
// DXF reader shows a number, so each palette colour is written as the number
// whose colour is nearest to it. White is number 7, which readers show black
// on a white background, as the program draws index 15 there.
#pragma once

#include <cstdint>

namespace loghouse {

// The colour number 1..255 nearest to 0x00RRGGBB (7 for white).
int NearestDxfColor(std::uint32_t rgb);
// 0x00RRGGBB of colour number 0..255.
std::uint32_t DxfColorRgb(int number);
// The colour number of palette index 0..528.
int DxfColorOfPalette(int index);

}  // namespace loghouse
