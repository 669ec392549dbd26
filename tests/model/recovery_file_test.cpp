// The recovery file: the house read back field for field, a failed write that
// keeps the file before it, names no two runs share, live runs' files told
// from left ones, damaged files refused without touching the house, the
// directory it lives in, and the texts the program shows about it.
#include "model/recovery_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "base/language.h"
#include "model/house_model.h"
#include "support/grid_house.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// A house whose every field outside the project text differs from a new
// house's, and from what reading the project text alone would give it.
House ChangedHouse() {
  House house = test_support::GridHouse({.xAxes = 3, .yAxes = 4, .spacing = 350, .courses = 9});
  // The opening's name is given in code page 866, the encoding the house keeps its texts in, so
  // its Cyrillic letters are single bytes that the file has to carry unchanged.
  SetOpeningType(house, 3, {75.5f, 125.25f, std::string("Окно с форточкой"_cp866)});
  house.projectName = std::string("ДОМ-7"_cp866);
  house.projectTitle = std::string("Баня у реки "_cp866);  // the trailing blank is part of it
  house.axisLetters = LatinAxisLetters();
  // Binary floating point has no exact 0.1, and the houses are later compared with ==, so the
  // height must come back to the very same float and not to a near one.
  house.courseHeight = 0.1f;  // not the log height the project reader would set
  // A negative course checks that the sign survives. Both defaults also differ from each other, so
  // swapping them would show.
  house.settings.defaultLowerCourse = -3;
  house.settings.defaultUpperCourse = 41;
  return house;
}

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

// Every field of two houses, the project text as the project file has it.
void ExpectSameHouse(const House& read, const House& written) {
  // The title is passed in separately from the house, so each side gives its own; a title that
  // came back changed then shows as a difference in the text.
  EXPECT_EQ(WriteProjectText(read, read.projectTitle), WriteProjectText(written, written.projectTitle));
  EXPECT_EQ(read.projectName, written.projectName);
  EXPECT_EQ(read.axisLetters, written.axisLetters);
  EXPECT_EQ(read.courseHeight, written.courseHeight);
  EXPECT_EQ(read.settings.defaultLowerCourse, written.settings.defaultLowerCourse);
  EXPECT_EQ(read.settings.defaultUpperCourse, written.settings.defaultUpperCourse);
  // The whole-house comparison comes last: the checks above say which field differs, and this one
  // catches a field that none of them names.
  EXPECT_TRUE(read == written) << "a field outside the project text did not come back";
}

