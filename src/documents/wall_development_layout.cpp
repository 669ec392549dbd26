// Order, extent, scale, chains and labels of the wall development.
#include "documents/wall_development_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/cp866.h"
#include "base/number_text.h"
#include "model/house_model.h"
#include "drawings/house_view.h"
#include "model/log_generation.h"

namespace loghouse {

namespace {

// Sorts both vectors in step by key. Equal keys don't keep their order: walls 1, 2, 3 with keys 2,
// 2, 1 come out as 3, 2, 1, so swapping in a stable sort would change the paging order of walls on
// the same axis.
void ExchangeSort(std::vector<int>& walls, std::vector<int>& keys) {
  for (std::size_t i = 0; i < walls.size(); ++i)
    for (std::size_t j = i + 1; j < walls.size(); ++j)
      if (keys[j] < keys[i]) std::swap(keys[i], keys[j]), std::swap(walls[i], walls[j]);
}

}  // namespace

// Each wall lands in the first group that accepts it, and the last group accepts whatever is left,
// so the result holds every wall number exactly once.
std::vector<int> DevelopmentOrder(const House& house) {
  std::vector<int> order;
  // Indexed by wall number, which starts at 1; entry 0 is unused.
  std::vector<bool> taken(std::size_t(house.wallCount()) + 1, false);
  auto group = [&](auto belongs, auto key) {
    std::vector<int> walls, keys;
    for (int w = 1; w <= house.wallCount(); ++w)
      if (!taken[std::size_t(w)] && belongs(house.wall(w))) {
        taken[std::size_t(w)] = true;
        walls.push_back(w);
        keys.push_back(key(house.wall(w)));
      }
    ExchangeSort(walls, keys);
    order.insert(order.end(), walls.begin(), walls.end());
  };
  group([](const Wall& w) { return w.xAxisBegin == w.xAxisEnd; }, [](const Wall& w) { return w.xAxisBegin; });
  group([](const Wall& w) { return w.yAxisBegin == w.yAxisEnd; }, [](const Wall& w) { return w.yAxisBegin; });
  group([](const Wall&) { return true; }, [](const Wall& w) { return w.xAxisBegin; });
  return order;
}

// Both wrap within 1..count and give 1 when there are no walls: with count 5, next after 5 is 1
// and previous before 1 is 5.
int NextDevelopment(int k, int count) { return count <= 0 ? 1 : k + 1 > count ? 1 : k + 1; }
int PreviousDevelopment(int k, int count) { return count <= 0 ? 1 : k - 1 < 1 ? count : k - 1; }

DevelopmentBox WallDevelopmentExtents(const House& house, const LogTable& logs, int wall) {
  const WallGeometry g = GetWallGeometry(house, wall);
  DevelopmentBox box;
  // The extent starts from the wall's begin point, so that point stays inside the box even when
  // the first log starts further on. Positions are projections on the wall's direction, not
  // distances from its begin.
  box.xmin = box.xmax = g.xb * g.ux + g.yb * g.uy;
  for (const Log& log : logs.logs) {
    if (log.wall != wall) continue;
    const float a = log.x * g.ux + log.y * g.uy;
    box.xmin = std::min({box.xmin, a, a + log.length});
    box.xmax = std::max({box.xmax, a, a + log.length});
    box.ymin = std::min(box.ymin, log.z);
    box.ymax = std::max(box.ymax, log.z);
  }
  // The heights gathered so far are log.z values, so half a default log is added at both ends: z
  // from 0 to 270 with 22 cm logs gives -11 to 281.
  const float half = house.settings.defaultLogHeight / 2;
  box.ymin = std::min(box.ymin - half, 0.0f);
  box.ymax += half;
  return box;
}

// The divisor is centimetres per millimetre, and the tighter direction wins: 600 x 300 cm into 210
// x 120 mm gives max(2.86, 2.5), a scale of 0.35.
float AutomaticScale(const DevelopmentBox& box, float width, float height, float previous) {
  const float divisor = std::max((box.xmax - box.xmin) / width, (box.ymax - box.ymin) / height);
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(divisor > 0) || !std::isfinite(divisor)) return previous;
  return 1 / divisor;
}

