// The openings editor of main-menu item 3: openings of a standard type, free
// and figured openings and log splits placed with the cursor in their wall's
// plane, openings changed through their dialog or deleted, and the table of
// opening types.
#include <algorithm>
#include <cmath>

#include "base/cp866.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

void Prompt(HouseEditor& e, std::string_view triString) { ShowPrompt(e.edits.g, 0, triString); }

// A pick after its prompt: the result, the point and the key that ended it.
int Pick(HouseEditor& e, std::string_view prompt, int kind, Vec3& point, unsigned char* key = nullptr) {
  Prompt(e, prompt);
  unsigned char ended = 0;
  const int result = e.pick(kind, point, ended);
  if (key) *key = ended;
  return result;
}

// A point of the placing loops; false when the pick was refused or completed (result < 0).
bool PlacePoint(HouseEditor& e, std::string_view prompt, Vec3& point) { return Pick(e, prompt, kPickAny, point) >= 0; }

// The wall of a placing command, or 0.
int PickWall(HouseEditor& e, std::string_view prompt) {
  Vec3 point;
  const int wall = Pick(e, prompt, kPickWall, point);
  return wall >= 1 && wall <= e.house.wallCount() ? wall : 0;
}

// Adds the opening to the wall; false (nothing changed, the refusal shown)
// when the wall holds 200 already.
bool AddToWall(HouseEditor& e, int wall, const Opening& opening) {
  const std::string_view kind = opening.type == kLogSplit ? "разрез бревна;log split;dzielenie bala"_cp866
                                                           : "проем;opening;otw~or"_cp866;
  const std::string name = JoinedNames(NumberedName(kind, e.house.wall(wall).openingCount() + 1),
                                       NumberedName(" стены; of wall; ~sciany"_cp866, wall));
  return bool(Change(e, name, [&](House& h) {
    return AddOpening(h.wall(wall), opening) ? kEditDone : EditResult{false, kTooManyOpenings};
  }));
}

// Item 1: openings of a type chosen from the table, placed by their start
// edge, middle or end edge at the cursor.
void CreateTypedOpenings(HouseEditor& e, int wall) {
  for (;;) {
    const int row = ChooseOpeningType(e, 1);
    if (row == 0) return;
    Vec3 base;
    if (!PlacePoint(e, " Проем. Базовая точка; Opening. Base point;Otw~or. Punkt bazowy"_cp866, base)) return;
    AskCursorStep(e, base);
    const OpeningType& type = e.house.openingTypes[std::size_t(row - 1)];
    const float width = type.width;
    int mode = 1;  // +1 the cursor marks the start edge, 0 the middle, -1 the end edge
    const CursorPreviewScope preview{e.edits.g};
    ShowOpeningAtCursor(e.edits.g, width, type.height, mode);
    Vec3 p;
    for (;;) {
      unsigned char key = 0;
      const int result = Pick(e,
                              "Положение проема. 1-относительно курсора;Opening position. 1-relative to the cursor;"
                              " Po~lo~zenie otworu. 1-w stosunku do kursora"_cp866,
                              kPickAny, p, &key);
      if (key == '1') {
        mode = mode == 1 ? -1 : mode == -1 ? 0 : 1;
        continue;
      }
      if (result < 0) return ClearCursorPreview(e.edits.g);
      break;
    }
    ClearCursorPreview(e.edits.g);
    // Measured along the wall, so that the middle and the end edge are right
    // for a wall of any direction.
    const float offset = DistanceAlongWall(e.house, wall, p) - float(1 - mode) * width / 2;
    if (!AddToWall(e, wall, {.offset = offset, .sill = p.z, .type = row})) return;
  }
}

// Items 5 and 6: free (kind -1) and figured (kind 0) openings between two
// corners picked in any order.
void CreateCornerOpenings(HouseEditor& e, int wall, int32_t kind) {
  for (;;) {
    Vec3 base;
    if (!PlacePoint(e, " Проем. Базовая точка; Opening. Base point;Otw~or. Punkt bazowy"_cp866, base)) return;
    AskCursorStep(e, base);
    Vec3 c1, c2;
    if (!PlacePoint(e, "Положение угла проема;Opening corner;Po~lo~zenie rogu otworu"_cp866, c1)) return;
    ShowRectangleToCursor(e.edits.g, c1);
    const bool placed = PlacePoint(
        e, "Положение другого угла проема;The other opening corner;Po~lo~zenie drugiego rogu otworu"_cp866, c2);
    ClearCursorPreview(e.edits.g);
    if (!placed) return;
    const float d1 = DistanceAlongWall(e.house, wall, c1), d2 = DistanceAlongWall(e.house, wall, c2);
    Opening opening{.offset = std::min(d1, d2), .sill = std::min(c1.z, c2.z), .type = kind,
                    .width = std::fabs(d1 - d2), .height = std::fabs(c1.z - c2.z), .cornerStep = 0};
    if (kind == kFiguredOpening) {
      opening.cornerStep = e.house.wall(wall).logHeight;
      InputNumber(e.edits.g.ui, e.edits.g.menuOps, "Ступенька в углах;Corner step"_cp866, opening.cornerStep, kSectionRange);
    }
    if (!AddToWall(e, wall, opening)) return;
  }
}

