// Dimensions on the document sheets: one dimension (extension lines, the
// dimension line, oblique ticks and the value centred over the line) and a
// chain of dimensions between successive positions, built in the drawing store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawings/drawing.h"

namespace loghouse {

struct DimensionParams {
  std::string_view before = " ", after = " ";  // texts around the value
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;       // the measured points (sheet millimetres)
  // Perpendicular to the measured distance: (0, 1) for a horizontal
  // dimension, (1, 0) for a vertical one.
  float nx = 0, ny = 1;
  float offset = 0;      // of the dimension line from the first point, along (nx, ny)
  float textShift = 0;   // of the text along the line from its middle
  float divisor = 1;     // the drawing scale, so that values read in model centimetres
  float textHeight = 2;  // the dimension text height of the document
};

// The value as a dimension shows it: a whole number when within 0.01 of one,
// else one decimal.
std::string DimensionValueText(float value);

// The parts of one dimension, in sheet millimetres.
struct DimensionGeometry {
  Vec3 extension1[2], extension2[2];  // from each point to just past the line
  Vec3 line[2];                       // the dimension line, extended for a short one
  Vec3 tick1[2], tick2[2];
  Vec3 text1, text2, text3;  // the text box: baseline start, baseline end, top left
  std::string text;
  float value = 0;  // the measured distance divided by the divisor
};
DimensionGeometry DimensionLayout(const DimensionParams& dim);

// Adds the dimension to the drawing (a segment list and a text).
void DimensionLine(Drawing& d, const DimensionParams& dim);

// Dimensions from each position to the next along a horizontal chain at
// height y (positions in sheet millimetres, taken in the order given).
void HorizontalChain(Drawing& d, const std::vector<float>& positions, float y, float offset, float divisor,
                     float textHeight);

}  // namespace loghouse
