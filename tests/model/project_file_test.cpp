// The project file: the written layout byte for byte, reading back, older
// versions, files from other editors and malformed files.
#include "model/project_file.h"

#include <gtest/gtest.h>

#include "base/language.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

// The trailing slash matters, because file names are joined to this directory by plain string
// addition.
const std::string kData = std::string(LOGHOUSE_TEST_DATA) + "/project/";

// Binary mode hands over each CR and LF as it stands in the file, which the byte comparisons need.
// A missing fixture fails the test but does not stop it: the caller goes on with an empty string.
std::string ReadData(const std::string& name) {
  std::ifstream in(kData + name, std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits at LF only, so a line from a CR LF file keeps its CR as the last character. A text that
// ends in LF gives no extra empty line at the end. EditLine relies on both when it puts a file
// together again.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// On a mismatch: the text written next to the golden file and the first differing line, readable.
void ExpectSameAsGolden(const std::string& written, const std::string& goldenName) {
  // The texts are compared whole, and lines are looked at only to report where they part.
  const std::string golden = ReadData(goldenName);
  if (written == golden) return;
  // The written text goes out unconverted, so it can be compared with the golden file by any tool,
  // or take its place when the change of layout is intended.
  std::ofstream(kData + goldenName + ".out", std::ios::binary) << written;
  const std::vector<std::string> a = SplitLines(written), b = SplitLines(golden);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // The index counts from 0 and the message from 1. Both lines are turned from code page 866 into
  // UTF-8 so that Cyrillic text can be read in a terminal.
  ADD_FAILURE() << goldenName << " differs (written text in " << goldenName << ".out), first at line " << i + 1
                << "\n  written: [" << (i < a.size() ? Cp866ToUtf8(a[i]) : "<none>") << "]\n  golden:  ["
                << (i < b.size() ? Cp866ToUtf8(b[i]) : "<none>") << "]";
}

// A code page 866 literal as a string (clang 14 crashes on a local string
// initialised straight from a compile-time literal).
std::string Cp866Text(std::string_view text) { return std::string(text); }

// The log table is thrown away; the generation is run for what it does to the house itself, since
// it sorts the openings and notes the course ranges of the walls. Houses compared as text
// therefore all start from the state after a generation.
House NewHouse() {
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  return house;
}

// This golden file is also the base that EditLine changes for the malformed cases, so a change of
// layout moves the line numbers expected there as well.
TEST(ProjectFile, NewHouseIsWrittenByteForByte) {
  const House house = NewHouse();
  ExpectSameAsGolden(WriteProjectText(house, ""), "new_house.dom");
}

TEST(ProjectFile, EveryLineEndsWithCrLf) {
  const std::string text = WriteProjectText(NewHouse(), "Дом"_cp866);
  // Each Cyrillic letter is one byte in code page 866, so the title takes 3 bytes and its CR LF 2,
  // which makes the 5 compared here.
  EXPECT_EQ(text.substr(0, 5), std::string("Дом"_cp866) + "\r\n");
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ++lines;
      EXPECT_EQ(text[i - 1], '\r') << "bare LF at byte " << i;
    }
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(lines, 84u);
}

// A house that uses every field with values that are not the new house's.
House RichHouse() {
  // Several values carry more decimals than the file holds, so reading back has to show the
  // rounding: 18.126 becomes 18.13 on the settings line, and 300.0004 becomes 300.000 on an axis
  // line.
  House house = NewHouse();
  HouseSettings& s = house.settings;
  s.defaultLogHeight = 18.126f;  // two decimals on the settings line
  s.defaultLogWidth = 16.5f;
  // Has to push the rest of its line to the right rather than lose digits. It comes back as
  // 12345.68.
  s.defaultLogEndProjection = 12345.678f;  // wider than its field
  s.firstCourseDirection = 2;
  s.bottomLogHalf = 1;
  s.topLogHalf = 1;
  s.crossCutMode = -1;
  house.xAxes = {{-20.5f, 1}, {300.0004f, 0}, {612.25f, -1}};
  house.yAxes = {{0, 1}, {250, 0}, {480.125f, -1}};
  // The added wall becomes wall 5, the number under which the read-back test looks for it. It runs
  // between nodes and not along one axis, so its begin and end axes differ in both directions.
  const int diagonal = AddWall(house);
  SetNodeWall(house, diagonal, 2, 1, 3, 1, 3);
  house.wall(diagonal).ks = 5;
  house.wall(diagonal).logWidth = 20.0625f;
  Tier upper;
  upper.lowerCourse = 17;
  upper.upperCourse = 24;
  upper.beginProjection = 7.5f;
  upper.beginGableStep = -14.25f;
  upper.endProjection = 8;
  upper.endGableStep = -14.25f;
  // The six end types are not all alike, so values written or read in the wrong order can show up.
  upper.lowerBeginEnd = 1, upper.lowerEndEnd = 2, upper.middleBeginEnd = 0;
  upper.middleEndEnd = 1, upper.upperBeginEnd = 2, upper.upperEndEnd = 2;
  AddTier(house.wall(1), upper);
  house.wall(1).direction = 3;
  AddOpening(house.wall(2), {.offset = 50, .sill = 20, .type = kFreeOpening, .width = 70, .height = 110});
  AddOpening(house.wall(2), {.offset = 150, .sill = 30, .type = kFiguredOpening, .width = 60, .height = 80, .cornerStep = 4.5f});
  AddOpening(house.wall(2), {.offset = 250, .sill = 0, .type = kLogSplit, .width = 0, .height = 14});
  AddDowel(house.wall(diagonal), {33.3333f, -7, 1000.5f});
  // Beam axes are numbered through both lists, Y=Const axes first. With three Y=Const axes,
  // numbers 4 to 6 are X=Const axes 1 to 3, the kind that a beam of direction 2 rests on; reading
  // refuses a beam on the wrong kind.
  AddBeam(house, {.direction = 2, .position = 125, .height = 224, .axisBegin = 4, .axisEnd = 6,
                  .projectionBegin = 0, .projectionEnd = 33});
  // Type numbers count from 1, so this is openingTypes[3]. The new house has three types, and
  // number 4 extends the list.
  SetOpeningType(house, 4, {75.5f, 125.25f, std::string("Окно с форточкой"_cp866)});
  return house;
}

TEST(ProjectFile, ReadingBackGivesTheSameDescription) {
  const House house = RichHouse();
  const std::string title = Cp866Text("Изба; 2 этажа"_cp866);
  const std::string text = WriteProjectText(house, title);
  // The target already holds a complete house with fewer walls, tiers and openings, so the lists
  // have to grow to the sizes in the file.
  House read = NewHouse();
  const ProjectReadResult result = ReadProjectText(text, read, "rich.dom");
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  EXPECT_EQ(result.version, 4);
  EXPECT_EQ(read.projectTitle, title);
  // Everything written comes back: writing again gives the same text.
  EXPECT_EQ(WriteProjectText(read, title), text);
  // Reals come back rounded to the written decimals.
  EXPECT_FLOAT_EQ(read.settings.defaultLogHeight, 18.13f);
  EXPECT_FLOAT_EQ(read.xAxes[1].coord, 300.0f);
  EXPECT_FLOAT_EQ(read.wall(5).dowels[0].offset, 33.333f);
  EXPECT_FLOAT_EQ(read.settings.defaultLogEndProjection, 12345.68f);
  // The course height follows the default log height when a file is read, here the rounded 18.13.
  EXPECT_FLOAT_EQ(read.courseHeight, read.settings.defaultLogHeight);
  const Wall& diagonal = read.wall(5);
  EXPECT_EQ(diagonal.xAxisBegin, 1);
  EXPECT_EQ(diagonal.xAxisEnd, 3);
  EXPECT_EQ(diagonal.yAxisBegin, 1);
  EXPECT_EQ(diagonal.yAxisEnd, 3);
  EXPECT_EQ(diagonal.ks, 5);
  EXPECT_EQ(read.wall(1).direction, 3);
  EXPECT_EQ(read.wall(1).tiers[1].upperEndEnd, 2);
  EXPECT_FLOAT_EQ(read.wall(2).openings[1].cornerStep, 4.5f);
  EXPECT_EQ(read.openingTypes[3].name, "Окно с форточкой"_cp866);
}

TEST(ProjectFile, EmptyTitleAndLineBreaksInTexts) {
  House house = NewHouse();
  // CR and LF each become one space, so this name comes back with two spaces between its words.
  // The format goes by lines: a break left inside a text would shift every line after it.
  SetOpeningType(house, 1, {100, 100, "two\r\nlines"});
  const std::string text = WriteProjectText(house, "a\nb");
  EXPECT_EQ(text.substr(0, 5), "a b\r\n");
  House read = NewHouse();
  ASSERT_TRUE(ReadProjectText(text, read, "x.dom").ok);
  EXPECT_EQ(read.projectTitle, "a b");
  EXPECT_EQ(read.openingTypes[0].name, "two  lines");
}

// The new house with marks in every section a version 0 file lacks.
House MarkedHouse() {
  // The marks differ from the new house's values, so a test can tell a value that was kept from
  // one that was read. The version 0 test expects them to survive, the full files to replace them,
  // and a refused file to leave them alone.
  House house = NewHouse();
  house.settings.defaultLogHeight = 21;
  house.settings.crossCutMode = -1;
  house.settings.firstCourseDirection = 2;
  house.wall(1).tiers[0].lowerBeginEnd = 2;
  house.wall(1).tiers[0].upperEndEnd = 1;
  house.wall(2).tiers[0].middleEndEnd = 2;
  return house;
}

TEST(ProjectFile, VersionZeroKeepsWhatItDoesNotHold) {
  House house = MarkedHouse();
  // Reading changes the house in place, so the beams that have to stay are compared with this
  // copy.
  const House before = house;
  const ProjectReadResult result = ReadProjectText(ReadData("version0_lf.dom"), house, "version0_lf.dom");
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  EXPECT_EQ(result.version, 0);
  EXPECT_EQ(house.projectTitle, "Old");
  // No settings line: the settings stay.
  EXPECT_FLOAT_EQ(house.settings.defaultLogHeight, 21);
  EXPECT_EQ(house.settings.crossCutMode, -1);
  EXPECT_EQ(house.settings.firstCourseDirection, 2);
  // MarkedHouse sets only the default log height, not the course height. The 21 here shows that
  // reading brings the course height into line even when the file has no settings line.
  EXPECT_FLOAT_EQ(house.courseHeight, 21);
  // Walls from the old form of the wall line.
  ASSERT_EQ(house.wallCount(), 2);
  // Wall 1 lies on one X=Const axis and wall 2 on one Y=Const axis, so the two walls together take
  // the old wall line through both of its conversions.
  EXPECT_EQ(house.wall(1).xAxisBegin, 2);
  EXPECT_EQ(house.wall(1).xAxisEnd, 2);
  EXPECT_EQ(house.wall(1).yAxisBegin, 1);
  EXPECT_EQ(house.wall(1).yAxisEnd, 2);
  EXPECT_EQ(house.wall(2).yAxisBegin, 1);
  EXPECT_EQ(house.wall(2).yAxisEnd, 1);
  EXPECT_EQ(house.wall(2).xAxisBegin, 1);
  EXPECT_EQ(house.wall(2).xAxisEnd, 2);
  EXPECT_FLOAT_EQ(house.wall(1).logWidth, 20);
  EXPECT_FLOAT_EQ(house.wall(1).logHeight, 18);
  // Tier courses and projections are read, the end types stay.
  const Tier& tier = house.wall(1).tiers[0];
  EXPECT_EQ(tier.upperCourse, 12);
  EXPECT_FLOAT_EQ(tier.beginProjection, 5);
  // These values are the marks from MarkedHouse. The tier is filled in place, so fields that the
  // old format lacks keep what the house had at the same wall and tier number.
  EXPECT_EQ(tier.lowerBeginEnd, 2);
  EXPECT_EQ(tier.upperEndEnd, 1);
  EXPECT_EQ(house.wall(2).tiers[0].middleEndEnd, 2);
  ASSERT_EQ(house.wall(2).tierCount(), 2);
  EXPECT_FLOAT_EQ(house.wall(2).tiers[1].beginGableStep, -3);
  // No dowels and no beams in the file: they stay.
  ASSERT_EQ(house.wall(1).dowelCount(), 2);
  EXPECT_FLOAT_EQ(house.wall(1).dowels[1].offset, 220);
  ASSERT_EQ(house.beamCount(), 2);
  EXPECT_FLOAT_EQ(house.beams[0].position, before.beams[0].position);
  // The typed opening's line ends after its type.
  ASSERT_EQ(house.wall(1).openingCount(), 1);
  EXPECT_EQ(house.wall(1).openings[0].type, 1);
  EXPECT_FLOAT_EQ(house.wall(1).openings[0].sill, 50);
  ASSERT_EQ(house.openingTypeCount(), 1);
  EXPECT_FLOAT_EQ(house.openingTypes[0].width, 90);
  EXPECT_EQ(house.openingTypes[0].name, "Окно"_cp866);
}

// Version 3 has the settings, end types, dowels and beams that version 0 lacks, but still gives a
// wall as a direction with three axis numbers. Reading turns these into begin and end axes in both
// directions, which is what the rest of the program works with.
TEST(ProjectFile, VersionThreeConvertsWallLines) {
  House house = NewHouse();
  const ProjectReadResult result = ReadProjectText(ReadData("version3.dom"), house, "version3.dom");
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  EXPECT_EQ(result.version, 3);
  EXPECT_EQ(house.projectTitle, "Баня 3"_cp866);
  EXPECT_FLOAT_EQ(house.settings.defaultLogHeight, 15);
  EXPECT_FLOAT_EQ(house.settings.defaultLogWidth, 16);
  EXPECT_FLOAT_EQ(house.settings.defaultLogEndProjection, 8);
  EXPECT_EQ(house.settings.firstCourseDirection, 2);
  EXPECT_EQ(house.settings.bottomLogHalf, 1);
  EXPECT_EQ(house.settings.topLogHalf, 1);
  EXPECT_EQ(house.settings.crossCutMode, -1);
  EXPECT_FLOAT_EQ(house.courseHeight, 15);

  // Direction 1 with 3, 1, 4: on X=Const axis 3 from Y=Const axis 1 to 4.
  const Wall& first = house.wall(1);
  EXPECT_EQ(first.xAxisBegin, 3);
  EXPECT_EQ(first.xAxisEnd, 3);
  EXPECT_EQ(first.yAxisBegin, 1);
  EXPECT_EQ(first.yAxisEnd, 4);
  EXPECT_FLOAT_EQ(first.logWidth, 15.5f);
  EXPECT_FLOAT_EQ(first.logHeight, 16.25f);
  EXPECT_EQ(first.ks, 7);
  // Direction 2 with 2, 1, 3: on Y=Const axis 2 from X=Const axis 1 to 3.
  const Wall& second = house.wall(2);
  EXPECT_EQ(second.yAxisBegin, 2);
  EXPECT_EQ(second.yAxisEnd, 2);
  EXPECT_EQ(second.xAxisBegin, 1);
  EXPECT_EQ(second.xAxisEnd, 3);
  // Direction 3: the node fields stay as they were (the new house's wall 3).
  const Wall& third = house.wall(3);
  EXPECT_EQ(third.direction, 3);
  EXPECT_EQ(third.xAxisBegin, 1);
  EXPECT_EQ(third.xAxisEnd, 2);
  EXPECT_EQ(third.yAxisBegin, 1);
  EXPECT_EQ(third.yAxisEnd, 1);

  ASSERT_EQ(first.tierCount(), 2);
  EXPECT_FLOAT_EQ(first.tiers[1].beginGableStep, -4.5f);
  EXPECT_EQ(first.tiers[0].lowerBeginEnd, 1);
  EXPECT_EQ(first.tiers[0].lowerEndEnd, 2);
  EXPECT_EQ(first.tiers[0].upperBeginEnd, 2);
  EXPECT_EQ(first.tiers[1].middleEndEnd, 1);

  ASSERT_EQ(first.openingCount(), 3);
  EXPECT_EQ(first.openings[0].type, kFreeOpening);
  EXPECT_FLOAT_EQ(first.openings[0].height, 120);
  EXPECT_FLOAT_EQ(first.openings[1].cornerStep, 5);
  EXPECT_EQ(first.openings[2].type, 2);  // the words after the type are not read
  EXPECT_FLOAT_EQ(first.openings[2].width, 0);
  EXPECT_EQ(house.wall(3).openings[0].type, kLogSplit);

  ASSERT_EQ(house.wall(3).dowelCount(), 2);
  EXPECT_FLOAT_EQ(house.wall(3).dowels[1].toHeight, 60);
  EXPECT_EQ(house.wall(1).dowelCount(), 1);
  ASSERT_EQ(house.beamCount(), 1);
  EXPECT_EQ(house.beams[0].direction, 2);
  // Numbers 5 and 7 are valid only because beam axes are counted through both lists, with the
  // X=Const axes after the Y=Const ones.
  EXPECT_EQ(house.beams[0].axisBegin, 5);
  EXPECT_EQ(house.beams[0].axisEnd, 7);
  EXPECT_FLOAT_EQ(house.beams[0].projectionEnd, 20);

  ASSERT_EQ(house.openingTypeCount(), 2);
  EXPECT_EQ(house.openingTypes[0].name, "Окно большое"_cp866);
  // A name longer than 40 characters is cut to 40.
  EXPECT_EQ(house.openingTypes[1].name, "Дверь двустворчатая с фрамугой и порогом"_cp866);

  // A converted house must also be usable: the generator has to lay out logs from the axes that
  // the conversion filled in.
  LogTable logs;
  GenerateLogs(house, logs);
  EXPECT_GT(logs.count(), 0);
}

// Gives the text as an editor on another system would save it. Dropping every CR byte cannot
// damage a letter, since all bytes of a multi-byte UTF-8 character are 0x80 or above.
std::string Utf8Lf(const std::string& cp866CrLf) {
  std::string text = Cp866ToUtf8(cp866CrLf);
  std::string out;
  for (const char c : text)
    if (c != '\r') out.push_back(c);
  return out;
}

TEST(ProjectFile, ReadsFilesThatAnEditorSavedAsUtf8WithLfEnds) {
  const std::string cp866 = WriteProjectText(RichHouse(), "Дом у реки"_cp866);
  // Runs once without and once with a byte order mark, because editors save UTF-8 either way.
  // Without the mark the reader has only the bytes of the text to tell the encoding by.
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
    House house = NewHouse();
    const ProjectReadResult result = ReadProjectText(prefix + Utf8Lf(cp866), house, "utf8.dom");
    ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
    EXPECT_EQ(house.projectTitle, "Дом у реки"_cp866);
    EXPECT_EQ(house.openingTypes[3].name, "Окно с форточкой"_cp866);
    // Written again it is code page 866 with CR LF, as the program writes every file.
    EXPECT_EQ(WriteProjectText(house, house.projectTitle), cp866);
  }
}

