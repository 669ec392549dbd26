// Writing the pen stream of a picture as a UGF plot file.
#include "output/ugf_writer.h"

#include <charconv>

namespace loghouse {

void AppendUgfPenLine(std::string& file, float x, float y, int pen) {
  AppendFixedNumber(file, x, 5, 2);
  file += ' ';
  AppendFixedNumber(file, y, 5, 2);
  file += ' ';
  char digits[16];
  // to_chars writes no terminating zero, so the pointer it returns marks where the digits end. A
  // 32-bit pen number needs at most 11 characters, sign included, so 16 suffice.
  file.append(digits, std::to_chars(digits, digits + sizeof digits, pen).ptr);
  file += kCrLf;
}

std::string UgfPenLine(float x, float y, int pen) {
  std::string line;
  AppendUgfPenLine(line, x, y, pen);
  return line;
}

std::string WriteUgf(std::string_view header, const ViewState& view, PenSettings& settings,
                     const PictureFn& picture, DrawingSink* mirror, std::string_view endLine) {
  std::string file(header);
  file += kCrLf;
  // The callback holds a reference to `file`, so pen lines land straight behind the header in the
  // order the sink sends them.
  PenPlotSink sink(
      view, settings, [&file](float x, float y, int32_t pen) { AppendUgfPenLine(file, x, y, pen); },
      PlotColour::followsPicture, mirror);
  picture(sink);
  sink.EndPass();
  // The default end line reads " 0.00  0.00 -1" with its CR LF; a given `endLine` is added
  // unchanged and must bring its own.
  if (endLine.empty())
    file += UgfPenLine(0, 0, -1);
  else
    file += endLine;
  return file;
}

}  // namespace loghouse