// A recovery directory of the test's own.
struct RecoveryFileTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the name of the directory made.
    std::string pattern = (fs::temp_directory_path() / "loghouse-recovery-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a directory that cannot be cleared does not
    // fail a test that has passed.
    std::error_code error;
    fs::remove_all(dir, error);
  }

  RecoveryFile Open(std::string_view projectName = "DOM") {
    RecoveryOpenResult opened = OpenRecoveryFile(dir, projectName);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. After a failure the caller gets a file that is not open.
    EXPECT_TRUE(opened.ok) << FileMessageForTerminal(opened.message);
    return std::move(opened.file);
  }
  // The names in the directory, hidden ones too.
  std::set<std::string> Names() const {
    // A set, because directory_iterator gives the entries in no fixed order; two listings of the
    // same directory compare equal.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }
  static std::string Bytes(const fs::path& path) {
    // Binary mode keeps CR LF pairs and code page 866 bytes as they are. A file that does not open
    // gives an empty string and no failure of its own.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The temporary stream closes at the end of the statement, so the bytes can be read by the next
  // one. A file already there is replaced.
  static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(RecoveryFileTest, TheHouseComesBackFieldForFieldWithItsDirectory) {
  const House house = ChangedHouse();
  // The line break would end the value early in a reader that took it up to the end of its line,
  // and the UTF-8 letters stand beside texts in code page 866.
  const fs::path projectDirectory = "/home/u/дома/with a\nline break";
  RecoveryFile file = Open(house.projectName);
  ASSERT_TRUE(file.Write(house, projectDirectory).ok);

  // Reading into a new house, not a changed one, makes a field the reader forgets to set differ
  // from the written house.
  House read = NewHouse();
  const RecoveryReadResult result = ReadRecovery(file.path(), read);
  ASSERT_TRUE(result.ok) << FileMessageForTerminal(result.message);
  EXPECT_EQ(result.projectDirectory, projectDirectory);
  ExpectSameHouse(read, house);

  // Written again from the house read back, the file is the same byte for byte.
  const std::string first = Bytes(file.path());
  // The bytes had to be taken before this call, which replaces the file at the same path. Reader
  // and writer must agree for the second round to add or lose nothing.
  ASSERT_TRUE(file.Write(read, result.projectDirectory).ok);
  EXPECT_EQ(Bytes(file.path()), first);
}

TEST_F(RecoveryFileTest, TheProjectSavedFromTheRecoveredHouseIsTheSameFile) {
  const House house = ChangedHouse();
  // Saved before any recovery takes place, this is the reference: the recovery file must lose
  // nothing that an ordinary save would have written.
  ASSERT_TRUE(SaveProjectFile(dir / "before.DOM", house, house.projectTitle).ok);
  {
    RecoveryFile file = Open(house.projectName);
    ASSERT_TRUE(file.Write(house, dir).ok);
  }  // the run ends without removing its file, as a killed one does
  // The file counts as left only because the block above has ended and its RecoveryFile let go of
  // the lock; inside the block this list would be empty.
  const std::vector<LeftRecovery> left = FindLeftRecoveries(dir);
  ASSERT_EQ(left.size(), 1u);
  House read = NewHouse();
  ASSERT_TRUE(ReadRecovery(left[0].path, read).ok);
  ASSERT_TRUE(SaveProjectFile(dir / "after.DOM", read, read.projectTitle).ok);
  EXPECT_EQ(Bytes(dir / "after.DOM"), Bytes(dir / "before.DOM"));
}

struct FailingWrite {
  const char* what;
  // The write and flush steps the writer calls. The two report failure differently: a write
  // returns -1 and sets errno, while a flush returns the error number itself.
  SaveOperations operations;
  FileProblem problem;
};

TEST_F(RecoveryFileTest, AWriteThatFailsLeavesThePreviousFileWhole) {
  const SaveOperations system = SystemSaveOperations();
  auto failWith = [](int error) {
    return [error](int, const char*, std::size_t) {
      errno = error;
      return -1L;
    };
  };
  // Each case breaks one step and leaves the other to the system. Returning 0 is no error by
  // errno's account, yet a writer that loops until all bytes are out would never end if it took 0
  // for progress. A failed flush comes after every byte was accepted, so the new copy looks whole
  // but must still not replace the old file.
  const std::vector<FailingWrite> cases = {
      {"disk full at the first byte", {failWith(ENOSPC), system.sync}, FileProblem::cannotWrite},
      {"disk full half way",
       {[calls = 0](int fd, const char* data, std::size_t size) mutable {
          // The first call passes and the second fails, so the failure comes when part of the copy
          // is already on disk.
          if (++calls > 1) {
            errno = ENOSPC;
            return -1L;
          }
          // Of 1000 bytes, 500 are really written and reported. A short count is not yet a
          // failure: the writer has to call again for the other 500, and that call gets the disk
          // full error.
          return long(::write(fd, data, size / 2));
        },
        system.sync},
       FileProblem::cannotWrite},
      {"a write that writes nothing", {[](int, const char*, std::size_t) { return 0L; }, system.sync},
       FileProblem::cannotWrite},
      {"flushing fails", {system.write, [](int) { return EIO; }}, FileProblem::cannotWrite},
  };
  const House before = ChangedHouse();
  // The second house differs from the first in its fields and name, so bytes of the failed write
  // could not pass for the old contents.
  House after = NewHouse();
  after.projectName = "AFTER";
  for (const FailingWrite& c : cases) {
    SCOPED_TRACE(c.what);
    RecoveryFile file = Open(before.projectName);
    ASSERT_TRUE(file.Write(before, "/before").ok);
    // Bytes and names are taken between the good write and the failing one; they are what the
    // failure must leave as it was.
    const std::string bytes = Bytes(file.path());
    const std::set<std::string> names = Names();

    const FileWriteResult failed = file.Write(after, "/after", c.operations);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message.problem, c.problem);
    // The message names the recovery file itself, not the temporary copy on which the write
    // failed.
    EXPECT_EQ(failed.message.file, file.path().string());
    // A reason is due even where the write returned 0 and set no errno.
    EXPECT_FALSE(failed.message.reason.empty());
    EXPECT_EQ(Bytes(file.path()), bytes);
    EXPECT_EQ(Names(), names) << "the unfinished copy is gone";
    House read = NewHouse();
    const RecoveryReadResult result = ReadRecovery(file.path(), read);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.projectDirectory, "/before");
    ExpectSameHouse(read, before);
    // Without this the file would stay behind as a left one when the RecoveryFile goes out of
    // scope, and the next case would start in a directory that is not empty.
    file.Remove();
  }
}

