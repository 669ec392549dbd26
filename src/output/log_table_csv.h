// The log table as a spreadsheet: CSV text (UTF-8, RFC 4180) and an .xlsx
// workbook, both from the rows of ListLogTable.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "documents/document_state.h"
#include "documents/log_table_rows.h"

namespace loghouse {

inline constexpr std::string_view kLogTableCsvHeader = "section,marks,length,count,metres,beam_volume,round_volume";

// The header row, then each section's log rows (the section's name, the marks,
// the length in whole centimetres as the sheets show it, the count) and its
// totals row (the totals title in place of the marks, the count, the running
// metres in 2 decimals and the volumes in cubic metres in 3). Lines end in CR LF.
std::string LogTableCsv(const std::vector<LogTableListSection>& table);

// LogTableCsv of the table by walls with the Russian texts (the
// `--log-table-csv` of the command line); false on a write error.
bool WriteLogTableCsv(const House& house, const LogTable& logs, std::FILE* out);

// A field quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// A piece of the cutting plan: its blank (0 for a log longer than a blank),
// the log's number in table order from 1, its mark and length.
struct CuttingPlanListRow {
  int blank = 0;
  int log = 0;
  std::string mark;  // UTF-8
  double length = 0;
};
// The packed logs blank by blank (table order within a blank), then the long logs.
std::vector<CuttingPlanListRow> ListCuttingPlan(const House& house, const LogTable& logs, const CuttingPlan& plan);

// The workbook's bytes, or an empty string when it could not be made.
// libxlsxwriter writes to a file name, so the workbook is made in an unnamed
// file beside `target` (O_TMPFILE, named to the library as /proc/self/fd/N),
// or where the file system has none in a private ".NAME.XXXXXX" (mkostemp,
// mode 0600, which the next save of `target` clears away should this one be
// killed), and read back; the caller saves the bytes over `target` as every
// other file.
// Sheet "Log table": the CSV's columns, each section's totals summing its rows
// with formulas (their values stored too), lengths shown as whole
// centimetres, metres in 2 decimals and volumes in 3. Sheet "Cutting plan"
// (when `plan` is given): blank, log, mark and length, with the totals of
// blanks and length as formulas.
std::string LogTableXlsx(const std::vector<LogTableListSection>& table, const std::vector<CuttingPlanListRow>* plan,
                         const std::filesystem::path& target);

}  // namespace loghouse