DevelopmentFrame DevelopmentFrameOf(const House& house, int wall, float scale, const DevelopmentPart* part) {
  const WallGeometry g = GetWallGeometry(house, wall);
  DevelopmentFrame f;
  f.ux = g.ux, f.uy = g.uy;
  f.scale = scale;
  f.s = (g.xb * g.ux + g.yb * g.uy) * scale;
  // Makes x0 + s equal 55: a begin projected at 100 cm at scale 0.2 has s = 20 and x0 = 35.
  f.x0 = 55 - f.s;
  f.y0 = 50;
  if (part) {
    f.from = part->from, f.to = part->to;
    // Only x0 moves for a stretch; s still belongs to the wall's begin, because opening and dowel
    // offsets are measured from there. A part without a left end (NaN) keeps the whole wall's
    // origin.
    if (std::isfinite(part->left)) f.x0 = 55 - part->left * scale;
  }
  return f;
}

std::vector<DevelopmentPart> DevelopmentParts(const House& house, const LogTable& logs, int wall,
                                              float previousScale) {
  constexpr float kWidth = 210, kHeight = 120;
  constexpr float kOpen = std::numeric_limits<float>::infinity();
  const DevelopmentBox box = WallDevelopmentExtents(house, logs, wall);
  const float whole = AutomaticScale(box, kWidth, kHeight, previousScale);
  DevelopmentPart all;
  all.scale = whole;
  // A log label is 0.6 of the log's height high.
  const float height = house.settings.defaultLogHeight;
  // The smallest scale at which a label of 0.6 log height reaches the readable size: 20 cm logs
  // need 2.5 / 12, about 0.208. Without a positive height the comparison below fails and the wall
  // stays on one sheet.
  const float readable = height > 0 ? kReadableTextMm / (0.6f * height) : whole;
  const Wall& w = house.wall(wall);
  const bool onOneAxis = w.xAxisBegin == w.xAxisEnd || w.yAxisBegin == w.yAxisEnd;
  if (!(whole < readable) || !onOneAxis) return {all};
  const WallGeometry g = GetWallGeometry(house, wall);
  // Each log along the wall; it goes on the stretch that holds its middle.
  struct Span {
    float a, b, middle;
  };
  std::vector<Span> spans;
  for (const Log& log : logs.logs) {
    if (log.wall != wall) continue;
    const float a = log.x * g.ux + log.y * g.uy, b = a + log.length;
    spans.push_back({std::min(a, b), std::max(a, b), (a + b) / 2});
  }
  // The stretch [from, to) with its logs and its cuts, from end to end.
  const auto extent = [&](float from, float to) {
    float left = std::isfinite(from) ? from : box.xmin, right = std::isfinite(to) ? to : box.xmax;
    for (const Span& span : spans)
      if (span.middle >= from && span.middle < to) left = std::min(left, span.a), right = std::max(right, span.b);
    return std::pair{left, right};
  };
  const auto fits = [&](float from, float to) {
    const auto [left, right] = extent(from, to);
    return (right - left) * readable <= kWidth;
  };
  // The axes inside the wall, where it may be cut.
  DevelopmentFrame along;
  along.ux = g.ux, along.uy = g.uy;
  std::vector<float> cuts;
  // The 1 cm margin keeps axes at the wall's own ends from becoming cuts.
  for (const AxisMark& mark : AxisChain(house, wall, along))
    if (mark.x > box.xmin + 1 && mark.x < box.xmax - 1) cuts.push_back(mark.x);
  std::sort(cuts.begin(), cuts.end());
  std::vector<DevelopmentPart> parts;
  float from = -kOpen;
  std::size_t next = 0;
  // Greedy cutting, leaving aside logs that overhang: at 0.208 a sheet holds about 1008 cm, so a
  // 1500 cm wall with axes at 400, 800 and 1200 is cut at 800, and the remaining 700 cm fits.
  // Since next moves past the chosen cut each time, the loop ends even when no stretch fits.
  while (!fits(from, kOpen) && next < cuts.size()) {
    // The farthest axis the stretch still fits up to, or the next one when none is.
    std::size_t cut = next;
    for (std::size_t j = next; j < cuts.size() && fits(from, cuts[j]); ++j) cut = j;
    DevelopmentPart part;
    part.from = from, part.to = cuts[cut];
    parts.push_back(part);
    from = cuts[cut];
    next = cut + 1;
  }
  // The outer stretches stay open and neighbours share a half-open cut, so each log middle falls
  // in exactly one of them.
  DevelopmentPart last;
  last.from = from, last.to = kOpen;
  parts.push_back(last);
  for (DevelopmentPart& part : parts) {
    const auto [left, right] = extent(part.from, part.to);
    // The full wall height is kept, so height can limit the scale too: a 700 cm stretch gets 0.3
    // only while the wall is at most 400 cm high.
    DevelopmentBox stretch = box;
    stretch.xmin = left, stretch.xmax = right;
    part.left = left;
    part.scale = AutomaticScale(stretch, kWidth, kHeight, whole);
  }
  return parts;
}

