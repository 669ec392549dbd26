// Rows, pages and totals of the cutting plan.
#include "documents/cutting_plan_layout.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/cp866.h"
#include "base/number_text.h"
#include "documents/cutting_plan_pieces.h"

namespace loghouse {

namespace {

// The plan menu's fit box counts from the same left edge of 25, so the two must change together.
constexpr float kLeft = 25, kFirstTop = 270;

struct Pager {
  CuttingPlanLayout& layout;
  float limitX;
  float top = kFirstTop, rowY = kFirstTop;
  void LimitLine() { layout.lines.push_back({limitX, top - 250, limitX, top, layout.pages}); }
  // Before a log: a new page when the row has fallen below the page's last row.
  void Check() {
    if (rowY < top - 230) {
      top -= 278;
      rowY = top;
      ++layout.pages;
      LimitLine();
    }
  }
};

}  // namespace

float CuttingPlanPageTop(int page) { return kFirstTop - 278 * float(page - 1); }

PageBox CuttingPlanPageBox(int page, float blankLength, float scale) {
  const float top = CuttingPlanPageTop(page);
  const float right = std::max(215.0f, kLeft + blankLength * scale) + 10;
  // The rows reach about 240 below the top; the title block stands under them.
  return {0, top - 266, right, top + 20};
}

CuttingPlanLayout LayOutCuttingPlan(const LogTable& table, const PackingInput& in, const CuttingPlan& plan,
                                    float s, float sectionHeight) {
  assert(plan.blankOfLog.size() == table.logs.size());
  CuttingPlanLayout layout;
  Pager pager{layout, kLeft + LongestStock(plan, in) * s};
  pager.LimitLine();
  layout.lines.push_back({kLeft, 280, 215, 280, 1});
  const float rowStep = 2 * sectionHeight * s + 10;
  // The pieces of each blank, in log order; an optimised plan's start after
  // the trim and have the kerf between them.
  const std::vector<std::vector<BlankPiece>> blanks = PiecesByBlank(table, plan);
  for (std::size_t b = 1; b < blanks.size(); ++b) {
    float p = plan.trim;
    for (const BlankPiece& piece : blanks[b]) {
      pager.Check();
      layout.logs.push_back({piece.log, int(b), kLeft + p * s, pager.rowY, layout.pages, piece.part, piece.parts,
                             piece.offset, piece.length});
      p = NextPosition(plan, in, p, piece.length);
    }
    pager.rowY -= rowStep;
  }
  // Each joined log on a row of its own, as the written plan lists its long logs.
  for (auto join = plan.joinPieces.begin(); join != plan.joinPieces.end();) {
    const int log = join->log;
    pager.Check();
    layout.logs.push_back({log, 0, kLeft, pager.rowY, layout.pages, 0, 1, 0, table.logs[std::size_t(log)].length,
                           JoinsText(plan, log)});
    pager.rowY -= rowStep;
    while (join != plan.joinPieces.end() && join->log == log) ++join;
  }
  for (int i = 0; i < table.count(); ++i) {
    if (!IsLongLog(table, plan, in, i)) continue;
    pager.Check();
    layout.logs.push_back({i, 0, kLeft, pager.rowY, layout.pages, 0, 1, 0, table.logs[std::size_t(i)].length});
    pager.rowY -= rowStep;
  }
  return layout;
}

std::string CuttingVolumesText(double cm, float H, float W) {
  const double beam = cm * H * W / 1e6, round = 0.785 * cm * W * W / 1e6;
  std::string text(" Брус "_cp866);
  text.append(FormatNumber(float(beam), 6, 3)).append(" куб.м, Круг "_cp866);
  text.append(FormatNumber(float(round), 6, 3)).append(" куб.м"_cp866);
  return text;
}

CuttingTotals CuttingPlanTotals(const PackingInput& in, const CuttingStats& stats, float H, float W, int language) {
  CuttingTotals t;
  const double n = stats.blankCount, length = in.blankLength;
  const double total = n * length;
  auto volumes = [&](double cm) { return CuttingVolumesText(cm, H, W); };
  t.blanks = std::string(language == 2 ? "Bale surowe" : "Заготовки "_cp866);
  t.blanks.append(FormatNumber(float(n), 3, 0)).append("x").append(FormatNumber(float(length), 3, 0));
  t.blanks.append("=").append(FormatNumber(float(total), 4, 0)).append(" см,"_cp866).append(volumes(total));
  t.longLogs = stats.longLogCount > 0;
  t.waste = total - double(stats.sumLogLength);
  if (!t.longLogs) {
    t.rest = std::string("Отходы             "_cp866);
    t.rest.append(FormatNumber(float(t.waste), 4, 0)).append(" см,"_cp866).append(volumes(t.waste));
  } else {
    t.rest = std::string("Длинных бревен "_cp866) + FormatNumber(float(stats.longLogCount), 3, 0);
  }
  return t;
}

}  // namespace loghouse
