// The house description: plan grid of wall axes, walls with their tiers,
// openings and dowels, beams, standard opening types, house-wide settings,
// and the table of logs generated from them.
//
// Tables are vectors whose sizes are the counts; their capacities are limits
// that the Add... functions enforce. Numbers that name an item (wall number,
// axis number, log number, `Log.group`) count from 1 as everywhere in the
// program's texts and files; element n lives at index n - 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp866.h"

namespace loghouse {

inline constexpr int kMaxAxesPerSet = 50;
inline constexpr int kMaxWalls = 100;
inline constexpr int kMaxTiers = 32;
inline constexpr int kMaxOpenings = 200;
inline constexpr int kMaxDowels = 200;
inline constexpr int kMaxBeams = 160;
inline constexpr int kMaxOpeningTypes = 9;
inline constexpr int kMaxLogs = 5000;
inline constexpr int kMaxLogCuts = 32;   // per face of one log
inline constexpr int kMaxLogHoles = 32;  // per log
inline constexpr int kMaxOpeningTypeName = 40;
inline constexpr int kMaxAxisLetters = 40;

// Opening.type values below 1; positive values are standard opening type numbers.
inline constexpr int32_t kFiguredOpening = 0;
inline constexpr int32_t kFreeOpening = -1;
inline constexpr int32_t kLogSplit = -2;

// End type codes carried to the logs.
inline constexpr int32_t kPlainEnd = 0;
inline constexpr int32_t kUpperSlopeEnd = 1;
inline constexpr int32_t kLowerSlopeEnd = 2;
inline constexpr int32_t kStandardOpeningEnd = 3;

// LogCut.kind values.
inline constexpr int32_t kCrossingNotch = 0;
inline constexpr int32_t kOpeningCut = 1;

// The Russian axis letters the program starts with. A namespace-scope constant:
// clang 14 crashes on a consteval literal in a default member initializer.
inline constexpr std::string_view kRussianAxisLetters = "0АБВГДЕЖИКЛМНПРСТУФЦЧШЩЭЮЯ"_cp866;

struct HouseSettings {
  int32_t firstCourseDirection = 1;
  float defaultLogWidth = 14;
  float defaultLogHeight = 14;
  float defaultLogEndProjection = 7;
  int32_t bottomLogHalf = 0;
  int32_t topLogHalf = 0;
  int32_t crossCutMode = 0;  // 0 both faces, 1 from below only, -1 from above only
  int32_t defaultLowerCourse = 1;
  int32_t defaultUpperCourse = 16;

  bool operator==(const HouseSettings&) const = default;
};

struct WallAxis {
  float coord = 0;
  int32_t side = 0;  // -1, 0, +1: where the walls on this axis lie relative to it

  bool operator==(const WallAxis&) const = default;
};

struct Tier {
  int32_t lowerCourse = 1, upperCourse = 1;
  float beginProjection = 0;  // A1
  float beginGableStep = 0;   // B1
  float endProjection = 0;    // A2
  float endGableStep = 0;     // B2
  int32_t lowerBeginEnd = 0, lowerEndEnd = 0;
  int32_t middleBeginEnd = 0, middleEndEnd = 0;
  int32_t upperBeginEnd = 0, upperEndEnd = 0;

  bool operator==(const Tier&) const = default;
};

struct Opening {
  float offset = 0;
  float sill = 0;
  int32_t type = kFreeOpening;
  float width = 0, height = 0;
  float cornerStep = 0;

  bool operator==(const Opening&) const = default;
};

struct Dowel {
  float offset = 0;
  float fromHeight = 0;  // H1
  float toHeight = 0;    // H2

  bool operator==(const Dowel&) const = default;
};

struct Wall {
  int32_t direction = 1;  // course class 1 or 2 (3 and 4 from old files)
  int32_t xAxisBegin = 1, xAxisEnd = 1;
  int32_t yAxisBegin = 1, yAxisEnd = 1;
  int32_t lowerCourse = 1, upperCourse = 1;
  float logWidth = 14, logHeight = 14;
  int32_t ks = 0;  // kept for the project file, never interpreted
  std::vector<Tier> tiers;        // at least 1, at most kMaxTiers
  std::vector<Opening> openings;  // at most kMaxOpenings
  std::vector<Dowel> dowels;      // at most kMaxDowels

