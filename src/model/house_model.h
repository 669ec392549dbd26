// Operations on the house description: the new house, wall set-up and copying,
// wall geometry, the log section, the numberings used across the program, and
// adding items within the capacities of the tables.
#pragma once

#include "model/house.h"

namespace loghouse {

// Replaces the whole description by the new house (four walls, three
// openings, two dowels, two beams, three opening types). The caller then
// generates its logs.
void NewDefaultHouse(House& house);

// Gives wall `number` the new-wall values; its node fields are not touched.
void InitWallDefaults(House& house, int number);
// Puts wall `number` on an axis: class 1 on X=Const axis `axis` from Y=Const
// axis `from` to `to`, class 2 on Y=Const axis `axis` from X=Const `from` to `to`.
void SetAxisWall(House& house, int number, int wallClass, int axis, int from, int to);
// Puts wall `number` between two nodes, axis numbers stored as received.
void SetNodeWall(House& house, int number, int wallClass, int xBegin, int xEnd, int yBegin, int yEnd);
// Copies every field of wall `from` to wall `to`.
void CopyWall(House& house, int from, int to);

struct WallGeometry {
  int32_t direction = 1;
  int32_t xAxisBegin = 1, xAxisEnd = 1, yAxisBegin = 1, yAxisEnd = 1;
  float xb = 0, yb = 0;  // begin point
  float xe = 0, ye = 0;  // end point
  float ux = 0, uy = 0;  // unit direction; (0, 0) for a wall of length 0
  float c = 0;           // signed distance of the centre line from the origin
  float length = 0;
};

// True when every axis number of the wall names an existing axis.
bool WallAxesValid(const House& house, const Wall& wall);
// The wall's begin and end points where its centre line meets the centre
// lines of crossing walls of the same thickness. The wall's axes must exist.
WallGeometry GetWallGeometry(const House& house, int number);

struct WallAxisRange {
  int axis = 0, from = 0, to = 0;
};
// Class 1 or 3: the X=Const axis and the Y range; otherwise the Y=Const axis and the X range.
WallAxisRange GetWallAxis(const House& house, int number);

struct LogSection {
  float x = 0, y = 0, z = 0;
  float dirY = 0, dirX = 0;
  float length = 0;
  float halfWidth = 0, halfHeight = 0;
  float notchDepth = 0;  // a quarter of the height with notches in both faces, else 0
};
LogSection GetLogSection(const House& house, const Log& log);

// Course class parity: classes 3 and 4 behave as 1 and 2.
inline bool SameCourseParity(int32_t a, int32_t b) { return (a % 2) == (b % 2); }

// --- Numberings -----------------------------------------------------------

// Combined axis numbers: 1..yAxisCount the Y=Const axes, then the X=Const axes.
inline int CombinedAxisOfY(const House&, int yAxis) { return yAxis; }
inline int CombinedAxisOfX(const House& house, int xAxis) { return house.yAxisCount() + xAxis; }
struct AxisRef {
  bool isXConst = false;  // true: an X=Const axis
  int number = 0;         // number within its set
};
AxisRef SplitCombinedAxis(const House& house, int combined);
// The WallAxis a combined number names, or nullptr when there is none.
const WallAxis* CombinedAxis(const House& house, int combined);

// Grid node where X=Const axis i crosses Y=Const axis j.
inline int GridNode(const House& house, int xAxis, int yAxis) {
  return (xAxis - 1) * house.yAxisCount() + yAxis;
}
struct NodeAxes {
  int xAxis = 0, yAxis = 0;
};
NodeAxes GridNodeAxes(const House& house, int node);

// Openings and dowels are numbered across the house as (wall - 1) * 200 + k.
inline int OpeningIndex(int wall, int opening) { return (wall - 1) * kMaxOpenings + opening; }
inline int DowelIndex(int wall, int dowel) { return (wall - 1) * kMaxDowels + dowel; }
struct WallItem {
  int wall = 0, item = 0;
};
inline WallItem SplitOpeningIndex(int index) {
  return {(index - 1) / kMaxOpenings + 1, (index - 1) % kMaxOpenings + 1};
}
inline WallItem SplitDowelIndex(int index) {
  return {(index - 1) / kMaxDowels + 1, (index - 1) % kMaxDowels + 1};
}

// The label of Y=Const axis j: character j + 1 of `axisLetters`, empty beyond it.
std::string YAxisLabel(const House& house, int yAxis);
// The label of X=Const axis i: its decimal number.
std::string XAxisLabel(int xAxis);

// --- Adding within the capacities -----------------------------------------
// Each returns false (or 0) and changes nothing when the table is full.

bool AddXAxis(House& house, const WallAxis& axis);
bool AddYAxis(House& house, const WallAxis& axis);
// Appends a wall with the new-wall values and returns its number, or 0.
int AddWall(House& house);
bool AddTier(Wall& wall, const Tier& tier);
bool AddOpening(Wall& wall, const Opening& opening);
bool AddDowel(Wall& wall, const Dowel& dowel);
bool AddBeam(House& house, const Beam& beam);
// Sets opening type `number` (1..9), raising the type count to it when needed.
bool SetOpeningType(House& house, int number, const OpeningType& type);

// The texts of the axis letters in the two alphabets of the axes editor.
std::string RussianAxisLetters();
std::string LatinAxisLetters();

}  // namespace loghouse
