// The dowels and beams menus of the walls editor: dowels entered in a wall's
// plane, beams between two parallel axes in the plane of the first, and the
// dialogs of one dowel and one beam.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "editor/wall_plane.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

// The limit is applied by `AddDowel`; this text only repeats its number, once in each language, so
// the two have to be changed together.
const std::string_view kTooManyDowels =
    " Слишком много нагелей в стене (не больше 200); Too many dowels in the wall (200 at most);"
    " Za du~zo tybli w ~scianie (najwy~zej 200)"_cp866;
// The same holds for this number and `AddBeam`.
const std::string_view kTooManyBeams =
    " Слишком много балок (не больше 160); Too many beams (160 at most); Za du~zo belek (najwy~zej 160)"_cp866;
const std::string_view kNotParallel = " Стены должны быть параллельными; The walls must be parallel;"
                                      " ~Sciany powinny by~c r~ownoleg~lymi"_cp866;
const std::string_view kNoSuchWall = " Нет такой стены; No such wall; Nie ma takiej ~sciany"_cp866;
const std::string_view kNoSuchDowel = " Нет такого нагеля; No such dowel; Nie ma takiego tybla"_cp866;
const std::string_view kAxisNotOfBeam =
    " Ось не того направления, что балка; The axis does not run as the beam's axes;"
    " O~s innego kierunku ni~z belka"_cp866;

void Prompt(HouseEditor& e, std::string_view triString) { ShowPrompt(e.edits.g, 0, triString); }

// Returns the number of the picked object, which the callers take as a refusal when it is below 1.
// The key that ended the pick is dropped.
int Pick(HouseEditor& e, std::string_view prompt, int kind, Vec3& point) {
  Prompt(e, prompt);
  unsigned char key = 0;
  return e.pick(kind, point, key);
}

// The dowel's place along wall `wall` of a point of its plane: from the
// crossing of the wall's start axes moved by their placement, by the wall's
// own half width (the generation measures its logs from there, so the hole
// lies under the point whatever the house's default section).
float DowelOffset(const House& house, int wall, const Vec3& p) {
  // The vector from the wall's start corner to the point is projected on the wall's direction. For
  // a wall along X (`ux` 1, `uy` 0) whose start axis is at 2.0 with side 1, and logs 0.2 wide, a
  // point at x = 5.0 gives (5.0 - 2.0) - 1 * 0.1 = 2.9.
  const Wall& w = house.wall(wall);
  const WallGeometry geometry = GetWallGeometry(house, wall);
  const WallAxis& xAxis = house.xAxes[std::size_t(w.xAxisBegin - 1)];
  const WallAxis& yAxis = house.yAxes[std::size_t(w.yAxisBegin - 1)];
  // The wall's own `logWidth` is used, so walls of different sections on the same axes start from
  // different corners.
  const float half = w.logWidth / 2;
  return ((p.y - yAxis.coord) - float(yAxis.side) * half) * geometry.uy +
         ((p.x - xAxis.coord) - float(xAxis.side) * half) * geometry.ux;
}

// The numbers are added within each language variant before the halves are joined, so dowel 3 of
// wall 2 reads "dowel 3 of wall 2" in English and likewise in the others.
std::string DowelName(std::string_view triString, int wall, int dowel) {
  return JoinedNames(NumberedName(triString, dowel), NumberedName(" стены; of wall; ~sciany"_cp866, wall));
}

// A change of dowel `item` through the edit path.
void ChangeDowel(HouseEditor& e, const WallItem& item, const std::function<void(Dowel&)>& change) {
  Change(e, DowelName("нагель;dowel;tybel"_cp866, item.wall, item.item), [&](House& h) {
    // The dowel is found by wall and number inside the house being changed. The callback has no
    // way to refuse: the edit counts as done whatever it did.
    change(h.wall(item.wall).dowels[std::size_t(item.item - 1)]);
    return kEditDone;
  });
}

// The counterpart of `ChangeDowel` for a beam number counted from 1. The caller must have checked
// the number, and the callback cannot refuse.
void ChangeBeam(HouseEditor& e, int number, const std::function<void(Beam&)>& change) {
  Change(e, NumberedName("балка;beam;belka"_cp866, number), [&](House& h) {
    change(h.beams[std::size_t(number - 1)]);
    return kEditDone;
  });
}

