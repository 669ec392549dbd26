// Writing the pen stream of a picture as a UGF plot file.
#include "output/ugf_writer.h"

namespace loghouse {

std::string UgfPenLine(float x, float y, int pen) {
  return FixedNumber(x, 5, 2) + " " + FixedNumber(y, 5, 2) + " " + std::to_string(pen) + std::string(kCrLf);
}

std::string WriteUgf(std::string_view header, const ViewState& view, PenSettings& settings,
                     const PictureFn& picture, DrawingSink* mirror) {
  std::string file(header);
  file += kCrLf;
  PenPlotSink sink(
      view, settings, [&file](float x, float y, int32_t pen) { file += UgfPenLine(x, y, pen); },
      OutputMode::penPlot, mirror);
  picture(sink);
  sink.EndPass();
  file += UgfPenLine(0, 0, -1);
  return file;
}

}  // namespace loghouse
