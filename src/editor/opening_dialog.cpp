// The dialog of one opening: its wall and number, its kind and type row, the
// sub-menu of its own fields, its size, and its place typed or moved with the
// cursor in the wall's plane.
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

bool SameOpening(const Opening& a, const Opening& b) {
  return a.offset == b.offset && a.sill == b.sill && a.type == b.type && a.width == b.width &&
         a.height == b.height && a.cornerStep == b.cornerStep;
}

const Opening& OpeningOf(const House& house, const WallItem& item) {
  return house.wall(item.wall).openings[std::size_t(item.item - 1)];
}

// A change of the opening through the edit path. The generation that follows
// keeps each wall's openings in the order of their places, so the changed
// opening may have moved: the dialog follows it to its new number.
void ChangeOpening(HouseEditor& e, WallItem& item, const std::function<void(Opening&)>& change) {
  Opening changed = OpeningOf(e.house, item);
  change(changed);
  const std::string name = JoinedNames(NumberedName("проем;opening;otw~or"_cp866, item.item),
                                       NumberedName(" стены; of wall; ~sciany"_cp866, item.wall));
  Change(e, name, [&](House& h) {
    h.wall(item.wall).openings[std::size_t(item.item - 1)] = changed;
    return kEditDone;
  });
  const auto& openings = e.house.wall(item.wall).openings;
  if (SameOpening(openings[std::size_t(item.item - 1)], changed)) return;
  for (std::size_t k = 0; k < openings.size(); ++k)
    if (SameOpening(openings[k], changed)) {
      item.item = int(k) + 1;
      return;
    }
}

// Item 3 (and item 1 of the sub-menu): free and figured openings swap, a
// typed one takes another row of the table; a log split stays a log split.
void ChangeKind(HouseEditor& e, WallItem& item) {
  const int32_t type = OpeningOf(e.house, item).type;
  int32_t kind = type;
  if (type == kFreeOpening || type == kFiguredOpening) {
    kind = -1 - type;
  } else if (type >= 1) {
    const int row = ChooseOpeningType(e, type);
    if (row != 0) kind = row;
  }
  ChangeOpening(e, item, [kind](Opening& o) { o.type = kind; });
}

std::string_view KindText(const House& house, const Opening& opening, std::string& name) {
  switch (opening.type) {
    case kLogSplit: return "Разрез бревна;Log section;Dzielenie bala"_cp866;
    case kFreeOpening: return "Свободный;Free;"_cp866;
    case kFiguredOpening: return "Фигурный;Figure;Kszta~ltowy"_cp866;
    default: break;
  }
  name = opening.type >= 1 && opening.type <= house.openingTypeCount()
             ? house.openingTypes[std::size_t(opening.type - 1)].name
             : std::string();
  for (char& c : name)
    if (c == ';') c = ',';
  return name;
}

