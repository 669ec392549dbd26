// Reads a project file of any version 0..4 into a copy of the house and takes
// the copy over only when the whole file was read and its references hold.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <span>

#include "base/cp866.h"
#include "model/project_file.h"
#include "model/project_layout.h"

namespace loghouse {

namespace {

using namespace project_layout;

// Thrown inside this file only; ReadProjectText turns it into its result.
struct Refusal {
  FileProblem problem;
  int line;
  int64_t value = 0, limit = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line being read value by value, free-format: every value is taken after
// any blanks, and whatever follows the last expected value is ignored.
struct LineScan {
  std::string_view text;
  int number = 0;
  std::size_t at = 0;

  std::string_view NextToken() {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at >= text.size()) throw Refusal{FileProblem::missingValue, number};
    const std::size_t begin = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    return text.substr(begin, at - begin);
  }

  int32_t Int() {
    std::string_view token = NextToken();
    if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc::result_out_of_range) throw Refusal{FileProblem::numberOutOfRange, number};
    if (error != std::errc() || end != token.data() + token.size()) throw Refusal{FileProblem::notANumber, number};
    if (value < INT32_MIN || value > INT32_MAX) throw Refusal{FileProblem::numberOutOfRange, number};
    return int32_t(value);
  }

  float Real() {
    std::string_view token = NextToken();
    if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
    // Only digits, sign, point and exponent: from_chars would also take "inf" and "nan".
    if (token.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
      throw Refusal{FileProblem::notANumber, number};
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc::result_out_of_range) throw Refusal{FileProblem::numberOutOfRange, number};
    if (error != std::errc() || end != token.data() + token.size()) throw Refusal{FileProblem::notANumber, number};
    if (!(std::fabs(value) <= FLT_MAX)) throw Refusal{FileProblem::numberOutOfRange, number};
    return float(value);
  }
};

// The file as lines: LF ends, with one CR before the LF removed. Each line is
// found when it is asked for, so reading costs nothing for the lines a
// refusal never reaches, and no memory beyond the text itself.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : rest_(text), ended_(text.empty()) {}

  LineScan Next() {
    if (ended_) throw Refusal{FileProblem::endsEarly, number_ + 1};
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
      ended_ = true;
    } else {
      rest_.remove_prefix(end + 1);
      ended_ = rest_.empty();  // a final LF ends the last line, it starts none
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return {line, ++number_};
  }
  void SkipLabel() { Next(); }

 private:
  std::string_view rest_;
  int number_ = 0;
  bool ended_ = false;
};

int32_t Count(LineScan& scan, int capacity) {
  const int32_t count = scan.Int();
  if (count < 0) throw Refusal{FileProblem::negativeCount, scan.number, count};
  if (count > capacity) throw Refusal{FileProblem::countAboveCapacity, scan.number, count, capacity};
  return count;
}

// The count line of a wall's tiers, openings or dowels: wall number (ignored) and count.
int32_t WallCount(LineSource& source, int capacity, int& lineNumber) {
  LineScan scan = source.Next();
  scan.Int();
  lineNumber = scan.number;
  return Count(scan, capacity);
}

template <class Record>
void ReadFields(LineScan& scan, std::span<const Field<Record>> fields, Record& record, int version,
                int32_t* scratch = nullptr) {
  for (const Field<Record>& field : fields) {
    if (version < field.fromVersion) continue;
    switch (field.kind) {
      case FieldKind::index: scan.Int(); break;
      case FieldKind::scratch: scratch[field.slot] = scan.Int(); break;
      case FieldKind::integer: record.*field.integer = scan.Int(); break;
      case FieldKind::real: record.*field.real = scan.Real(); break;
    }
  }
}

template <class Record, std::size_t N>
void ReadFields(LineScan& scan, const Field<Record> (&fields)[N], Record& record, int version,
                int32_t* scratch = nullptr) {
  ReadFields(scan, std::span<const Field<Record>>(fields), record, version, scratch);
}

void ReadAxes(LineSource& source, std::vector<WallAxis>& axes, int version) {
  source.SkipLabel();
  LineScan count = source.Next();
  axes.resize(std::size_t(Count(count, kMaxAxesPerSet)));
  source.SkipLabel();
  for (WallAxis& axis : axes) {
    LineScan scan = source.Next();
    ReadFields(scan, kAxisLine, axis, version);
  }
}

// Where each item that later checks look at came from (0: kept from before the read).
struct Origins {
  std::vector<int> walls;
  std::vector<int> beams;
  std::vector<std::vector<int>> openings;  // per wall
};

void CheckCourse(int32_t course, int line) {
  if (course < -kMaxCourseNumber || course > kMaxCourseNumber)
    throw Refusal{FileProblem::courseOutOfRange, line, course, kMaxCourseNumber};
}

