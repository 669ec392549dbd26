// The log table as rows of a spreadsheet: each section's name, its log rows
// (the marks, length and count the sheets show) and its totals, in UTF-8 and
// in the order the sheets hold them. The CSV and the workbook are made from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/log_table_layout.h"

namespace loghouse {

struct LogTableListRow {
  std::string marks;  // every mark of the group, ", " between them
  double length = 0;  // centimetres, unrounded (the sheets show it rounded)
  int count = 0;
};

struct LogTableListSection {
  std::string name;         // the heading the sheets show
  std::string totalsTitle;  // "Всего по стене 1:"
  std::vector<LogTableListRow> rows;
  int count = 0;
  double sumLength = 0;       // centimetres
  float sectionHeight = 0;    // the house's log section, for the volumes
  float sectionWidth = 0;
  SectionVolumes volumes;
};

// Every section of the table in the interface language.
std::vector<LogTableListSection> ListLogTable(const House& house, const LogTable& logs, LogTableSections sections,
                                              int language);

// A text of the sheets (code page 866, "~" before a Polish letter's base) in UTF-8.
std::string SheetTextUtf8(std::string_view cp866);

}  // namespace loghouse