TEST(ProjectFile, ATitleThatBeginsWithTheBytesOfAByteOrderMarkIsKept) {
  // In code page 866 the bytes EF BB BF are "я╗┐"; the file is not UTF-8, so they are text.
  const std::string title = "\xEF\xBB\xBF\xEF\xBB\xBFOld";
  House house = NewHouse();
  // The title by itself would pass as UTF-8. What decides is the whole file, whose other bytes do
  // not form valid UTF-8, so the reader must not judge by the first three bytes alone.
  ASSERT_TRUE(ReadProjectText(WriteProjectText(NewHouse(), title), house, "x.dom").ok);
  EXPECT_EQ(house.projectTitle, title);
  // A UTF-8 file whose text is all ASCII loses its mark.
  std::string ascii = "\xEF\xBB\xBF" + ReadData("new_house.dom");
  // The address difference is the index of the byte. Bytes 0 to 2 are the mark and stay; each
  // later byte above ASCII becomes a hyphen, one for one, so the layout keeps its columns.
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) >= 0x80 && &c - ascii.data() >= 3) c = '-';
  ASSERT_TRUE(ReadProjectText(ascii, house, "x.dom").ok);
  EXPECT_EQ(house.projectTitle, "");
}

TEST(ProjectFile, AVersionAboveFourIsReadAsFour) {
  std::string text = ReadData("new_house.dom");
  // The pattern holds the line breaks on both sides, so it matches only a line that is nothing but
  // the version, not a 4 inside other values. Its length is 2 + 3 + 2 = 7 characters.
  text.replace(text.find("\r\n  4\r\n"), 7, "\r\n  7\r\n");
  House house = MarkedHouse();
  const ProjectReadResult result = ReadProjectText(text, house, "v7.dom");
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  // The result reports the number found in the file, while writing puts 4 back, which is why the
  // text below equals the golden file. Starting from MarkedHouse shows that every marked value was
  // replaced.
  EXPECT_EQ(result.version, 7);
  EXPECT_EQ(WriteProjectText(house, ""), ReadData("new_house.dom"));
}