void ReadWalls(LineSource& source, House& house, int version, Origins& origins) {
  source.SkipLabel();
  LineScan count = source.Next();
  house.walls.resize(std::size_t(Count(count, kMaxWalls)));
  source.SkipLabel();
  origins.walls.assign(house.walls.size(), 0);
  for (std::size_t w = 0; w < house.walls.size(); ++w) {
    Wall& wall = house.walls[w];
    LineScan scan = source.Next();
    int32_t range[kWallScratchSlots] = {};
    ReadFields(scan, kWallLine, wall, version, range);
    origins.walls[w] = scan.number;
    if (version < 4) {
      // The wall's axis and its range along that axis, by the wall's class.
      if (wall.direction == 1) {
        wall.xAxisBegin = wall.xAxisEnd = range[0];
        wall.yAxisBegin = range[1];
        wall.yAxisEnd = range[2];
      } else if (wall.direction == 2) {
        wall.yAxisBegin = wall.yAxisEnd = range[0];
        wall.xAxisBegin = range[1];
        wall.xAxisEnd = range[2];
      }
    }
    CheckCourse(wall.lowerCourse, scan.number);
    CheckCourse(wall.upperCourse, scan.number);
  }
}

void ReadTiers(LineSource& source, Wall& wall, int version) {
  source.SkipLabel();
  int countLine = 0;
  const int32_t count = WallCount(source, kMaxTiers, countLine);
  if (count == 0) throw Refusal{FileProblem::noTiers, countLine};
  wall.tiers.resize(std::size_t(count));
  source.SkipLabel();
  for (Tier& tier : wall.tiers) {
    LineScan scan = source.Next();
    ReadFields(scan, kTierLine, tier, version);
    CheckCourse(tier.lowerCourse, scan.number);
    CheckCourse(tier.upperCourse, scan.number);
  }
  if (version < kTierEndsFromVersion) return;
  source.SkipLabel();
  for (Tier& tier : wall.tiers) {
    LineScan scan = source.Next();
    ReadFields(scan, kTierEndsLine, tier, version);
  }
}

void ReadOpenings(LineSource& source, Wall& wall, int version, std::vector<int>& lines) {
  source.SkipLabel();
  int countLine = 0;
  wall.openings.resize(std::size_t(WallCount(source, kMaxOpenings, countLine)));
  source.SkipLabel();
  lines.clear();
  for (Opening& opening : wall.openings) {
    LineScan scan = source.Next();
    ReadFields(scan, kOpeningHead, opening, version);
    // A standard type gives the size; the rest of its line is not read, and
    // its own size fields are 0 rather than whatever the slot held before.
    if (opening.type <= 0) {
      ReadFields(scan, kOpeningSize, opening, version);
    } else {
      opening.width = opening.height = opening.cornerStep = 0;
    }
    lines.push_back(scan.number);
  }
}

void ReadDowels(LineSource& source, Wall& wall, int version) {
  source.SkipLabel();
  int countLine = 0;
  wall.dowels.resize(std::size_t(WallCount(source, kMaxDowels, countLine)));
  source.SkipLabel();
  for (Dowel& dowel : wall.dowels) {
    LineScan scan = source.Next();
    ReadFields(scan, kDowelLine, dowel, version);
  }
}

void ReadBeams(LineSource& source, House& house, int version, Origins& origins) {
  source.SkipLabel();
  LineScan count = source.Next();
  house.beams.resize(std::size_t(Count(count, kMaxBeams)));
  source.SkipLabel();
  origins.beams.clear();
  for (Beam& beam : house.beams) {
    LineScan scan = source.Next();
    ReadFields(scan, kBeamLine, beam, version);
    origins.beams.push_back(scan.number);
  }
}

void ReadOpeningTypes(LineSource& source, House& house, int version) {
  source.SkipLabel();
  LineScan count = source.Next();
  house.openingTypes.resize(std::size_t(Count(count, kMaxOpeningTypes)));
  source.SkipLabel();
  for (OpeningType& type : house.openingTypes) {
    LineScan scan = source.Next();
    ReadFields(scan, kOpeningTypeLine, type, version);
    // One separating character, then the rest of the line up to the name's length.
    const std::string_view rest = scan.text.substr(std::min(scan.at + 1, scan.text.size()));
    type.name = std::string(rest.substr(0, std::size_t(kMaxOpeningTypeName)));
  }
}

bool AxisIn(const std::vector<WallAxis>& axes, int32_t number) { return number >= 1 && number <= int32_t(axes.size()); }

