// The pieces of a cutting plan in cutting order, and its CSV.
#include "documents/cutting_plan_pieces.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "base/cp866.h"
#include "drawings/house_view.h"

namespace loghouse {

namespace {

bool IsJoined(const CuttingPlan& plan, int log) {
  const auto at = std::lower_bound(plan.joinPieces.begin(), plan.joinPieces.end(), log,
                                   [](const JoinPiece& piece, int l) { return piece.log < l; });
  return at != plan.joinPieces.end() && at->log == log;
}

}  // namespace

bool IsLongLog(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written, int log) {
  const int32_t blank = plan.blankOfLog[std::size_t(log)];
  // The optimised plan places every log it can; the written one may have been stopped.
  if (plan.optimised) return blank == 0 && !IsJoined(plan, log);
  return blank != -1 && logs.logs[std::size_t(log)].length > written.blankLength;
}

float LongestStock(const CuttingPlan& plan, const PackingInput& written) {
  if (!plan.optimised || plan.stockOfBlank.empty()) return written.blankLength + 2 * plan.trim;
  return *std::max_element(plan.stockOfBlank.begin(), plan.stockOfBlank.end());
}

std::vector<std::vector<BlankPiece>> PiecesByBlank(const LogTable& logs, const CuttingPlan& plan) {
  assert(plan.blankOfLog.size() == logs.logs.size());
  const int count = std::max(0, plan.stats.blankCount);
  std::vector<std::vector<BlankPiece>> blanks(std::size_t(count) + 1);
  auto join = plan.joinPieces.begin();
  for (int i = 0; i < logs.count(); ++i) {
    const float length = logs.logs[std::size_t(i)].length;
    const int b = plan.blankOfLog[std::size_t(i)];
    if (b >= 1 && b <= count) blanks[std::size_t(b)].push_back({i, 0, 1, 0, length});
    for (float offset = 0; join != plan.joinPieces.end() && join->log == i; ++join) {
      if (join->blank >= 1 && join->blank <= count)
        blanks[std::size_t(join->blank)].push_back({i, join->part, join->parts, offset, join->length});
      offset += join->length;
    }
  }
  return blanks;
}

float NextPosition(const CuttingPlan& plan, const PackingInput& written, float position, float length) {
  // The written rule adds the length as it is; the optimiser takes a log of
  // no length (an opening can eat a whole course) as one of length 0.
  const float gap = plan.optimised ? plan.kerf : written.gap;
  return position + ((plan.optimised ? std::max(0.0f, length) : length) + gap);
}

Log JoinPieceLog(const Log& log, const BlankPiece& piece) {
  Log part = log;
  const float begin = piece.offset, end = piece.offset + piece.length;
  part.length = piece.length;
  part.x += log.dirX * begin;
  part.y += log.dirY * begin;
  // A notch belongs to the piece its centre lies on; an opening cut (its
  // width negative) is cut on every piece it reaches, as far as it reaches.
  auto keep = [&](std::vector<LogCut>& cuts) {
    std::vector<LogCut> kept;
    for (LogCut c : cuts) {
      if (c.width < 0) {
        const float from = std::max(begin, c.position + c.width / 2), to = std::min(end, c.position - c.width / 2);
        if (!(from < to)) continue;
        c.position = (from + to) / 2;
        c.width = from - to;
      } else if (c.position < begin || c.position >= end) {
        continue;
      }
      c.position -= begin;
      kept.push_back(c);
    }
    cuts = std::move(kept);
  };
  keep(part.lowerCuts);
  keep(part.upperCuts);
  std::erase_if(part.holes, [&](float h) { return h < begin || h >= end; });
  for (float& h : part.holes) h -= begin;
  if (piece.part != 0) part.beginEnd = 0;  // a plain end where the pieces are joined
  if (piece.part != piece.parts - 1) part.endEnd = 0;
  part.group = 0;
  return part;
}

std::string JoinPieceSuffix(int part, int parts) { return std::to_string(part + 1) + "/" + std::to_string(parts); }

std::string JoinsText(const CuttingPlan& plan, int log) {
  std::string text;
  for (const JoinPiece& piece : plan.joinPieces) {
    if (piece.log != log) continue;
    text += text.empty() ? "= " : " + ";
    text += std::to_string(std::lround(double(piece.length))) + " (" + std::to_string(piece.blank) + ")";
  }
  return text;
}

std::vector<CutPiece> CutPieces(const LogTable& logs, const CuttingPlan& plan, const PackingInput& written) {
  const std::vector<std::vector<BlankPiece>> blanks = PiecesByBlank(logs, plan);
  std::vector<CutPiece> pieces;
  for (std::size_t b = 1; b < blanks.size(); ++b) {
    const bool known = plan.optimised && b <= plan.stockOfBlank.size();
    // A written plan packed with a trim was packed into the raw log less both trims.
    const float stock = known ? plan.stockOfBlank[b - 1] : written.blankLength + 2 * plan.trim;
    float position = plan.trim;
    for (const BlankPiece& piece : blanks[b]) {
      pieces.push_back({int32_t(b), stock, position, piece.log, piece.length, piece.part, piece.parts});
      position = NextPosition(plan, written, position, piece.length);
    }
  }
  const float longest = LongestStock(plan, written);
  for (int i = 0; i < logs.count(); ++i)
    if (IsLongLog(logs, plan, written, i)) pieces.push_back({0, longest, 0, i, logs.logs[std::size_t(i)].length});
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
    AppendReal(csv, piece.length);
    csv += "\r\n";
  }
  return csv;
}

}  // namespace loghouse
