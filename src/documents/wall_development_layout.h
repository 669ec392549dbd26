// The wall development computed from the house: the paging order of the
// walls, a wall's extent and automatic scale, the sheet origin, the three
// dimension chains (axes, openings, dowels), the opening outlines and the log
// label. Pure functions over the house and its logs; sheet millimetres.
#pragma once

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
  float Along(float x, float y) const { return x0 + (x * ux + y * uy) * scale; }
};
DevelopmentFrame DevelopmentFrameOf(const House& house, int wall, float scale);

// The axis chain: the positions (sheet X) and the label of each axis crossed,
// or the two ends of a wall between nodes of different axes.
struct AxisMark {
  float x = 0;
  std::string label;
};
std::vector<AxisMark> AxisChain(const House& house, int wall, const DevelopmentFrame& frame);

// The positions (sheet X) of the openings chain (every opening, log splits
// included) and of the dowels chain: the wall's begin, then the sorted offsets.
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

// The distance between two picked points at the development scale, as the
// prompt line shows it: " Расстояние " d " По X" dx " По Y" dy " По Z" dz.
std::string DistanceReading(const Vec3& a, const Vec3& b, float scale);

}  // namespace loghouse
