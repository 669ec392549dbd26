// The texts that name walls and logs.
#include <cmath>
#include <cstdio>

#include "model/house_model.h"
#include "drawings/house_view.h"

namespace loghouse {

// Builds the names of walls and logs from axis labels: a wall lying on one axis is named by that
// axis and its two ends, as [A1-3], and a slanting wall by both of its crossings.
WallMarkTexts WallMarks(const House& house, int number) {
  const Wall& w = house.wall(number);
  const std::string yb = YAxisLabel(house, w.yAxisBegin), ye = YAxisLabel(house, w.yAxisEnd);
  const std::string xb = XAxisLabel(w.xAxisBegin), xe = XAxisLabel(w.xAxisEnd);
  if (w.yAxisBegin == w.yAxisEnd) return {yb, "[" + yb + xb + "-" + xe + "]"};
  if (w.xAxisBegin == w.xAxisEnd) return {xb, "[" + xb + yb + "-" + ye + "]"};
  return {yb + xb, "[" + yb + xb + "-" + ye + xe + "]"};
}

std::string LogMark(const House& house, const Log& log) {
  std::string designation;
  // A wall number outside 1 to wallCount leaves the designation empty, so the mark starts with a
  // dash, as -3-1.
  if (log.wall >= 1 && log.wall <= house.wallCount()) designation = WallMarks(house, log.wall).designation;
  return designation + "-" + std::to_string(log.course) + "-" + std::to_string(log.piece);
}

std::string LogLabel(const Log& log) {
  char text[64];
  // The length is rounded to a whole number: course 5 and length 612.4 give "  5  612".
  std::snprintf(text, sizeof text, "%3d  %ld", int(log.course), std::lround(double(log.length)));
  return std::string(text).substr(0, 16);
}

}  // namespace loghouse
