// Wall set-up and geometry, the log section, numberings and bounded adding.
#include <cassert>
#include <cmath>
#include <string>

#include "model/house_model.h"

namespace loghouse {

// Fills and reads the wall table of a house, whose walls are numbered from 1. SetAxisWall and
// SetNodeWall store axis numbers and a direction, then call InitWallDefaults, which empties the
// openings and dowels and leaves a single default tier, so details must be added after them.
// GetWallGeometry turns the axis numbers into coordinates and needs both axis tables filled first.
// The numbering helpers convert between combined, node and single axis numbers, and the Add
// functions refuse an item once its table is full.
void InitWallDefaults(House& house, int number) {
  const HouseSettings& s = house.settings;
  Wall& wall = house.wall(number);
  wall.lowerCourse = s.defaultLowerCourse;
  wall.upperCourse = s.defaultUpperCourse;
  wall.logWidth = s.defaultLogWidth;
  wall.logHeight = s.defaultLogHeight;
  wall.ks = 0;
  wall.openings.clear();
  wall.dowels.clear();
  Tier tier;
  tier.lowerCourse = s.defaultLowerCourse;
  tier.upperCourse = s.defaultUpperCourse;
  tier.beginProjection = s.defaultLogEndProjection;
  tier.endProjection = s.defaultLogEndProjection;
  wall.tiers = {tier};
}

void SetAxisWall(House& house, int number, int wallClass, int axis, int from, int to) {
  Wall& wall = house.wall(number);
  // Class 1 lies on one x axis and spans y axes; other classes do the reverse. Class 1 with axis
  // 2, from 1, to 3 gives x axes 2 to 2 and y axes 1 to 3.
  if (wallClass == 1) {
    wall.xAxisBegin = wall.xAxisEnd = axis;
    wall.yAxisBegin = from;
    wall.yAxisEnd = to;
  } else {
    wall.yAxisBegin = wall.yAxisEnd = axis;
    wall.xAxisBegin = from;
    wall.xAxisEnd = to;
  }
  wall.ks = 0;
  wall.direction = wallClass;
  InitWallDefaults(house, number);
}

void SetNodeWall(House& house, int number, int wallClass, int xBegin, int xEnd, int yBegin, int yEnd) {
  Wall& wall = house.wall(number);
  wall.xAxisBegin = xBegin;
  wall.xAxisEnd = xEnd;
  wall.yAxisBegin = yBegin;
  wall.yAxisEnd = yEnd;
  wall.ks = 0;
  wall.direction = wallClass;
  InitWallDefaults(house, number);
}

void CopyWall(House& house, int from, int to) { house.wall(to) = house.wall(from); }

static bool AxisExists(const std::vector<WallAxis>& axes, int number) {
  return number >= 1 && number <= int(axes.size());
}

bool WallAxesValid(const House& house, const Wall& wall) {
  return AxisExists(house.xAxes, wall.xAxisBegin) && AxisExists(house.xAxes, wall.xAxisEnd) &&
         AxisExists(house.yAxes, wall.yAxisBegin) && AxisExists(house.yAxes, wall.yAxisEnd);
}

WallGeometry GetWallGeometry(const House& house, int number) {
  const Wall& wall = house.wall(number);
  // Axis numbers are used as index + 1 below, so a 0 left in a wall would read before the start of
  // the table.
  assert(WallAxesValid(house, wall));
  WallGeometry g;
  g.direction = wall.direction;
  g.xAxisBegin = wall.xAxisBegin;
  g.xAxisEnd = wall.xAxisEnd;
  g.yAxisBegin = wall.yAxisBegin;
  g.yAxisEnd = wall.yAxisEnd;

  const float w2 = wall.logWidth / 2;
  // The side moves the wall line off its axis by half a log: with coord 1000 and width 200, side 1
  // gives 1100, side -1 gives 900 and side 0 stays at 1000.
  auto face = [w2](const WallAxis& axis) { return axis.coord + float(axis.side) * w2; };
  g.xb = face(house.xAxes[wall.xAxisBegin - 1]);
  g.yb = face(house.yAxes[wall.yAxisBegin - 1]);
  g.xe = face(house.xAxes[wall.xAxisEnd - 1]);
  g.ye = face(house.yAxes[wall.yAxisEnd - 1]);

  const double dx = double(g.xe) - g.xb, dy = double(g.ye) - g.yb;
  const double length = std::sqrt(dx * dx + dy * dy);
  g.length = float(length);
  // A wall of zero length has no direction; ux, uy and c then keep their initial values instead of
  // being divided by zero.
  if (length > 0) {
    g.ux = float(dx / length);
    g.uy = float(dy / length);
    // For every point of the wall line y * ux - x * uy equals c. From (0, 200) to (300, 600) the
    // direction is (0.6, 0.8) and c is 120 at both ends.
    g.c = float(double(g.yb) * g.ux - double(g.xb) * g.uy);
  }
  return g;
}

WallAxisRange GetWallAxis(const House& house, int number) {
  const Wall& wall = house.wall(number);
  if (wall.direction == 1 || wall.direction == 3) return {wall.xAxisBegin, wall.yAxisBegin, wall.yAxisEnd};
  return {wall.yAxisBegin, wall.xAxisBegin, wall.xAxisEnd};
}

LogSection GetLogSection(const House& house, const Log& log) {
  LogSection section;
  section.x = log.x;
  section.y = log.y;
  section.z = log.z;
  section.dirY = log.dirY;
  section.dirX = log.dirX;
  section.length = log.length;
  section.halfWidth = log.width / 2;
  section.halfHeight = log.height / 2;
  // In mode 0 the notch is a quarter of the log height: height 200 gives 50.
  section.notchDepth = house.settings.crossCutMode == 0 ? section.halfHeight / 2 : 0;
  return section;
}

// Combined numbers count the y axes first and the x axes after them. With 4 y axes, 3 is y axis 3
// and 6 is x axis 2. The range is not checked here; CombinedAxis does that and returns null.
AxisRef SplitCombinedAxis(const House& house, int combined) {
  if (combined <= house.yAxisCount()) return {false, combined};
  return {true, combined - house.yAxisCount()};
}

const WallAxis* CombinedAxis(const House& house, int combined) {
  const AxisRef ref = SplitCombinedAxis(house, combined);
  const std::vector<WallAxis>& axes = ref.isXConst ? house.xAxes : house.yAxes;
  return AxisExists(axes, ref.number) ? &axes[ref.number - 1] : nullptr;
}

// Nodes are numbered from 1 with the y axis running fastest. With 4 y axes, node 4 gives {1, 4}
// and node 6 gives {2, 2}.
NodeAxes GridNodeAxes(const House& house, int node) {
  assert(house.yAxisCount() > 0);
  return {(node - 1) / house.yAxisCount() + 1, (node - 1) % house.yAxisCount() + 1};
}

std::string YAxisLabel(const House& house, int yAxis) {
  const std::size_t position = std::size_t(yAxis);  // character j + 1, counted from 1
  if (yAxis < 0 || position >= house.axisLetters.size()) return {};
  return house.axisLetters.substr(position, 1);
}

std::string XAxisLabel(int xAxis) { return std::to_string(xAxis); }

template <class T>
static bool AppendWithin(std::vector<T>& table, const T& item, int capacity) {
  if (int(table.size()) >= capacity) return false;
  table.push_back(item);
  return true;
}

bool AddXAxis(House& house, const WallAxis& axis) { return AppendWithin(house.xAxes, axis, kMaxAxesPerSet); }
bool AddYAxis(House& house, const WallAxis& axis) { return AppendWithin(house.yAxes, axis, kMaxAxesPerSet); }
bool AddTier(Wall& wall, const Tier& tier) { return AppendWithin(wall.tiers, tier, kMaxTiers); }
bool AddOpening(Wall& wall, const Opening& opening) { return AppendWithin(wall.openings, opening, kMaxOpenings); }
bool AddDowel(Wall& wall, const Dowel& dowel) { return AppendWithin(wall.dowels, dowel, kMaxDowels); }
bool AddBeam(House& house, const Beam& beam) { return AppendWithin(house.beams, beam, kMaxBeams); }

// Returns the new wall's number, or 0 when the table is full. Growing the table can move the
// walls, so Wall references taken earlier must not be used afterwards.
int AddWall(House& house) {
  if (!AppendWithin(house.walls, Wall{}, kMaxWalls)) return 0;
  InitWallDefaults(house, house.wallCount());
  return house.wallCount();
}

bool SetOpeningType(House& house, int number, const OpeningType& type) {
  if (number < 1 || number > kMaxOpeningTypes) return false;
  // Numbers may arrive out of order: storing type 5 in a table of 2 leaves types 3 and 4 at their
  // defaults.
  if (house.openingTypeCount() < number) house.openingTypes.resize(std::size_t(number));
  OpeningType& slot = house.openingTypes[std::size_t(number - 1)];
  slot = type;
  if (slot.name.size() > std::size_t(kMaxOpeningTypeName)) slot.name.resize(kMaxOpeningTypeName);
  return true;
}

}  // namespace loghouse
