// The files of the house file menu made of the logs: the outline of every
// log as a UGF plot, and the log list (.TBB).
#include "drawings/drawing.h"
#include "drawings/house_view.h"
#include "model/project_file.h"
#include "output/exporters.h"
#include "output/ugf_writer.h"

namespace loghouse {

namespace {
constexpr std::string_view kLogPlotHeader = "  X  Y   PenNo";
}

ExportResult ExportLogOutlinesUgf(const ExportSources& s) {
  // Every outline a single line, whatever thickness colour 15 has in the other plots.
  const int thickness = s.pen->lineThickness[15];
  s.pen->lineThickness[15] = 0;
  Drawing d;
  std::string bytes = WriteUgf(kLogPlotHeader, *s.view, *s.pen, [&](DrawingSink& sink) {
    sink.SetColor(15);
    for (const Log& log : s.logs->logs) {
      OutlineLog(d, log, 15);
      DrawDrawing(sink, d);
    }
  }, s.mirror, kLogPlotEndLine);
  s.pen->lineThickness[15] = thickness;
  return {std::move(bytes), {}};
}

ExportResult ExportLogListTbb(const ExportSources& s) {
  return {WriteLogList(*s.house, *s.logs, s.house->projectTitle), {}};
}

}  // namespace loghouse