std::vector<AxisMark> AxisChain(const House& house, int wall, const DevelopmentFrame& f) {
  const Wall& w = house.wall(wall);
  const WallGeometry g = GetWallGeometry(house, wall);
  std::vector<AxisMark> marks;
  // Walks the axis numbers inclusively in either direction, giving one mark when both ends are
  // equal.
  auto run = [&](int from, int to, auto at) {
    const int step = to >= from ? 1 : -1;
    for (int a = from;; a += step) {
      marks.push_back(at(a));
      if (a == to) break;
    }
  };
  if (w.yAxisBegin == w.yAxisEnd) {
    const float y = house.yAxes[std::size_t(w.yAxisBegin - 1)].coord;
    run(w.xAxisBegin, w.xAxisEnd, [&](int a) {
      return AxisMark{f.Along(house.xAxes[std::size_t(a - 1)].coord, y), XAxisLabel(a)};
    });
  } else if (w.xAxisBegin == w.xAxisEnd) {
    const float x = house.xAxes[std::size_t(w.xAxisBegin - 1)].coord;
    run(w.yAxisBegin, w.yAxisEnd, [&](int a) {
      return AxisMark{f.Along(x, house.yAxes[std::size_t(a - 1)].coord), YAxisLabel(house, a)};
    });
  } else {
    marks.push_back({f.Along(g.xb, g.yb), YAxisLabel(house, w.yAxisBegin) + XAxisLabel(w.xAxisBegin)});
    marks.push_back({f.Along(g.xe, g.ye), YAxisLabel(house, w.yAxisEnd) + XAxisLabel(w.xAxisEnd)});
  }
  // Of a stretch the axes within it, the cuts at its ends included.
  if (f.scale > 0)
    std::erase_if(marks, [&](const AxisMark& m) {
      // Back to model centimetres, where the limits are. The half-centimetre tolerance absorbs
      // rounding and, unlike Holds, includes the far end, so a cut axis is marked on both sheets.
      const float at = (m.x - f.x0) / f.scale;
      return at < f.from - 0.5f || at > f.to + 0.5f;
    });
  return marks;
}

