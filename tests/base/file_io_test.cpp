// Saving over an existing file through a new file beside it, with every way a
// save can fail, and finding files whatever the case of their names.
#include "base/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "model/house_model.h"
#include "model/project_file.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Runs each test in a temporary directory of its own, which SetUp creates and TearDown removes.
// The save tests put an old file there, save over it, and then compare both its contents and the
// list of directory entries, so that a damaged target and a leftover new file are both noticed.
// Failures are provoked through permissions, a file size limit, or replaced write and sync
// operations. The search tests fill the directory with names that differ in case.
class TempDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "loghouse-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs a writable buffer,
    // and dir_ can be set only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test may have taken away write permission, without which an ordinary user could not delete
    // the entries.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  static std::string Contents(const fs::path& path) {
    // Binary mode keeps the "\r\n" line ends as they are; a file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends.
  static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // Every entry of the directory: a failed save leaves no new file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before comparison.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

using SaveFile = TempDirectory;

// Builds the house anew on each call; tests save one and format another, which relies on the
// default house giving the same text each time.
House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

TEST_F(SaveFile, WritesTheProjectAndReplacesTheOldFile) {
  const fs::path target = dir_ / "ABC.DOM";
  Put(target, "old project");
  // These bits are 0640, unlike the 0644 a new file gets under the common umask of 022, so losing
  // them would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const FileWriteResult result = SaveProjectFile(target, NewHouse(), "Дом"_cp866);
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  EXPECT_EQ(Contents(target), WriteProjectText(NewHouse(), "Дом"_cp866));
  EXPECT_EQ(Entries(), std::vector<std::string>{"ABC.DOM"});
  // The replaced file keeps its permission bits.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveFile, ThroughASymbolicLinkReplacesTheFileItPointsTo) {
  fs::create_directories(dir_ / "real");
  const fs::path file = dir_ / "real" / "ABC.DOM";
  Put(file, "old project");
  const fs::path link = dir_ / "LINK.DOM";
  fs::create_symlink(file, link);
  ASSERT_TRUE(SaveProjectFile(link, NewHouse(), "").ok);
  // A rename onto the link's own path would replace the link with a plain file and leave the real
  // project old.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(file), WriteProjectText(NewHouse(), ""));
}

TEST_F(SaveFile, ANewFileGetsTheUsualPermissions) {
  // The umask belongs to the whole process. It is fixed so that 0666 without 022 gives 0644, and
  // put back before an assertion can leave the test.
  const mode_t mask = ::umask(022);
  const fs::path target = dir_ / "NEW.TBB";
  House house = NewHouse();
  const FileWriteResult result = SaveLogListFile(target, house, LogTable{}, "");
  ::umask(mask);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0644));
  EXPECT_EQ(Contents(target), "\r\n  0\r\n  14.000   14.000\r\n       0\r\n");
}

// Permission bits do not stop root, so as root the save runs in a child
// process that has given up root for the "nobody" user.
TEST_F(SaveFile, IntoAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  const fs::path target = dir_ / "ABC.DOM";
  Put(target, "old project");
  auto failsToCreate = [&] {
    const FileWriteResult result = SaveProjectFile(target, NewHouse(), "");
    return !result.ok && result.message.problem == FileProblem::cannotCreate;
  };
  if (::geteuid() != 0) {
    // The execute bit stays so that names inside can still be looked up; only creating entries is
    // denied.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(failsToCreate());
  } else {
    // mkdtemp makes the directory 0700, which would keep "nobody" from even reaching the old file.
    fs::permissions(dir_, fs::perms(0755));  // others may look, not write
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group goes first, because after setuid the process may no longer change it. The child
      // reports by exit status: 2 when it could not give up root, 0 when the save failed as
      // expected, 1 otherwise. It leaves through _exit, so the fixture's clean-up does not run
      // twice.
      const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() != 0;
      ::_exit(!dropped ? 2 : failsToCreate() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this system does not let root become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail to create its new file";
  }
  EXPECT_EQ(Contents(target), "old project");
  EXPECT_EQ(Entries(), std::vector<std::string>{"ABC.DOM"});
}

TEST_F(SaveFile, WhereNoFileCanBeCreatedFailsForRootToo) {
  // The "directory" is a file: no user, root included, can create anything in it.
  const fs::path notADirectory = dir_ / "plain";
  Put(notADirectory, "old project");
  const FileWriteResult result = SaveProjectFile(notADirectory / "ABC.DOM", NewHouse(), "");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.problem, FileProblem::cannotCreate);
  EXPECT_EQ(result.message.reason, std::strerror(ENOTDIR));
  EXPECT_EQ(Contents(notADirectory), "old project");
}

