// Menus as tables of rows: each row says which item it fills, which keys run
// it, its label in the three languages, how its value is shown, and what it
// runs. RunMenu shows such a table with ShowMenu, runs the rows chosen and
// says how the menu ended; the same tables are listed for the key soak.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

// How a menu ended.
enum class MenuEnd {
  back,     // Enter, Esc, "[" or "]": back to the menu that called
  leave,    // a key no row of this menu takes, handed on in `key` to the menus further out
  command,  // a key that runs another command of the menu that called, at once (a hot key)
};
struct MenuResult {
  MenuEnd end = MenuEnd::back;
  unsigned char key = 0;  // the key that ended the menu
};

// The keys that end a menu back to the one that called it.
bool IsBackKey(unsigned char key);
// A key no row took: back or leave.
MenuResult UnclaimedKey(unsigned char key);

// What a row tells the menu after it ran.
struct RowNext {
  bool endsMenu = false;
  MenuResult result;  // when the row ends the menu
};
inline RowNext ShowAgain() { return {}; }
inline RowNext EndMenu(MenuResult result) { return {true, result}; }
// After a sub-menu: it came back, so this menu is shown again; it was left
// by a key of a menu further out, so this one ends with it too.
inline RowNext AfterSubMenu(MenuResult sub) { return sub.end == MenuEnd::back ? ShowAgain() : EndMenu(sub); }

// How a row shows a value after its label.
enum class RowValue {
  none,   // a plain label
  shown,  // a number the user reads
  typed,  // a number shown and, when the row is chosen, typed in place first
};

// What a chosen row is run with.
struct RowChoice {
  unsigned char key = 0;
  float typed = 0;  // the number typed for a RowValue::typed row
};

// A row that runs `command` on the menu's context and shows the menu again.
template <auto command, typename Context>
RowNext RowCommand(Context& c, const RowChoice&) {
  command(c);
  return ShowAgain();
}

inline constexpr int kKeysOnly = -1;  // a row without an item: keys the menu takes unseen

template <typename Context>
struct MenuRow {
  using ValueFn = float (*)(const Context&);
  using LabelFn = std::string (*)(const Context&);
  using RunFn = RowNext (*)(Context&, const RowChoice&);

  int item = kKeysOnly;        // 0 the title, 1..9 an item, kKeysOnly none
  std::string_view keys;       // the keys that run it; empty: it cannot be chosen
  std::string_view label;      // "Русский;English;Polski" (code page 866): shown and listed
  RowValue value = RowValue::none;
  int width = 0, decimals = 0;
  ValueFn valueOf = nullptr;
  // A label that follows the state; `label` is then what the listing shows.
  LabelFn labelOf = nullptr;
  // Null: choosing the row shows the menu again and changes nothing.
  RunFn run = nullptr;
  // The menu the row goes into straight away, by its listed name (empty: none).
  std::string_view opens;

  // The rows a table is written with: Item(3, "3Qq", "...").Runs(&Openings).Opens("openings").
  static constexpr MenuRow Title(std::string_view label) { return Item(0, {}, label); }
  static constexpr MenuRow Item(int item, std::string_view keys, std::string_view label) {
    MenuRow row;
    row.item = item;
    row.keys = keys;
    row.label = label;
    return row;
  }
  static constexpr MenuRow KeysOnly(std::string_view keys, std::string_view label) {
    return Item(kKeysOnly, keys, label);
  }
  constexpr MenuRow Shows(int w, int d, ValueFn f) const { return WithValue(RowValue::shown, w, d, f); }
  constexpr MenuRow Typed(int w, int d, ValueFn f) const { return WithValue(RowValue::typed, w, d, f); }
  constexpr MenuRow LabelFrom(LabelFn f) const {
    MenuRow row = *this;
    row.labelOf = f;
    return row;
  }
  constexpr MenuRow Runs(RunFn f) const {
    MenuRow row = *this;
    row.run = f;
    return row;
  }
  constexpr MenuRow Opens(std::string_view menu) const {
    MenuRow row = *this;
    row.opens = menu;
    return row;
  }

 private:
  constexpr MenuRow WithValue(RowValue kind, int w, int d, ValueFn f) const {
    MenuRow row = *this;
    row.value = kind;
    row.width = w;
    row.decimals = d;
    row.valueOf = f;
    return row;
  }
};