// --- Malformed files ------------------------------------------------------

// The new house's file with line `line` (1-based) replaced, or cut before it when `replacement` is null.
std::string EditLine(int line, const char* replacement) {
  const std::vector<std::string> lines = SplitLines(ReadData("new_house.dom"));
  std::string text;
  for (int i = 1; i <= int(lines.size()); ++i) {
    if (i == line && !replacement) break;
    // Copied lines still carry their own CR from SplitLines, while a replacement comes without one
    // and gets it here. The LF is added to both below.
    text += i == line ? std::string(replacement) + "\r" : lines[std::size_t(i - 1)];
    text += '\n';
  }
  return text;
}

// The text is a function so that it is built only when its case runs, under that case's trace. The
// line counts from 1; for a file that ends early it is the first line that is missing.
struct MalformedCase {
  const char* what;
  std::function<std::string()> text;
  FileProblem problem;
  int line;
};

TEST(ProjectFile, MalformedFilesAreRefusedWithTheirLineAndChangeNothing) {
  const std::vector<MalformedCase> cases = {
      {"empty file", [] { return std::string(); }, FileProblem::endsEarly, 1},
      {"cut before the version", [] { return EditLine(2, nullptr); }, FileProblem::endsEarly, 2},
      {"cut inside the walls", [] { return EditLine(19, nullptr); }, FileProblem::endsEarly, 19},
      {"cut before the last type", [] { return EditLine(84, nullptr); }, FileProblem::endsEarly, 84},
      {"word for the version", [] { return EditLine(2, "  four"); }, FileProblem::notANumber, 2},
      {"negative version", [] { return EditLine(2, " -1"); }, FileProblem::negativeVersion, 2},
      {"word in the settings", [] { return EditLine(3, "   14.00    wide     7.00 1 0 0 0"); },
       FileProblem::notANumber, 3},
      {"settings line too short", [] { return EditLine(3, "   14.00    14.00     7.00      1"); },
       FileProblem::missingValue, 3},
      {"infinite real", [] { return EditLine(7, "    1      inf   1"); }, FileProblem::notANumber, 7},
      {"not-a-number real", [] { return EditLine(7, "    1      nan   1"); }, FileProblem::notANumber, 7},
      {"real beyond a float", [] { return EditLine(7, "    1   1e39   1"); }, FileProblem::numberOutOfRange, 7},
      {"integer beyond 32 bits", [] { return EditLine(8, "    2  580.000  4294967296"); },
       FileProblem::numberOutOfRange, 8},
      {"digits and a word run together", [] { return EditLine(8, "    2  580.000  -1x"); }, FileProblem::notANumber, 8},
      {"axis line without its side", [] { return EditLine(8, "    2  580.000"); }, FileProblem::missingValue, 8},
      {"negative axis count", [] { return EditLine(5, "      -1"); }, FileProblem::negativeCount, 5},
      {"too many X axes", [] { return EditLine(5, "      51"); }, FileProblem::countAboveCapacity, 5},
      {"too many Y axes", [] { return EditLine(10, "    1000"); }, FileProblem::countAboveCapacity, 10},
      {"too many walls", [] { return EditLine(15, "     101"); }, FileProblem::countAboveCapacity, 15},
      {"wall count a word", [] { return EditLine(15, "    four"); }, FileProblem::notANumber, 15},
      {"too many tiers", [] { return EditLine(22, "  1  33"); }, FileProblem::countAboveCapacity, 22},
      {"no tiers", [] { return EditLine(22, "  1   0"); }, FileProblem::noTiers, 22},
      {"course far below", [] { return EditLine(24, "       1  -5000     16    7.000    0.000    7.000    0.000"); },
       FileProblem::courseOutOfRange, 24},
      {"course far above", [] { return EditLine(24, "       1      1  2147483647 7 0 7 0"); },
       FileProblem::courseOutOfRange, 24},
      {"end types missing", [] { return EditLine(26, "       1    0    0"); }, FileProblem::missingValue, 26},
      {"too many openings", [] { return EditLine(46, "  1 201"); }, FileProblem::countAboveCapacity, 46},
      {"negative openings", [] { return EditLine(50, "  2  -1"); }, FileProblem::negativeCount, 50},
      {"free opening without its size", [] { return EditLine(48, "       1  100.000  100.000  -1"); },
       FileProblem::missingValue, 48},
      {"too many dowels", [] { return EditLine(61, "  1 201"); }, FileProblem::countAboveCapacity, 61},
      {"too many beams", [] { return EditLine(75, "161"); }, FileProblem::countAboveCapacity, 75},
      {"too many opening types", [] { return EditLine(80, "      10"); }, FileProblem::countAboveCapacity, 80},
      {"wall on a missing X axis", [] { return EditLine(18, "  2   1  0   0   0   3   3   1   2   1  16 14 14 0"); },
       FileProblem::wallAxisMissing, 18},
      {"wall on Y axis 0", [] { return EditLine(19, "  3   2  0   0   0   1   2   0   0   1  16 14 14 0"); },
       FileProblem::wallAxisMissing, 19},
      {"beam on an X axis while running along Y", [] { return EditLine(77, "  1  1  450  210  1  3  50  7"); },
       FileProblem::beamAxisWrong, 77},
      {"beam on no axis", [] { return EditLine(78, "  2  2  250  210  0  4  50  7"); }, FileProblem::beamAxisWrong, 78},
      {"beam of direction 3", [] { return EditLine(78, "  2  3  250  210  1  2  50  7"); },
       FileProblem::beamAxisWrong, 78},
      {"opening of a type the file lacks", [] { return EditLine(56, "  2  300  14  4"); },
       FileProblem::openingTypeMissing, 56},
      {"fewer types than the openings use", [] { return EditLine(80, "       1"); }, FileProblem::openingTypeMissing, 56},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.what);
    House house = MarkedHouse();
    house.projectTitle = "before";
    // Matches neither the marked house's default log height of 21 nor the one in the file, so a
    // course height that was set before the file was refused would show.
    house.courseHeight = 99;
    // The house as text stands for a comparison field by field. The title and the course height
    // are checked on their own below.
    const std::string before = WriteProjectText(house, house.projectTitle);
    const ProjectReadResult result = ReadProjectText(c.text(), house, "bad.dom");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.problem, c.problem) << FileMessageForTerminal(result.message);
    // The line is checked together with the problem, since a file could be refused for the right
    // reason at the wrong place.
    EXPECT_EQ(result.message.line, c.line) << FileMessageForTerminal(result.message);
    EXPECT_EQ(result.message.file, "bad.dom");
    EXPECT_EQ(WriteProjectText(house, house.projectTitle), before);
    EXPECT_EQ(house.projectTitle, "before");
    EXPECT_FLOAT_EQ(house.courseHeight, 99);
  }
}

