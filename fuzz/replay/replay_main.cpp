// A fuzz target as a plain program: runs every input file it is given (or
// every file in the directories it is given) once through the target and
// prints the time each took, "MILLISECONDS PATH" a line. Built without the
// fuzzer and the sanitizers, it tells what an input costs the program itself.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static void RunOne(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto start = std::chrono::steady_clock::now();
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f %s\n", ms, path.c_str());
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const fs::path given(argv[i]);
    std::error_code error;
    if (fs::is_directory(given, error)) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(given, error))
        if (entry.is_regular_file(error)) RunOne(entry.path());
    } else if (fs::is_regular_file(given, error)) {
      RunOne(given);
    }
  }
  return 0;
}