template <typename Context>
struct MenuTable {
  std::string_view name;  // how the listing names the menu
  std::span<const MenuRow<Context>> rows;
  // The items shown (ShowMenu's count); null: up to the last row's item.
  int (*itemCount)(const Context&) = nullptr;
  // Makes the context ready each time before the menu is shown (null: nothing).
  void (*beforeShown)(Context&) = nullptr;
};

// --- The listing of every menu (--menu-table) ---------------------------------

struct ListedRow {
  int item = kKeysOnly;
  std::string keys;
  std::string label;  // as in the table, code page 866
  RowValue value = RowValue::none;
  std::string opens;
};
struct ListedMenu {
  std::string name;
  std::vector<ListedRow> rows;
};

template <typename Context>
ListedMenu ListMenu(const MenuTable<Context>& table) {
  ListedMenu menu{std::string(table.name), {}};
  for (const MenuRow<Context>& row : table.rows)
    menu.rows.push_back({row.item, std::string(row.keys), std::string(row.label), row.value, std::string(row.opens)});
  return menu;
}

// The menus as JSON, in UTF-8: a list of {"menu", "rows"}, each row
// {"key" (the first of its keys), "keys", "item", "ru", "en", "value" ("none",
// "shown" or "typed": a number is typed when it is chosen), "opens"}.
std::string MenuListingJson(const std::vector<ListedMenu>& menus);

// --- Running a table -------------------------------------------------------

// What RunMenu needs of a table apart from its context.
struct MenuShown {
  int count = 0;
  std::string hiddenKeys;  // digits of rows without an item beyond the items shown
};

// Fills item `row.item` of the strip from a row.
template <typename Context>
void FillMenuRow(MenuUi& ui, const MenuRow<Context>& row, const Context& c) {
  if (row.item < 0 || row.item > 9) return;
  const std::string made = row.labelOf ? row.labelOf(c) : std::string();
  const std::string_view label = row.labelOf ? std::string_view(made) : row.label;
  const float value = row.valueOf ? row.valueOf(c) : 0;
  switch (row.value) {
    case RowValue::none: SetMenuItem(ui, row.item, label); break;
    case RowValue::shown: SetMenuValueItem(ui, row.item, label, value, row.width, row.decimals); break;
    case RowValue::typed: SetMenuNumberItem(ui, row.item, label, value, row.width, row.decimals); break;
  }
}

// Shows the table and runs the rows chosen until a key no row takes (back or
// leave) or a row ends the menu. Rows beyond the table's item count are
// neither shown nor chosen. A `pendingKey` (not 0) is taken as chosen
// before the menu is first shown. Whatever an undo or redo throws out of the
// wait (CommandInterrupted) passes through.
template <typename Context>
MenuResult RunMenu(MenuUi& ui, MenuOps& ops, const MenuTable<Context>& table, Context& c,
                   unsigned char pendingKey = 0) {
  for (;;) {
    MenuShown shown;
    for (const MenuRow<Context>& row : table.rows) shown.count = std::max(shown.count, row.item);
    if (table.itemCount) shown.count = table.itemCount(c);
    unsigned char key = pendingKey;
    pendingKey = 0;
    if (key == 0) {
      if (table.beforeShown) table.beforeShown(c);
      // An item no row fills is shown empty, not with what the menu before left in it.
      for (int item = 1; item <= shown.count; ++item)
        if (std::none_of(table.rows.begin(), table.rows.end(), [item](const MenuRow<Context>& row) { return row.item == item; }))
          SetMenuItem(ui, item, "");
      for (const MenuRow<Context>& row : table.rows) {
        if (row.item <= shown.count) FillMenuRow(ui, row, c);
        if (row.item == kKeysOnly)
          for (const char k : row.keys)
            if (k >= '1' && k <= '9' && k - '0' > shown.count) shown.hiddenKeys.push_back(k);
      }
      key = ShowMenu(ui, ops, shown.count, shown.hiddenKeys);
    }
    // A row beyond the items shown is not there to be chosen.
    const MenuRow<Context>* chosen = nullptr;
    for (const MenuRow<Context>& row : table.rows)
      if (row.item <= shown.count && row.keys.find(char(key)) != std::string_view::npos) chosen = &row;
    if (!chosen) return UnclaimedKey(key);
    if (!chosen->run) continue;
    const float typed = chosen->item >= 1 ? GetMenuNumber(ui, chosen->item) : 0;
    const RowNext next = chosen->run(c, {key, typed});
    if (next.endsMenu) return next.result;
  }
}

}  // namespace loghouse