TEST(ProjectFile, ExtraValuesAndWordsAfterALineAreIgnored) {
  std::string text = EditLine(7, "    1   20.000   1   and a remark");
  House house = MarkedHouse();
  ASSERT_TRUE(ReadProjectText(text, house, "remark.dom").ok);
  EXPECT_EQ(WriteProjectText(house, ""), ReadData("new_house.dom"));
}

TEST(ProjectFile, KeptBeamsThatNoLongerFitAreDroppedAndTheFileIsRead) {
  // A version 0 file keeps the beams in memory; with one Y=Const axis the
  // new house's beams (on Y=Const axes 1 and 2) would rest on nothing. The
  // file is not to blame: it is read, and those beams go.
  const std::string oneYAxis =
      "Old\n  0\n"
      "X\n 2\n-\n 1 0 1\n 2 400 -1\n"
      "Y\n 1\n-\n 1 0 1\n"
      "walls\n 1\n-\n 1 1 1 1 1 1 12 14 14 0\n"
      "tiers\n 1 1\n-\n 1 1 12 7 0 7 0\n"
      "openings\n 1 0\n-\n"
      "types\n 0\n-\n";
  House house = NewHouse();
  ASSERT_TRUE(ReadProjectText(oneYAxis, house, "old.dom").ok);
  // Both beams have to go, since each needs Y=Const axis 2, which this file does not have.
  EXPECT_EQ(house.beamCount(), 0);
  // What was read is written as a file every reader accepts.
  House again = NewHouse();
  // Shows why the beams are dropped: written with them, the file would be refused as having a beam
  // on a wrong axis.
  EXPECT_TRUE(ReadProjectText(WriteProjectText(house, "old"), again, "again.dom").ok);

  // With two Y=Const axes the kept beams still rest on axes and stay.
  std::string twoYAxes = oneYAxis;
  const std::string oneAxisSection = "Y\n 1\n-\n 1 0 1\n";
  twoYAxes.replace(twoYAxes.find(oneAxisSection), oneAxisSection.size(), "Y\n 2\n-\n 1 0 1\n 2 300 -1\n");
  // A fresh house is needed, because the first reading has already taken the beams out of this
  // one.
  house = NewHouse();
  ASSERT_TRUE(ReadProjectText(twoYAxes, house, "old.dom").ok);
  EXPECT_EQ(house.beamCount(), 2);
}

