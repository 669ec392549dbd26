// The program-running fixture: its directory, its files, and fork and exec.
#include "support/program_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/golden.h"

namespace loghouse::test_support {

namespace fs = std::filesystem;

// Runs a program as a child process in a temporary directory and gathers its exit status, output,
// time and memory use. SetUp makes the directory, against which Put, Read and Run resolve their
// names, and TearDown removes it. State directories are made beside it under its own name plus a
// suffix, so they can be found again by prefix and no list of them is kept. RunKeys is Run with a
// key script put in place first.
fs::path NewStateHome(const fs::path& directory) {
  std::string pattern = directory.string() + ".state-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    ADD_FAILURE() << "no state directory beside " << directory;
    return directory.string() + ".state-none";  // never made: a run that writes there fails, not the user's
  }
  return pattern;
}

void RemoveStateHomes(const fs::path& directory) {
  // For a directory /tmp/loghouse-run-abc123 the prefix is "loghouse-run-abc123.state-", which
  // leaves the siblings of other tests alone.
  const std::string prefix = directory.filename().string() + ".state-";
  std::error_code error;
  for (fs::directory_iterator it(directory.parent_path(), error), end; !error && it != end; it.increment(error))
    if (it->path().filename().string().starts_with(prefix)) fs::remove_all(it->path(), error);
}

void ProgramRunFixture::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "loghouse-run-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so `pattern` holds the real path
  // afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

void ProgramRunFixture::TearDown() {
  std::error_code error;
  fs::remove_all(dir_, error);
  RemoveStateHomes(dir_);
}

void ProgramRunFixture::Put(const fs::path& name, const std::string& bytes) const {
  const fs::path path = Path(name);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ProgramRunFixture::Read(const fs::path& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::ostringstream text;
  // For a missing file the insertion puts nothing into `text`, which gives the "" the header
  // promises.
  text << in.rdbuf();
  return text.str();
}

ProgramResult ProgramRunFixture::Run(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& environment, const std::string& program) const {
  // The output goes to files beside the directory, so that the run sees only
  // the files the test put there.
  const fs::path out = dir_.string() + ".out", err = dir_.string() + ".err";
  // argv only borrows the characters of `program` and `arguments`; both outlive the exec. The
  // casts are there because execv takes pointers to non-const char.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // putenv keeps the pointers; the test's own variables come last and win.
  std::vector<std::string> variables{"XDG_STATE_HOME=" + NewStateHome(dir_).string()};
  variables.insert(variables.end(), environment.begin(), environment.end());
  const auto start = std::chrono::steady_clock::now();
  // From here the child works on its own copy of the process, so its chdir, putenv and
  // redirections do not touch the test's.
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // 127 is also what a failed exec gives below. _exit skips the exit handlers and stream
    // flushing of the copied test process, which would otherwise run a second time.
    if (outFd < 0 || errFd < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(127);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    for (std::string& variable : variables) ::putenv(variable.data());
    ::alarm(60);  // a program that hangs ends by SIGALRM
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ProgramResult result;
  int status = 0;
  rusage usage{};
  // A run ended by a signal, the alarm's included, is not WIFEXITED and keeps the status -1. wait4
  // is used because it also reports the resources of this one child.
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakKilobytes = usage.ru_maxrss;
  result.out = Read(out);
  result.err = Read(err);
  std::error_code error;
  fs::remove(out, error);
  fs::remove(err, error);
  return result;
}

ProgramResult ProgramRunFixture::RunKeys(const std::string& script, const std::vector<std::string>& environment,
                                         const std::string& program) const {
  // The relative name works in the arguments too, because the child changes into dir_ before the
  // exec.
  Put("run.keys", script);
  return Run({"--headless", "--size", "640x400", "--keys", "run.keys"}, environment, program);
}

bool ProgramRunFixture::ReadShot(const std::string& shot, int& width, int& height,
                                 std::vector<std::uint32_t>& pixels) const {
  return ReadPicture(Path(shot).string(), width, height, pixels);
}

std::string ProgramRunFixture::CompareShot(const std::string& shot, const std::string& golden) const {
  return ComparePngWithGolden(Path(shot).string(), golden);
}

}  // namespace loghouse::test_support
