// Fuzz target of the project file reader and of the log generation over what
// it reads: no input may crash either, change the house when it is refused,
// exceed a table's capacity, give other logs with the bounded searches than
// with the plain loops, or fail to come back the same after writing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/house_model.h"
#include "model/log_generation.h"
#include "model/project_file.h"

namespace {

using namespace loghouse;

void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireWithinCapacities(const House& house, const LogTable& logs) {
  Require(house.xAxisCount() <= kMaxAxesPerSet && house.yAxisCount() <= kMaxAxesPerSet);
  Require(house.wallCount() <= kMaxWalls && house.beamCount() <= kMaxBeams);
  Require(house.openingTypeCount() <= kMaxOpeningTypes);
  for (const Wall& wall : house.walls) {
    Require(wall.tierCount() >= 1 && wall.tierCount() <= kMaxTiers);
    Require(wall.openingCount() <= kMaxOpenings && wall.dowelCount() <= kMaxDowels);
    Require(WallAxesValid(house, wall));
  }
  for (const OpeningType& type : house.openingTypes) Require(type.name.size() <= std::size_t(kMaxOpeningTypeName));
  Require(logs.count() <= kMaxLogs);
  for (const Log& log : logs.logs) {
    Require(log.lowerCuts.size() <= std::size_t(kMaxLogCuts) && log.upperCuts.size() <= std::size_t(kMaxLogCuts));
    Require(log.holes.size() <= std::size_t(kMaxLogHoles));
  }
}

bool Same(float a, float b) { return a == b || (a != a && b != b); }

bool SameCuts(const std::vector<LogCut>& a, const std::vector<LogCut>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i].position, b[i].position) || !Same(a[i].angle, b[i].angle) || !Same(a[i].width, b[i].width) ||
        !Same(a[i].depth, b[i].depth) || a[i].kind != b[i].kind)
      return false;
  return true;
}

bool SameTables(const LogTable& a, const LogTable& b) {
  if (a.count() != b.count()) return false;
  for (std::size_t i = 0; i < a.logs.size(); ++i) {
    const Log& x = a.logs[i];
    const Log& y = b.logs[i];
    if (!Same(x.x, y.x) || !Same(x.y, y.y) || !Same(x.z, y.z) || !Same(x.length, y.length) || x.wall != y.wall ||
        x.tier != y.tier || x.course != y.course || x.piece != y.piece || x.beginEnd != y.beginEnd ||
        x.endEnd != y.endEnd || x.half != y.half || x.group != y.group || x.holes.size() != y.holes.size() ||
        !SameCuts(x.lowerCuts, y.lowerCuts) || !SameCuts(x.upperCuts, y.upperCuts))
      return false;
    for (std::size_t h = 0; h < x.holes.size(); ++h)
      if (!Same(x.holes[h], y.holes[h])) return false;
  }
  return true;
}

// The text of a new house, written once: every input is read into a new
// house, and a refused one must leave it so.
const std::string& NewHouseText() {
  static const std::string text = [] {
    House house;
    NewDefaultHouse(house);
    return WriteProjectText(house, house.projectTitle);
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  House house;
  NewDefaultHouse(house);
  const std::string& before = NewHouseText();

  const ProjectReadResult result = ReadProjectText(text, house, "fuzz.dom");
  if (!result.ok) {
    Require(WriteProjectText(house, house.projectTitle) == before);
    Require(!FormatFileMessage(result.message, 0).empty() && !FileMessageForTerminal(result.message).empty());
    return 0;
  }

  LogTable logs;
  GenerateLogs(house, logs);
  RequireWithinCapacities(house, logs);
  // The bounded searches give the table of the plain loops (checked where
  // the plain loops are quick).
  if (logs.count() <= 300) {
    House plainHouse = house;
    LogTable plain;
    GenerateLogs(plainHouse, plain, {PairSearch::plainLoops, PairSearch::plainLoops, PairSearch::plainLoops});
    Require(SameTables(plain, logs));
  }

  // What the program writes it reads back, and writing that again gives the same text.
  const std::string written = WriteProjectText(house, house.projectTitle);
  House again;
  NewDefaultHouse(again);
  Require(ReadProjectText(written, again, "again.dom").ok);
  Require(WriteProjectText(again, again.projectTitle) == written);
  return 0;
}
