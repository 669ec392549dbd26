// Finding the house object of a kind nearest to a point of the screen plane:
// the kinds and their letters, the numbering of what is returned, the scan
// order over the house, and the outline each candidate is measured by (the
// same outline the house view draws).
#pragma once

#include <cstdint>

#include "base/view.h"
#include "drawings/drawing.h"
#include "model/house.h"

namespace loghouse {

// What a caller asks PickHouseObject for.
enum class PickKind : int32_t { any = 0, node = 1, axis = 2, wall = 3, opening = 4, log = 5, dowel = 6, beam = 7 };

// What PickHouseObject returns: the index of the object picked (> 0), or one of these.
using PickResult = int32_t;
inline constexpr PickResult kPickRefused = -2;    // Esc or "["
inline constexpr PickResult kPickNothing = -1;    // no meaning here, or no object of the kind
inline constexpr PickResult kPickFreePoint = 0;   // the cursor point, or typed coordinates

// The letter of a kind ('J', 'I', 'W', 'Q', 'H', 'N', 'L'); 0 for any.
char PickLetter(PickKind kind);
// The kind a key letter names (upper or lower case Latin); any for no kind.
PickKind PickKindOfKey(int key);

// Builds in `d` the outline of object `index` of `kind` in `colour`.
void BuildPickOutline(Drawing& d, const House& house, const LogTable& logs, const ViewState& view,
                      PickKind kind, int index, int colour);

struct PickScan {
  PickResult index = kPickNothing;
  int object = 0;  // the winner's nearest polyline (0 for a text)
  float best = 0;  // its squared distance
};
// Scans the objects of `kind` in their order and returns the nearest to (sx, sy);
// an object at the same distance as the best so far replaces it. With
// `shownWall` set (the wall the view shows, 0 all) only the logs of that wall take part.
PickScan ScanNearestObject(Drawing& d, const House& house, const LogTable& logs, int shownWall,
                           const ViewState& view, PickKind kind, float sx, float sy);

}  // namespace loghouse