// References that would name something the house does not have. Items kept
// from before the read are checked too: they now sit beside the file's axes.
// Beams an older file does not hold are kept from before only while they
// still rest on the file's axes; the others are dropped, since the file
// cannot be blamed for them (and they would make a file no reader accepts).
void CheckReferences(House& house, const Origins& origins) {
  for (std::size_t w = 0; w < house.walls.size(); ++w) {
    const Wall& wall = house.walls[w];
    if (!(AxisIn(house.xAxes, wall.xAxisBegin) && AxisIn(house.xAxes, wall.xAxisEnd) &&
          AxisIn(house.yAxes, wall.yAxisBegin) && AxisIn(house.yAxes, wall.yAxisEnd)))
      throw Refusal{FileProblem::wallAxisMissing, origins.walls[w], int64_t(w + 1)};
    for (std::size_t k = 0; k < wall.openings.size(); ++k) {
      const int32_t type = wall.openings[k].type;
      if (type > house.openingTypeCount())
        throw Refusal{FileProblem::openingTypeMissing, origins.openings[w][k], type, house.openingTypeCount()};
    }
  }
  const int32_t yCount = house.yAxisCount(), allCount = yCount + house.xAxisCount();
  auto fits = [&](const Beam& beam) {
    // A beam along Y rests on Y=Const axes (1..yCount), one along X on X=Const axes.
    auto carries = [&](int32_t axis) {
      return beam.direction == 1 ? axis >= 1 && axis <= yCount : axis > yCount && axis <= allCount;
    };
    return (beam.direction == 1 || beam.direction == 2) && carries(beam.axisBegin) && carries(beam.axisEnd);
  };
  std::vector<Beam> kept;
  for (std::size_t b = 0; b < house.beams.size(); ++b) {
    const int line = b < origins.beams.size() ? origins.beams[b] : 0;
    if (fits(house.beams[b])) {
      kept.push_back(house.beams[b]);
    } else if (line > 0) {
      throw Refusal{FileProblem::beamAxisWrong, line, int64_t(b + 1)};
    }
  }
  house.beams = std::move(kept);
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A file an editor saved as UTF-8 becomes code page 866 like every text inside.
// Its byte order mark goes only when the rest is UTF-8: in a code page 866 file
// the same three bytes are the letters a title may begin with. A file that
// needs no conversion is read where it lies, without a copy.
struct InternalText {
  std::string converted;
  std::string_view text;

  explicit InternalText(std::string_view file) : text(file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      const std::string_view rest = file.substr(kByteOrderMark.size());
      if (IsAscii(rest)) {
        text = rest;
        return;
      }
      if (LooksLikeUtf8(rest)) {
        Convert(rest);
        return;
      }
    }
    // ASCII is the same in both: only a text with other UTF-8 letters is converted.
    if (!IsAscii(file) && LooksLikeUtf8(file)) Convert(file);
  }
  InternalText(const InternalText&) = delete;
  InternalText& operator=(const InternalText&) = delete;

 private:
  void Convert(std::string_view utf8) {
    converted = Utf8ToCp866(utf8);
    text = converted;
  }
};

}  // namespace

ProjectReadResult ReadProjectText(std::string_view fileText, House& house, std::string_view fileName) {
  ProjectReadResult result;
  const InternalText internal(fileText);
  LineSource source(internal.text);
  House copy = house;
  Origins origins;
  try {
    const std::string_view title = source.Next().text;  // copied only once the whole file is right
    LineScan versionLine = source.Next();
    result.version = versionLine.Int();
    if (result.version < 0) throw Refusal{FileProblem::negativeVersion, versionLine.number, result.version};
    const int version = std::min(result.version, kProjectVersion);

    if (version >= kSettingsFromVersion) {
      LineScan scan = source.Next();
      ReadFields(scan, kSettingsLine, copy.settings, version);
    }
    ReadAxes(source, copy.xAxes, version);
    ReadAxes(source, copy.yAxes, version);
    ReadWalls(source, copy, version, origins);
    for (Wall& wall : copy.walls) ReadTiers(source, wall, version);
    origins.openings.resize(copy.walls.size());
    for (std::size_t w = 0; w < copy.walls.size(); ++w) ReadOpenings(source, copy.walls[w], version, origins.openings[w]);
    if (version >= kDowelsAndBeamsFromVersion) {
      for (Wall& wall : copy.walls) ReadDowels(source, wall, version);
      ReadBeams(source, copy, version, origins);
    }
    ReadOpeningTypes(source, copy, version);
    CheckReferences(copy, origins);
    copy.projectTitle = std::string(title);
  } catch (const Refusal& refusal) {
    result.message = {refusal.problem, std::string(fileName), refusal.line, refusal.value, refusal.limit, {}};
    return result;
  }
  // As for a new house: the cursor's vertical step in wall planes is the log height.
  copy.courseHeight = copy.settings.defaultLogHeight;
  house = std::move(copy);
  result.ok = true;
  return result;
}

}  // namespace loghouse