// The wall is picked once and its plane entered; then each base point is followed by pairs of
// start and end. A refused start or end goes back to the base point, and only a refused base point
// ends the command.
void CreateDowels(HouseEditor& e) {
  Vec3 point;
  const int wall = Pick(e, " Нагель. Укажите стену; Dowel. Show the wall; Tybel. Poka~z ~scian~e"_cp866, kPickWall, point);
  if (wall <= 0 || wall > e.house.wallCount()) return;
  PlacingWall plane(e, wall);
  // When the plane was not entered there is nothing to leave, so this return passes `Leave` by.
  if (!plane.entered()) return;
  for (;;) {
    Vec3 base;
    if (!PlaceAtPoint(e, " Нагель. Базовая точка; Dowel. Base point; Tybel. Punkt bazowy"_cp866, base)) break;
    AskCursorStep(e, base);
    for (;;) {
      Vec3 p1, p2;
      if (!PlaceAtPoint(e, " Нагель. Начало; Dowel. Start; Tybel. Pocz~atek"_cp866, p1)) break;
      if (!PlaceAtPoint(e, " Нагель. Конец; Dowel. End; Tybel koniec"_cp866, p2)) break;
      // A dowel stands upright, so only the first point gives its place along the wall and the
      // second adds a height. The two may come in either order: heights 2.4 and then 0.3 are
      // stored as from 0.3 to 2.4.
      const Dowel dowel{DowelOffset(e.house, wall, p1), std::min(p1.z, p2.z), std::max(p1.z, p2.z)};
      // The name is made before the dowel is added, hence the count plus one.
      const EditResult r =
          Change(e, DowelName("нагель;dowel;tybel"_cp866, wall, e.house.wall(wall).dowelCount() + 1), [&](House& h) {
            // A full wall turns into a refusal with its message, and the house is then not taken
            // as changed.
            return AddDowel(h.wall(wall), dowel) ? kEditDone : EditResult{false, kTooManyDowels};
          });
      // This leaves the inner loop only, so after a refusal the next question is the base point
      // again.
      if (!r) break;
    }
  }
  // Every way out of the loops is a break, so a plane that was entered is also left.
  plane.Leave();
}

void ChangeDowels(HouseEditor& e) {
  Vec3 point;
  // This pick only chooses the plane to work in. The dowel picked later brings its own wall
  // number.
  const int wall =
      Pick(e, " Изменить нагель. Укажите стену; Change dowel. Show the wall; Zmie~n tybel. Poka~z ~scian~e"_cp866,
           kPickWall, point);
  if (wall <= 0 || wall > e.house.wallCount()) return;
  PlacingWall plane(e, wall);
  if (!plane.entered()) return;
  for (;;) {
    Vec3 base;
    const int index = Pick(e, " Изменить нагель; Change dowel; Zmie~n tybel"_cp866, kPickDowel, base);
    if (index < 1) break;
    AskCursorStep(e, base);
    Vec3 p1, p2;
    // Here a refused point ends the whole command, unlike in `CreateDowels`, where it leads back
    // to the base point.
    if (!PlaceAtPoint(e, " Изменить нагель. Начало; Change dowel. Start; Zmie~n tybel. Pocz~atek"_cp866, p1)) break;
    // `PickPoint` reports here how the pick was answered; -1 means that the heights are kept, and
    // `p2` is then not read.
    int answer = 0;
    if (!PickPoint(e,
                   " Изменить нагель. Конец (]-высоту не менять); Change dowel. End (]-keep the heights);"
                   " Zmie~n tybel. Koniec (]-wysoko~sci nie zmieniaj)"_cp866,
                   p2, &answer))
      break;
    const WallItem item = SplitDowelIndex(index);
    // Worked out from the dowel's own wall and before the edit begins, so the closure only stores
    // a finished number.
    const float offset = DowelOffset(e.house, item.wall, p1);
    ChangeDowel(e, item, [&](Dowel& dowel) {
      dowel.offset = offset;
      // The comma keeps both heights under the one condition; as two statements the second would
      // be stored even when the heights are to be kept.
      if (answer != -1) dowel.fromHeight = std::min(p1.z, p2.z), dowel.toHeight = std::max(p1.z, p2.z);
    });
  }
  plane.Leave();
}

