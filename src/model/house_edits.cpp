// Changes of the house description made by the axes and walls editors.
#include "model/house_edits.h"

#include <algorithm>

#include "base/cp866.h"
#include "model/house_model.h"

namespace loghouse {

// Edits the axis grid, walls, tiers and beams of a house in place and keeps the numbers that tie
// them together valid. Axes and walls are named by their position in a vector, so inserting or
// deleting one shifts the numbers of those behind it, and references to them must shift in the
// same edit. Edits that can be refused check their conditions before they change anything and hand
// back a message in three languages. Deleting a wall leaves the view's current wall to a separate
// step, FollowDeletedWall.
const std::string_view kTooManyAxes =
    " Слишком много осей (не больше 50);  Too many wall axes (50 at most); Za du~zo osi (najwy~zej 50)"_cp866;
const std::string_view kAxisHasWalls =
    " Ось связана со стенами - удалить нельзя; Axe connected with wall - can not delete; O~s zwi~azana ze ~scian~a - usun~a~c nie mo~zna"_cp866;
const std::string_view kAxisHasBeams =
    " Ось связана с балками - удалить нельзя; Axe connected with beam - can not delete; O~s zwi~azana z belk~a - usun~a~c nie mo~zna"_cp866;
// The bounds are typed into the text, here as in the other limit messages, so a change of
// kMaxAxesPerSet, kMaxWalls or kMaxTiers needs new texts too.
const std::string_view kTooFewAxes =
    " Нужно не меньше 2 и не больше 50 осей; Give 2 to 50 axes; Potrzeba od 2 do 50 osi"_cp866;
const std::string_view kTooManyWalls =
    " Слишком много стен (не больше 100); Too many walls (100 at most); Za du~zo ~scian (najwy~zej 100)"_cp866;
const std::string_view kWallAlreadyThere =
    " Между этими узлами уже есть стена; There is a wall between these nodes already;"
    " Mi~edzy tymi w~ez~lami ju~z jest ~sciana"_cp866;
const std::string_view kTooManyTiers =
    " Слишком много ярусов (не больше 32); Too many rows (32 at most); Za du~zo stos~ow (najwy~zej 32)"_cp866;
const std::string_view kTierNumberTooHigh =
    " Новый ярус - только следующий за последним; A new row only follows the last; Nowy stos tylko po ostatnim"_cp866;
const std::string_view kNoSuchTier = " Нет такого яруса; No such row; Nie ma takiego stosu"_cp866;
const std::string_view kLastTier =
    " Единственный ярус удалить нельзя; The only row can not be deleted; Jedynego stosu nie mo~zna usun~a~c"_cp866;

static EditResult Refused(std::string_view message) { return {false, message}; }

static std::vector<WallAxis>& AxisSet(House& house, bool xConst) { return xConst ? house.xAxes : house.yAxes; }

// Every combined beam reference of the given kinds at or above `from` moves by `delta`.
static void MoveBeamReferences(House& house, bool onlyXConstBeams, int from, int delta) {
  for (Beam& beam : house.beams) {
    // Beams of direction 2 run along X and rest on X=Const axes. The others rest on Y=Const axes,
    // whose combined numbers come first and do not move when an X=Const axis comes or goes.
    if (onlyXConstBeams && beam.direction != 2) continue;
    if (beam.axisBegin >= from) beam.axisBegin += delta;
    if (beam.axisEnd >= from) beam.axisEnd += delta;
  }
}

// The new axis goes in front of the first one with a greater coordinate, so the set must be in
// ascending order, and an equal coordinate puts it behind the existing axis. With axes at 0, 300
// and 600, a position of 400 gives number 3, and references to the old axis 3 become 4. On refusal
// `number` is left as it was.
EditResult InsertAxis(House& house, bool xConst, float position, int& number) {
  auto& axes = AxisSet(house, xConst);
  if (int(axes.size()) >= kMaxAxesPerSet) return Refused(kTooManyAxes);
  const auto at = std::find_if(axes.begin(), axes.end(), [&](const WallAxis& a) { return a.coord > position; });
  // Worked out before the insertion, which makes the iterator `at` invalid.
  const int k = int(at - axes.begin()) + 1;
  const int ny = house.yAxisCount();
  axes.insert(at, WallAxis{position, 0});
  for (Wall& wall : house.walls) {
    int32_t& begin = xConst ? wall.xAxisBegin : wall.yAxisBegin;
    int32_t& end = xConst ? wall.xAxisEnd : wall.yAxisEnd;
    if (begin >= k) ++begin;
    if (end >= k) ++end;
  }
  // Beams between X=Const axes name them after the Y=Const axes; a new Y axis
  // therefore moves them too.
  if (xConst)
    MoveBeamReferences(house, true, ny + k, +1);
  else
    MoveBeamReferences(house, false, k, +1);
  number = k;
  return kEditDone;
}

// Counts wall ends, not walls: a wall that runs along the axis has both ends on it and counts
// twice.
int WallEndsOnAxis(const House& house, bool xConst, int axis) {
  int count = 0;
  for (const Wall& wall : house.walls) {
    count += (xConst ? wall.xAxisBegin : wall.yAxisBegin) == axis;
    count += (xConst ? wall.xAxisEnd : wall.yAxisEnd) == axis;
  }
  return count;
}

int BeamsOnAxis(const House& house, bool xConst, int axis) {
  // Beams store combined numbers, Y=Const axes first and X=Const axes after them, so the axis
  // number must be translated before it is compared.
  const int combined = xConst ? CombinedAxisOfX(house, axis) : CombinedAxisOfY(house, axis);
  return int(std::count_if(house.beams.begin(), house.beams.end(), [&](const Beam& b) {
    return b.axisBegin == combined || b.axisEnd == combined;
  }));
}

// The reverse of InsertAxis, allowed just for an axis that no wall end and no beam refers to. That
// check is what makes the renumbering sound, since a reference to the deleted axis would have
// nothing to point at.
EditResult DeleteAxis(House& house, bool xConst, int axis) {
  auto& axes = AxisSet(house, xConst);
  if (axis < 1 || axis > int(axes.size())) return Refused(kTooFewAxes);
  if (WallEndsOnAxis(house, xConst, axis) > 0) return Refused(kAxisHasWalls);
  if (BeamsOnAxis(house, xConst, axis) > 0) return Refused(kAxisHasBeams);
  // Taken before the erase, while the grid still has the numbering that the beams use.
  const int combined = xConst ? CombinedAxisOfX(house, axis) : CombinedAxisOfY(house, axis);
  axes.erase(axes.begin() + (axis - 1));
  for (Wall& wall : house.walls) {
    int32_t& begin = xConst ? wall.xAxisBegin : wall.yAxisBegin;
    int32_t& end = xConst ? wall.xAxisEnd : wall.yAxisEnd;
    if (begin >= axis) --begin;
    if (end >= axis) --end;
  }
  // No beam names the axis itself; those above it move down with it, and a
  // deleted Y=Const axis moves every X=Const reference down as well.
  MoveBeamReferences(house, xConst, combined + 1, -1);
  return kEditDone;
}

// Takes the number the wall had before it was deleted. With wall 5 current, deleting wall 3 makes
// it 4, deleting wall 5 leaves no current wall (0), and deleting wall 7 changes nothing.
void FollowDeletedWall(HouseViewSettings& view, int number) {
  if (view.currentWall == number)
    view.currentWall = 0;
  else if (view.currentWall > number)
    --view.currentWall;
}

// Cycles 0, 1, -1 and back to 0.
void StepAxisSide(WallAxis& axis) { axis.side = axis.side == 0 ? 1 : axis.side == 1 ? -1 : 0; }

// Spreads the axes from 0 to `length`: a length of 600 with 4 axes gives 0, 200, 400 and 600. The
// count must be at least 2, as the division by count - 1 shows; NewProjectGrid checks this first.
static void EvenAxes(std::vector<WallAxis>& axes, float length, int count) {
  axes.assign(std::size_t(count), WallAxis{});
  for (int i = 1; i <= count; ++i) axes[std::size_t(i - 1)].coord = float(i - 1) * length / float(count - 1);
  axes.front().side = 1;
  axes.back().side = -1;
}

EditResult NewProjectGrid(House& house, float lengthX, int nx, float lengthY, int ny) {
  if (nx < 2 || ny < 2 || nx > kMaxAxesPerSet || ny > kMaxAxesPerSet) return Refused(kTooFewAxes);
  EvenAxes(house.xAxes, lengthX, nx);
  EvenAxes(house.yAxes, lengthY, ny);
  // Walls and beams name axes by number, and those numbers mean nothing on the new grid.
  house.walls.clear();
  house.beams.clear();
  house.courseHeight = house.settings.defaultLogHeight;
  return kEditDone;
}

// The height is held in three places, the default for new walls, the house's course height and
// each wall, and they are set together so that they agree. CourseZ multiplies by the wall's own
// height, so existing courses move too.
void SetSectionHeight(House& house, float height) {
  house.settings.defaultLogHeight = height;
  house.courseHeight = height;
  for (Wall& wall : house.walls) wall.logHeight = height;
}

NodeWall NodeWallOf(const House& house, int node1, int node2) {
  const NodeAxes a = GridNodeAxes(house, node1), b = GridNodeAxes(house, node2);
  NodeWall w{NodePair::diagonal, a.xAxis, a.yAxis, b.xAxis, b.yAxis};
  // Tested first because a single node also meets both of the conditions below.
  if (a.xAxis == b.xAxis && a.yAxis == b.yAxis)
    w.pair = NodePair::sameNode;
  else if (a.yAxis == b.yAxis)
    w.pair = NodePair::sameYAxis;
  else if (a.xAxis == b.xAxis)
    w.pair = NodePair::sameXAxis;
  return w;
}

EditResult AddNodeWall(House& house, int wallClass, int xBegin, int xEnd, int yBegin, int yEnd, int& number) {
  if (house.wallCount() >= kMaxWalls) {
    number = 0;
    return Refused(kTooManyWalls);
  }
  // The same two nodes, in either order: a second wall would double every log.
  // A wall through one node runs along the axis of its class, so there the
  // class tells two walls apart.
  const bool oneNode = xBegin == xEnd && yBegin == yEnd;
  for (const Wall& w : house.walls) {
    const bool same = w.xAxisBegin == xBegin && w.xAxisEnd == xEnd && w.yAxisBegin == yBegin && w.yAxisEnd == yEnd;
    // X and Y must be swapped together. A wall from node (1,2) to (3,4) equals one from (3,4) to
    // (1,2), but not the other diagonal, from (3,2) to (1,4).
    const bool reversed = w.xAxisBegin == xEnd && w.xAxisEnd == xBegin && w.yAxisBegin == yEnd && w.yAxisEnd == yBegin;
    if ((same || reversed) && (!oneNode || SameCourseParity(w.direction, wallClass))) {
      number = 0;
      return Refused(kWallAlreadyThere);
    }
  }
  number = AddWall(house);
  if (number == 0) return Refused(kTooManyWalls);
  SetNodeWall(house, number, wallClass, xBegin, xEnd, yBegin, yEnd);
  return kEditDone;
}

// Two nodes on one axis fix the class themselves, so wallClass counts just for a single node or a
// diagonal. Axis walls are stored from the lower to the higher number: nodes (4,2) and (1,2) give
// X from 1 to 4.
EditResult AddAxisWallOfNodes(House& house, const NodeWall& n, int wallClass, int& number) {
  switch (n.pair) {
    case NodePair::sameYAxis:
      return AddNodeWall(house, 2, std::min(n.x1, n.x2), std::max(n.x1, n.x2), n.y1, n.y1, number);
    case NodePair::sameXAxis:
      return AddNodeWall(house, 1, n.x1, n.x1, std::min(n.y1, n.y2), std::max(n.y1, n.y2), number);
    case NodePair::sameNode:
      return wallClass == 1 ? AddNodeWall(house, 1, n.x1, n.x1, n.y1, n.y2, number)
                            : AddNodeWall(house, 2, n.x1, n.x2, n.y1, n.y1, number);
    case NodePair::diagonal:
      // The node order is kept here, since sorting X and Y separately could turn the wall into the
      // other diagonal.
      return AddNodeWall(house, wallClass, n.x1, n.x2, n.y1, n.y2, number);
  }
  return kEditDone;
}

EditResult DeleteWall(House& house, int number) {
  // Refused with an empty message, so there is no text to show.
  if (number < 1 || number > house.wallCount()) return {false, {}};
  house.walls.erase(house.walls.begin() + (number - 1));
  return kEditDone;
}

EditResult AddTierAbove(Wall& wall, int number, float endLength) {
  const int count = int(wall.tiers.size());
  // The limit is tested before the sequence, so number 33 is answered with the limit message even
  // when the wall has few tiers.
  if (number > kMaxTiers || count >= kMaxTiers) return Refused(kTooManyTiers);
  if (number != count + 1) return Refused(kTierNumberTooHigh);
  Tier tier;
  // Starts right above the last tier: an upper course of 12 gives a one-course tier at 13. A wall
  // without tiers starts at course 1.
  tier.lowerCourse = (count > 0 ? wall.tiers.back().upperCourse : 0) + 1;
  tier.upperCourse = tier.lowerCourse;
  tier.beginProjection = tier.endProjection = endLength;
  wall.tiers.push_back(tier);
  return kEditDone;
}

EditResult DeleteTier(Wall& wall, int number) {
  if (number < 1 || number > int(wall.tiers.size())) return Refused(kNoSuchTier);
  if (wall.tiers.size() == 1) return Refused(kLastTier);
  // The remaining tiers keep their course numbers; just their positions in the list move down.
  wall.tiers.erase(wall.tiers.begin() + (number - 1));
  return kEditDone;
}

// Swaps within the pairs 1 and 2, 3 and 4, so a class from an old file stays in its own pair.
// Other values stay unchanged.
void ToggleWallColour(Wall& wall) {
  switch (wall.direction) {
    case 1: wall.direction = 2; break;
    case 2: wall.direction = 1; break;
    case 3: wall.direction = 4; break;
    case 4: wall.direction = 3; break;
    default: break;
  }
}

// Steps through plain, upper slope and lower slope. kStandardOpeningEnd is never produced;
// stepping from it gives (3 + 1) % 3 = 1, the upper slope.
void StepEndShape(int32_t& code) { code = (code + 1) % 3; }

}  // namespace loghouse
