// Writes large houses as project files into a directory, as seeds of the
// project reader's fuzz corpus: grid houses of several sizes (up to the log
// table's capacity) and random houses with every feature, each made by the
// program's own writer. The same run always writes the same files.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "model/project_file.h"
#include "support/grid_house.h"

using namespace loghouse;

static bool Write(const std::string& directory, const std::string& name, const House& house) {
  std::ofstream file(directory + "/" + name, std::ios::binary);
  file << WriteProjectText(house, name);
  return bool(file);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_house_seeds DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  bool ok = true;
  const test_support::GridHouseParams grids[] = {
      {.xAxes = 11, .yAxes = 11},                               // about 5,000 logs
      {.xAxes = 26, .yAxes = 26, .courses = 8},                 // 52 walls, many openings
      {.xAxes = 50, .yAxes = 50, .courses = 2, .openings = false},  // the axis and wall limits
      {.xAxes = 4, .yAxes = 4, .courses = 400, .dowels = false},    // tall walls
  };
  int n = 0;
  for (const auto& params : grids) ok &= Write(directory, "grid" + std::to_string(++n) + ".dom", test_support::GridHouse(params));
  std::mt19937 rng(17);
  for (int i = 1; i <= 12; ++i) ok &= Write(directory, "random" + std::to_string(i) + ".dom", test_support::RandomHouse(rng));
  return ok ? 0 : 1;
}