// Asks for a dowel and a confirmation in turn. A refused pick and a "no" both end the command;
// they do not merely skip one dowel.
void DeleteDowels(HouseEditor& e) {
  for (;;) {
    Vec3 point;
    const int index = Pick(e, " Удалить нагель; Delete dowel; Usu~n tybla"_cp866, kPickDowel, point);
    if (index < 1) return;
    if (!AskYes(e, " Удалить нагель? (Y/N); Delete dowel? (Y/N); Usu~n tybla? (Y/N)"_cp866)) return;
    const WallItem item = SplitDowelIndex(index);
    // The name takes the number the dowel had before it was erased.
    Change(e, DowelName("удаление нагеля;deleting dowel;usuni~ecie tybla"_cp866, item.wall, item.item),
           [&](House& h) {
             auto& dowels = h.wall(item.wall).dowels;
             // The later dowels of the wall move down by one: with 2 of 4 erased, 3 and 4 become 2
             // and 3. That is why each round picks anew and keeps no index.
             dowels.erase(dowels.begin() + (item.item - 1));
             return kEditDone;
           });
  }
}

// Whether a combined axis number is one of the axes a beam of `direction` lies between.
bool AxisCarriesBeam(const House& house, int direction, int axis) {
  // Combined numbers run through the Y=Const axes first and then the X=Const axes. With 3 of the
  // former and 4 of the latter, direction 1 accepts 1 to 3, and any other direction 4 to 7.
  const int ny = house.yAxisCount();
  return direction == 1 ? axis >= 1 && axis <= ny : axis > ny && axis <= ny + house.xAxisCount();
}

void CreateBeams(HouseEditor& e) {
  Vec3 point;
  const int a = Pick(e,
                     " Балка между стенами. Укажите ось стены 1; Beam between walls. Show wall axis 1;"
                     " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 1"_cp866,
                     kPickAxis, point);
  if (a <= 0) return;
  const int b = Pick(e,
                     " Балка между стенами. Укажите ось стены 2; Beam between walls. Show wall axis 2;"
                     " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 2"_cp866,
                     kPickAxis, point);
  if (b <= 0) return;
  const int ny = e.house.yAxisCount();
  // Two axes are parallel when both numbers lie on the same side of `ny`. With `ny` 3, axes 1 and
  // 3 go together, while 2 and 5 are refused.
  if ((a <= ny) != (b <= ny)) return ShowRefusal(e, {false, kNotParallel});
  // The order of the picks does not matter: the lower number becomes the start axis, and its plane
  // is the one the beam is placed in.
  const int start = std::min(a, b), end = std::max(a, b);
  // One axis is enough to tell the direction, since the test above has put both in the same set.
  const int direction = start <= ny ? 1 : 2;
  WallPlaneSave save;
  // The combined axis number is handed over negated, here and in `MoveBeam`; the sign has to be
  // kept.
  if (!EnterWallPlane(e.edits.g, e.house, -start, save)) return;
  RedrawAll(e.edits.g);
  for (;;) {
    Vec3 p;
    if (!PlaceAtPoint(e, " Положение балки;Position;Po~lo~zenie belki"_cp866, p)) break;
    // In the plane of a Y=Const axis only x and z are free, so x places a beam of direction 1; for
    // direction 2 it is y. The projections are not set here and keep the defaults of `Beam`.
    const Beam beam{.direction = direction, .position = direction == 1 ? p.x : p.y, .height = p.z,
                    .axisBegin = start, .axisEnd = end};
    const EditResult r = Change(e, NumberedName("балка;beam;belka"_cp866, e.house.beamCount() + 1), [&](House& h) {
      return AddBeam(h, beam) ? kEditDone : EditResult{false, kTooManyBeams};
    });
    // A refused beam ends the placing, but still by way of the lines below that leave the plane.
    if (!r) break;
  }
  // The view is put back first, so that the redraw shows the picture from before the command.
  LeaveWallPlane(e.edits.g, save);
  RedrawAll(e.edits.g);
}

