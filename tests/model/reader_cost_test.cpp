// What reading a project file costs grows with its bytes, not faster: files
// near the reader's size cap, of many empty lines, are read (or refused) in
// a bounded time and with no more memory than about their own size. Each case
// runs in a child process, whose peak memory the kernel reports; the bounds
// lie several times above what the reader needs, so this checks how the cost
// grows, not how fast a machine is.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "model/house_model.h"
#include "model/project_file.h"

namespace loghouse {
namespace {

struct Cost {
  bool read = false;
  double seconds = 0;
  long extraKilobytes = 0;  // the child's peak above what it had with the text in memory
};

// Reads `text` in a child process; what it cost.
Cost ReadingCost(const std::string& text) {
  int results[2];
  if (::pipe(results) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    House house;
    NewDefaultHouse(house);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = ReadProjectText(text, house, "cost.dom").ok;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const Cost cost{ok, seconds, after.ru_maxrss - before.ru_maxrss};
    const bool sent = ::write(results[1], &cost, sizeof cost) == sizeof cost;
    ::_exit(sent ? 0 : 1);
  }
  Cost cost;
  const bool got = child > 0 && ::read(results[0], &cost, sizeof cost) == sizeof cost;
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  ::close(results[0]);
  ::close(results[1]);
  EXPECT_TRUE(got) << "the child gave no figures";
  return cost;
}

std::string NewHouseFile() {
  House house;
  NewDefaultHouse(house);
  return WriteProjectText(house, "cost");
}

struct CostCase {
  const char* name;
  std::string (*text)(const std::string& house, std::size_t bytes);  // made when its case runs
  bool read;
};

TEST(ReaderCost, ManyLinesCostTheirBytesAndNoMore) {
  constexpr std::size_t kBytes = std::size_t(48) << 20;
  const std::string file = NewHouseFile();
  const CostCase cases[] = {
      {"only empty lines", [](const std::string&, std::size_t n) { return std::string(n, '\n'); }, false},
      {"empty CR LF lines",
       [](const std::string&, std::size_t n) {
         std::string text;
         text.reserve(n);
         while (text.size() < n) text += "\r\n";
         return text;
       },
       false},
      {"a house, then empty lines",
       [](const std::string& house, std::size_t n) { return house + std::string(n, '\n'); }, true},
      {"one line as long as the file", [](const std::string&, std::size_t n) { return std::string(n, '7'); },
       false},
  };
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = c.text(file, kBytes);
    const Cost cost = ReadingCost(text);
    EXPECT_EQ(cost.read, c.read);
    // About the file's size for a text that must be converted, nothing otherwise.
    EXPECT_LT(cost.extraKilobytes, long(text.size() / 1024) + 50 * 1024);
    EXPECT_LT(cost.seconds, 20.0);
  }
}

}  // namespace
}  // namespace loghouse
