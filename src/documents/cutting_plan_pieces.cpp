// The pieces of a cutting plan in cutting order, and its CSV.
#include "documents/cutting_plan_pieces.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "base/cp866.h"
#include "drawings/house_view.h"

namespace loghouse {

bool IsLongLog(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written, int log) {
  const int32_t blank = plan.blankOfLog[std::size_t(log)];
  // The optimised plan places every log it can; the written one may have been stopped.
  if (plan.optimised) return blank == 0;
  return blank != -1 && logs.logs[std::size_t(log)].length > written.blankLength;
}

float LongestStock(const CuttingPlan& plan, const PackingInput& written) {
  if (!plan.optimised || plan.stockOfBlank.empty()) return written.blankLength + 2 * plan.trim;
  return *std::max_element(plan.stockOfBlank.begin(), plan.stockOfBlank.end());
}

std::vector<CutPiece> CutPieces(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written) {
  assert(plan.blankOfLog.size() == logs.logs.size());
  const int count = std::max(0, plan.stats.blankCount);
  std::vector<std::vector<int>> blanks(std::size_t(count) + 1);
  for (int i = 0; i < logs.count(); ++i) {
    const int b = plan.blankOfLog[std::size_t(i)];
    if (b >= 1 && b <= count) blanks[std::size_t(b)].push_back(i);
  }
  const float gap = plan.optimised ? plan.kerf : written.gap;
  std::vector<CutPiece> pieces;
  for (int b = 1; b <= count; ++b) {
    const bool known = plan.optimised && std::size_t(b) <= plan.stockOfBlank.size();
    // A written plan packed with a trim was packed into the raw log less both trims.
    const float stock = known ? plan.stockOfBlank[std::size_t(b - 1)] : written.blankLength + 2 * plan.trim;
    float position = plan.trim;
    for (int i : blanks[std::size_t(b)]) {
      pieces.push_back({b, stock, position, i});
      // The written rule adds the length as it is; the optimiser takes a log of
      // no length (an opening can eat a whole course) as one of length 0.
      const float length = logs.logs[std::size_t(i)].length;
      position += (plan.optimised ? std::max(0.0f, length) : length) + gap;
    }
  }
  const float longest = LongestStock(plan, written);
  for (int i = 0; i < logs.count(); ++i)
    if (IsLongLog(logs, plan, written, i)) pieces.push_back({0, longest, 0, i});
  return pieces;
}

namespace {

void AppendReal(std::string& row, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", double(value));
  row += text;
}

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a line break.
void AppendField(std::string& row, const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) {
    row += field;
    return;
  }
  row += '"';
  for (char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace

std::string CuttingPlanCsv(const House& house, const LogTable& logs, const CuttingPlan& plan,
                           const PackingInput& written) {
  std::string csv = "blank,stock,position,log,mark,length\r\n";
  for (const CutPiece& piece : CutPieces(logs, plan, written)) {
    const Log& log = logs.logs[std::size_t(piece.log)];
    csv += std::to_string(piece.blank);
    csv += ',';
    AppendReal(csv, piece.stock);
    csv += ',';
    AppendReal(csv, piece.position);
    csv += ',';
    csv += std::to_string(piece.log + 1);
    csv += ',';
    AppendField(csv, Cp866ToUtf8(LogMark(house, log)));
    csv += ',';
    AppendReal(csv, log.length);
    csv += "\r\n";
  }
  return csv;
}

}  // namespace loghouse
