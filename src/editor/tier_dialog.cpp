// The tier dialog of one wall: the current tier, its course range, log-end
// projections, gable steps and end shapes, new and deleted tiers, and the
// wall's colour.
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/number_text.h"
#include "editor/house_editor.h"
#include "graphics/menu.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

// The prompt of item 1: the tier count in its place in each language.
std::string TierPrompt(int language, int count) {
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
  Change(e, TierName(wall, tier), [&](House& h) {
    change(h.wall(wall).tiers[std::size_t(tier - 1)]);
    return kEditDone;
  });
}

// Item 1: another tier, a new one above the last, or one deleted.
void ChooseTier(HouseEditor& e, int wallNumber, int& current) {
  MenuUi& ui = e.g.ui;
  const Wall& wall = e.house.wall(wallNumber);
  int number = current;
  if (InputInteger(ui, e.g.menuOps, TierPrompt(ui.uiLanguage, wall.tierCount()), number) != 1) return;
  if (number >= 1 && number <= wall.tierCount()) {
    current = number;
    return;
  }
  if (number > wall.tierCount()) {
    if (!AskYes(e, " Новый ярус? (Y/N); New row? (Y/N); Nowa stos? (Y/N)"_cp866)) return;
    const EditResult r = Change(e, TierName(wallNumber, number), [&](House& h) {
      return AddTierAbove(h.wall(wallNumber), number, h.settings.defaultLogEndProjection);
    });
    if (!r) return;
    current = number;
    return;
  }
  if (number != 0) return;
  int doomed = current;
  if (InputInteger(ui, e.g.menuOps, " Удалить ярус; Delete row; Usu~n stos"_cp866, doomed) != 1) return;
  if (!AskYes(e, " Удалить ярус? (Y/N); Delete row? (Y/N); Usu~n stos? (Y/N)"_cp866)) return;
  const EditResult r =
      Change(e, JoinedNames(NumberedName("стена;wall;~sciana"_cp866, wallNumber),
                            NumberedName(", удаление яруса;, deleting row;, usuni~ecie stosu"_cp866, doomed)),
             [&](House& h) { return DeleteTier(h.wall(wallNumber), doomed); });
  if (!r) return;
  current = e.house.wall(wallNumber).tierCount();
}

void GableMenu(HouseEditor& e, int wall, int current) {
  MenuUi& ui = e.g.ui;
  for (;;) {
    const Tier& tier = e.house.wall(wall).tiers[std::size_t(current - 1)];
    SetMenuItem(ui, 0, "Фронтон;Gable;Wyst~ep"_cp866);
    SetMenuNumberItem(ui, 1, "Шаг фронтона;Gable step;Wyst~ep"_cp866, tier.beginGableStep, 4, 2);
    SetMenuNumberItem(ui, 2, "Шаг начала фронтона;Gable step at the start;Wyst~ep pocz~atku"_cp866,
                      tier.beginGableStep, 4, 2);
    SetMenuNumberItem(ui, 3, "Шаг конца фронтона;Gable step at the end;Wyst~ep ko~nca"_cp866,
                      tier.endGableStep, 4, 2);
    const unsigned char key = ShowMenu(ui, e.g.menuOps, 3);
    if (key < '1' || key > '3') return;
    const float step = GetMenuNumber(ui, key - '0');
    ChangeTier(e, wall, current, [&](Tier& t) {
      if (key != '3') t.beginGableStep = step;
      if (key != '2') t.endGableStep = step;
    });
  }
}