// Item 4: the opening's own fields, until a key other than 1-6.
void OwnFieldsMenu(HouseEditor& e, WallItem& item, std::string_view title) {
  MenuUi& ui = e.g.ui;
  const std::string heading(title);
  for (;;) {
    const Opening& opening = OpeningOf(e.house, item);
    SetMenuItem(ui, 0, heading);
    SetMenuValueItem(ui, 1, "Тип проема;Opening type;Typ otworu"_cp866, 0, 4, 0);
    SetMenuNumberItem(ui, 2, "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866, opening.offset, 4, 2);
    SetMenuNumberItem(ui, 3, "Смещение вверх;Height displacement;Przesuni~ecie do g~ory"_cp866, opening.sill, 4, 2);
    SetMenuNumberItem(ui, 4, "Ширина;Width;Szeroko~s~c"_cp866, opening.width, 4, 2);
    SetMenuNumberItem(ui, 5, "Высота;Height;Wysoko~s~c"_cp866, opening.height, 4, 2);
    SetMenuNumberItem(ui, 6, "Ступенька в углах;Corner step"_cp866, opening.cornerStep, 4, 2);
    const unsigned char key = ShowMenu(ui, e.g.menuOps, 6);
    if (key == '1') {
      ChangeKind(e, item);
      continue;
    }
    static constexpr float Opening::*kFields[] = {&Opening::offset, &Opening::sill, &Opening::width,
                                                   &Opening::height, &Opening::cornerStep};
    if (key < '2' || key > '6') return;
    const float value = GetMenuNumber(ui, key - '0');
    ChangeOpening(e, item, [&](Opening& o) { o.*kFields[key - '2'] = value; });
  }
}

// Item 7: the opening moved with the cursor, its start edge at the cursor;
// a refused pick leaves it where it was.
void MoveWithCursor(HouseEditor& e, WallItem& item) {
  PlacingWall wallPlane(e, item.wall);
  if (!wallPlane.entered()) return;
  const Opening& opening = OpeningOf(e.house, item);
  const WallGeometry w = GetWallGeometry(e.house, item.wall);
  // The plane's origin at the start edge, the cursor at its lower corner.
  WorkPlane& plane = e.g.view.plane;
  const Vec3 edge = ProjectOntoPlane(
      plane, {w.xb + opening.offset * w.ux, w.yb + opening.offset * w.uy, float(plane.origin.z)});
  plane.origin = edge;  // in the plane: its depth stays
  e.g.cursor.pos = {edge.x, edge.y, opening.sill};
  const int mode = 1;
  const OpeningSize size = EffectiveOpeningSize(e.house, opening);
  const CursorPreviewScope preview{e.g};
  ShowOpeningAtCursor(e.g, size.width, size.height, mode);
  ShowPrompt(e.g.ui, e.g.menuOps, 0, "Положение проема;Opening position;Przesuni~ecie otworu"_cp866);
  Vec3 p;
  unsigned char key = 0;
  const bool placed = e.pick(kPickAny, p, key) != -2;
  ClearCursorPreview(e.g);
  // The picture of the whole house again first, then the opening moved in it.
  wallPlane.Leave();
  if (!placed) return;
  const float offset = DistanceAlongWall(e.house, item.wall, p);
  ChangeOpening(e, item, [&](Opening& o) {
    o.offset = offset;
    o.sill = p.z;
  });
}

}  // namespace

void OpeningDialog(HouseEditor& e, int index, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  WallItem item = SplitOpeningIndex(index);
  if (index < 1 || item.wall > e.house.wallCount() || item.item > e.house.wall(item.wall).openingCount()) {
    key = keys::kEsc;  // no such opening: the caller goes on
    return;
  }
  for (;;) {
    const Opening& opening = OpeningOf(e.house, item);
    const OpeningSize size = EffectiveOpeningSize(e.house, opening);
    std::string name;
    const std::string kindText(KindText(e.house, opening, name));
    SetMenuValueItem(ui, 0, "Проем;Opening;Otw~or"_cp866, float(OpeningIndex(item.wall, item.item)), 6, 0);
    SetMenuValueItem(ui, 1, "Стена;Wall;~Sciana"_cp866, float(item.wall), 4, 0);
    SetMenuValueItem(ui, 2, "Проем;Opening;Otw~or"_cp866, float(item.item), 4, 0);
    SetMenuValueItem(ui, 3, "Тип проема;Opening type;Typ otworu"_cp866, float(opening.type), 4, 0);
    SetMenuItem(ui, 4, kindText);
    SetMenuValueItem(ui, 5, "Ширина;Width;Szeroko~s~c"_cp866, size.width, 4, 2);
    SetMenuValueItem(ui, 6, "Высота;Height;Wysoko~s~c"_cp866, size.height, 4, 2);
    SetMenuItem(ui, 7, "Изменить положение;Change position;Zmie~n przesuni~ecie"_cp866);
    SetMenuNumberItem(ui, 8, "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866, opening.offset, 4, 2);
    SetMenuNumberItem(ui, 9, "Смещение вверх;Height displacement;Przesuni~ecie do g~ory"_cp866, opening.sill, 4, 2);
    key = ShowMenu(ui, e.g.menuOps, 9);
    switch (key) {
      case '1': case '2': break;
      case '3': ChangeKind(e, item); break;
      case '4': OwnFieldsMenu(e, item, kindText); break;
      case '5': case '6': {
        float value = key == '5' ? opening.width : opening.height;
        InputNumber(ui, e.g.menuOps,
                    key == '5' ? "Ширина проема ;Opening width ;Szeroko~s~c "_cp866
                               : "Высота проема ;Opening height ;Wysoko~s~c "_cp866,
                    value);
        ChangeOpening(e, item, [&](Opening& o) { (key == '5' ? o.width : o.height) = value; });
        break;
      }
      case '7': MoveWithCursor(e, item); break;
      case '8': case '9': {
        const float value = GetMenuNumber(ui, key - '0');
        ChangeOpening(e, item, [&](Opening& o) { (key == '8' ? o.offset : o.sill) = value; });
        break;
      }
      default: return;
    }
  }
}

}  // namespace loghouse
