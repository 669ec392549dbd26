// The built program run headless with key scripts: screenshots, the end of the
// script, a bad script, and the key log.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_file.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public test_support::ProgramRunFixture {
 protected:
  void WriteScript(const std::string& text) const { Put("script.keys", text); }
};

TEST_F(HeadlessRunTest, ScriptShotShowsTheHouseWireFrameThenShaded) {
  WriteScript(
      "<# a key passes the introduction page; the new house under the main menu, shaded, then a key>\n"
      "x<Shot wire.png><Ctrl-Q><Shot shaded.png>,");
  const auto run = Run({"--headless", "--size", "640x400", "--keys", "script.keys", "--shot", "last.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  PngPicture wire, shaded, last;
  ASSERT_EQ(ReadPng(Path("wire.png").string(), wire), "");
  ASSERT_EQ(ReadPng(Path("shaded.png").string(), shaded), "");
  ASSERT_EQ(ReadPng(Path("last.png").string(), last), "");
  EXPECT_EQ(wire.width, 640);
  EXPECT_EQ(wire.height, 400);
  EXPECT_EQ(shaded.pixels, last.pixels);
  // Lit pixels: the wire frame draws lines, the shaded house fills its faces.
  const auto lit = [](const PngPicture& picture) {
    int count = 0;
    for (const std::uint32_t pixel : picture.pixels) count += pixel != 0;
    return count;
  };
  EXPECT_GT(lit(wire), 2000);
  EXPECT_GT(lit(shaded), 2 * lit(wire));
}

TEST_F(HeadlessRunTest, TinyWindowsZoomAboutFarMousePositions) {
  // The mouse placed far outside small windows, then the wheel (under the
  // sanitizers these overflowed the pixel arithmetic).
  struct Case {
    const char* size;
    const char* script;
  } cases[] = {
      {"7x3", "<Move 0 2147483647>9<WheelDown>"},
      {"1x1", "9<Move 2147483647 72>$<WheelDown>"},
      {"64x48", "O$/<Move 62 2147483646><WheelDown>"},
  };
  for (const Case& c : cases) {
    WriteScript(c.script);
    const auto run = Run({"--headless", "--size", c.size, "--keys", "script.keys"});
    EXPECT_EQ(run.status, 0) << c.size << " " << c.script << "\n" << run.err;
  }
}

TEST_F(HeadlessRunTest, AnAxisPickAnsweredWithAnotherKindChangesNothing) {
  // Found by the key soak: item 2 of the axes editor took a log's (H) or an
  // opening's (q) number as an axis number and wrote past the axis table.
  struct Case {
    const char* size;
    const char* script;
  } cases[] = {{"828x788", " 12H<Click 890 443>"}, {"3x194", " '12q4<Enter>"}};
  for (const Case& c : cases) {
    WriteScript(c.script);
    const auto run = Run({"--headless", "--size", c.size, "--keys", "script.keys"});
    EXPECT_EQ(run.status, 0) << c.size << " " << c.script << "\n" << run.err;
  }
}

TEST_F(HeadlessRunTest, AUsedUpScriptEndsWithStatusZeroAndWritesTheShot) {
  WriteScript("<Move 1 1>");
  const auto run = Run({"--headless", "--size", "64x48", "--keys", "script.keys", "--shot", "end.png"});
  EXPECT_EQ(run.status, 0) << run.err;
  PngPicture end;
  ASSERT_EQ(ReadPng(Path("end.png").string(), end), "");
  EXPECT_EQ(end.width, 64);
  EXPECT_EQ(Run({"--headless", "--size", "64x48"}).status, 0);  // no script at all
}

TEST_F(HeadlessRunTest, AnUnknownTokenStopsBeforeStartWithLineAndColumn) {
  WriteScript("ab\n cd<Bogus 1>");
  const auto run = Run({"--headless", "--keys", "script.keys", "--shot", "never.png"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("script.keys:2:4: unknown token <Bogus 1>"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(Path("never.png")));
}

TEST_F(HeadlessRunTest, KeyLogShowsTheCodesRead) {
  WriteScript("aЯ<Ctrl-Left><Esc>");
  const auto run = Run({"--headless", "--size", "64x48", "--keys", "script.keys"}, {"LOGHOUSE_KEY_LOG=1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "key 97\nkey 159\nkey 0\nkey 115\nkey 27\n");
}

TEST_F(HeadlessRunTest, BadOptionsGiveTheUsageAndStatusTwo) {
  const std::vector<std::string> bad[] = {{"--size", "10"}, {"--size", "0x10"}, {"--keys"}, {"--frobnicate"}};
  for (const auto& arguments : bad) {
    const auto run = Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_NE(run.err.find("usage: loghouse"), std::string::npos) << arguments[0];
  }
  const auto missing = Run({"--headless", "--keys", "missing.keys"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing.keys: cannot read the key script"), std::string::npos) << missing.err;
}

TEST_F(HeadlessRunTest, LogsCsvStillPrintsWithoutAWindow) {
  const auto run = Run({"--logs-csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("log,wall,tier", 0), 0u);
}

}  // namespace
}  // namespace loghouse
