// Fuzz target of the project file reader and of the log generation over what
// it reads: no input may crash either, change the house when it is refused,
// exceed a table's capacity, or fail to come back the same after writing.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  House house;
  NewDefaultHouse(house);
  const std::string before = WriteProjectText(house, house.projectTitle);

  const ProjectReadResult result = ReadProjectText(text, house, "fuzz.dom");
  if (!result.ok) {
    Require(WriteProjectText(house, house.projectTitle) == before);
    Require(!FormatFileMessage(result.message, 0).empty() && !FileMessageForTerminal(result.message).empty());
    return 0;
  }

  LogTable logs;
  GenerateLogs(house, logs);
  RequireWithinCapacities(house, logs);

  // What the program writes it reads back, and writing that again gives the same text.
  const std::string written = WriteProjectText(house, house.projectTitle);
  House again;
  NewDefaultHouse(again);
  Require(ReadProjectText(written, again, "again.dom").ok);
  Require(WriteProjectText(again, again.projectTitle) == written);
  return 0;
}