TEST(ProjectFile, ATypedOpeningsOwnSizeDoesNotComeFromTheHouseBefore) {
  House written = NewHouse();
  written.wall(1).openings[0].width = 123;  // ignored for a standard type
  const std::string text = WriteProjectText(written, "t");
  House house = NewHouse();
  // For an opening of a standard type the line ends after the type, so its own width and corner
  // step are not in the file. They must become 0 and not stay at 999 and 5 from the house that was
  // open before.
  house.wall(1).openings[0].width = 999;
  house.wall(1).openings[0].cornerStep = 5;
  ASSERT_TRUE(ReadProjectText(text, house, "t.dom").ok);
  EXPECT_EQ(house.wall(1).openings[0].width, 0);
  EXPECT_EQ(house.wall(1).openings[0].cornerStep, 0);
  EXPECT_EQ(house.wall(1).openings[0].type, 1);
}

// --- Log list ---------------------------------------------------------------

TEST(LogListFile, HasTitleMarkerSectionCountAndOneLinePerLog) {
  House house = NewHouse();
  house.settings.defaultLogWidth = 16;
  house.settings.defaultLogHeight = 22.5f;
  LogTable logs;
  // The logs are filled in by hand, so the numbers in the list depend only on these fields and the
  // two default sizes, not on the generator.
  Log first;
  first.x = 20;
  first.y = -7.25f;
  first.z = 0;
  first.length = 384;
  first.direction = 1;
  Log second;
  // The field is 7 characters wide and this number needs 8. It pushes the later columns one place
  // to the right, and the space between the fields keeps the numbers apart.
  second.x = 123456.7f;  // wider than its field
  second.y = 0.04f;
  second.z = 217;
  second.length = 12.34f;
  second.direction = 2;
  logs.logs = {first, second};
  // Lengths and coordinates have one decimal. -7.25 lies exactly between two of them and goes to
  // the even digit, -7.2; 0.04 gives 0.0 and 12.34 gives 12.3. The default sizes stand width
  // first, with three decimals.
  EXPECT_EQ(WriteLogList(house, logs, "Сруб"_cp866),
            std::string("Сруб"_cp866) +
                "\r\n"
                "  0\r\n"
                "  16.000   22.500\r\n"
                "       2\r\n"
                "   20.0    -7.2     0.0   384.0    1\r\n"
                "123456.7     0.0   217.0    12.3    2\r\n");
}