// Item 7: log splits, each centred on the picked height, the plane raised to
// the middle of a course.
void CreateLogSplits(HouseEditor& e, int wall) {
  e.edits.g.view.plane.origin.z += e.house.courseHeight / 2;
  const float section = e.house.wall(wall).logHeight;
  for (;;) {
    Vec3 base;
    if (!PlacePoint(e, " Разрез бревна. Базовая точка; Log split. Base point;Dzielenie bala. Punkt bazowy"_cp866, base))
      return;
    AskCursorStep(e, base);
    for (;;) {
      Vec3 p;
      if (!PlacePoint(e, "Положение разреза бревна;Log split position;Po~lo~zenie dzielenia bala"_cp866, p)) break;
      const Opening split{.offset = DistanceAlongWall(e.house, wall, p), .sill = p.z - section / 2,
                          .type = kLogSplit, .width = 0, .height = section, .cornerStep = 0};
      if (!AddToWall(e, wall, split)) return;
    }
  }
}

enum class Placing { typed, free, figured, split };

void PlaceOpenings(HouseEditor& e, Placing what) {
  const int wall = PickWall(e, what == Placing::split
                                   ? "Разрез бревна. Укажите стену;Log split. Show the wall;"
                                     "Dzielenie bala. Poka~z ~scian~e"_cp866
                                   : "Проем. Укажите стену;Opening. Show the wall;Otw~or. Poka~z ~scian~e"_cp866);
  if (wall == 0) return;
  PlacingWall plane(e, wall);
  if (!plane.entered()) return;
  switch (what) {
    case Placing::typed: CreateTypedOpenings(e, wall); break;
    case Placing::free: CreateCornerOpenings(e, wall, kFreeOpening); break;
    case Placing::figured: CreateCornerOpenings(e, wall, kFiguredOpening); break;
    case Placing::split: CreateLogSplits(e, wall); break;
  }
  plane.Leave();
}

// The opening a pick of kind 4 gave, as its index, or 0.
int PickOpening(HouseEditor& e, std::string_view prompt) {
  Vec3 point;
  const int index = Pick(e, prompt, kPickOpening, point);
  if (index < 1) return 0;
  const WallItem item = SplitOpeningIndex(index);
  if (item.wall > e.house.wallCount() || item.item > e.house.wall(item.wall).openingCount()) return 0;
  return index;
}

void DeleteOpening(HouseEditor& e) {
  const int index = PickOpening(e, " Удалить проем; Delete opening; Usu~n otwo~or"_cp866);
  if (index == 0) return;
  if (!AskYes(e, " Удалить проем? (Y/N); Delete opening? (Y/N); Usu~n otwo~or? (Y/N)"_cp866)) return;
  const WallItem item = SplitOpeningIndex(index);
  Change(e, JoinedNames(NumberedName("удаление проема;deleting opening;usuni~ecie otworu"_cp866, item.item),
                        NumberedName(" стены; of wall; ~sciany"_cp866, item.wall)),
         [&](House& h) {
           auto& openings = h.wall(item.wall).openings;
           openings.erase(openings.begin() + (item.item - 1));
           return kEditDone;
         });
}

template <Placing what>
RowNext PlaceRow(HouseEditor& e, const RowChoice&) {
  PlaceOpenings(e, what);
  return ShowAgain();
}

// Item 2: the dialog of a picked opening.
RowNext ChangeOpeningRow(HouseEditor& e, const RowChoice&) {
  const int index =
      PickOpening(e, " Изменить положение проема; Change opening position; Zmie~n po~lo~zenie otworu"_cp866);
  if (index == 0) return ShowAgain();
  unsigned char key = 0;
  OpeningDialog(e, index, key);
  RedrawAll(e.edits.g);  // the picked opening's mark goes
  return AfterSubMenu(UnclaimedKey(key));
}

using EditorRow = MenuRow<HouseEditor>;

constexpr EditorRow kOpeningsRows[] = {
    EditorRow::Title("Проемы;Openings;Otw~or"_cp866),
    EditorRow::Item(1, "1", "Создать;Create;Wykonaj"_cp866).Runs(&PlaceRow<Placing::typed>),
    EditorRow::Item(2, "2", "Изменить;Change;Zmie~n"_cp866).Runs(&ChangeOpeningRow),
    EditorRow::Item(3, "3", "Удалить;Delete;Usu~n"_cp866).Runs(&RowCommand<&DeleteOpening>),
    EditorRow::Item(4, "4", "Таблица проемов;Opening types;Tablica otwor~ow"_cp866)
        .Runs([](HouseEditor& e, const RowChoice&) {
          const MenuResult result = OpeningTypeTable(e);
          RedrawAll(e.edits.g);
          return AfterSubMenu(result);
        })
        .Opens("opening types"),
    EditorRow::Item(5, "5", "Свободный проем;Free opening;Dowolny otw~or"_cp866).Runs(&PlaceRow<Placing::free>),
    EditorRow::Item(6, "6", "Фигурный проем;Figured opening;Otw~or kszta~ltowy"_cp866)
        .Runs(&PlaceRow<Placing::figured>),
    EditorRow::Item(7, "7", "Разрез бревна;Log split;Dzielenie d~lugich bali"_cp866).Runs(&PlaceRow<Placing::split>),
};
constexpr MenuTable<HouseEditor> kOpeningsMenu{"openings", kOpeningsRows};

}  // namespace

void ListOpeningsMenus(std::vector<ListedMenu>& menus) { menus.push_back(ListMenu(kOpeningsMenu)); }

void OpeningsEditor(HouseEditor& e, unsigned char& key) {
  if (e.edits.g.view.shadedView != 0) {
    e.edits.g.view.shadedView = 0;
    RedrawAll(e.edits.g);
  }
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kOpeningsMenu, e).key;
}

}  // namespace loghouse