TEST_F(SaveFile, OverADirectoryFailsAtTheRenameAndLeavesNothingBehind) {
  const fs::path target = dir_ / "ABC.DOM";
  fs::create_directory(target);
  Put(target / "inside", "kept");
  const SaveResult result = SaveFileReplacing(target, "text");
  EXPECT_FALSE(result.ok);
  // Reaching the rename means the new file had already been written, so the entry list below also
  // proves that it was removed.
  EXPECT_EQ(result.failedAt, SaveStage::rename);
  EXPECT_EQ(Contents(target / "inside"), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"ABC.DOM"});
}

// The file size limit makes the kernel refuse writes past it, as a full disk
// refuses them, whoever runs the test.
TEST_F(SaveFile, OntoAFullDeviceFailsAndKeepsTheOldFile) {
  const fs::path target = dir_ / "ABC.DOM";
  Put(target, "old project");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again without privileges.
  small.rlim_cur = 1000;
  // SIGXFSZ ends the process by default; once ignored, the write fails with EFBIG instead. This
  // must come before the limit is lowered.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileWriteResult result = SaveProjectFile(target, NewHouse(), "");  // about 2.4 kB
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.problem, FileProblem::cannotWrite);
  EXPECT_EQ(result.message.reason, std::strerror(EFBIG));
  EXPECT_EQ(Contents(target), "old project");
  EXPECT_EQ(Entries(), std::vector<std::string>{"ABC.DOM"});
}

// A save killed while it writes, as a crash or a power cut ends it, leaves
// the old file and nothing else: the new file has no name until it is whole.
TEST_F(SaveFile, AKilledSaveLeavesNoFileBehind) {
  const fs::path target = dir_ / "KILLED.DOM";
  Put(target, "old project");
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes a little, says so, then waits in the middle of the save to be killed.
      const SaveOperations stalling{[&](int fd, const char* data, std::size_t size) {
                                      const long written = long(::write(fd, data, std::min<std::size_t>(size, 10)));
                                      const char byte = 1;
                                      if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
                                      for (;;) ::pause();
                                      return written;
                                    },
                                    SystemSaveOperations().sync};
      SaveFileReplacing(target, std::string(1 << 20, 'x'), stalling);
      ::_exit(1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Entries(), std::vector<std::string>{"KILLED.DOM"});
    EXPECT_EQ(Contents(target), "old project");
  }
}

// Where a killed save did leave its hidden file (a file system without
// unnamed files), the next save of that file removes it once no save could
// still be writing it; another file's, or a fresh one, stays.
TEST_F(SaveFile, TheNextSaveRemovesOnlyStaleCopiesOfItsOwnFile) {
  const fs::path target = dir_ / "A.DOM";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {".A.DOM.abc123", ".B.DOM.abc123", ".A.DOM.toolong1"}) {
    Put(dir_ / name, "left");
    fs::last_write_time(dir_ / name, longAgo);
  }
  Put(dir_ / ".A.DOM.fresh1", "maybe being written");
  ASSERT_TRUE(SaveFileReplacing(target, "new").ok);
  EXPECT_EQ(Entries(), (std::vector<std::string>{".A.DOM.fresh1", ".A.DOM.toolong1", ".B.DOM.abc123", "A.DOM"}));
}

