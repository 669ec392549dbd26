// Writing the pen stream of a picture as an HPGL plot file.
#include "output/hpgl_writer.h"

#include <charconv>

#include "base/number_text.h"

namespace loghouse {

// Writes the plotter window from the extents, then turns the pen moves that PenPlotSink reports
// into SP, PU and PD commands, and finally parks the pen. Coordinates are counted from the lower
// corner of the extents, which must therefore be known before the picture is drawn.
std::string WriteHpgl(const ViewState& view, PenSettings& settings, const Box2& extents,
                      const PictureFn& picture, DrawingSink* mirror) {
  const double scale = 1.0;
  // A value of 12.488 with origin 10 gives 2.488 / 0.02488 = 100 units.
  auto units = [&](double value, double origin) { return RoundToInt((value - origin) / kPlotterUnit * scale); };
  auto plotter = [&](double value, double origin) { return std::to_string(units(value, origin)); };
  const std::string w = plotter(extents.u2, extents.u1), h = plotter(extents.v2, extents.v1);
  std::string file = "IN;IW0,0," + w + "," + h + ";IP0,0," + w + "," + h + ";SP1;" + std::string(kCrLf);
  // The caller's settings keep this colour after the return.
  settings.plotColour = 15;
  auto append = [&file](int value) {
    char digits[16];
    file.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  // The callback needs the sink it is itself passed to, so it goes through this pointer, set
  // before drawing starts.
  PenPlotSink* current = nullptr;
  PenPlotSink sink(
      view, settings,
      [&](float x, float y, int32_t pen) {
        if (pen < 0) return;
        if (pen > 0) {
          file += "SP";
          append(current->FilePen());
          file += ";";
          file += kCrLf;
          file += "PU ";
        } else {
          file += "PD ";
        }
        append(units(x, extents.u1));
        file += ",";
        append(units(y, extents.v1));
        file += ";";
        file += kCrLf;
      },
      PlotColour::asSettingsHold, mirror);
  current = &sink;
  picture(sink);
  sink.EndPass();
  file += "PU0,0;SP0;";
  file += kCrLf;
  return file;
}

}  // namespace loghouse