  int tierCount() const { return int(tiers.size()); }
  int openingCount() const { return int(openings.size()); }
  int dowelCount() const { return int(dowels.size()); }

  bool operator==(const Wall&) const = default;
};

struct Beam {
  int32_t direction = 1;  // 1 runs along Y at X = position, 2 runs along X at Y = position
  float position = 0;
  float height = 0;
  int32_t axisBegin = 1, axisEnd = 1;  // combined axis numbers
  float projectionBegin = 0, projectionEnd = 0;

  bool operator==(const Beam&) const = default;
};

struct OpeningType {
  float width = 0, height = 0;
  std::string name;  // code page 866, at most kMaxOpeningTypeName bytes

  bool operator==(const OpeningType&) const = default;
};

struct LogCut {
  float position = 0;  // from the log's start to the centre of the cut
  float angle = 0;     // degrees between this log and the crossing log, 0 for opening cuts
  float width = 0;     // > 0 crossing log width; < 0 minus the opening width
  float depth = 0;
  int32_t kind = kCrossingNotch;
};

struct Log {
  float x = 0, y = 0, z = 0;  // start point of the axis; z is the axis height
  float dirX = 0, dirY = 0;
  float length = 0;
  float width = 0, height = 0;
  int32_t wall = 0, tier = 0, course = 0;  // all 0 for a beam
  int32_t piece = 0;                       // piece in its course, or the beam number
  int32_t direction = 0;
  int32_t beginEnd = 0, endEnd = 0;
  int32_t half = 0;   // 0 full, +1 lower half absent, -1 upper half absent
  int32_t group = 0;  // > 0 first of that many identical logs; < 0 identical to log -group
  std::vector<LogCut> lowerCuts, upperCuts;  // at most kMaxLogCuts each, sorted by left edge
  std::vector<float> holes;                  // at most kMaxLogHoles

  bool isBeam() const { return wall == 0; }
};

// The generated logs; rebuilt from scratch by GenerateLogs.
struct LogTable {
  std::vector<Log> logs;  // at most kMaxLogs
  // Which generation of logs the table holds: GenerateLogs gives each run a
  // number no other run had, so a picture of the logs knows when it is stale
  // (0: filled some other way, never taken as known).
  std::uint64_t generation = 0;
  int count() const { return int(logs.size()); }
};

// What the house view shows: the interface's own state, kept beside the house
// (the project file does not store it), so undoing a change never changes it.
struct HouseViewSettings {
  int32_t showAxes = 1;
  int32_t showWalls = 1;
  int32_t showOpenings = 1;
  int32_t logDisplay = 2;  // 0 hidden, 1 or 2 shown
  int32_t currentWall = 0;
  int32_t logColour = 9;

  bool operator==(const HouseViewSettings&) const = default;
};

struct House {
  HouseSettings settings;
  std::vector<WallAxis> xAxes;  // X=Const axes, at most kMaxAxesPerSet
  std::vector<WallAxis> yAxes;  // Y=Const axes, at most kMaxAxesPerSet
  std::vector<Wall> walls;      // at most kMaxWalls
  std::vector<Beam> beams;      // at most kMaxBeams
  std::vector<OpeningType> openingTypes;  // at most kMaxOpeningTypes
  // Code page 866; Y=Const axis j gets character j + 1 (the Russian letters at start).
  std::string axisLetters{kRussianAxisLetters};
  float courseHeight = 14;
  std::string projectName;   // file name without directory and extension
  std::string projectTitle;  // first line of the project file

  int xAxisCount() const { return int(xAxes.size()); }
  int yAxisCount() const { return int(yAxes.size()); }
  int wallCount() const { return int(walls.size()); }
  int beamCount() const { return int(beams.size()); }
  int openingTypeCount() const { return int(openingTypes.size()); }

  Wall& wall(int number) { return walls.at(number - 1); }
  const Wall& wall(int number) const { return walls.at(number - 1); }

  bool operator==(const House&) const = default;
};

}  // namespace loghouse