// --- Messages ---------------------------------------------------------------

TEST(FileMessages, NameTheFileAndTheLineInEachLanguage) {
  // After the problem and the file come the line, the value found, the limit and the text of the
  // system error. The file name is UTF-8 here, and FormatFileMessage gives the whole message in
  // code page 866, while the terminal form stays UTF-8 and joins the first two languages.
  const FileMessage message{FileProblem::countAboveCapacity, "дом.dom", 15, 101, 100, {}};
  EXPECT_EQ(FormatFileMessage(message, 0), "Файл дом.dom, строка 15: количество 101 больше допустимого 100"_cp866);
  EXPECT_EQ(FormatFileMessage(message, 1), "File дом.dom, line 15: the count 101 is above the limit 100"_cp866);
  EXPECT_EQ(FormatFileMessage(message, 2), "Plik дом.dom, wiersz 15: liczba 101 przekracza limit 100"_cp866);
  EXPECT_EQ(FileMessageForTerminal(message),
            "Файл дом.dom, строка 15: количество 101 больше допустимого 100\n"
            "File дом.dom, line 15: the count 101 is above the limit 100\n");
  const FileMessage open{FileProblem::cannotOpen, "a.DOM", 0, 0, 0, "No such file or directory"};
  EXPECT_EQ(FormatFileMessage(open, 1), "File a.DOM: does not open (No such file or directory)");
}

