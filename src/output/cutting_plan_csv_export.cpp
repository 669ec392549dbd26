// The cutting plan shown as a CSV file (the cutting plan's output menu): the
// bytes `--cutting-plan-csv` prints for the same plan.
#include "documents/cutting_plan_pieces.h"
#include "output/exporters.h"

namespace loghouse {

ExportResult ExportCuttingPlanCsv(const ExportSources& s) {
  return {CuttingPlanCsv(*s.house, *s.logs, *s.cutting, s.written), {}};
}

}  // namespace loghouse