TEST_F(RecoveryFileTest, AFirstWriteThatFailsLeavesNothingBehind) {
  {
    RecoveryFile file = Open();
    // Only the write is replaced; the flush stays the system's. No good write comes first, so
    // there is no earlier file to fall back on.
    const FileWriteResult failed = file.Write(NewHouse(), dir, {[](int, const char*, std::size_t) {
                                                                  errno = ENOSPC;
                                                                  return -1L;
                                                                },
                                                                SystemSaveOperations().sync});
    ASSERT_FALSE(failed.ok);
    // There was no old file to keep, and the message does not claim one.
    EXPECT_EQ(FormatRecoveryMessage(kRecoveryNotWritten, failed.message, 1),
              " The recovery file was not written: write error (No space left on device)");
  }
  // Checked after the block, since the lock file lives as long as the run. With no recovery file
  // to guard, it goes too, although nobody called Remove.
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(FindLeftRecoveries(dir).empty());
}

TEST_F(RecoveryFileTest, NoTwoRunsShareAName) {
  // Both are open at once under the same project name, so the name alone cannot tell their files
  // apart.
  RecoveryFile first = Open("DOM"), second = Open("DOM");
  EXPECT_NE(first.path(), second.path());
  EXPECT_NE(first.lockPath(), second.lockPath());
  ASSERT_TRUE(first.Write(NewHouse(), dir).ok);
  ASSERT_TRUE(second.Write(ChangedHouse(), dir).ok);
  // The first file is read after the second was written with another house; finding the new house
  // in it shows that the second write went elsewhere.
  House read = NewHouse();
  ASSERT_TRUE(ReadRecovery(first.path(), read).ok);
  ExpectSameHouse(read, NewHouse());
}

// Whatever the project's name, the files lie in the directory, visible, with
// their own extensions, and a run's lock file differs from its file only there.
TEST_F(RecoveryFileTest, AnyProjectNameGivesAFileInTheDirectory) {
  // The names try what a file name cannot hold or would misread: nothing at all, path separators,
  // a climb out of the directory, a leading dot, bytes that are not UTF-8, a line break, and 300
  // letters.
  for (const std::string& name : {std::string(), std::string("../../etc/passwd"), std::string(".hidden"),
                                 std::string("a/b"), std::string("Дом"_cp866), std::string("line\nbreak"),
                                 std::string(300, 'x')}) {
    SCOPED_TRACE(name);
    RecoveryFile file = Open(name);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.path().parent_path(), dir);
    EXPECT_NE(file.path().filename().string()[0], '.');
    EXPECT_EQ(file.path().extension(), ".recovery");
    EXPECT_EQ(file.lockPath().extension(), ".lock");
    // Called without an argument, replace_extension strips the extension. It changes the path in
    // place, so it works on copies.
    EXPECT_EQ(fs::path(file.path()).replace_extension(), fs::path(file.lockPath()).replace_extension());
    // 255 bytes is the usual limit for one file name on Linux, and the extension counts towards
    // it; the 300 letters must therefore be shortened.
    EXPECT_LE(file.path().filename().string().size(), 255u);
    EXPECT_TRUE(fs::exists(file.lockPath()));
  }
}

TEST_F(RecoveryFileTest, ALiveRunsFileIsNotLeftUntilTheRunEnds) {
  House house = NewHouse();
  house.projectName = "ALFA";
  // An optional lets the test end the run at a chosen moment: reset() destroys the RecoveryFile
  // without removing what it wrote.
  std::optional<RecoveryFile> file = Open("ALFA");
  ASSERT_TRUE(file->Write(house, dir).ok);
  EXPECT_TRUE(FindLeftRecoveries(dir).empty());
  // Copied now, because the object that gives the paths is gone after the reset.
  const fs::path path = file->path(), lockPath = file->lockPath();
  file.reset();

  const std::vector<LeftRecovery> left = FindLeftRecoveries(dir);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].path, path);
  EXPECT_EQ(left[0].lockPath, lockPath);
  EXPECT_TRUE(left[0].headerRead);
  // The name comes from the file's header, so the program can ask about a project before it reads
  // the house.
  EXPECT_EQ(left[0].projectName, "ALFA");
}

