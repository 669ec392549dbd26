// The log table as CSV text.
#include "output/log_table_csv.h"

#include <cmath>
#include <cstdio>

namespace loghouse {

namespace {

// Builds the log table as CSV text with CRLF line ends, section by section: a line for each row,
// then a line of totals. LogTableCsv makes the text, and WriteLogTableCsv sends it to an open
// stream that the caller still owns.
std::string Decimal(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

// Text with a comma, quote or line break is quoted and its inner quotes doubled: 5" becomes "5""".
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string LogTableCsv(const std::vector<LogTableListSection>& table) {
  std::string csv(kLogTableCsvHeader);
  csv += "\r\n";
  for (const LogTableListSection& s : table) {
    const std::string name = CsvField(s.name);
    // Three empty fields at the end keep these lines at the seven columns of the totals line.
    for (const LogTableListRow& r : s.rows)
      csv += name + "," + CsvField(r.marks) + "," + std::to_string(std::lround(r.length)) + "," +
             std::to_string(r.count) + ",,,\r\n";
    csv += name + "," + CsvField(s.totalsTitle) + ",," + std::to_string(s.count) + "," +
           Decimal(s.volumes.metres, 2) + "," + Decimal(s.volumes.beam, 3) + "," + Decimal(s.volumes.round, 3) +
           "\r\n";
  }
  return csv;
}

bool WriteLogTableCsv(const House& house, const LogTable& logs, std::FILE* out) {
  const std::string text = LogTableCsv(ListLogTable(house, logs, LogTableSections::byWalls, 0));
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
  // Checked after the flush, so that errors in writing buffered bytes count too.
  return !std::ferror(out);
}

}  // namespace loghouse
