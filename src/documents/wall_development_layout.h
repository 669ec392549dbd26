// The wall development computed from the house: the paging order of the
// walls, a wall's extent and automatic scale, the sheet origin, the three
// dimension chains (axes, openings, dowels), the opening outlines and the log
// label. Pure functions over the house and its logs; sheet millimetres.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "base/vector_math.h"
#include "model/house.h"

namespace loghouse {

// Walls on an X=Const axis by that axis, then walls on a Y=Const axis by that
// axis, then the rest by their first X axis; each group sorted by exchanges.
std::vector<int> DevelopmentOrder(const House& house);

// Position k (1..count) after "next" and "previous", wrapping at the ends.
int NextDevelopment(int k, int count);
int PreviousDevelopment(int k, int count);

struct DevelopmentBox {
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;  // model centimetres
};
// The wall's extent along itself and in height (wall axes must exist).
DevelopmentBox WallDevelopmentExtents(const House& house, const LogTable& logs, int wall);

// The scale that fits the box into width x height millimetres: 210 x 120 on
// entry and when paging, 230 x 140 when a wall is chosen by number. A box of
// no size leaves `previous`.
float AutomaticScale(const DevelopmentBox& box, float width, float height, float previous);

// The sheet frame of a wall at a scale: its horizontal origin X0 = 55 - s and
// s, the begin point's projection on the wall's direction times the scale.
struct DevelopmentFrame {
  float x0 = 0, y0 = 50;
  float s = 0;
  float ux = 0, uy = 0;  // the wall's direction
  float scale = 1;
  // The stretch of the wall this sheet shows (model centimetres along the
  // wall's direction, as Along projects): all of it but for a long wall
  // continued on further sheets.
  float from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
  float Along(float x, float y) const { return x0 + (x * ux + y * uy) * scale; }
  bool Holds(float along) const { return along >= from && along < to; }
};

// A stretch of a long wall that goes on a sheet of its own on paper, cut at
// axes, and the scale it is drawn at there.
struct DevelopmentPart {
  float from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
  float left = std::numeric_limits<float>::quiet_NaN();  // what goes at X 55: its logs' first end
  float scale = 1;
};

// Texts on paper must be at least this high (millimetres).
inline constexpr float kReadableTextMm = 2.5f;

// The sheets of wall `wall` on paper: one at the automatic scale (210 x 120)
// when its log labels are readable there; otherwise the wall cut at its axes
// into stretches that each fit 210 mm at the scale where the labels are
// readable, each filling its sheet. A log goes whole on the stretch that
// holds its middle, so a stretch reaches as far as its logs do. A wall
// between nodes of different axes has nowhere to be cut and stays whole.
std::vector<DevelopmentPart> DevelopmentParts(const House& house, const LogTable& logs, int wall, float previousScale);

// The frame of the whole wall, or of a stretch of it: a stretch has its
// logs' first end at X 55, where the wall's begin is otherwise.
DevelopmentFrame DevelopmentFrameOf(const House& house, int wall, float scale, const DevelopmentPart* part = nullptr);

// The axis chain: the positions (sheet X) and the label of each axis crossed,
// or the two ends of a wall between nodes of different axes; of a stretch,
// the axes within it, its cuts included.
struct AxisMark {
  float x = 0;
  std::string label;
};
std::vector<AxisMark> AxisChain(const House& house, int wall, const DevelopmentFrame& frame);

// The positions (sheet X) of the openings chain (every opening, log splits
// included) and of the dowels chain: the wall's begin (or the stretch's
// cut, from which the chain is carried on), then the sorted offsets in it.
std::vector<float> OpeningsChain(const House& house, int wall, const DevelopmentFrame& frame);
std::vector<float> DowelsChain(const House& house, int wall, const DevelopmentFrame& frame);

// The outline of each opening that is not a log split, in sheet millimetres.
struct OpeningRect {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<OpeningRect> OpeningOutlines(const House& house, int wall, const DevelopmentFrame& frame);

// The label of a log in the documents, in the log's side-view frame at scale
// s: its mark, " (" the leader's mark ")" for a log that is not a leader, two
// spaces and the rounded length, centred on the log's axis.
struct LogLabelBox {
  std::string text;
  float x = 0, y = 0;  // start of the baseline
  float length = 0, height = 0;
};
LogLabelBox DocumentLogLabel(const House& house, const LogTable& logs, int log, float s);
// `text` sized and centred on `log` as that label is.
LogLabelBox FitLogLabel(std::string text, const Log& log, float s);

// The distance between two picked points at the development scale, as the
// prompt line shows it: " Расстояние " d " По X" dx " По Y" dy " По Z" dz.
std::string DistanceReading(const Vec3& a, const Vec3& b, float scale);

}  // namespace loghouse
