// The table of standard opening types: the choice of a row when an opening is
// made or changed, and the table's own menu with the sub-menu of one row
// (its name, width and height).
#include <algorithm>
#include <functional>
#include <string>

#include "base/cp866.h"
#include "base/number_text.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/text_entry.h"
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

// The choice of a row: titled with one row, the defined rows as items.
struct TypeChoice {
  HouseEditor& e;
  int titleRow;
  int chosen = 0;
};
using ChoiceRow = MenuRow<TypeChoice>;

template <int k>
std::string ChoiceLabel(const TypeChoice& c) {
  const OpeningType& type = Row(c.e.house, k);
  return NameLabel(type.name) + FormatNumber(type.width, 3, 0) + "x" + FormatNumber(type.height, 3, 0);
}
template <int k>
RowNext Choose(TypeChoice& c, const RowChoice&) {
  c.chosen = k;
  return EndMenu({MenuEnd::back, static_cast<unsigned char>('0' + k)});
}
template <int k>
constexpr ChoiceRow ChoiceItem() {
  return ChoiceRow::Item(k, std::string_view("123456789").substr(k - 1, 1), "Тип проема;Opening type;Typ otworu"_cp866)
      .LabelFrom(&ChoiceLabel<k>)
      .Runs(&Choose<k>);
}

// Only the defined rows can be chosen: a digit beyond them is ignored.
constexpr ChoiceRow kChoiceRows[] = {
    ChoiceRow::Title("Проем ;Opening ;Otw~or "_cp866)
        .Shows(3, 0, [](const TypeChoice& c) { return float(c.titleRow); })
        .LabelFrom([](const TypeChoice& c) {
          return EachVariantWith("Проем ;Opening ;Otw~or "_cp866, NameLabel(Row(c.e.house, c.titleRow).name));
        }),
    ChoiceItem<1>(), ChoiceItem<2>(), ChoiceItem<3>(), ChoiceItem<4>(), ChoiceItem<5>(),
    ChoiceItem<6>(), ChoiceItem<7>(), ChoiceItem<8>(), ChoiceItem<9>(),
};
constexpr MenuTable<TypeChoice> kChoiceMenu{"choose opening type", kChoiceRows,
                                            [](const TypeChoice& c) { return c.e.house.openingTypeCount(); }};

// The sub-menu of row k until a key other than 1-3.
struct TypeRowRun {
  HouseEditor& e;
  int k;
  const OpeningType& type() const { return e.house.openingTypes[std::size_t(k - 1)]; }
};
using TypeRow = MenuRow<TypeRowRun>;

void ChangeType(TypeRowRun& run, const std::function<void(OpeningType&)>& change) {
  Change(run.e, NumberedName("тип проема;opening type;typ otworu"_cp866, run.k), [&](House& h) {
    change(h.openingTypes[std::size_t(run.k - 1)]);
    return kEditDone;
  });
}

// Names start in the interface language's alphabet; the alphabet the user had comes back after.
RowNext TypeName(TypeRowRun& run, const RowChoice&) {
  MenuUi& ui = run.e.edits.g.ui;
  const int alphabet = ui.alphabetMode;
  ui.alphabetMode = InterfaceAlphabet(ui.uiLanguage);
  std::string name = run.type().name;
  InputTextLine(ui, run.e.edits.g.menuOps, " Название; Name"_cp866, name, TextLimit{std::size_t(kMaxOpeningTypeName)});
  ui.alphabetMode = alphabet;
  if (name.size() > std::size_t(kMaxOpeningTypeName)) name.resize(kMaxOpeningTypeName);
  ChangeType(run, [&](OpeningType& t) { t.name = name; });
  return ShowAgain();
}

template <float OpeningType::*size>
RowNext SetTypeSize(TypeRowRun& run, const RowChoice& choice) {
  ChangeType(run, [&](OpeningType& t) { t.*size = choice.typed; });
  return ShowAgain();
}

constexpr TypeRow kTypeRows[] = {
    TypeRow::Title("Проем тип;Opening type;Typ otworu"_cp866).Shows(3, 0, [](const TypeRowRun& r) {
      return float(r.k);
    }),
    TypeRow::Item(1, "1", " Название; Name"_cp866)
        .LabelFrom([](const TypeRowRun& r) { return NameLabel(r.type().name); })
        .Runs(&TypeName),
    TypeRow::Item(2, "2", "Ширина проема;Opening width;Szeroko~s~c"_cp866)
        .Typed(5, 1, [](const TypeRowRun& r) { return r.type().width; })
        .Runs(&SetTypeSize<&OpeningType::width>),
    TypeRow::Item(3, "3", "Высота проема;Opening height;Wysoko~s~c"_cp866)
        .Typed(5, 1, [](const TypeRowRun& r) { return r.type().height; })
        .Runs(&SetTypeSize<&OpeningType::height>),
};
constexpr MenuTable<TypeRowRun> kTypeRowMenu{"opening type", kTypeRows};

template <int k>
std::string TableLabel(const HouseEditor& e) {
  const OpeningType& type = Row(e.house, k);
  return NameLabel(type.name) + " " + FormatNumber(type.width, 4, 0) + " x " + FormatNumber(type.height, 2, 0);
}
// A row beyond the defined ones defines every row up to it.
template <int k>
RowNext EditTypeRow(HouseEditor& e, const RowChoice&) {
  if (k > e.house.openingTypeCount())
    Change(e, NumberedName("тип проема;opening type;typ otworu"_cp866, k), [](House& h) {
      h.openingTypes.resize(std::size_t(k));
      return kEditDone;
    });
  TypeRowRun run{e, k};
  RunMenu(e.edits.g.ui, e.edits.g.menuOps, kTypeRowMenu, run);
  return ShowAgain();
}
using EditorRow = MenuRow<HouseEditor>;
template <int k>
constexpr EditorRow TableItem() {
  return EditorRow::Item(k, std::string_view("123456789").substr(k - 1, 1), "Тип проема;Opening type;Typ otworu"_cp866)
      .LabelFrom(&TableLabel<k>)
      .Runs(&EditTypeRow<k>)
      .Opens("opening type");
}
static_assert(kMaxOpeningTypes == 9, "the table has a row for each digit");

constexpr EditorRow kTableRows[] = {
    EditorRow::Title("Типов проемов;Opening types;Typ~ow otwor~ow"_cp866).Shows(3, 0, [](const HouseEditor& e) {
      return float(e.house.openingTypeCount());
    }),
    TableItem<1>(), TableItem<2>(), TableItem<3>(), TableItem<4>(), TableItem<5>(),
    TableItem<6>(), TableItem<7>(), TableItem<8>(), TableItem<9>(),
};
constexpr MenuTable<HouseEditor> kTableMenu{"opening types", kTableRows};

}  // namespace

void ListOpeningTypeMenus(std::vector<ListedMenu>& menus) {
  menus.push_back(ListMenu(kTableMenu));
  menus.push_back(ListMenu(kTypeRowMenu));
  menus.push_back(ListMenu(kChoiceMenu));
}

int ChooseOpeningType(HouseEditor& e, int row) {
  TypeChoice choice{e, std::max(row, 1)};
  RunMenu(e.edits.g.ui, e.edits.g.menuOps, kChoiceMenu, choice);
  return choice.chosen;
}

MenuResult OpeningTypeTable(HouseEditor& e) { return RunMenu(e.edits.g.ui, e.edits.g.menuOps, kTableMenu, e); }

}  // namespace loghouse
