// The log table's rows of the export registry (the log table menu's keys 8
// and 9): the table as CSV and as an .xlsx workbook with the cutting plan.
#include "output/exporters.h"
#include "output/log_table_csv.h"

namespace loghouse {

ExportResult ExportLogTableCsv(const ExportSources& s) {
  return {LogTableCsv(ListLogTable(*s.house, *s.logs, s.tableSections, s.language)), {}};
}

ExportResult ExportLogTableXlsx(const ExportSources& s) {
  const auto table = ListLogTable(*s.house, *s.logs, s.tableSections, s.language);
  std::vector<CuttingPlanListRow> plan;
  if (s.cutting) plan = ListCuttingPlan(*s.house, *s.logs, *s.cutting);
  return {LogTableXlsx(table, s.cutting ? &plan : nullptr, s.target), {}};
}

}  // namespace loghouse
