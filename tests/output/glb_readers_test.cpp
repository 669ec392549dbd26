// The 3-D model read by the programs that take glTF today: the Khronos glTF
// validator (node, the npm package scripts/install-deps installs) finds no
// error and no warning, and assimp reads as many meshes and nodes as written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "model/house_model.h"
#include "model/log_generation.h"
#include "output/glb_writer.h"
#include "support/grid_house.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Where scripts/install-deps puts the validator: LOGHOUSE_TOOLS_DIR, else the
// user's cache directory.
fs::path ValidatorDirectory() {
  if (const char* tools = std::getenv("LOGHOUSE_TOOLS_DIR"); tools && *tools)
    return fs::path(tools) / "npm/node_modules/gltf-validator";
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const fs::path base = cache && *cache == '/' ? fs::path(cache) : fs::path(std::getenv("HOME")) / ".cache";
  return base / "loghouse/npm/node_modules/gltf-validator";
}

// Prints "errors E warnings W" and then every message that is not a hint.
constexpr const char* kValidate = R"(const fs = require('fs');
const validator = require(process.argv[2]);
validator.validateBytes(new Uint8Array(fs.readFileSync(process.argv[3]))).then((report) => {
  console.log('errors', report.issues.numErrors, 'warnings', report.issues.numWarnings);
  for (const m of report.issues.messages) if (m.severity < 2) console.log(m.code, m.pointer, m.message);
}, (error) => { console.log('failed', String(error)); process.exit(3); });
)";

struct GlbReaders : test_support::ProgramRunFixture {
  int Shell(const std::string& command) {
    const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The number after `label` in assimp's report, or -1.
  static long Count(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    return at == std::string::npos ? -1 : std::strtol(report.c_str() + at + label.size(), nullptr, 10);
  }
};

struct ReaderCase {
  const char* name;
  House (*make)();
  int logs;  // as many as the house has, a check that it is the house meant
};

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}
House BigGrid() { return test_support::GridHouse(); }

class GlbReadersRun : public GlbReaders, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(GlbReadersRun, ValidateCleanAndReadBackInAssimp) {
  House house = GetParam().make();
  LogTable logs;
  GenerateLogs(house, logs);
  ASSERT_EQ(logs.count(), GetParam().logs);
  const std::string bytes = HouseGlb(house, logs);
  EXPECT_LT(bytes.size(), 10u << 20) << "the identical logs share their meshes";
  Put("house.glb", bytes);
  // Each group of identical logs is a mesh, each log a node.
  std::set<int> groups;
  for (std::size_t i = 0; i < logs.logs.size(); ++i)
    groups.insert(logs.logs[i].group < 0 ? -logs.logs[i].group - 1 : int(i));

  if (Shell("command -v node > /dev/null") != 0) GTEST_SKIP() << "node is not installed: the glTF validator cannot run";
  const fs::path validator = ValidatorDirectory();
  ASSERT_TRUE(fs::exists(validator / "package.json"))
      << "the glTF validator is not in " << validator << ": run scripts/install-deps test";
  Put("validate.js", kValidate);
  ASSERT_EQ(Shell("node validate.js '" + validator.string() + "' house.glb > validator.txt 2>&1"), 0)
      << Read("validator.txt");
  const std::string report = Read("validator.txt");
  EXPECT_EQ(report.substr(0, report.find('\n')), "errors 0 warnings 0") << report;

  // Raw: assimp's own clean-up would join meshes that happen to have the same data.
  ASSERT_EQ(Shell("assimp info house.glb --raw > assimp.txt 2>&1"), 0) << Read("assimp.txt");
  const std::string info = Read("assimp.txt");
  EXPECT_EQ(Count(info, "Meshes:"), long(groups.size())) << info;
  // assimp puts the scene's nodes under a root of its own.
  EXPECT_EQ(Count(info, "Nodes:"), long(logs.count()) + 1) << info;
}

INSTANTIATE_TEST_SUITE_P(Houses, GlbReadersRun,
                         ::testing::Values(ReaderCase{"NewHouse", NewHouse, 92}, ReaderCase{"GridHouse", BigGrid, 4872}),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace loghouse
