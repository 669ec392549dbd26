// A fixture for tests that run the built program: a fresh directory of the
// test's own (two test processes never share one), files put there and read
// back, and the program started there without a shell, its output captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace loghouse::test_support {

// A new, empty directory beside `directory` for one run of the program as its
// XDG_STATE_HOME: the recovery files a run writes and the left ones it looks
// for at start are then its own alone, never another test's, another run's
// or the user's, and nothing appears in the directory the run works in.
std::filesystem::path NewStateHome(const std::filesystem::path& directory);
// Removes the state directories NewStateHome made beside `directory`.
void RemoveStateHomes(const std::filesystem::path& directory);

struct ProgramResult {
  int status = -1;       // the exit status; -1 when the program did not exit by itself
  std::string out, err;  // what it wrote to standard output and standard error
  double seconds = 0;        // from its start to its end, as the test saw it
  long peakKilobytes = 0;    // its largest resident size, as the kernel counted it
};

class ProgramRunFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A name inside the directory (an absolute path stays as it is).
  std::filesystem::path Path(const std::filesystem::path& name) const { return dir_ / name; }
  // Writes `bytes` as the file `name`, making its directories.
  void Put(const std::filesystem::path& name, const std::string& bytes) const;
  // The bytes of the file `name`; "" when there is none.
  std::string Read(const std::filesystem::path& name) const;

  // Runs `program` (the built one unless named) in the directory with
  // `arguments`, each passed as it is, and the variables `environment`
  // ("NAME=value") added to the test's own. Each run has a state directory of
  // its own (NewStateHome); a test that follows a recovery file from one run
  // to the next names a common one in `environment`. A run that takes more
  // than a minute is stopped.
  ProgramResult Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                    const std::string& program = LOGHOUSE_BINARY) const;
  // Runs the program headless at 640 x 400 with the key script `script`
  // (written as run.keys).
  ProgramResult RunKeys(const std::string& script, const std::vector<std::string>& environment = {},
                        const std::string& program = LOGHOUSE_BINARY) const;

  // Reads the PNG `shot` of the directory (rows from the top); false when it cannot.
  bool ReadShot(const std::string& shot, int& width, int& height, std::vector<std::uint32_t>& pixels) const;
  // Compares the PNG `shot` of the directory with the golden picture `golden`;
  // "" when they match.
  std::string CompareShot(const std::string& shot, const std::string& golden) const;

  std::filesystem::path dir_;
};

}  // namespace loghouse::test_support
