// Picking a house object with the 3-D cursor: the user moves the cursor and
// presses a letter (J node, I axis, W wall, Q opening, H log, N dowel, L beam);
// the nearest object of that kind on the screen is flashed and returned with a
// point on it. Space gives the free point (or, when the caller asked for a
// kind, the nearest object of it), "G" and "K" typed coordinates.
#pragma once

#include "drawings/drawing.h"
#include "editor/pick_scan.h"
#include "ui/graphics.h"
#include "model/house.h"

namespace loghouse {

// The hint shown on prompt line 1 for a kind, in the three languages.
std::string_view PickHint(PickKind kind);

// Runs the cursor, then picks. `point` gets the cursor position, refined to a
// point on the object for nodes, openings, dowels, beams and logs (the cursor
// moves there; for a log, to the height of its underside). `key` gets the key
// that ended the cursor input, after Space was replaced by the kind's letter.
// `scratch` holds the outlines while they are measured. With `shownWall` set
// (the wall the view shows) only that wall's logs are picked.
PickResult PickHouseObject(Graphics& g, const House& house, const LogTable& logs, int shownWall, Drawing& scratch,
                           PickKind kind, Vec3& point, Key& key);

}  // namespace loghouse
