// Writes large houses as project files into a directory, as seeds of the
// project reader's fuzz corpus: grid houses of several sizes (up to the log
// table's capacity) and random houses with every feature, each made by the
// program's own writer; and the files whose cost once grew faster than their
// bytes: many empty lines, a house followed by them, one very long line. The
// same run always writes the same files.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "model/house_model.h"
#include "model/project_file.h"
#include "support/grid_house.h"

using namespace loghouse;

static bool WriteText(const std::string& directory, const std::string& name, const std::string& text) {
  std::ofstream file(directory + "/" + name, std::ios::binary);
  file << text;
  return bool(file);
}

static bool Write(const std::string& directory, const std::string& name, const House& house) {
  return WriteText(directory, name, WriteProjectText(house, name));
}

// Large enough that a reader whose cost grows faster than the bytes shows it,
// small enough that the fuzzer's inputs stay quick to run.
constexpr std::size_t kCostBytes = std::size_t(256) << 10;

static std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) text += piece;
  return text;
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
  House house;
  NewDefaultHouse(house);
  const std::string houseText = WriteProjectText(house, "cost");
  ok &= WriteText(directory, "cost_empty_lines.dom", std::string(kCostBytes, '\n'));
  ok &= WriteText(directory, "cost_empty_crlf_lines.dom", Repeated("\r\n", kCostBytes));
  ok &= WriteText(directory, "cost_house_then_empty_lines.dom", houseText + std::string(kCostBytes, '\n'));
  ok &= WriteText(directory, "cost_one_long_line.dom", std::string(kCostBytes, '7'));
  ok &= WriteText(directory, "cost_long_title.dom", std::string(kCostBytes, 't') + "\r\n" + houseText.substr(houseText.find('\n') + 1));
  return ok ? 0 : 1;
}
