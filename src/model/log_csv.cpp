// Writes the log table as CSV: reals with three decimals, cut lists as
// position/angle/width/depth/kind joined by ";", holes as positions joined by ";".
#include "model/log_csv.h"

#include <string>

namespace loghouse {

static void AppendReal(std::string& row, float value) {
  // The longest finite float has 39 digits before the point; with sign, point, three decimals and
  // the terminator that makes 45 characters, so 64 hold it.
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", double(value));
  row += text;
}

// An empty list appends nothing, leaving an empty field between its commas. Opening cuts keep
// their negative width, so a width of -90 is written as -90.000.
static void AppendCuts(std::string& row, const std::vector<LogCut>& cuts) {
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    if (i > 0) row += ';';
    const LogCut& cut = cuts[i];
    AppendReal(row, cut.position);
    row += '/';
    AppendReal(row, cut.angle);
    row += '/';
    AppendReal(row, cut.width);
    row += '/';
    AppendReal(row, cut.depth);
    row += '/';
    row += std::to_string(cut.kind);
  }
}

std::string LogsCsv(const LogTable& table) {
  // The names must stay in the order of the loops below: six integers, eight reals, four integers,
  // then three lists, 21 columns.
  std::string csv =
      "log,wall,tier,course,piece,direction,x,y,z,dirX,dirY,length,width,height,"
      "beginEnd,endEnd,half,group,lowerCuts,upperCuts,holes\n";
  for (int n = 1; n <= table.count(); ++n) {
    const Log& log = table.logs[std::size_t(n - 1)];
    for (const int value : {n, log.wall, log.tier, log.course, log.piece, log.direction}) {
      csv += std::to_string(value);
      csv += ',';
    }
    for (const float value : {log.x, log.y, log.z, log.dirX, log.dirY, log.length, log.width, log.height}) {
      AppendReal(csv, value);
      csv += ',';
    }
    for (const int value : {log.beginEnd, log.endEnd, log.half, log.group}) {
      csv += std::to_string(value);
      csv += ',';
    }
    AppendCuts(csv, log.lowerCuts);
    csv += ',';
    AppendCuts(csv, log.upperCuts);
    csv += ',';
    // Holes are the last column, so a newline follows them instead of a comma.
    for (std::size_t i = 0; i < log.holes.size(); ++i) {
      if (i > 0) csv += ';';
      AppendReal(csv, log.holes[i]);
    }
    csv += '\n';
  }
  return csv;
}

bool WriteLogsCsv(const LogTable& table, std::FILE* out) {
  const std::string text = LogsCsv(table);
  std::fwrite(text.data(), 1, text.size(), out);
  // Flushing first makes a failure to write buffered text show in ferror, whose flag also keeps
  // earlier errors on the stream.
  std::fflush(out);
  return !std::ferror(out);
}

}  // namespace loghouse
