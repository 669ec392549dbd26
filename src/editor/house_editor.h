// What every house editor works with: the interface state, the house and its
// logs, the edit path every change goes through, picking with the cursor; and
// the small dialog steps the editors share. Editors read the house directly
// and change it only through ApplyChange.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/vector_math.h"
#include "drawings/drawing.h"
#include "editor/edit_path.h"
#include "ui/graphics.h"
#include "ui/menu_table.h"
#include "model/house.h"
#include "model/house_edits.h"

namespace loghouse {

// The kinds PickHouseObject is asked for, by their numbers.
inline constexpr int kPickAny = 0, kPickNode = 1, kPickAxis = 2, kPickWall = 3, kPickOpening = 4,
                     kPickLog = 5, kPickDowel = 6, kPickBeam = 7;

// The house and its logs are the edit path's, seen here only as const: an
// editor reads them directly and changes them only through ApplyChange. The
// interface state (edits.g) and what the house view shows (edits.view) are
// reached through the edit path.
struct HouseEditor {
  const House& house;
  const LogTable& logs;
  EditPath& edits;
  // PickHouseObject: asks for an object of `kind` with the cursor and gives
  // its index (-2 refused, -1 nothing, 0 a free point), the point and the key
  // that ended the cursor step.
  std::function<int(int kind, Vec3& point, unsigned char& key)> pick;
};

// The editor over the real cursor: PickHouseObject, its outlines measured in `scratch`.
HouseEditor MakeHouseEditor(EditPath& edits, Drawing& scratch);

// ApplyChange through the editor's edit path.
EditResult Change(HouseEditor& e, std::string_view name, const HouseChange& change);
EditResult Change(HouseEditor& e, const NamedHouseChange& change);
// A refused change: its message on prompt line 0, then a key.
void ShowRefusal(HouseEditor& e, const EditResult& result);
// A yes/no question on prompt line 0: only "Y" or "y" says yes.
bool AskYes(HouseEditor& e, std::string_view triString);
// The courses of a new wall's first tier when a typed number is refused.
inline constexpr int kDefaultCoursesInFirstTier = 16;
// A course number within what a project file holds; otherwise the refusal is
// shown and false returned.
bool CourseNumberAccepted(HouseEditor& e, int course);
// A "Русский;English;Polski" text with `suffix` after each variant.
std::string EachVariantWith(std::string_view triString, const std::string& suffix);

// The editors of the main menu's items 1 and 2; `key` is the key they ended with.
void AxesEditor(HouseEditor& e, unsigned char& key);
void WallsEditor(HouseEditor& e, unsigned char& key);
// The tier dialog of wall `wall`.
MenuResult TierDialog(HouseEditor& e, int wall);

// The dowels and beams menus of the walls editor.
MenuResult DowelsMenu(HouseEditor& e);
MenuResult BeamsMenu(HouseEditor& e);
// The dialogs of one dowel (index (wall - 1) * 200 + k; `key` is the key that
// ended it) and of one beam.
void DowelDialog(HouseEditor& e, int index, unsigned char& key);
MenuResult BeamDialog(HouseEditor& e, int beam);
// The openings editor of main-menu item 3.
void OpeningsEditor(HouseEditor& e, unsigned char& key);
// The dialog of one opening (index (wall - 1) * 200 + k).
void OpeningDialog(HouseEditor& e, int index, unsigned char& key);
// The opening-type rows as a menu, titled with row `row` (below 1: row 1):
// the row chosen, or 0 when another key was pressed.
int ChooseOpeningType(HouseEditor& e, int row);
// The menu of the opening-type table.
MenuResult OpeningTypeTable(HouseEditor& e);

// Main-menu items 5 and 6.
void ViewSettings(HouseEditor& e, unsigned char& key);
void DataSheet(HouseEditor& e, unsigned char& key);

// A pick of a point in the work plane: the point, unless refused (Esc or "[").
bool PickPoint(HouseEditor& e, std::string_view prompt, Vec3& point, int* result = nullptr);
// A point to place something at: true only when one was taken (Space, a
// click, a typed point or an object's point); Enter and "]" complete the
// command and Esc refuses, and none of them places anything.
bool PlaceAtPoint(HouseEditor& e, std::string_view prompt, Vec3& point);
// The cursor-step prompt of the placing commands: the steps take the typed
// step, the vertical step is the course height, and the work plane's origin
// moves to `base`.
void AskCursorStep(HouseEditor& e, const Vec3& base);

// The tables of the editors' menus, for the listing of every menu.
void ListAxesMenus(std::vector<ListedMenu>& menus);
void ListWallsMenus(std::vector<ListedMenu>& menus);
void ListTierMenus(std::vector<ListedMenu>& menus);
void ListDowelsBeamsMenus(std::vector<ListedMenu>& menus);
void ListOpeningsMenus(std::vector<ListedMenu>& menus);
void ListOpeningDialogMenus(std::vector<ListedMenu>& menus);
void ListOpeningTypeMenus(std::vector<ListedMenu>& menus);
void ListViewSettingsMenus(std::vector<ListedMenu>& menus);
void ListDataSheetMenus(std::vector<ListedMenu>& menus);
// Every editor menu that is a table.
std::vector<ListedMenu> EditorMenuListing();

}  // namespace loghouse