void EndShapeMenu(HouseEditor& e, int wall, int current) {
  MenuUi& ui = e.g.ui;
  struct Row {
    std::string_view text;
    int32_t Tier::*code;
  };
  static const Row kRows[6] = {
      {"Верхние начало;Upper beginning;G~orny pocz~atek"_cp866, &Tier::upperBeginEnd},
      {"Средние начало;Middle beginning;~Srodkowy pocz~atek"_cp866, &Tier::middleBeginEnd},
      {"Нижние начало;Low beginning;Dolny pocz~atek"_cp866, &Tier::lowerBeginEnd},
      {"Верхние конец;Upper end;G~orny koniec"_cp866, &Tier::upperEndEnd},
      {"Средние конец;Middle end;~Srodkowy koniec"_cp866, &Tier::middleEndEnd},
      {"Нижние конец;Low end;Dolny koniec"_cp866, &Tier::lowerEndEnd},
  };
  for (;;) {
    const Tier& tier = e.house.wall(wall).tiers[std::size_t(current - 1)];
    SetMenuItem(ui, 0, "Законцовки бревен;Ends of logs;Ko~nce bali"_cp866);
    for (int i = 0; i < 6; ++i) SetMenuValueItem(ui, i + 1, kRows[i].text, float(tier.*kRows[i].code), 4, 0);
    const unsigned char key = ShowMenu(ui, e.g.menuOps, 6);
    if (key < '1' || key > '6') return;
    ChangeTier(e, wall, current, [&](Tier& t) { StepEndShape(t.*kRows[key - '1'].code); });
  }
}

}  // namespace

void TierDialog(HouseEditor& e, int number, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  int current = e.house.wall(number).tierCount();
  for (;;) {
    const Wall& wall = e.house.wall(number);
    const Tier& tier = wall.tiers[std::size_t(current - 1)];
    SetMenuValueItem(ui, 0,
                     std::string("Стена "_cp866) + std::to_string(number) +
                         std::string(". Число ярусов в стене;Number of rows;Liczba stos~ow w ~scianie"_cp866),
                     float(wall.tierCount()), 4, 0);
    SetMenuValueItem(ui, 1, "Ярус;Row;Stos"_cp866, float(current), 4, 0);
    SetMenuNumberItem(ui, 2, "Нижний венец;Lower log;Dolny wieniec"_cp866, float(tier.lowerCourse), 4, 2);
    SetMenuNumberItem(ui, 3, "Верхний венец;Upper log;G~orny wieniec"_cp866, float(tier.upperCourse), 4, 2);
    SetMenuNumberItem(ui, 4, "Выпуск начала бревна;Log start projection;Obci~ecie pocz~atku"_cp866,
                      tier.beginProjection, 4, 2);
    SetMenuNumberItem(ui, 5, "Выпуск конца бревна;Log end projection;Obci~ecie ko~nca"_cp866, tier.endProjection,
                      4, 2);
    SetMenuItem(ui, 6, "Фронтон;Gable;Wyst~ep"_cp866);
    SetMenuItem(ui, 7, wall.direction % 2 == 0 ? "Желтая;Yellow;~Z~o~lta"_cp866 : "Голубая;Blue;Niebieska"_cp866);
    SetMenuItem(ui, 8, "Законцовки бревен;Ends of logs;Ko~nce bali"_cp866);
    key = ShowMenu(ui, e.g.menuOps, 8);
    switch (key) {
      case '1': ChooseTier(e, number, current); break;
      // Course numbers a project file can hold, so that a save reads back.
      case '2': case '3': {
        const int course = GetMenuInteger(ui, key - '0');
        if (!CourseNumberAccepted(e, course)) continue;
        ChangeTier(e, number, current, [&](Tier& t) { (key == '2' ? t.lowerCourse : t.upperCourse) = course; });
        break;
      }
      case '4': case '5': {
        const float projection = GetMenuNumber(ui, key - '0');
        ChangeTier(e, number, current,
                   [&](Tier& t) { (key == '4' ? t.beginProjection : t.endProjection) = projection; });
        break;
      }
      case '6': GableMenu(e, number, current); break;
      case '7':
        Change(e, NumberedName("цвет стены;colour of wall;kolor ~sciany"_cp866, number), [&](House& h) {
          ToggleWallColour(h.wall(number));
          return kEditDone;
        });
        break;
      case '8': EndShapeMenu(e, number, current); break;
      default: return;
    }
  }
}

}  // namespace loghouse