static std::vector<float> OffsetChain(std::vector<float> offsets, const DevelopmentFrame& f) {
  // Offsets are from the wall's begin; a stretch that begins at a cut
  // carries the chain on from the cut.
  const float begin = f.scale > 0 ? f.s / f.scale : 0;
  // Must run before the offsets are scaled, since Holds compares centimetres: a begin at 100 and
  // an offset of 150 is tested as 250.
  std::erase_if(offsets, [&](float o) { return !f.Holds(begin + o); });
  for (float& o : offsets) o *= f.scale;
  std::sort(offsets.begin(), offsets.end());
  // The chain has this starting point even when no offset remains. The first stretch has an open
  // start, so it begins at the wall's begin like a whole wall.
  std::vector<float> chain{std::isfinite(f.from) ? f.x0 + f.from * f.scale : f.x0 + f.s};
  for (float o : offsets) chain.push_back(f.x0 + f.s + o);
  return chain;
}

std::vector<float> OpeningsChain(const House& house, int wall, const DevelopmentFrame& f) {
  std::vector<float> offsets;
  for (const Opening& o : house.wall(wall).openings) offsets.push_back(o.offset);
  return OffsetChain(std::move(offsets), f);
}

std::vector<float> DowelsChain(const House& house, int wall, const DevelopmentFrame& f) {
  std::vector<float> offsets;
  for (const Dowel& o : house.wall(wall).dowels) offsets.push_back(o.offset);
  return OffsetChain(std::move(offsets), f);
}

std::vector<OpeningRect> OpeningOutlines(const House& house, int wall, const DevelopmentFrame& f) {
  std::vector<OpeningRect> rects;
  for (const Opening& o : house.wall(wall).openings) {
    if (o.type == kLogSplit) continue;
    // An opening is assigned by its offset, as in OpeningsChain, so its outline and chain mark
    // share a sheet; one that crosses a cut is drawn whole where it starts.
    if (f.scale > 0 && !f.Holds(f.s / f.scale + o.offset)) continue;
    const OpeningShape shape = GetOpeningShape(house, o);
    const float x = f.x0 + f.s + o.offset * f.scale, y = f.y0 + o.sill * f.scale;
    rects.push_back({x, y, x + shape.width * f.scale, y + shape.height * f.scale});
  }
  return rects;
}

LogLabelBox DocumentLogLabel(const House& house, const LogTable& table, int index, float s) {
  const Log& log = table.logs[std::size_t(index)];
  LogLabelBox box;
  box.text = LogMark(house, log);
  // A negative group is the negated, 1-based number of the leader: -3 refers to logs[2]. The range
  // check comes before that lookup.
  if (log.group < 0 && -log.group <= table.count())
    box.text += " (" + LogMark(house, table.logs[std::size_t(-log.group - 1)]) + ")";
  box.text += "  " + std::to_string(std::lround(double(log.length)));
  return FitLogLabel(std::move(box.text), log, s);
}

LogLabelBox FitLogLabel(std::string text, const Log& log, float s) {
  LogLabelBox box;
  box.text = std::move(text);
  const float n = float(box.text.size());
  float c = 0.6f * s * log.height;
  float t = 0.6f * n * c;
  // A text longer than the log is shrunk to 0.6 of the log's length. At scale 0.2, a log 20 cm
  // high and 100 cm long with 16 characters starts at height 2.4 and length 23.04, over the 20
  // available, and becomes 1.25 and 12.
  if (t > s * log.length && n > 0) {
    c = s * log.length / n;
    t = 0.6f * n * c;
  }
  box.x = (s * log.length - t) / 2;
  box.y = -c / 2;
  box.length = t;
  box.height = c;
  return box;
}

std::string DistanceReading(const Vec3& a, const Vec3& b, float scale) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The points are in scaled drawing units, so dividing restores centimetres: 21 mm at 0.35 reads
  // 60. A zero scale reads 0. The X, Y and Z parts keep their sign, from a to b.
  auto value = [&](float v) { return FormatNumber(scale != 0 ? v / scale : 0, 8, 3); };
  std::string text(" Расстояние "_cp866);
  text.append(value(d)).append(" По X"_cp866).append(value(dx)).append(" По Y"_cp866).append(value(dy));
  text.append(" По Z"_cp866).append(value(dz));
  return text;
}

}  // namespace loghouse
