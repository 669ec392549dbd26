// The tier dialog of one wall: the current tier, its course range, log-end
// projections, gable steps and end shapes, new and deleted tiers, and the
// wall's colour.
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/number_text.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

// The prompt of item 1: the tier count in its place in each language.
std::string TierPrompt(int language, int count) {
  // Any language other than 1 and 2 gets the last text, the only one that mentions 0 for deleting.
  const std::string n = FormatNumber(float(count), 3, 0);
  if (language == 1) return "Number of rows " + n + " Row";
  if (language == 2) return "Liczba stos~ow " + n + " Stos";
  return std::string("Ярусов"_cp866) + n + std::string(" Ярус (0-удалить)"_cp866);
}

// The name of a change of tier `tier` of wall `wall`.
std::string TierName(int wall, int tier) {
  return JoinedNames(NumberedName("стена;wall;~sciana"_cp866, wall), NumberedName(", ярус;, row;, stos"_cp866, tier));
}

// A change of one tier of a wall, made through the edit path.
void ChangeTier(HouseEditor& e, int wall, int tier, const std::function<void(Tier&)>& change) {
  // The change is made on the house that Change hands in, not through the const view of TierRun.
  // It reports success in every case, so an edit that may have to be refused, as in SetCourse,
  // calls Change itself. `tier` counts from 1 and must exist.
  Change(e, TierName(wall, tier), [&](House& h) {
    change(h.wall(wall).tiers[std::size_t(tier - 1)]);
    return kEditDone;
  });
}

// What the tier dialog and its sub-menus work on: the wall and its current tier.
struct TierRun {
  HouseEditor& e;
  int wall;
  // Counts from 1. tier() indexes with it unchecked, so whatever adds or deletes tiers has to
  // leave it on an existing one.
  int current;
  // Looked up anew at each call, so the rows show the values the last change left, and no
  // reference to a tier is held across an edit.
  const Tier& tier() const { return e.house.wall(wall).tiers[std::size_t(current - 1)]; }
};
using TierRow = MenuRow<TierRun>;

// Item 1: another tier, a new one above the last, or one deleted.
void ChooseTier(TierRun& run) {
  // The number typed selects the action. With 3 tiers, 2 makes tier 2 current, 4 offers a new
  // tier, 0 leads to deletion, and -5 does nothing. `current` is a reference into the run, so the
  // dialog's other rows follow the choice at once.
  HouseEditor& e = run.e;
  const int wallNumber = run.wall;
  int& current = run.current;
  MenuUi& ui = e.edits.g.ui;
  const Wall& wall = e.house.wall(wallNumber);
  int number = current;
  if (InputInteger(ui, e.edits.g.menuOps, TierPrompt(ui.uiLanguage, wall.tierCount()), number, NumberRange{-1000, 1000}) != 1) return;
  if (number >= 1 && number <= wall.tierCount()) {
    current = number;
    return;
  }
  if (number > wall.tierCount()) {
    if (!AskYes(e, " Новый ярус? (Y/N); New row? (Y/N); Nowa stos? (Y/N)"_cp866)) return;
    // The typed number goes to AddTierAbove as it is, even when it is more than one above the
    // count. Setting `current` to it afterwards relies on a success meaning that a tier of that
    // number exists.
    const EditResult r = Change(e, TierName(wallNumber, number), [&](House& h) {
      return AddTierAbove(h.wall(wallNumber), number, h.settings.defaultLogEndProjection);
    });
    // After a refusal `current` still names the tier it named before.
    if (!r) return;
    current = number;
    return;
  }
  if (number != 0) return;
  // Offers the current tier as the one to delete; another number may be typed over it. That number
  // is not compared with the tier count here: DeleteTier's result decides whether the edit stands.
  int doomed = current;
  if (InputInteger(ui, e.edits.g.menuOps, " Удалить ярус; Delete row; Usu~n stos"_cp866, doomed, NumberRange{-1000, 1000}) != 1) return;
  if (!AskYes(e, " Удалить ярус? (Y/N); Delete row? (Y/N); Usu~n stos? (Y/N)"_cp866)) return;
  const EditResult r =
      Change(e, JoinedNames(NumberedName("стена;wall;~sciana"_cp866, wallNumber),
                            NumberedName(", удаление яруса;, deleting row;, usuni~ecie stosu"_cp866, doomed)),
             [&](House& h) { return DeleteTier(h.wall(wallNumber), doomed); });
  if (!r) return;
  // The count is read again after the deletion, and the last tier becomes current whichever one
  // went: with 4 tiers and tier 2 current, deleting tier 1 leaves tier 3 current.
  current = e.house.wall(wallNumber).tierCount();
}

