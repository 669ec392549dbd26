// The dialog of one opening: its wall and number, its kind and type row, the
// sub-menu of its own fields, its size, and its place typed or moved with the
// cursor in the wall's plane.
#include <algorithm>
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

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
// `alsoTypes` changes the table of opening types in the same change.
void ChangeOpening(HouseEditor& e, WallItem& item, const std::function<void(Opening&)>& change,
                   const std::function<void(std::vector<OpeningType>&)>& alsoTypes = {}) {
  Opening changed = OpeningOf(e.house, item);
  change(changed);
  const std::string name = JoinedNames(NumberedName("проем;opening;otw~or"_cp866, item.item),
                                       NumberedName(" стены; of wall; ~sciany"_cp866, item.wall));
  Change(e, name, [&](House& h) {
    if (alsoTypes) alsoTypes(h.openingTypes);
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

// Item 7: the opening moved with the cursor, its start edge at the cursor;
// a refused pick leaves it where it was.
void MoveWithCursor(HouseEditor& e, WallItem& item) {
  PlacingWall wallPlane(e, item.wall);
  if (!wallPlane.entered()) return;
  const Opening& opening = OpeningOf(e.house, item);
  const WallGeometry w = GetWallGeometry(e.house, item.wall);
  // The plane's origin at the start edge, the cursor at its lower corner.
  WorkPlane& plane = e.edits.g.view.plane;
  const Vec3 edge = ProjectOntoPlane(
      plane, {w.xb + opening.offset * w.ux, w.yb + opening.offset * w.uy, float(plane.origin.z)});
  plane.origin = edge;  // in the plane: its depth stays
  e.edits.g.cursor.pos = {edge.x, edge.y, opening.sill};
  const int mode = 1;
  const OpeningSize size = EffectiveOpeningSize(e.house, opening);
  const CursorPreviewScope preview{e.edits.g};
  ShowOpeningAtCursor(e.edits.g, size.width, size.height, mode);
  ShowPrompt(e.edits.g, 0, "Положение проема;Opening position;Przesuni~ecie otworu"_cp866);
  Vec3 p;
  unsigned char key = 0;
  const bool placed = e.pick(kPickAny, p, key) != -2;
  ClearCursorPreview(e.edits.g);
  // The picture of the whole house again first, then the opening moved in it.
  wallPlane.Leave();
  if (!placed) return;
  const float offset = DistanceAlongWall(e.house, item.wall, p);
  ChangeOpening(e, item, [&](Opening& o) {
    o.offset = offset;
    o.sill = p.z;
  });
}

// What the opening dialog and its sub-menu work on: the opening, followed
// to its new number when a change moves it, and the sub-menu's heading.
struct OpeningRun {
  HouseEditor& e;
  WallItem item;
  std::string heading;  // the kind the sub-menu of own fields was entered with
  const Opening& opening() const { return OpeningOf(e.house, item); }
};
using OpeningRow = MenuRow<OpeningRun>;

// The kind of the opening as a label: its row's name for a typed one.
std::string KindLabel(const OpeningRun& run) {
  std::string name;
  return std::string(KindText(run.e.house, run.opening(), name));
}

RowNext ChangeKindRow(OpeningRun& run, const RowChoice&) {
  ChangeKind(run.e, run.item);
  return ShowAgain();
}

template <float Opening::*field>
RowNext SetOpeningField(OpeningRun& run, const RowChoice& choice) {
  ChangeOpening(run.e, run.item, [&](Opening& o) { o.*field = choice.typed; });
  return ShowAgain();
}

template <float Opening::*field>
float OpeningField(const OpeningRun& run) {
  return run.opening().*field;
}

template <float Opening::*field>
constexpr OpeningRow FieldRow(int item, std::string_view label) {
  return OpeningRow::Item(item, std::string_view("123456789").substr(std::size_t(item - 1), 1), label)
      .Typed(4, 2, &OpeningField<field>)
      .Runs(&SetOpeningField<field>);
}

constexpr std::string_view kOpeningTypesFull =
    "Типов проемов уже 9: размер не изменен;There are 9 opening types already: the size is kept;"
    "Jest ju~z 9 typ~ow otwor~ow: wymiar bez zmian"_cp866;

// A typed opening given another size becomes an opening of its own size that
// keeps its name: it takes the row of that name and size, made when there is
// none and the table has room; the other openings of its old row keep theirs.
void ResizeTypedOpening(HouseEditor& e, WallItem& item, const OpeningSize& wanted) {
  const std::string name = e.house.openingTypes[std::size_t(OpeningOf(e.house, item).type - 1)].name;
  const OpeningType resized{wanted.width, wanted.height, name};
  const auto& types = e.house.openingTypes;
  const auto found = std::find(types.begin(), types.end(), resized);
  if (found == types.end() && e.house.openingTypeCount() >= kMaxOpeningTypes) {
    ShowRefusal(e, EditResult{false, kOpeningTypesFull});
    return;
  }
  const int32_t row = int32_t(found - types.begin()) + 1;
  ChangeOpening(
      e, item, [row](Opening& o) { o.type = row; },
      [&](std::vector<OpeningType>& table) {
        if (std::size_t(row) > table.size()) table.push_back(resized);
      });
}

// The width or the height set to `value`: the opening's own, or for a typed
// opening its size as an opening of its own.
template <float Opening::*field>
void SetSize(OpeningRun& run, float value) {
  const OpeningSize size = EffectiveOpeningSize(run.e.house, run.opening());
  const int32_t type = run.opening().type;
  if (type >= 1 && type <= run.e.house.openingTypeCount()) {
    OpeningSize wanted = size;
    (field == &Opening::width ? wanted.width : wanted.height) = value;
    if (wanted.width != size.width || wanted.height != size.height) ResizeTypedOpening(run.e, run.item, wanted);
    return;
  }
  ChangeOpening(run.e, run.item, [&](Opening& o) { o.*field = value; });
}

template <float Opening::*field>
float ShownSize(const OpeningRun& run) {
  const OpeningSize size = EffectiveOpeningSize(run.e.house, run.opening());
  return field == &Opening::width ? size.width : size.height;
}

template <float Opening::*field>
constexpr OpeningRow SizeRow(int item, std::string_view label) {
  return OpeningRow::Item(item, std::string_view("123456789").substr(std::size_t(item - 1), 1), label)
      .Typed(4, 2, &ShownSize<field>)
      .Runs([](OpeningRun& run, const RowChoice& choice) {
        SetSize<field>(run, choice.typed);
        return ShowAgain();
      });
}

// Item 4: the opening's own fields, until a key other than 1-6.
constexpr OpeningRow kOwnFieldsRows[] = {
    OpeningRow::Title("Свободный;Free;"_cp866).LabelFrom([](const OpeningRun& r) { return r.heading; }),
    OpeningRow::Item(1, "1", "Тип проема;Opening type;Typ otworu"_cp866)
        .Shows(4, 0, [](const OpeningRun&) { return 0.0f; })
        .Runs(&ChangeKindRow),
    FieldRow<&Opening::offset>(2, "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866),
    FieldRow<&Opening::sill>(3, "Смещение вверх;Height displacement;Przesuni~ecie do g~ory"_cp866),
    SizeRow<&Opening::width>(4, "Ширина;Width;Szeroko~s~c"_cp866),
    SizeRow<&Opening::height>(5, "Высота;Height;Wysoko~s~c"_cp866),
    FieldRow<&Opening::cornerStep>(6, "Ступенька в углах;Corner step"_cp866),
};
constexpr MenuTable<OpeningRun> kOwnFieldsMenu{"opening fields", kOwnFieldsRows};

// Items 5 and 6: the width or the height typed after its own prompt; the
// size shown is the one the opening has, its row's for a typed one.
template <float Opening::*field>
RowNext TypeSize(OpeningRun& run, const RowChoice&) {
  float value = ShownSize<field>(run);
  if (InputNumber(run.e.edits.g.ui, run.e.edits.g.menuOps,
                  field == &Opening::width ? "Ширина проема ;Opening width ;Szeroko~s~c "_cp866
                                           : "Высота проема ;Opening height ;Wysoko~s~c "_cp866,
                  value) < 0)
    return ShowAgain();
  SetSize<field>(run, value);
  return ShowAgain();
}

constexpr OpeningRow kOpeningRows[] = {
    OpeningRow::Title("Проем;Opening;Otw~or"_cp866).Shows(6, 0, [](const OpeningRun& r) {
      return float(OpeningIndex(r.item.wall, r.item.item));
    }),
    OpeningRow::Item(1, "1", "Стена;Wall;~Sciana"_cp866).Shows(4, 0, [](const OpeningRun& r) {
      return float(r.item.wall);
    }),
    OpeningRow::Item(2, "2", "Проем;Opening;Otw~or"_cp866).Shows(4, 0, [](const OpeningRun& r) {
      return float(r.item.item);
    }),
    OpeningRow::Item(3, "3", "Тип проема;Opening type;Typ otworu"_cp866)
        .Shows(4, 0, [](const OpeningRun& r) { return float(r.opening().type); })
        .Runs(&ChangeKindRow),
    OpeningRow::Item(4, "4", "Свободный;Free;"_cp866)
        .LabelFrom(&KindLabel)
        .Runs([](OpeningRun& r, const RowChoice&) {
          r.heading = KindLabel(r);
          RunMenu(r.e.edits.g.ui, r.e.edits.g.menuOps, kOwnFieldsMenu, r);
          return ShowAgain();
        })
        .Opens("opening fields"),
    OpeningRow::Item(5, "5", "Ширина;Width;Szeroko~s~c"_cp866)
        .Shows(4, 2, [](const OpeningRun& r) { return EffectiveOpeningSize(r.e.house, r.opening()).width; })
        .Runs(&TypeSize<&Opening::width>),
    OpeningRow::Item(6, "6", "Высота;Height;Wysoko~s~c"_cp866)
        .Shows(4, 2, [](const OpeningRun& r) { return EffectiveOpeningSize(r.e.house, r.opening()).height; })
        .Runs(&TypeSize<&Opening::height>),
    OpeningRow::Item(7, "7", "Изменить положение;Change position;Zmie~n przesuni~ecie"_cp866)
        .Runs([](OpeningRun& r, const RowChoice&) {
          MoveWithCursor(r.e, r.item);
          return ShowAgain();
        }),
    FieldRow<&Opening::offset>(8, "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866),
    FieldRow<&Opening::sill>(9, "Смещение вверх;Height displacement;Przesuni~ecie do g~ory"_cp866),
};
constexpr MenuTable<OpeningRun> kOpeningMenu{"opening", kOpeningRows};

}  // namespace

void ListOpeningDialogMenus(std::vector<ListedMenu>& menus) {
  menus.push_back(ListMenu(kOpeningMenu));
  menus.push_back(ListMenu(kOwnFieldsMenu));
}

void OpeningDialog(HouseEditor& e, int index, unsigned char& key) {
  const WallItem item = SplitOpeningIndex(index);
  if (index < 1 || item.wall > e.house.wallCount() || item.item > e.house.wall(item.wall).openingCount()) {
    key = keys::kEsc;  // no such opening: the caller goes on
    return;
  }
  OpeningRun run{e, item, {}};
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kOpeningMenu, run).key;
}

}  // namespace loghouse