// Deletes beams until a pick or the question is refused.
void DeleteBeams(HouseEditor& e) {
  for (;;) {
    Vec3 point;
    const int beam = Pick(e, " Удалить балку; Delete beam; Usun~a~c belk~e"_cp866, kPickBeam, point);
    if (beam < 1 || beam > e.house.beamCount()) return;
    if (!AskYes(e, " Удалить балку? (Y/N); Delete beam? (Y/N); Usun~a~c belk~e? (Y/N)"_cp866)) return;
    Change(e, NumberedName("удаление балки;deleting beam;usuni~ecie belki"_cp866, beam), [&](House& h) {
      // Beams above the erased one move down by one, so the next round needs a fresh pick.
      h.beams.erase(h.beams.begin() + (beam - 1));
      return kEditDone;
    });
  }
}

using EditorRow = MenuRow<HouseEditor>;

constexpr EditorRow kDowelsRows[] = {
    EditorRow::Title("Нагели;Dowels;Tybel"_cp866),
    EditorRow::Item(1, "1", "Создать;Create;Wykonaj"_cp866).Runs(&RowCommand<&CreateDowels>),
    EditorRow::Item(2, "2", "Изменить;Change;Zmie~n"_cp866).Runs(&RowCommand<&ChangeDowels>),
    EditorRow::Item(3, "3", "Удалить;Delete;Usu~n"_cp866).Runs(&RowCommand<&DeleteDowels>),
};
constexpr MenuTable<HouseEditor> kDowelsMenu{"dowels", kDowelsRows};

// Item 2 of the beams menu: the dialog of a picked beam. Left by a key of a
// menu further out, the beams menu is left too.
RowNext ChangeBeamRow(HouseEditor& e, const RowChoice&) {
  Vec3 point;
  const int beam = Pick(e, " Изменить балку; Change beam; Zmeni~c belk~e"_cp866, kPickBeam, point);
  // Without a valid beam the dialog is not opened and the beams menu simply stays.
  if (beam <= 0 || beam > e.house.beamCount()) return ShowAgain();
  const MenuResult result = BeamDialog(e, beam);
  // Only a plain step back keeps the beams menu open; any other end is passed outwards unchanged
  // below.
  if (result.end == MenuEnd::back) return ShowAgain();
  RedrawAll(e.edits.g);  // the picked beam's mark goes
  return EndMenu(result);
}

constexpr EditorRow kBeamsRows[] = {
    EditorRow::Title("Балки;Beams;Belka"_cp866),
    EditorRow::Item(1, "1", "Создать;Create;Wykonaj"_cp866).Runs(&RowCommand<&CreateBeams>),
    EditorRow::Item(2, "2", "Изменить;Change;Zmie~n"_cp866).Runs(&ChangeBeamRow),
    EditorRow::Item(3, "3", "Удалить;Delete;Usu~n"_cp866).Runs(&RowCommand<&DeleteBeams>),
};
constexpr MenuTable<HouseEditor> kBeamsMenu{"beams", kBeamsRows};

// What the dowel dialog works on: the dowel, by its wall and number.
struct DowelRun {
  HouseEditor& e;
  // Only the numbers are kept. The wall and the dowel are looked up at each call, so the rows show
  // the state after the last edit and hold no reference across it.
  WallItem item;
  const Wall& wall() const { return e.house.wall(item.wall); }
  // The number must lie between 1 and the wall's dowel count; the rows that change it keep to
  // this.
  const Dowel& dowel() const { return wall().dowels[std::size_t(item.item - 1)]; }
};
using DowelRow = MenuRow<DowelRun>;

// Item 1: another wall, and there its dowel of the same number or its last.
RowNext ChooseDowelWall(DowelRun& run, const RowChoice& choice) {
  HouseEditor& e = run.e;
  // The key that chose the row is a digit and is passed on as its value: '3' - '0' is 3.
  const int w = GetMenuInteger(e.edits.g.ui, choice.key - '0');
  if (w < 1 || w > e.house.wallCount()) {
    ShowRefusal(e, {false, kNoSuchWall});
    return ShowAgain();
  }
  const int count = e.house.wall(w).dowelCount();
  // This test must come before the assignment below: with no dowels the smaller number would be 0,
  // and `dowel()` would read before the first element.
  if (count == 0) {
    ShowRefusal(e, {false, kNoSuchDowel});
    return ShowAgain();
  }
  // From dowel 5, a wall with 3 dowels shows its dowel 3 and a wall with 8 its dowel 5. Wall and
  // number are set together, so they always fit each other.
  run.item = {w, std::min(run.item.item, count)};
  return ShowAgain();
}

