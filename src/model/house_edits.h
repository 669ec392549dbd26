// The changes the house editors make to the description: axes inserted and
// deleted with the renumbering of the walls and beams that refer to them, the
// evenly spaced grid of a new project, walls added and deleted, tiers added
// and deleted, and the small switches of walls and tiers. Each change either
// happens whole or is refused with a message and changes nothing; the caller
// regenerates the logs and redraws.
#pragma once

#include <string_view>

#include "model/house.h"

namespace loghouse {

// The outcome of an edit: done, or refused with a "Русский;English;Polski"
// message (code page 866) for the prompt line.
struct EditResult {
  bool done = true;
  std::string_view message;
  explicit operator bool() const { return done; }
};
inline constexpr EditResult kEditDone{};

// Messages of the refusals.
extern const std::string_view kTooManyAxes;
extern const std::string_view kAxisHasWalls;
extern const std::string_view kAxisHasBeams;
extern const std::string_view kTooFewAxes;
extern const std::string_view kTooManyWalls;
extern const std::string_view kWallAlreadyThere;
extern const std::string_view kTooManyTiers;
extern const std::string_view kTierNumberTooHigh;
extern const std::string_view kNoSuchTier;
extern const std::string_view kLastTier;

// --- Axes -----------------------------------------------------------------

// Inserts an X=Const (xConst) or Y=Const axis at `position` with side 0,
// after every axis at a position not above it; the walls' and beams'
// references follow their axes. `number` gets the new axis's number.
EditResult InsertAxis(House& house, bool xConst, float position, int& number);
// The wall ends on X=Const (xConst) or Y=Const axis `axis`: a wall counts once
// for each of its ends on it.
int WallEndsOnAxis(const House& house, bool xConst, int axis);
// Beams that rest on the axis (either reference).
int BeamsOnAxis(const House& house, bool xConst, int axis);
// Deletes an axis no wall and no beam stands on; the later axes and every
// reference to them move down by one.
EditResult DeleteAxis(House& house, bool xConst, int axis);
// The wall placement of an axis steps 0 -> +1 -> -1 -> 0.
void StepAxisSide(WallAxis& axis);

// The grid of a new project: nx X=Const axes over lengthX and ny Y=Const axes
// over lengthY, evenly spaced from 0, the first axis of each set with side +1,
// the last -1, the others 0; no walls, logs or beams; the course height
// follows the section height. Needs 2..50 axes in each direction. The wall
// the view shows means nothing then: the caller shows every wall again.
EditResult NewProjectGrid(House& house, float lengthX, int nx, float lengthY, int ny);

// The section height of the house: its course height and every wall's course
// height follow.
void SetSectionHeight(House& house, float height);

// --- Walls and tiers ------------------------------------------------------

// How a wall between two grid nodes lies.
enum class NodePair { sameNode, sameYAxis, sameXAxis, diagonal };
struct NodeWall {
  NodePair pair = NodePair::diagonal;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the axes of the two nodes, as picked
};
NodeWall NodeWallOf(const House& house, int node1, int node2);

// Adds a wall with the new-wall values: class 1 (blue) or 2 (yellow) with the
// axis numbers as given. `number` gets its number. A wall between the same two
// nodes (in either order) is refused.
EditResult AddNodeWall(House& house, int wallClass, int xBegin, int xEnd, int yBegin, int yEnd,
                       int& number);
// The wall of a node pair that is not diagonal: on the common axis, the other
// axis numbers ordered so that the smaller is the start. For the same node,
// `wallClass` 1 puts it on the X=Const axis and 2 on the Y=Const axis.
EditResult AddAxisWallOfNodes(House& house, const NodeWall& nodes, int wallClass, int& number);
// Deletes wall `number`: every later wall moves down by one place.
EditResult DeleteWall(House& house, int number);
// The wall the view shows after wall `number` was deleted: none when it was
// that wall, the same wall (one number lower) when it came after it.
void FollowDeletedWall(HouseViewSettings& view, int number);

// Adds tier `number` to the wall: one above the last tier, starting at the
// course above it and one course high, with the house end length at both
// ends, no gable steps and plain ends.
EditResult AddTierAbove(Wall& wall, int number, float endLength);
// Deletes tier `number`: the tiers above it move down; a wall keeps at least one tier.
EditResult DeleteTier(Wall& wall, int number);
// Blue and yellow swap: 1 <-> 2, 3 <-> 4.
void ToggleWallColour(Wall& wall);
// An end shape steps 0 -> 1 -> 2 -> 0.
void StepEndShape(int32_t& code);

}  // namespace loghouse
