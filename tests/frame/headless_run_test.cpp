// The built program run headless with key scripts: screenshots, the end of the
// script, a bad script, and the key log.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/png_file.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate process and judges it from outside, by its exit status, its
// two output streams and the pictures it writes. Each test has a directory named after itself,
// made before it and removed after it. A test writes the key script there first, then calls Run,
// then reads the results back. Run overwrites out.txt and err.txt, so Read gives the output of the
// latest run only.
class HeadlessRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) /
           ("loghouse_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  void WriteScript(const std::string& text) const { std::ofstream(Path("script.keys"), std::ios::binary) << text; }

  // Runs the program in the test's directory; returns its exit status.
  int Run(const std::string& arguments, const std::string& environment = "") const {
    // The cd lets scripts and shots be given by bare file names. The environment text stands
    // directly before the program, so the shell sets it for that one command.
    const std::string command = "cd '" + dir_.string() + "' && " + environment + " '" + LOGHOUSE_BINARY + "' " +
                                arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code must be unpacked; -1
    // matches no status a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A file that cannot be opened reads as empty text.
  std::string Read(const std::string& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(HeadlessRunTest, ScriptShotShowsTheTestPicture) {
  WriteScript("<# the picture, then a key ends the run>\n<Shot middle.png><Move 5 5>x");
  ASSERT_EQ(Run("--headless --size 320x200 --keys script.keys --shot last.png"), 0) << Read("err.txt");
  PngPicture middle, last;
  ASSERT_EQ(ReadPng(Path("middle.png").string(), middle), "");
  ASSERT_EQ(ReadPng(Path("last.png").string(), last), "");
  EXPECT_EQ(middle.width, 320);
  EXPECT_EQ(middle.height, 200);
  // The pointer move and the key after the first shot must leave the picture unchanged.
  EXPECT_EQ(middle.pixels, last.pixels);
  const auto at = [&](int x, int y) { return middle.pixels[std::size_t(y) * 320 + x]; };
  EXPECT_EQ(at(10, 10), 0xFFFFFFu);    // the white frame
  EXPECT_EQ(at(160, 199), 0u);         // black outside it
  EXPECT_EQ(at(5, 5), 0u);
  int green = 0;                       // the shaded box in the green ramp
  // Pixels are 0xRRGGBB: red and blue must be exactly 63 and green above it, so 0x3F803F counts
  // and the white frame does not.
  for (const std::uint32_t pixel : middle.pixels)
    green += (pixel >> 16) == 63 && ((pixel >> 8) & 0xFF) > 63 && (pixel & 0xFF) == 63;
  EXPECT_GT(green, 2000);
}

TEST_F(HeadlessRunTest, AUsedUpScriptEndsWithStatusZeroAndWritesTheShot) {
  WriteScript("<Move 1 1>");
  EXPECT_EQ(Run("--headless --size 64x48 --keys script.keys --shot end.png"), 0) << Read("err.txt");
  PngPicture end;
  ASSERT_EQ(ReadPng(Path("end.png").string(), end), "");
  EXPECT_EQ(end.width, 64);
  EXPECT_EQ(Run("--headless --size 64x48"), 0);  // no script at all
}

TEST_F(HeadlessRunTest, AnUnknownTokenStopsBeforeStartWithLineAndColumn) {
  WriteScript("ab\n cd<Bogus 1>");
  EXPECT_EQ(Run("--headless --keys script.keys --shot never.png"), 2);
  EXPECT_NE(Read("err.txt").find("script.keys:2:4: unknown token <Bogus 1>"), std::string::npos) << Read("err.txt");
  EXPECT_FALSE(fs::exists(Path("never.png")));
}

TEST_F(HeadlessRunTest, KeyLogShowsTheCodesRead) {
  WriteScript("aЯ<Ctrl-Left><Esc>");
  EXPECT_EQ(Run("--headless --size 64x48 --keys script.keys", "LOGHOUSE_KEY_LOG=1"), 0);
  // Я is one key, 159 in code page 866, while Ctrl-Left reads as two codes, 0 and then 115.
  // Comparing the whole text also rules out any other message.
  EXPECT_EQ(Read("err.txt"), "key 97\nkey 159\nkey 0\nkey 115\nkey 27\n");
}

TEST_F(HeadlessRunTest, BadOptionsGiveTheUsageAndStatusTwo) {
  for (const char* arguments : {"--size 10", "--size 0x10", "--keys", "--frobnicate"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_NE(Read("err.txt").find("usage: loghouse"), std::string::npos) << arguments;
  }
  EXPECT_EQ(Run("--headless --keys missing.keys"), 2);
  EXPECT_NE(Read("err.txt").find("missing.keys: cannot read the key script"), std::string::npos);
}

TEST_F(HeadlessRunTest, LogsCsvStillPrintsWithoutAWindow) {
  EXPECT_EQ(Run("--logs-csv"), 0);
  // Searching backwards from position 0 tests only the start of the output.
  EXPECT_EQ(Read("out.txt").rfind("log,wall,tier", 0), 0u);
}

}  // namespace
}  // namespace loghouse