RowNext ChooseDowel(DowelRun& run, const RowChoice& choice) {
  const int k = GetMenuInteger(run.e.edits.g.ui, choice.key - '0');
  // The limit is the count of the wall now shown, which item 1 may have changed.
  if (k < 1 || k > run.wall().dowelCount()) {
    ShowRefusal(run.e, {false, kNoSuchDowel});
    return ShowAgain();
  }
  run.item.item = k;
  return ShowAgain();
}

// One body serves the offset and both heights. The typed value goes in as it is, so the two
// heights are not put in order here as they are when placed with the cursor.
template <float Dowel::*field>
RowNext SetDowelField(DowelRun& run, const RowChoice& choice) {
  ChangeDowel(run.e, run.item, [&](Dowel& d) { d.*field = choice.typed; });
  return ShowAgain();
}

constexpr DowelRow kDowelRows[] = {
    DowelRow::Title("Нагель;Dowel;Tubel"_cp866).Shows(6, 0, [](const DowelRun& r) {
      return float(r.wall().dowelCount());
    }),
    DowelRow::Item(1, "1", "Стена;Wall;~Sciana"_cp866)
        .Typed(4, 0, [](const DowelRun& r) { return float(r.item.wall); })
        .Runs(&ChooseDowelWall),
    DowelRow::Item(2, "2", "Нагель;Dowel;Tubel"_cp866)
        .Typed(4, 0, [](const DowelRun& r) { return float(r.item.item); })
        .Runs(&ChooseDowel),
    DowelRow::Item(3, "3", "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866)
        .Typed(4, 2, [](const DowelRun& r) { return r.dowel().offset; })
        .Runs(&SetDowelField<&Dowel::offset>),
    DowelRow::Item(4, "4", "Высота начала;Height 1;Wysoko~s~c 1"_cp866)
        .Typed(4, 2, [](const DowelRun& r) { return r.dowel().fromHeight; })
        .Runs(&SetDowelField<&Dowel::fromHeight>),
    DowelRow::Item(5, "5", "Высота конца;Height 2;Wysoko~s~c 2"_cp866)
        .Typed(4, 2, [](const DowelRun& r) { return r.dowel().toHeight; })
        .Runs(&SetDowelField<&Dowel::toHeight>),
    DowelRow::Item(6, "6", "Длина;Length;D~lugo~s~c"_cp866).Shows(4, 1, [](const DowelRun& r) {
      // The heights can be typed in either order, so the difference may be negative: 2.4 and 0.3
      // still show a length of 2.1.
      return std::fabs(r.dowel().toHeight - r.dowel().fromHeight);
    }),
};
constexpr MenuTable<DowelRun> kDowelMenu{"dowel", kDowelRows};

// What the beam dialog works on.
struct BeamRun {
  HouseEditor& e;
  int number;
  // Looked up at each call, as in `DowelRun`; `number` counts from 1 and is checked before the
  // dialog opens or by its caller.
  const Beam& beam() const { return e.house.beams[std::size_t(number - 1)]; }
};
using BeamRow = MenuRow<BeamRun>;

// Items 1 and 2: an axis of the other set would make a beam no project file can hold.
template <int32_t Beam::*axisField>
RowNext SetBeamAxis(BeamRun& run, const RowChoice& choice) {
  const int axis = GetMenuInteger(run.e.edits.g.ui, choice.key - '0');
  // The direction is that of the beam as it stands, and this dialog never changes it. So each axis
  // can be replaced on its own and still be parallel to the other.
  if (!AxisCarriesBeam(run.e.house, run.beam().direction, axis)) {
    ShowRefusal(run.e, {false, kAxisNotOfBeam});
    return ShowAgain();
  }
  ChangeBeam(run.e, run.number, [&](Beam& b) { b.*axisField = axis; });
  return ShowAgain();
}

template <float Beam::*field>
RowNext SetBeamField(BeamRun& run, const RowChoice& choice) {
  ChangeBeam(run.e, run.number, [&](Beam& b) { b.*field = choice.typed; });
  return ShowAgain();
}

// Item 6: the beam placed with the cursor in the plane of its start axis; a
// refused pick ends the dialog as Esc does.
RowNext MoveBeam(BeamRun& run, const RowChoice&) {
  // The plane is entered, one point is taken and the plane is left again before the beam is
  // touched, so that the edit finds the usual view.
  HouseEditor& e = run.e;
  WallPlaneSave save;
  if (!EnterWallPlane(e.edits.g, e.house, -run.beam().axisBegin, save)) return ShowAgain();
  RedrawAll(e.edits.g);
  Vec3 p;
  // The outcome is kept in a variable because the plane has to be left in both cases.
  const bool placed = PlaceAtPoint(e, " Положение балки; Beam position; Po~lozenie belk~e"_cp866, p);
  LeaveWallPlane(e.edits.g, save);
  RedrawAll(e.edits.g);
  // The direction decides which coordinate counts, as in `CreateBeams`: x for 1, y otherwise.
  // Position and height go into one edit, so one undo takes both back.
  if (placed) ChangeBeam(e, run.number, [&](Beam& b) { b.position = b.direction == 1 ? p.x : p.y, b.height = p.z; });
  if (!placed) return EndMenu({MenuEnd::back, keys::kEsc});
  return ShowAgain();
}

constexpr BeamRow kBeamRows[] = {
    BeamRow::Title("Балка;Beam;Belka"_cp866),
    BeamRow::Item(1, "1", "Ось начала;Start axis;O~s pocz~atku"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return float(r.beam().axisBegin); })
        .Runs(&SetBeamAxis<&Beam::axisBegin>),
    BeamRow::Item(2, "2", "Ось конца;End axis;O~s ko~nca"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return float(r.beam().axisEnd); })
        .Runs(&SetBeamAxis<&Beam::axisEnd>),
    BeamRow::Item(3, "3", "Направление;Direction;Kierunek"_cp866)
        .Shows(4, 1, [](const BeamRun& r) { return float(r.beam().direction); })
        .Runs([](BeamRun& r, const RowChoice&) {
          RedrawAll(r.e.edits.g);
          return ShowAgain();
        }),
    BeamRow::Item(4, "4", "Высота;Height;Wysoko~s~c"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return r.beam().height; })
        .Runs(&SetBeamField<&Beam::height>),
    BeamRow::Item(5, "5", "Смещение;Offset;Przesuni~ecie"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return r.beam().position; })
        .Runs(&SetBeamField<&Beam::position>),
    BeamRow::Item(6, "6", "Изменить положение;Change position;Zmie~n po~lozenie"_cp866).Runs(&MoveBeam),
    BeamRow::Item(7, "7", "Выпуск начала;Beginning projection;Wyst~ep poz~catku"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return r.beam().projectionBegin; })
        .Runs(&SetBeamField<&Beam::projectionBegin>),
    BeamRow::Item(8, "8", "Выпуск конца;End projection;Wyst~ep ko~nca"_cp866)
        .Typed(4, 1, [](const BeamRun& r) { return r.beam().projectionEnd; })
        .Runs(&SetBeamField<&Beam::projectionEnd>),
};
constexpr MenuTable<BeamRun> kBeamMenu{"beam", kBeamRows};

}  // namespace

