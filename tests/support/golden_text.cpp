// Comparing produced files with golden files and showing where they differ.
#include "support/golden_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace loghouse::test_support {

namespace {

// Each line keeps its LF, so lines that differ only in how they end still compare as different. A
// last piece without LF counts as a line: "a\nb" gives two lines, "a\n" gives one and empty input
// none.
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') lines.emplace_back(bytes.substr(start, i + 1 - start)), start = i + 1;
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string Visible(std::string_view line) {
  std::string out;
  for (const char c : line) {
    // Plain char may be signed. Without the cast a byte such as 0xE4 could turn negative and be
    // printed with extra F digits.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (b < 32 || b > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else out += c;
  }
  return out;
}

// Binary mode keeps CR and LF as given. A failed open leaves the stream in a failed state, so the
// single test at the end reports it as well as a failed write.
bool WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(file);
}

}  // namespace

std::string CompareWithGoldenText(const std::string& name, std::string_view bytes) {
  const std::string golden = std::string(LOGHOUSE_TEST_DATA) + "/golden/" + name;
  const std::string out = golden + ".out";
  if (std::getenv("LOGHOUSE_UPDATE_GOLDEN")) return WriteBytes(golden, bytes) ? "" : "cannot write " + golden;
  std::ifstream file(golden, std::ios::binary);
  if (!file) {
    WriteBytes(out, bytes);
    return "no golden file " + golden + "; the file written is in " + out;
  }
  std::stringstream read;
  read << file.rdbuf();
  const std::string expected = read.str();
  if (expected == bytes) {
    // A match removes the .out file that an earlier mismatch may have left, so a remaining one
    // belongs to a failure.
    std::remove(out.c_str());
    return "";
  }
  WriteBytes(out, bytes);
  const auto want = SplitLines(expected), got = SplitLines(bytes);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream message;
  message << golden << " differs from the file written (" << out << ") at line " << line + 1 << " of "
          << want.size() << " expected, " << got.size() << " written:\n";
  const std::size_t from = line >= 3 ? line - 3 : 0;
  // The lines before the difference are equal in both files, so showing them from the expected one
  // is enough.
  for (std::size_t i = from; i < line; ++i) message << "    " << Visible(want[i]) << "\n";
  for (std::size_t i = line; i < std::min(line + 4, want.size()); ++i) message << "  - " << Visible(want[i]) << "\n";
  for (std::size_t i = line; i < std::min(line + 4, got.size()); ++i) message << "  + " << Visible(got[i]) << "\n";
  return message.str();
}

}  // namespace loghouse::test_support
