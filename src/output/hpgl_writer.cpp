// Writing the pen stream of a picture as an HPGL plot file.
#include "output/hpgl_writer.h"

#include "base/number_text.h"

namespace loghouse {

std::string WriteHpgl(const ViewState& view, PenSettings& settings, const Box2& extents,
                      const PictureFn& picture, DrawingSink* mirror) {
  const double scale = 1.0;
  auto plotter = [&](double value, double origin) {
    return std::to_string(RoundToInt((value - origin) / kPlotterUnit * scale));
  };
  const std::string w = plotter(extents.u2, extents.u1), h = plotter(extents.v2, extents.v1);
  std::string file = "IN;IW0,0," + w + "," + h + ";IP0,0," + w + "," + h + ";SP1;" + std::string(kCrLf);
  settings.plotColour = 15;
  PenPlotSink* current = nullptr;
  PenPlotSink sink(
      view, settings,
      [&](float x, float y, int32_t pen) {
        const std::string xy = plotter(x, extents.u1) + "," + plotter(y, extents.v1) + ";";
        if (pen > 0)
          file += "SP" + std::to_string(current->FilePen()) + ";" + std::string(kCrLf) + "PU " + xy + std::string(kCrLf);
        else if (pen == 0)
          file += "PD " + xy + std::string(kCrLf);
      },
      OutputMode::hpgl, mirror);
  current = &sink;
  picture(sink);
  sink.EndPass();
  file += "PU0,0;SP0;";
  file += kCrLf;
  return file;
}

}  // namespace loghouse