// A gable step typed into the start (item 2), the end (3) or both (1).
template <bool begin, bool end>
RowNext SetGableStep(TierRun& run, const RowChoice& choice) {
  // Both fields are set within one Change, so item 1 is a single edit. That row displays only the
  // start step: with 10 at the start and 20 at the end it shows 10, and typing 15 makes both 15.
  ChangeTier(run.e, run.wall, run.current, [&](Tier& t) {
    if (begin) t.beginGableStep = choice.typed;
    if (end) t.endGableStep = choice.typed;
  });
  return ShowAgain();
}

// Any key but its items goes back to the tier dialog.
constexpr TierRow kGableRows[] = {
    TierRow::Title("Фронтон;Gable;Wyst~ep"_cp866),
    TierRow::Item(1, "1", "Шаг фронтона;Gable step;Wyst~ep"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return r.tier().beginGableStep; })
        .Runs(&SetGableStep<true, true>),
    TierRow::Item(2, "2", "Шаг начала фронтона;Start gable step;Wyst~ep pocz~atku"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return r.tier().beginGableStep; })
        .Runs(&SetGableStep<true, false>),
    TierRow::Item(3, "3", "Шаг конца фронтона;End gable step;Wyst~ep ko~nca"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return r.tier().endGableStep; })
        .Runs(&SetGableStep<false, true>),
};
// The name is the one that item 6 of the tier menu gives to Opens; keep the two alike.
constexpr MenuTable<TierRun> kGableMenu{"gable", kGableRows};

template <int32_t Tier::*code>
float EndShapeOf(const TierRun& run) {
  // The shape codes are integers, converted because a row's shown value is a float.
  return float(run.tier().*code);
}
template <int32_t Tier::*code>
RowNext StepEndShapeOf(TierRun& run, const RowChoice&) {
  // StepEndShape gets the field itself and changes it in place, so these rows ask for no number:
  // each press moves the shape on by one step.
  ChangeTier(run.e, run.wall, run.current, [&](Tier& t) { StepEndShape(t.*code); });
  return ShowAgain();
}
template <int32_t Tier::*code>
constexpr TierRow EndShapeRow(int item, std::string_view keys, std::string_view label) {
  // The member pointer is a template argument, which gives each of the six rows its own pair of
  // plain functions. They need no captured state, so the table can be constexpr.
  return TierRow::Item(item, keys, label).Shows(4, 0, &EndShapeOf<code>).Runs(&StepEndShapeOf<code>);
}

// Any key but its items goes back to the tier dialog.
constexpr TierRow kEndShapeRows[] = {
    TierRow::Title("Законцовки бревен;Ends of logs;Ko~nce bali"_cp866),
    EndShapeRow<&Tier::upperBeginEnd>(1, "1", "Верхние начало;Upper beginning;G~orny pocz~atek"_cp866),
    EndShapeRow<&Tier::middleBeginEnd>(2, "2", "Средние начало;Middle beginning;~Srodkowy pocz~atek"_cp866),
    EndShapeRow<&Tier::lowerBeginEnd>(3, "3", "Нижние начало;Low beginning;Dolny pocz~atek"_cp866),
    EndShapeRow<&Tier::upperEndEnd>(4, "4", "Верхние конец;Upper end;G~orny koniec"_cp866),
    EndShapeRow<&Tier::middleEndEnd>(5, "5", "Средние конец;Middle end;~Srodkowy koniec"_cp866),
    EndShapeRow<&Tier::lowerEndEnd>(6, "6", "Нижние конец;Low end;Dolny koniec"_cp866),
};
constexpr MenuTable<TierRun> kEndShapeMenu{"ends of logs", kEndShapeRows};

const std::string_view kCoursesOutOfOrder =
    " Нижний венец яруса выше верхнего; The row's lower course is above its upper one;"
    " Dolny wieniec stosu jest wy~zej g~ornego"_cp866;

// Items 2 and 3: a course number a project file can hold, so that a save
// reads back, and no lower course above the upper one, where the tier would
// silently lose every log.
template <int32_t Tier::*course>
RowNext SetCourse(TierRun& run, const RowChoice& choice) {
  // The digit pressed doubles as the item number: '2' reads item 2 and '3' item 3. A course row
  // moved to another place must keep its key equal to its item number, or the value of a different
  // row would be read.
  const int number = GetMenuInteger(run.e.edits.g.ui, choice.key - '0');
  // Checked before Change, so a number that is not accepted never becomes an edit.
  if (!CourseNumberAccepted(run.e, number)) return ShowAgain();
  Change(run.e, TierName(run.wall, run.current), [&](House& h) {
    Tier& t = h.wall(run.wall).tiers[std::size_t(run.current - 1)];
    t.*course = number;
    // The test comes after the assignment, to compare the new value with the other bound; a false
    // result makes Change drop the assignment. Equal courses pass, giving a tier of one course.
    // The order of typing matters: to move a tier from courses 1-5 to 8-12 the upper course goes
    // first, since a lower course of 8 is refused while the upper one is 5.
    return t.lowerCourse <= t.upperCourse ? kEditDone : EditResult{false, kCoursesOutOfOrder};
  });
  return ShowAgain();
}

