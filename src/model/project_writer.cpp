// Writes the project file and the log list file: fixed-width numbers, every
// label, count and index, CR LF line ends.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

#include "model/project_file.h"
#include "model/project_layout.h"

namespace loghouse {

namespace {

using namespace project_layout;

// Lines of text, each ended by CR LF.
struct TextOut {
  std::string text;

  // Takes the line without its end. Each CR or LF inside it becomes one space, so the length stays
  // the same and a title or type name cannot shift the lines after it.
  void Line(std::string_view line) {
    // The replacement starts here because the CR LF ends of earlier lines are already in text and
    // must stay.
    const std::size_t start = text.size();
    text += line;
    // A CR or LF inside a text would break the file into other lines.
    if (std::memchr(line.data(), '\r', line.size()) || std::memchr(line.data(), '\n', line.size()))
      std::replace_if(text.begin() + std::ptrdiff_t(start), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    text += "\r\n";
  }
};

// I w: an integer right-aligned in w characters (a wider one takes more).
void AppendInt(std::string& line, int width, int64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*lld", width, static_cast<long long>(value));
  line += buffer;
}

// R w.d: a real in fixed-point form with d decimals, right-aligned in w characters.
void AppendReal(std::string& line, int width, int decimals, float value) {
  char buffer[400];  // the widest float in fixed-point form has 39 digits before the point
  // The value is rounded to the given decimals, so reading it back can give a slightly different
  // float. With width 8 and 3 decimals, 20 becomes two spaces and 20.000.
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, double(value));
  line += buffer;
}

// Builds one record line in table order. The space between fields keeps numbers apart even when
// one outgrows its width, which the reader relies on because it splits at blanks. The fromVersion
// of a field is not consulted, since the newest layout holds them all. The first axis of a new
// house, 20 with side 1, gives "    1   20.000   1".
template <class Record>
std::string FieldsLine(std::span<const Field<Record>> fields, const Record& record, int index) {
  std::string line;
  for (const Field<Record>& field : fields) {
    if (!line.empty()) line += ' ';
    switch (field.kind) {
      case FieldKind::index: AppendInt(line, field.width, index); break;
      case FieldKind::scratch: AppendInt(line, field.width, 0); break;
      case FieldKind::integer: AppendInt(line, field.width, record.*field.integer); break;
      case FieldKind::real: AppendReal(line, field.width, field.decimals, record.*field.real); break;
    }
  }
  return line;
}

// Lets the compiler deduce the record type from the table array. The default index serves tables
// without an index column, such as the settings and the opening size.
template <class Record, std::size_t N>
std::string FieldsLine(const Field<Record> (&fields)[N], const Record& record, int index = 0) {
  return FieldsLine(std::span<const Field<Record>>(fields), record, index);
}

// Also used for the version line and the log list marker, which are single numbers too.
std::string CountLine(int width, int count) {
  std::string line;
  AppendInt(line, width, count);
  return line;
}

// "I 3 w ␠ I 3 count": the count of a wall's tiers, openings or dowels.
std::string WallCountLine(int wall, int count) {
  std::string line;
  AppendInt(line, kWallCountWidth, wall);
  line += ' ';
  AppendInt(line, kWallCountWidth, count);
  return line;
}

// The count precedes the rows because the reader sizes its vector from it. An empty set still gets
// its label, a count of 0 and its header.
void WriteAxes(TextOut& out, std::string_view label, std::string_view header, const std::vector<WallAxis>& axes) {
  out.Line(label);
  out.Line(CountLine(kCountWidth, int(axes.size())));
  out.Line(header);
  for (std::size_t i = 0; i < axes.size(); ++i) out.Line(FieldsLine(kAxisLine, axes[i], int(i + 1)));
}

}  // namespace

// The order here must match ReadProjectText, which finds sections by position and skips label and
// header lines without looking at their text. Leaving out a label, even for an empty section,
// would make the reader take a wrong line for the count.
std::string WriteProjectText(const House& house, std::string_view title) {
  TextOut out;
  out.Line(title);
  out.Line(CountLine(kVersionWidth, kProjectVersion));
  out.Line(FieldsLine(kSettingsLine, house.settings));

  WriteAxes(out, kXAxesLabel, kXAxesHeader, house.xAxes);
  WriteAxes(out, kYAxesLabel, kYAxesHeader, house.yAxes);

  out.Line(kWallsLabel);
  out.Line(CountLine(kCountWidth, house.wallCount()));
  out.Line(kWallsHeader);
  for (int w = 1; w <= house.wallCount(); ++w) out.Line(FieldsLine(kWallLine, house.wall(w), w));

  // The tiers of all walls come before the first opening, and all openings before the first dowel.
  // The reader ignores the wall number on the count lines and assigns blocks by order. It also
  // refuses a tier count of 0, so a wall needs at least one tier to be read back.
  for (int w = 1; w <= house.wallCount(); ++w) {
    const Wall& wall = house.wall(w);
    out.Line(kTiersLabel);
    out.Line(WallCountLine(w, wall.tierCount()));
    out.Line(kTiersHeader);
    for (int t = 1; t <= wall.tierCount(); ++t) out.Line(FieldsLine(kTierLine, wall.tiers[std::size_t(t - 1)], t));
    out.Line(kTierEndsHeader);
    // A second pass over the same tiers, because their end types form a block of their own after
    // all the tier rows.
    for (int t = 1; t <= wall.tierCount(); ++t)
      out.Line(FieldsLine(kTierEndsLine, wall.tiers[std::size_t(t - 1)], t));
  }

  for (int w = 1; w <= house.wallCount(); ++w) {
    const Wall& wall = house.wall(w);
    out.Line(kOpeningsLabel);
    out.Line(WallCountLine(w, wall.openingCount()));
    out.Line(kOpeningsHeader);
    for (int k = 1; k <= wall.openingCount(); ++k) {
      const Opening& opening = wall.openings[std::size_t(k - 1)];
      // The second part brings no leading separator, hence the space. The size is written for
      // standard types too, though the reader then ignores it and sets those fields to 0.
      out.Line(FieldsLine(kOpeningHead, opening, k) + ' ' + FieldsLine(kOpeningSize, opening));
    }
  }

  for (int w = 1; w <= house.wallCount(); ++w) {
    const Wall& wall = house.wall(w);
    out.Line(kDowelsLabel);
    out.Line(WallCountLine(w, wall.dowelCount()));
    out.Line(kDowelsHeader);
    for (int k = 1; k <= wall.dowelCount(); ++k) out.Line(FieldsLine(kDowelLine, wall.dowels[std::size_t(k - 1)], k));
  }

  out.Line(kBeamsLabel);
  out.Line(CountLine(kBeamCountWidth, house.beamCount()));
  out.Line(kBeamsHeader);
  for (int b = 1; b <= house.beamCount(); ++b) out.Line(FieldsLine(kBeamLine, house.beams[std::size_t(b - 1)], b));

  out.Line(kOpeningTypesLabel);
  out.Line(CountLine(kCountWidth, house.openingTypeCount()));
  out.Line(kOpeningTypesHeader);
  for (int i = 1; i <= house.openingTypeCount(); ++i) {
    const OpeningType& type = house.openingTypes[std::size_t(i - 1)];
    // Exactly one space goes before the name: the reader drops one character and keeps the rest,
    // so spaces that begin a name survive.
    out.Line(FieldsLine(kOpeningTypeLine, type, i) + ' ' + type.name);
  }
  // A member of a local is not moved implicitly on return, so without std::move the whole text
  // would be copied.
  return std::move(out.text);
}

std::string WriteLogList(const House& house, const LogTable& logs, std::string_view title) {
  TextOut out;
  out.Line(title);
  out.Line(CountLine(3, 0));
  std::string section;
  AppendReal(section, 8, 3, house.settings.defaultLogWidth);
  section += ' ';
  AppendReal(section, 8, 3, house.settings.defaultLogHeight);
  // For a 14 x 14 log this line is "  14.000   14.000", width before height, the reverse of the
  // settings line in the project file.
  out.Line(section);
  out.Line(CountLine(kCountWidth, logs.count()));
  for (const Log& log : logs.logs) {
    std::string line;
    // Each value takes 7 characters with one decimal plus a space, so 20 becomes "   20.0 " and
    // the direction follows without another separator.
    for (const float value : {log.x, log.y, log.z, log.length}) {
      AppendReal(line, 7, 1, value);
      line += ' ';
    }
    AppendInt(line, 4, log.direction);
    out.Line(line);
  }
  return std::move(out.text);
}

}  // namespace loghouse
