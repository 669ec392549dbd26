// The generated logs as a CSV file (house file menu key 7): the same bytes
// `--logs-csv` prints, for a spreadsheet or a script.
#include "model/log_csv.h"
#include "output/exporters.h"

namespace loghouse {

ExportResult ExportLogsCsv(const ExportSources& s) { return {LogsCsv(*s.logs), {}}; }

}  // namespace loghouse
