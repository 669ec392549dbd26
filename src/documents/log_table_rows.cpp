// The log table's sections and rows as a spreadsheet holds them.
#include "documents/log_table_rows.h"

#include "base/cp866.h"

namespace loghouse {

namespace {

// The letter a "~" puts on the stroke font's base letter, as the sheets draw it.
std::string_view PolishLetter(char base) {
  switch (base) {
    case 'a': return "ą";
    case 'A': return "Ą";
    case 'c': return "ć";
    case 'C': return "Ć";
    case 'e': return "ę";
    case 'E': return "Ę";
    case 'l': return "ł";
    case 'L': return "Ł";
    case 'n': return "ń";
    case 'N': return "Ń";
    case 'o': return "ó";
    case 'O': return "Ó";
    case 's': return "ś";
    case 'S': return "Ś";
    case 'z': return "ż";
    case 'Z': return "Ż";
    // The empty view tells SheetTextUtf8 that the "~" marks no letter and stays in the text as it
    // is.
    default: return {};
  }
}

}  // namespace

// Runs of code page 866 are gathered in `plain` and converted apart from the Polish letters, which
// are UTF-8 already and would be garbled by a second conversion. "D~lugo~s~c" goes out as "D",
// "ł", "ugo", "ś", "ć".
std::string SheetTextUtf8(std::string_view cp866) {
  std::string plain;
  std::string out;
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    // The bound check keeps a "~" at the very end from reading past the text; it is kept as a
    // plain character.
    const std::string_view letter = cp866[i] == '~' && i + 1 < cp866.size() ? PolishLetter(cp866[i + 1]) : "";
    if (letter.empty()) {
      plain += cp866[i];
      continue;
    }
    out += Cp866ToUtf8(plain);
    plain.clear();
    out += letter;
    // Steps over the base letter, which the Polish letter has replaced.
    ++i;
  }
  return out + Cp866ToUtf8(plain);
}

// Takes the sheets' own layout, so sections, groups and their order match the drawing; only the
// positions are dropped.
std::vector<LogTableListSection> ListLogTable(const House& house, const LogTable& logs, LogTableSections sections,
                                              int language) {
  const LogTableLayout layout = LayOutLogTable(house, logs, sections);
  std::vector<LogTableListSection> list;
  list.reserve(layout.sections.size());
  for (const TableSection& s : layout.sections) {
    LogTableListSection& out = list.emplace_back();
    out.name = SheetTextUtf8(SectionHeading(house, s, language));
    out.totalsTitle = SheetTextUtf8(SectionTotalsTitle(house, s, language));
    for (const TableLogRow& row : s.rows) {
      LogTableListRow& r = out.rows.emplace_back();
      for (const TableMarkText& mark : row.marks) {
        // A long group has several mark texts, split to fit the sheets; here they become one cell
        // again.
        if (!r.marks.empty()) r.marks += ", ";
        r.marks += SheetTextUtf8(mark.text);
      }
      // The group leader's length stands for every log counted in the row.
      r.length = double(logs.logs[std::size_t(row.log)].length);
      r.count = row.count;
    }
    out.count = s.count;
    out.sumLength = s.sumLength;
    // The house's default section serves every table section, as in DrawLogTable, so the volumes
    // agree with the drawn totals.
    out.sectionHeight = house.settings.defaultLogHeight;
    out.sectionWidth = house.settings.defaultLogWidth;
    out.volumes = SectionTotalsVolumes(s.sumLength, out.sectionHeight, out.sectionWidth);
  }
  return list;
}

}  // namespace loghouse
