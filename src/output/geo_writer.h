// The GEO point file: every vertex of every object of the picture in its
// own 3-D coordinates with a pen number (the colour for the first vertex of
// a line string, 0 for the vertices that continue it), then an end line.
#pragma once

#include <string>
#include <string_view>

#include "output/writer_sink.h"

namespace loghouse {

inline constexpr std::string_view kGeoHeader = "     X     Y    Z  PenNo";

std::string WriteGeo(std::string_view header, const PictureFn& picture, DrawingSink* mirror = nullptr);

}  // namespace loghouse