TEST_F(RecoveryFileTest, ARemovedFileIsWrittenAgainAtTheNextChangeAndGoneAtTheEnd) {
  {
    RecoveryFile file = Open();
    ASSERT_TRUE(file.Write(NewHouse(), dir).ok);
    file.Remove();  // the project was saved
    EXPECT_FALSE(fs::exists(file.path()));
    EXPECT_TRUE(fs::exists(file.lockPath())) << "the run keeps its lock";
    // The same object writes again after Remove, at the same path and under the lock it never gave
    // up.
    ASSERT_TRUE(file.Write(ChangedHouse(), dir).ok);
    EXPECT_TRUE(fs::exists(file.path()));
    file.Remove();  // the run ends properly
  }
  // The recovery file went with Remove, the lock file when the object was destroyed.
  EXPECT_TRUE(Names().empty());
}

TEST_F(RecoveryFileTest, LeftFilesAreTheNewestFirstAndOnlyRecoveryFiles) {
  // One moment serves for all the ages, so the order does not depend on how long the writes take.
  const auto now = fs::file_time_type::clock::now();
  auto leave = [&](const std::string& name, std::chrono::seconds age) {
    House house = NewHouse();
    house.projectName = name;
    RecoveryFile file = Open(name);
    EXPECT_TRUE(file.Write(house, dir).ok);
    // Set after the write, which would otherwise leave the present time. The file becomes a left
    // one when the lambda returns and its RecoveryFile is destroyed.
    fs::last_write_time(file.path(), now - age);
    return file.path();
  };
  // The files are made neither in order of age nor of name: by age NEW (10 s), LOCKLESS (100 s),
  // OLD (300 s) and the damaged one (1000 s), while the alphabet would put LOCKLESS first.
  leave("OLD", std::chrono::seconds(300));
  leave("NEW", std::chrono::seconds(10));
  const fs::path lockless = leave("LOCKLESS", std::chrono::seconds(100));
  fs::remove(fs::path(lockless).replace_extension(".lock"));  // a left file without its lock file is left too
  Put(dir / "damaged.recovery", "not a recovery file\n");
  fs::last_write_time(dir / "damaged.recovery", now - std::chrono::seconds(1000));
  // This name ends in .Xy12Zq and the next in .txt; the extension decides what is listed, not a
  // similar name or text.
  Put(dir / ".DOM-abcdef.recovery.Xy12Zq", "an unfinished copy");
  Put(dir / "notes.txt", "loghouse recovery\n");
  RecoveryFile live = Open("LIVE");
  ASSERT_TRUE(live.Write(NewHouse(), dir).ok);

  const std::vector<LeftRecovery> left = FindLeftRecoveries(dir);
  // Seven files besides the locks lie here; the unfinished copy, the notes and the live run's file
  // drop out. ASSERT, since the lines below index the list.
  ASSERT_EQ(left.size(), 4u);
  EXPECT_EQ(left[0].projectName, "NEW");
  EXPECT_EQ(left[1].projectName, "LOCKLESS");
  EXPECT_EQ(left[2].projectName, "OLD");
  EXPECT_EQ(left[3].path, dir / "damaged.recovery");
  // A file whose header does not read is still listed, marked as such, so it is not passed over in
  // silence.
  EXPECT_FALSE(left[3].headerRead);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(left[i].headerRead) << i;
}

