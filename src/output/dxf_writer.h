// The DXF file (drawing database AC1006): a fixed header with one line type
// and two layers, then one entity per object and one TEXT per text of every
// drawing of the picture, in the drawing's own 3-D coordinates, on layer 1.
// Texts are written in Windows-1251, which the header names as the code page.
#pragma once

#include <string>
#include <string_view>

#include "output/writer_sink.h"

namespace loghouse {

// The groups of the entity part: the code right-aligned in 2 characters,
// integers as they are, reals in 3 decimals right-aligned in 6 characters.
std::string DxfString(int code, std::string_view value);
std::string DxfInteger(int code, int value);
std::string DxfReal(int code, double value);

// Code page 866 text in Windows-1251.
std::string Cp866ToWindows1251(std::string_view text);

// The header part, everything before the ENTITIES section.
std::string DxfHeader();

// The whole file of the picture.
std::string WriteDxf(const PictureFn& picture, DrawingSink* mirror = nullptr);

}  // namespace loghouse