template <float Tier::*projection>
RowNext SetProjection(TierRun& run, const RowChoice& choice) {
  // Unlike a course, a projection is taken as typed, with no further test here.
  ChangeTier(run.e, run.wall, run.current, [&](Tier& t) { t.*projection = choice.typed; });
  return ShowAgain();
}

template <const MenuTable<TierRun>& menu>
RowNext SubMenu(TierRun& run, const RowChoice&) {
  // The sub-menu works on the same run, so it edits the tier that is current in the dialog. Its
  // result is dropped: the key that closed it only brings the tier dialog back and is not acted on
  // there.
  RunMenu(run.e.edits.g.ui, run.e.edits.g.menuOps, menu, run);
  return ShowAgain();
}

constexpr TierRow kTierRows[] = {
    TierRow::Title("Стена. Число ярусов в стене;Number of rows;Liczba stos~ow w ~scianie"_cp866)
        .Shows(4, 0, [](const TierRun& r) { return float(r.e.house.wall(r.wall).tierCount()); })
        .LabelFrom([](const TierRun& r) {
          // The wall number goes into the first language variant only, ahead of the first ";":
          // wall 3 gives "Стена 3. Число ярусов в стене", while the other two variants stay as
          // they are.
          return std::string("Стена "_cp866) + std::to_string(r.wall) +
                 std::string(". Число ярусов в стене;Number of rows;Liczba stos~ow w ~scianie"_cp866);
        }),
    TierRow::Item(1, "1", "Ярус;Row;Stos"_cp866)
        .Shows(4, 0, [](const TierRun& r) { return float(r.current); })
        .Runs(&RowCommand<&ChooseTier>),
    TierRow::Item(2, "2", "Нижний венец;Lower log;Dolny wieniec"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return float(r.tier().lowerCourse); })
        .Runs(&SetCourse<&Tier::lowerCourse>),
    TierRow::Item(3, "3", "Верхний венец;Upper log;G~orny wieniec"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return float(r.tier().upperCourse); })
        .Runs(&SetCourse<&Tier::upperCourse>),
    TierRow::Item(4, "4", "Выпуск начала бревна;Log start projection;Obci~ecie pocz~atku"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return r.tier().beginProjection; })
        .Runs(&SetProjection<&Tier::beginProjection>),
    TierRow::Item(5, "5", "Выпуск конца бревна;Log end projection;Obci~ecie ko~nca"_cp866)
        .Typed(4, 2, [](const TierRun& r) { return r.tier().endProjection; })
        .Runs(&SetProjection<&Tier::endProjection>),
    TierRow::Item(6, "6", "Фронтон;Gable;Wyst~ep"_cp866).Runs(&SubMenu<kGableMenu>).Opens("gable"),
    TierRow::Item(7, "7", "Голубая;Blue;Niebieska"_cp866)
        .LabelFrom([](const TierRun& r) {
          // The label names the present colour, taken from the parity of the wall's direction: 2
          // shows yellow, 3 shows blue. The fixed label above it is replaced whenever the row has
          // a wall to look at.
          return std::string(r.e.house.wall(r.wall).direction % 2 == 0 ? "Желтая;Yellow;~Z~o~lta"_cp866
                                                                       : "Голубая;Blue;Niebieska"_cp866);
        })
        .Runs([](TierRun& r, const RowChoice&) {
          // The colour belongs to the wall as a whole, so this goes through Change with the wall's
          // name instead of ChangeTier, and `current` plays no part.
          Change(r.e, NumberedName("цвет стены;colour of wall;kolor ~sciany"_cp866, r.wall), [&](House& h) {
            ToggleWallColour(h.wall(r.wall));
            return kEditDone;
          });
          return ShowAgain();
        }),
    TierRow::Item(8, "8", "Законцовки бревен;Ends of logs;Ko~nce bali"_cp866)
        .Runs(&SubMenu<kEndShapeMenu>)
        .Opens("ends of logs"),
};
constexpr MenuTable<TierRun> kTierMenu{"tier", kTierRows};

}  // namespace

void ListTierMenus(std::vector<ListedMenu>& menus) {
  // The three tables share one type although their row counts differ, which lets a single loop
  // list them. A new sub-menu of this dialog has to be added here as well.
  for (const MenuTable<TierRun>* table : {&kTierMenu, &kGableMenu, &kEndShapeMenu}) menus.push_back(ListMenu(*table));
}

MenuResult TierDialog(HouseEditor& e, int wall) {
  // Opens on the last tier: a wall with 3 tiers starts at 3. The wall needs at least one, because
  // the rows read tier `current` as soon as they are shown. The run lives in this frame, so the
  // chosen tier is forgotten when the dialog closes.
  TierRun run{e, wall, e.house.wall(wall).tierCount()};
  return RunMenu(e.edits.g.ui, e.edits.g.menuOps, kTierMenu, run);
}

}  // namespace loghouse
