// Writes the log table as CSV: reals with three decimals, cut lists as
// position/angle/width/depth/kind joined by ";", holes as positions joined by ";".
#include "model/log_csv.h"

#include <string>

namespace loghouse {

// Turns the log table into CSV text, building each row in one string and writing it whole to a
// stream that the caller opens and closes. Commas part the columns, so lists inside a column use
// ";" between items and "/" within a cut.
static void AppendReal(std::string& row, float value) {
  // The longest finite float takes 39 digits, a sign, the point and three decimals, 44 characters,
  // so 64 is enough.
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", double(value));
  row += text;
}

// A cut at 12.5 with angle 90, width 14, depth 3.5 and kind 0 reads 12.500/90.000/14.000/3.500/0.
// An empty list leaves the column empty.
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

bool WriteLogsCsv(const LogTable& table, std::FILE* out) {
  std::fputs(
      "log,wall,tier,course,piece,direction,x,y,z,dirX,dirY,length,width,height,"
      "beginEnd,endEnd,half,group,lowerCuts,upperCuts,holes\n",
      out);
  std::string row;
  for (int n = 1; n <= table.count(); ++n) {
    const Log& log = table.logs[std::size_t(n - 1)];
    row.clear();
    // The value lists here and below must keep the order of the header's names. The first column
    // counts from 1, so a group of -3 points to the row numbered 3.
    for (const int value : {n, log.wall, log.tier, log.course, log.piece, log.direction}) {
      row += std::to_string(value);
      row += ',';
    }
    for (const float value : {log.x, log.y, log.z, log.dirX, log.dirY, log.length, log.width, log.height}) {
      AppendReal(row, value);
      row += ',';
    }
    for (const int value : {log.beginEnd, log.endEnd, log.half, log.group}) {
      row += std::to_string(value);
      row += ',';
    }
    AppendCuts(row, log.lowerCuts);
    row += ',';
    AppendCuts(row, log.upperCuts);
    row += ',';
    for (std::size_t i = 0; i < log.holes.size(); ++i) {
      if (i > 0) row += ';';
      AppendReal(row, log.holes[i]);
    }
    row += '\n';
    std::fputs(row.c_str(), out);
  }
  // Buffered output may fail only when flushed, so the flush must come before the error test.
  std::fflush(out);
  return !std::ferror(out);
}

}  // namespace loghouse
