// The table of standard opening types: the choice of a row when an opening is
// made or changed, and the table's own menu with the sub-menu of one row
// (its name, width and height).
#include <algorithm>
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/number_text.h"
#include "editor/house_editor.h"
#include "graphics/menu.h"
#include "graphics/text_entry.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

// A row's name as a menu label: a ";" typed into it would split the label
// into language variants.
std::string NameLabel(const std::string& name) {
  std::string label = name;
  std::replace(label.begin(), label.end(), ';', ',');
  return label;
}

const OpeningType& Row(const House& house, int row) {
  static const OpeningType kUndefined{};
  return row >= 1 && row <= house.openingTypeCount() ? house.openingTypes[std::size_t(row - 1)] : kUndefined;
}

}  // namespace

int ChooseOpeningType(HouseEditor& e, int row) {
  MenuUi& ui = e.g.ui;
  const House& house = e.house;
  row = std::max(row, 1);
  SetMenuValueItem(ui, 0, EachVariantWith("Проем ;Opening ;Otw~or "_cp866, NameLabel(Row(house, row).name)),
                   float(row), 3, 0);
  // Only the defined rows can be chosen: a digit beyond them is ignored.
  const int count = house.openingTypeCount();
  for (int k = 1; k <= count; ++k) {
    const OpeningType& type = Row(house, k);
    SetMenuItem(ui, k, NameLabel(type.name) + FormatNumber(type.width, 3, 0) + "x" + FormatNumber(type.height, 3, 0));
  }
  const unsigned char key = ShowMenu(ui, e.g.menuOps, count);
  return key >= '1' && key <= '0' + count ? key - '0' : 0;
}

namespace {

// The sub-menu of row k until a key other than 1-3.
void OpeningTypeRow(HouseEditor& e, int k) {
  MenuUi& ui = e.g.ui;
  for (;;) {
    const OpeningType& type = e.house.openingTypes[std::size_t(k - 1)];
    const auto changeType = [&](const std::function<void(OpeningType&)>& change) {
      Change(e, NumberedName("тип проема;opening type;typ otworu"_cp866, k), [&](House& h) {
        change(h.openingTypes[std::size_t(k - 1)]);
        return kEditDone;
      });
    };
    SetMenuValueItem(ui, 0, "Проем тип;Opening type;Typ otworu"_cp866, float(k), 3, 0);
    SetMenuItem(ui, 1, NameLabel(type.name));
    SetMenuNumberItem(ui, 2, "Ширина проема;Opening width;Szeroko~s~c"_cp866, type.width, 5, 1);
    SetMenuNumberItem(ui, 3, "Высота проема;Opening height;Wysoko~s~c"_cp866, type.height, 5, 1);
    const unsigned char key = ShowMenu(ui, e.g.menuOps, 3);
    if (key == '1') {
      // Names are typed in the Russian alphabet; the alphabet the user had comes back after.
      const int alphabet = ui.alphabetMode;
      ui.alphabetMode = kAlphabetRussian;
      std::string name = type.name;
      InputTextLine(ui, e.g.menuOps, " Название; Name"_cp866, name);
      ui.alphabetMode = alphabet;
      if (name.size() > std::size_t(kMaxOpeningTypeName)) name.resize(kMaxOpeningTypeName);
      changeType([&](OpeningType& t) { t.name = name; });
    } else if (key == '2' || key == '3') {
      const float size = GetMenuNumber(ui, key - '0');
      changeType([&](OpeningType& t) { (key == '2' ? t.width : t.height) = size; });
    } else {
      return;
    }
  }
}

}  // namespace

void OpeningTypeTable(HouseEditor& e, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  for (;;) {
    SetMenuValueItem(ui, 0, "Типов проемов;Tytes of opening;Typ~ow otwor~ow"_cp866,
                     float(e.house.openingTypeCount()), 3, 0);
    for (int k = 1; k <= kMaxOpeningTypes; ++k) {
      const OpeningType& type = Row(e.house, k);
      SetMenuItem(ui, k,
                  NameLabel(type.name) + " " + FormatNumber(type.width, 4, 0) + " x " + FormatNumber(type.height, 2, 0));
    }
    key = ShowMenu(ui, e.g.menuOps, kMaxOpeningTypes);
    if (key < '1' || key > '9') return;
    const int k = key - '0';
    // A row beyond the defined ones defines every row up to it.
    if (k > e.house.openingTypeCount())
      Change(e, NumberedName("тип проема;opening type;typ otworu"_cp866, k), [k](House& h) {
        h.openingTypes.resize(std::size_t(k));
        return kEditDone;
      });
    OpeningTypeRow(e, k);
  }
}

}  // namespace loghouse
