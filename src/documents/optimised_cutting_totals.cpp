// Totals of an optimised cutting plan.
#include "documents/optimised_cutting_totals.h"

#include <functional>
#include <map>

#include "base/cp866.h"
#include "base/number_text.h"

namespace loghouse {

// Adds up the raw timber a plan uses and words it as two lines of totals. A plan that is not
// optimised multiplies its blank count by the length passed in, while an optimised one sums the
// stock length of each blank. That sum fills the first line and, less the logs' own length, gives
// the waste for the second.
double BoughtLength(const CuttingPlan& plan, float writtenBlankLength) {
  if (!plan.optimised) return double(plan.stats.blankCount) * double(writtenBlankLength);
  double total = 0;
  for (float stock : plan.stockOfBlank) total += stock;
  return total;
}

CuttingTotals OptimisedCuttingTotals(const CuttingPlan& plan, float H, float W, int language) {
  CuttingTotals t;
  auto volumes = [&](double cm) { return CuttingVolumesText(cm, H, W); };
  // Keyed longest first, so blanks of 600, 650 and 600 are listed as 1x650+2x600.
  std::map<float, int, std::greater<>> count;
  for (float stock : plan.stockOfBlank) ++count[stock];
  const double total = BoughtLength(plan, 0);
  t.blanks = std::string(language == 2 ? "Bale surowe " : "Заготовки "_cp866);
  bool first = true;
  for (auto [length, n] : count) {
    if (!first) t.blanks += '+';
    first = false;
    t.blanks.append(std::to_string(n)).append("x").append(FormatNumber(length, 3, 0));
  }
  if (count.empty()) t.blanks += '0';
  t.blanks.append("=").append(FormatNumber(float(total), 4, 0)).append(" см,"_cp866).append(volumes(total));
  t.longLogs = plan.stats.longLogCount > 0;
  t.waste = total - double(plan.stats.sumLogLength);
  // The waste is stored either way, but with long logs present the line gives their number
  // instead.
  if (!t.longLogs) {
    t.rest = std::string("Отходы             "_cp866);
    t.rest.append(FormatNumber(float(t.waste), 4, 0)).append(" см,"_cp866).append(volumes(t.waste));
  } else {
    t.rest = std::string("Длинных бревен "_cp866) + FormatNumber(float(plan.stats.longLogCount), 3, 0);
  }
  return t;
}

}  // namespace loghouse
