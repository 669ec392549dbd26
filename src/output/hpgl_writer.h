// The HPGL plot file (.PLT): the pen stream of the picture in plotter units
// of 0.02488 drawing units, the plotter window spanning the picture's extents.
#pragma once

#include <string>

#include "base/view.h"
#include "output/pen_plot.h"
#include "output/writer_sink.h"

namespace loghouse {

inline constexpr double kPlotterUnit = 0.02488;  // drawing units (millimetres) per plotter unit

// The whole file. `extents` is the picture's box in view-plane coordinates.
// Every line is plotted in colour 15 (solid, with its passes); the HPGL pen
// is the colour the picture selected.
std::string WriteHpgl(const ViewState& view, PenSettings& settings, const Box2& extents,
                      const PictureFn& picture, DrawingSink* mirror = nullptr);

}  // namespace loghouse
