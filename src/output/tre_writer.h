// The TRE triangle file: every quadrilateral face of the picture split
// along its shorter diagonal into two triangles, one line each, in the
// drawing's own 3-D coordinates. Other objects and texts are not written.
#pragma once

#include <string>
#include <string_view>

#include "output/writer_sink.h"

namespace loghouse {

inline constexpr std::string_view kTreHeader = "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo";

std::string WriteTre(std::string_view header, const PictureFn& picture, DrawingSink* mirror = nullptr);

}  // namespace loghouse