void ListDowelsBeamsMenus(std::vector<ListedMenu>& menus) {
  menus.push_back(ListMenu(kDowelsMenu));
  menus.push_back(ListMenu(kDowelMenu));
  menus.push_back(ListMenu(kBeamsMenu));
  menus.push_back(ListMenu(kBeamMenu));
}

MenuResult DowelsMenu(HouseEditor& e) { return RunMenu(e.edits.g.ui, e.edits.g.menuOps, kDowelsMenu, e); }

MenuResult BeamsMenu(HouseEditor& e) { return RunMenu(e.edits.g.ui, e.edits.g.menuOps, kBeamsMenu, e); }

// The wall and the dowel number are taken from the picked index without a test, so the index must
// be one of an existing dowel. The key that ended the menu goes back through `key`.
void DowelDialog(HouseEditor& e, int index, unsigned char& key) {
  DowelRun run{e, SplitDowelIndex(index)};
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kDowelMenu, run).key;
}

// The whole result is returned because the callers need different parts: `ChangeBeamRow` looks at
// how the menu ended, `DataSheet` only at the key.
MenuResult BeamDialog(HouseEditor& e, int number) {
  BeamRun run{e, number};
  return RunMenu(e.edits.g.ui, e.edits.g.menuOps, kBeamMenu, run);
}

}  // namespace loghouse