TEST_F(RecoveryFileTest, ALeftFileIsTakenOverOnlyWhileNoRunHoldsIt) {
  House house = ChangedHouse();
  std::optional<RecoveryFile> crashed = Open(house.projectName);
  ASSERT_TRUE(crashed->Write(house, "/w").ok);
  // Found as left, then its run turns out to be alive after all (another
  // copy of the program held it all along): it stays.
  const LeftRecovery held{crashed->path(), crashed->lockPath(), {}, true, house.projectName};
  // The removal has to try the lock itself and not trust the earlier listing. Holder and remover
  // are one process here, so a lock that belongs to the process as a whole, like fcntl's F_SETLK,
  // would not be enough to refuse it.
  const FileWriteResult refused = RemoveLeftRecovery(held);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message.problem, FileProblem::recoveryInUse);
  EXPECT_TRUE(fs::exists(held.path));
  crashed.reset();

  // The next run recovers the house into its own file and removes the left one.
  const std::vector<LeftRecovery> left = FindLeftRecoveries(dir);
  ASSERT_EQ(left.size(), 1u);
  House recovered = NewHouse();
  const RecoveryReadResult read = ReadRecovery(left[0].path, recovered);
  ASSERT_TRUE(read.ok);
  RecoveryFile own = Open(recovered.projectName);
  // The order matters: the house is in the new run's own file before the left one goes, so a crash
  // between the two steps still leaves one whole copy.
  ASSERT_TRUE(own.Write(recovered, read.projectDirectory).ok);
  EXPECT_TRUE(RemoveLeftRecovery(left[0]).ok);
  EXPECT_FALSE(fs::exists(left[0].path));
  EXPECT_FALSE(fs::exists(left[0].lockPath));
  EXPECT_EQ(Names(), (std::set<std::string>{own.path().filename().string(), own.lockPath().filename().string()}));
  EXPECT_TRUE(FindLeftRecoveries(dir).empty());
}

// --- Damaged files ------------------------------------------------------------

// The file's bytes with the project text replaced and its length line with it.
std::string WithProject(const std::string& file, const std::string& project) {
  // Adding 1 keeps the line break in the part before. The file must have such a line: otherwise
  // find gives npos, the sum wraps to 0 and the whole head is lost. The length is counted anew, so
  // a damaged project is not refused merely for its size.
  const std::size_t line = file.find("\nproject ") + 1;
  return file.substr(0, line) + "project " + std::to_string(project.size()) + "\n" + project;
}

// The file's bytes with its header line `key ...` replaced by `replacement`.
std::string WithHeaderLine(const std::string& file, const std::string& key, const std::string& replacement) {
  // The break before the key and the blank after it make the match a whole word at the start of a
  // line. The very first line has no break before it and cannot be replaced this way.
  const std::size_t start = file.find("\n" + key + " ") + 1;
  return file.substr(0, start) + replacement + file.substr(file.find('\n', start));
}

struct DamagedCase {
  const char* what;
  std::function<std::string(const std::string& good, const std::string& project)> bytes;
  FileProblem problem;
  // Counted from the top of the recovery file, header included, even when the fault lies in the
  // project text.
  int line;
};

TEST_F(RecoveryFileTest, DamagedFilesAreRefusedWithTheirLineAndChangeNothing) {
  House written = NewHouse();
  written.projectName = "GOOD";
  RecoveryFile file = Open("GOOD");
  ASSERT_TRUE(file.Write(written, "/w").ok);
  const std::string good = Bytes(file.path());
  const std::string project = WriteProjectText(written, written.projectTitle);
  constexpr int kHeaderLines = 7;
  // Line 5 of the project text is the count of X=Const axes.
  std::string badAxisCount = project;
  std::size_t line5 = 0;
  for (int line = 1; line < 5; ++line) line5 = badAxisCount.find("\r\n", line5) + 2;
  badAxisCount.replace(line5, badAxisCount.find("\r\n", line5) - line5, "      51");

  const std::vector<DamagedCase> cases = {
      {"empty", [](auto&, auto&) { return std::string(); }, FileProblem::endsEarly, 1},
      {"a project file", [](auto&, auto& p) { return p; }, FileProblem::notARecoveryFile, 1},
      {"another version", [](auto& g, auto&) { return WithHeaderLine(g, "version", "version 2"); },
       FileProblem::recoveryVersion, 2},
      {"a word for a number", [](auto& g, auto&) { return WithHeaderLine(g, "house", "house 14 two 16"); },
       FileProblem::notANumber, 6},
      {"a number too large", [](auto& g, auto&) { return WithHeaderLine(g, "house", "house 14 1 4294967296"); },
       FileProblem::numberOutOfRange, 6},
      {"a number missing", [](auto& g, auto&) { return WithHeaderLine(g, "house", "house 14 1"); },
       FileProblem::missingValue, 6},
      {"a line out of order", [](auto& g, auto&) { return WithHeaderLine(g, "house", "project 14 1 16"); },
       FileProblem::notARecoveryFile, 6},
      {"a name longer than its file", [](auto& g, auto&) { return WithHeaderLine(g, "name", "name 900000 GOOD"); },
       FileProblem::countAboveCapacity, 3},
      {"a name shorter than its length", [](auto& g, auto&) { return WithHeaderLine(g, "name", "name 5 GOOD"); },
       FileProblem::notARecoveryFile, 4},
      {"too many axis letters",
       [](auto& g, auto&) { return WithHeaderLine(g, "axis-letters", "axis-letters 41 " + std::string(41, 'A')); },
       FileProblem::countAboveCapacity, 5},
      {"bytes after the project", [](auto& g, auto&) { return g + "\r\n"; }, FileProblem::bytesAfterProject,
       kHeaderLines + 85},
      {"a project that does not read", [&](auto& g, auto&) { return WithProject(g, badAxisCount); },
       FileProblem::countAboveCapacity, kHeaderLines + 5},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = c.bytes(good, project);
    Put(dir / "damaged.recovery", bytes);
    // This house differs from the one in the file, so any field loaded before the fault was found
    // would show.
    House house = ChangedHouse();
    const RecoveryReadResult result = ReadRecovery(dir / "damaged.recovery", house);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.problem, c.problem) << FileMessageForTerminal(result.message);
    EXPECT_EQ(result.message.line, c.line) << FileMessageForTerminal(result.message);
    EXPECT_EQ(result.message.file, (dir / "damaged.recovery").string());
    ExpectSameHouse(house, ChangedHouse());
    EXPECT_EQ(Bytes(dir / "damaged.recovery"), bytes) << "the file is kept";
  }
}

