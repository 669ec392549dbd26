// The file rows of a menu table made from the export registry: one row for
// each registry row of a menu, with its key and its item text, shown as its
// item when the registry lists it and otherwise a key the menu takes unseen.
// A new format then needs no change to the menus that offer it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "output/exporters.h"
#include "ui/menu_table.h"

namespace loghouse {

// The keys that choose a registry row: its one digit, in text that lives as
// long as the program, as the table's keys must.
inline std::string_view ExportRowKeys(const Exporter& row) {
  constexpr std::string_view kDigits = "0123456789";
  return kDigits.substr(std::size_t(row.key - '0'), 1);
}

// The rows of `menu`, in the registry's order, each running `run` (which finds
// its registry row by the key chosen).
template <typename Context>
std::vector<MenuRow<Context>> ExportMenuRows(ExportMenu menu, typename MenuRow<Context>::RunFn run) {
  std::vector<MenuRow<Context>> rows;
  for (const Exporter& row : Exporters()) {
    if (row.menu != menu) continue;
    const int item = row.listed ? row.key - '0' : kKeysOnly;
    rows.push_back(MenuRow<Context>::Item(item, ExportRowKeys(row), row.label).Runs(run));
  }
  return rows;
}

}  // namespace loghouse
