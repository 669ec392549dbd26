// The DXF file (drawing database AC1006, which every reader takes): a header
// with the picture's extents and its unit (centimetres), one line type, a
// layer for each kind of element (DrawingLayer) in the colour number nearest
// to the colour the screen draws it in, and one text style; then one entity
// per object and one TEXT per text of every drawing of the picture, in the
// drawing's own 3-D coordinates. An element not in its layer's colour names
// its own. Each text is fitted over the ink the stroke font draws of it, so
// that it ends where the screen ends it in every reader. Texts are written in
// Windows-1251, which the header names as the code page.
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

// The whole file of the picture.
std::string WriteDxf(const PictureFn& picture, DrawingSink* mirror = nullptr);

}  // namespace loghouse