// A file cut anywhere (a full disk when the file system does not keep its
// promise, a copy that stopped) never loads a part of a house.
TEST_F(RecoveryFileTest, AFileCutAtAnyByteIsRefused) {
  House written = NewHouse();
  written.projectName = "CUT";
  RecoveryFile file = Open();
  ASSERT_TRUE(file.Write(written, "/w").ok);
  const std::string good = Bytes(file.path());
  const House untouched = ChangedHouse();
  // The full size is left out, as the whole file does read. A cut inside a number still leaves
  // digits that look like a number, so a line without its line break has to count as ended early.
  for (std::size_t size = 0; size < good.size(); ++size) {
    Put(dir / "cut.recovery", good.substr(0, size));
    House house = untouched;
    const RecoveryReadResult result = ReadRecovery(dir / "cut.recovery", house);
    ASSERT_FALSE(result.ok) << "cut at " << size;
    ASSERT_EQ(result.message.problem, FileProblem::endsEarly) << "cut at " << size;
    // ASSERT stops at the first bad cut; otherwise one fault could be reported once for nearly
    // every byte of the file.
    ASSERT_EQ(WriteProjectText(house, house.projectTitle), WriteProjectText(untouched, untouched.projectTitle));
    ASSERT_EQ(house.projectName, untouched.projectName);
  }
}

TEST_F(RecoveryFileTest, AFileThatDoesNotOpenIsRefused) {
  House house = ChangedHouse();
  const RecoveryReadResult result = ReadRecovery(dir / "missing.recovery", house);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.problem, FileProblem::cannotOpen);
  ExpectSameHouse(house, ChangedHouse());
}

// --- The directory ------------------------------------------------------------

struct DirectoryCase {
  // A null pointer stands for a variable that is not set, an empty string for one set to nothing;
  // both must lead to the same result.
  const char* xdgStateHome;
  const char* home;
  const char* directory;
};