TEST_F(SaveFile, EveryFailingStepIsReportedAndKeepsTheOldFile) {
  // `error` is the errno value whose text the message must give as its reason.
  struct Case {
    const char* what;
    SaveOperations operations;
    int error;
  };
  const SaveOperations system = SystemSaveOperations();
  const int full = ::open("/dev/full", O_WRONLY);  // absent in some minimal containers
  const std::vector<Case> cases = {
      // The kernel's own "no space left": every byte goes to /dev/full.
      {"written to a full device",
       {[full](int, const char* data, std::size_t size) {
          if (full < 0) {  // without the device, its answer
            errno = ENOSPC;
            return -1L;
          }
          return long(::write(full, data, size));
        },
        system.sync},
       ENOSPC},
      {"disk full after some bytes",
       {[](int fd, const char* data, std::size_t size) {
          // Writes at most 64 bytes a call, so the offset goes 0, 64, 128 and the third call
          // fails. The save must therefore carry on after a short write before it meets the error.
          if (::lseek(fd, 0, SEEK_CUR) > 100) {
            errno = ENOSPC;
            return -1L;
          }
          return long(::write(fd, data, std::min<std::size_t>(size, 64)));
        },
        system.sync},
       ENOSPC},
      {"nothing written at all", {[](int, const char*, std::size_t) { return 0L; }, system.sync}, ENOSPC},
      {"interrupted, then an I/O error",
       {[calls = 0](int, const char*, std::size_t) mutable {
          // An interrupted write has to be tried again: only the second call gives EIO, the reason
          // expected below.
          errno = ++calls == 1 ? EINTR : EIO;
          return -1L;
        },
        system.sync},
       EIO},
      {"flush to the disk fails", {system.write, [](int) { return EIO; }}, EIO},
  };
  const fs::path target = dir_ / "ABC.DOM";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(target, "old project");
    const FileWriteResult result = SaveProjectFile(target, NewHouse(), "", c.operations);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.problem, FileProblem::cannotWrite);
    EXPECT_EQ(result.message.reason, std::strerror(c.error));
    EXPECT_EQ(Contents(target), "old project");
    EXPECT_EQ(Entries(), std::vector<std::string>{"ABC.DOM"});
  }
  if (full >= 0) ::close(full);
}

using FindFile = TempDirectory;

TEST_F(FindFile, FindsANameWhateverTheCaseAndPrefersTheExactOne) {
  Put(dir_ / "abc.dom", "lower");
  Put(dir_ / "Дом.Dom", "cyrillic");
  EXPECT_EQ(FindFileIgnoringCase(dir_, "ABC.DOM"), dir_ / "abc.dom");
  EXPECT_EQ(FindFileIgnoringCase(dir_, "ДОМ.DOM"), dir_ / "Дом.Dom");
  EXPECT_EQ(FindFileIgnoringCase(dir_, "ABD.DOM"), std::nullopt);
  EXPECT_EQ(FindFileIgnoringCase(dir_, "ABC.DO"), std::nullopt);
  // From here names differ only in case, so the test needs a file system that keeps them apart.
  Put(dir_ / "ABC.DOM", "upper");
  Put(dir_ / "Abc.Dom", "mixed");
  EXPECT_EQ(FindFileIgnoringCase(dir_, "ABC.DOM"), dir_ / "ABC.DOM");
  EXPECT_EQ(FindFileIgnoringCase(dir_, "abc.dom"), dir_ / "abc.dom");
  // No exact match among several: the first in byte order.
  EXPECT_EQ(FindFileIgnoringCase(dir_, "aBC.dom"), dir_ / "ABC.DOM");
}

TEST(FileNames, CompareLatinAndCyrillicLettersIgnoringCase) {
  EXPECT_TRUE(SameNameIgnoringCase("zzzdom.dom", "ZZZDOM.DOM"));
  EXPECT_TRUE(SameNameIgnoringCase("ёлка.dom", "ЁЛКА.DOM"));
  // Ё matches ё but is not taken for Е.
  EXPECT_FALSE(SameNameIgnoringCase("ёлка.dom", "ЕЛКА.DOM"));
  EXPECT_FALSE(SameNameIgnoringCase("abc", "abcd"));
  EXPECT_TRUE(SameNameIgnoringCase("a\xFF", "A\xFF"));  // bytes that are not UTF-8 compare exactly
  EXPECT_FALSE(SameNameIgnoringCase("a\xFF", "a\xFE"));
}

}  // namespace
}  // namespace loghouse