// A failed save says the old file is unchanged only when there was one.
TEST(FileMessages, AFailedSaveNamesTheOldFileOnlyWhenThereWasOne) {
  // mkdtemp writes the name it chose over the six X characters in this string, so the path below
  // may be taken from it only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "loghouse-messages-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  // Only the write is replaced: it fails as on a full disk, with errno set as the system would set
  // it, since the message takes its text from there. The sync stays the system's.
  const SaveOperations failing{[](int, const char*, std::size_t) {
                                 errno = ENOSPC;
                                 return -1L;
                               },
                               SystemSaveOperations().sync};
  House house;
  NewDefaultHouse(house);
  struct Case {
    const char* name;
    bool oldFile;
    const char* english;
  } cases[] = {{"NEW.DOM", false, "write error (No space left on device)"},
               {"OLD.DOM", true, "write error (No space left on device), the old file is unchanged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unnamed stream is closed at the end of this statement, so the old file is complete on
    // disk before the save begins.
    if (c.oldFile) std::ofstream(dir / c.name) << "old";
    const FileWriteResult saved = SaveProjectFile(dir / c.name, house, "t", failing);
    ASSERT_FALSE(saved.ok);
    EXPECT_EQ(FormatFileProblem(saved.message, 1), c.english);
    // A failed save must leave the directory as it was: no file under the new name, and the old
    // one still there.
    EXPECT_EQ(std::filesystem::exists(dir / c.name), c.oldFile);
  }
  std::filesystem::remove_all(dir);
}

TEST(FileMessages, EveryProblemHasThreeVariants) {
  // Goes through the problems by number, so the last one has to be named here. A problem placed
  // after noStateDirectory would not be checked.
  for (int p = 0; p <= int(FileProblem::noStateDirectory); ++p) {
    const std::string_view text = FileProblemText(FileProblem(p));
    // Two semicolons separate three variants, one for each language number from 0 to 2. A text
    // with a semicolon of its own would be split in the wrong place.
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 2) << p;
  }
  // An empty variant falls back to the first one, and a text without semicolons serves for every
  // language, so a missing translation never shows as a blank.
  EXPECT_EQ(LanguageVariant("Заготовки;;Detale", 1), "Заготовки");
  EXPECT_EQ(LanguageVariant("Один", 2), "Один");
  EXPECT_EQ(LanguageVariant("a;b;c", 2), "c");
}

}  // namespace
}  // namespace loghouse