TEST(RecoveryDirectory, StateHomeWhenAbsoluteElseHome) {
  const DirectoryCase cases[] = {
      {"/var/state", "/home/u", "/var/state/loghouse"},
      {"/var/state", nullptr, "/var/state/loghouse"},
      {"", "/home/u", "/home/u/.local/state/loghouse"},
      {nullptr, "/home/u", "/home/u/.local/state/loghouse"},
      {"state", "/home/u", "/home/u/.local/state/loghouse"},  // a relative one is ignored
      {"./state", "/home/u", "/home/u/.local/state/loghouse"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {"state", "home", ""},  // nowhere rather than the working directory
  };
  for (const DirectoryCase& c : cases) {
    // A std::string cannot be made from a null pointer, hence the word in its place.
    SCOPED_TRACE(std::string(c.xdgStateHome ? c.xdgStateHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(RecoveryDirectory(c.xdgStateHome, c.home), fs::path(c.directory));
  }
}

TEST_F(RecoveryFileTest, TheDirectoryIsMadeForTheUserAlone) {
  // Nothing below the test's directory exists yet, so opening has to make four levels, from home
  // down to loghouse.
  const fs::path state = RecoveryDirectory(nullptr, (dir / "home").c_str());
  // The mask belongs to the whole process, so it is put back before the first assertion that could
  // leave the test. With a mask of 0 the mode asked for is the mode made: 0777 would stay 0777.
  const mode_t mask = ::umask(0);  // even where the user's mask would let others in
  RecoveryOpenResult opened = OpenRecoveryFile(state, "DOM");
  ::umask(mask);
  ASSERT_TRUE(opened.ok) << FileMessageForTerminal(opened.message);
  EXPECT_EQ(opened.file.path().parent_path(), state);
  // Every level is checked, because a parent made with the default mode would be open to others
  // even if the last one is not.
  for (const fs::path& made : {dir / "home", dir / "home/.local", dir / "home/.local/state", state}) {
    struct stat status {};
    ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
    // The mask 0777 drops the file type, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
  }
}

TEST_F(RecoveryFileTest, NoDirectoryIsAMessageNotAFile) {
  const RecoveryOpenResult nowhere = OpenRecoveryFile(RecoveryDirectory(nullptr, nullptr), "DOM");
  EXPECT_FALSE(nowhere.ok);
  EXPECT_FALSE(nowhere.file.isOpen());
  EXPECT_EQ(nowhere.message.problem, FileProblem::noStateDirectory);

  // An ordinary file where a directory is needed stops even root, whom permission bits would not.
  Put(dir / "file", "");
  const RecoveryOpenResult blocked = OpenRecoveryFile(dir / "file" / "loghouse", "DOM");
  EXPECT_FALSE(blocked.ok);
  EXPECT_EQ(blocked.message.problem, FileProblem::cannotCreate);
  EXPECT_FALSE(blocked.message.reason.empty());
}

// --- Texts ----------------------------------------------------------------------

TEST(RecoveryTexts, TheQuestionInEachLanguage) {
  // The program's texts are in code page 866, so the name goes in that way and the question is
  // converted back to compare it. The second argument picks the language: 0 Russian, 1 English, 2
  // Polish.
  const std::string name(Utf8ToCp866("ДОМ-1"));
  EXPECT_EQ(Cp866ToUtf8(RecoveryQuestion(name, 0)), "Восстановить несохранённые изменения проекта ДОМ-1? (Y/N)");
  EXPECT_EQ(Cp866ToUtf8(RecoveryQuestion(name, 1)), "Recover the unsaved changes of project ДОМ-1? (Y/N)");
  // Code page 866 has no accented Polish letters; a tilde before the plain letter stands for them,
  // as ~o for ó.
  EXPECT_EQ(Cp866ToUtf8(RecoveryQuestion(name, 2)), "Przywr~o~c niezapisane zmiany projektu ДОМ-1? (Y/N)");
  EXPECT_NE(RecoveryQuestion(name, 0).find('\xF1'), std::string::npos) << "ё is a letter of code page 866";
}

TEST(RecoveryTexts, AMessageNamesTheProblemAndItsLine) {
  const FileMessage damaged{FileProblem::notANumber, "/home/u/.local/state/loghouse/DOM-x.recovery", 7, 0, 0, {}};
  EXPECT_EQ(Cp866ToUtf8(FormatRecoveryMessage(kRecoveryNotRead, damaged, 0)),
            " Файл восстановления не читается: строка 7: здесь должно быть число");
  EXPECT_EQ(FormatRecoveryMessage(kRecoveryNotRead, damaged, 1),
            " The recovery file does not read: line 7: a number belongs here");
  const FileMessage missing{FileProblem::cannotOpen, "/x.recovery", 0, 0, 0, "No such file or directory"};
  EXPECT_EQ(FormatRecoveryMessage(kRecoveryNotRead, missing, 2),
            " Plik odzyskiwania nie daje si~e odczyta~c: nie otwiera si~e (No such file or directory)");
}

}  // namespace
}  // namespace loghouse
