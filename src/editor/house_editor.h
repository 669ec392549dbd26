// What every house editor works with: the interface state, the house and its
// logs, picking with the cursor, and the regeneration that follows each
// change; and the small dialog steps the editors share.
#pragma once

#include <functional>
#include <string_view>

#include "base/vector_math.h"
#include "drawings/drawing.h"
#include "graphics/graphics.h"
#include "model/house.h"
#include "model/house_edits.h"

namespace loghouse {

// The kinds PickHouseObject is asked for, by their numbers.
inline constexpr int kPickAny = 0, kPickNode = 1, kPickAxis = 2, kPickWall = 3, kPickOpening = 4,
                     kPickLog = 5, kPickDowel = 6, kPickBeam = 7;

struct HouseEditor {
  Graphics& g;
  House& house;
  LogTable& logs;
  // PickHouseObject: asks for an object of `kind` with the cursor and gives
  // its index (-2 refused, -1 nothing, 0 a free point), the point and the key
  // that ended the cursor step.
  std::function<int(int kind, Vec3& point, unsigned char& key)> pick;
};

// The editor over the real cursor: PickHouseObject, its outlines measured in `scratch`.
HouseEditor MakeHouseEditor(Graphics& g, House& house, LogTable& logs, Drawing& scratch);

// Logs generated again and the picture redrawn after a change.
void Regenerate(HouseEditor& e);
// A refused change: its message on prompt line 0, then a key.
void ShowRefusal(HouseEditor& e, const EditResult& result);
// A yes/no question on prompt line 0: only "Y" or "y" says yes.
bool AskYes(HouseEditor& e, std::string_view triString);
// The key test of the menus that hand a key back: Enter, Esc, "[" and "]"
// come back to the menu that called, every other key leaves it.
bool IsMenuReturnKey(unsigned char key);

// The editors of the main menu's items 1 and 2; `key` is the key they ended with.
void AxesEditor(HouseEditor& e, unsigned char& key);
void WallsEditor(HouseEditor& e, unsigned char& key);
// The tier dialog of wall `wall`; `key` is the key that ended it.
void TierDialog(HouseEditor& e, int wall, unsigned char& key);

}  // namespace loghouse
