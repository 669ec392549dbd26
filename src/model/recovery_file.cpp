// The recovery file: its directory, its unique name and lock, the header and
// the project text it holds, and finding and taking over the files of runs
// that ended without saving.
//
// The file is a few header lines and then the project text as the project
// file holds it:
//   loghouse recovery
//   version 1
//   name <n> <n bytes>              House.projectName
//   directory <n> <n bytes>         where the project is saved
//   axis-letters <n> <n bytes>      House.axisLetters
//   house <courseHeight> <defaultLowerCourse> <defaultUpperCourse>
//   project <n>
//   <n bytes: WriteProjectText(house, house.projectTitle)>
// Texts go with their length, so that any byte (a line break in a directory's
// name) comes back as it was; reals are written in their shortest exact form.
// The header holds what the project text does not, so that the house read
// back is the house that was written, field for field.
#include "model/recovery_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "base/cp866.h"
#include "base/language.h"

namespace loghouse {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagicLine = "loghouse recovery\n";
constexpr std::string_view kRecoveryExtension = ".recovery";
constexpr std::string_view kLockExtension = ".lock";
// How many bytes FindLeftRecoveries reads to learn a file's project name.
constexpr std::size_t kHeaderPeek = 8192;
// Names longer than this are refused: no program run gives one, and a
// damaged length could otherwise ask for the whole file as a name.
constexpr std::int64_t kMaxHeaderText = 4096;
// File name stems: far below the 255 bytes a name may take, with room for
// the unique part and the extension.
constexpr std::size_t kMaxStemBytes = 96;
// Tries at a free name before giving up; each clash needs a left file of the
// same project whose random part the new name hit.
constexpr int kNameTries = 100;

FileMessage SystemMessage(FileProblem problem, const fs::path& file, int error) {
  FileMessage message;
  message.problem = problem;
  message.file = file.string();
  message.reason = std::strerror(error);
  return message;
}

// Every missing directory of `directory` made with mode 0700: what a run
// leaves there is the user's work, for the user alone.
int MakeDirectories(const fs::path& directory) {
  fs::path made;
  for (const fs::path& part : directory) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    const int error = errno;
    struct stat status {};
    if (::stat(made.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return error;
  }
  struct stat status {};
  if (::stat(directory.c_str(), &status) != 0) return errno;
  return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

// The project's name as the start of a file name: UTF-8, without "/", control
// characters or a leading dot (a hidden name would hide the file from the
// user), cut at a character boundary.
std::string FileStem(std::string_view projectName) {
  std::string stem;
  for (const char c : Cp866ToUtf8(projectName)) {
    const unsigned char u = static_cast<unsigned char>(c);
    stem += c == '/' || u < 0x20 || u == 0x7F || (stem.empty() && c == '.') ? '_' : c;
  }
  if (stem.size() > kMaxStemBytes) {
    std::size_t cut = kMaxStemBytes;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return stem.empty() ? std::string("house") : stem;
}

fs::path WithExtension(const fs::path& path, std::string_view extension) {
  fs::path changed = path;
  changed.replace_extension(fs::path(std::string(extension)));
  return changed;
}

// True when no live run holds the lock: there is no lock file, or the lock is
// taken at once (and given back when the descriptor closes). A lock file that
// does not open at all is not taken for free.
bool LockIsFree(const fs::path& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return unlocked;
}

// --- Writing ---------------------------------------------------------------

void AppendText(std::string& out, std::string_view key, std::string_view text) {
  out += key;
  out += ' ';
  out += std::to_string(text.size());
  out += ' ';
  out += text;
  out += '\n';
}

void AppendNumber(std::string& out, float value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  assert(written.ec == std::errc());
  out += ' ';
  out.append(buffer, written.ptr);
}

void AppendNumber(std::string& out, std::int32_t value) {
  out += ' ';
  out += std::to_string(value);
}

template <class... Values>
void AppendNumbers(std::string& out, std::string_view key, Values... values) {
  out += key;
  (AppendNumber(out, values), ...);
  out += '\n';
}

std::string RecoveryText(const House& house, const fs::path& projectDirectory) {
  const std::string project = WriteProjectText(house, house.projectTitle);
  std::string out(kMagicLine);
  out += "version " + std::to_string(kRecoveryVersion) + "\n";
  AppendText(out, "name", house.projectName);
  AppendText(out, "directory", projectDirectory.native());
  AppendText(out, "axis-letters", house.axisLetters);
  AppendNumbers(out, "house", house.courseHeight, house.settings.defaultLowerCourse,
                house.settings.defaultUpperCourse);
  out += "project " + std::to_string(project.size()) + "\n";
  out += project;
  return out;
}

// --- Reading ---------------------------------------------------------------

struct Refusal {
  FileProblem problem;
  int line;
  std::int64_t value = 0, limit = 0;
};

// The header read from the front of the bytes, line by line.
struct HeaderScan {
  std::string_view bytes;
  std::size_t at = 0;
  int line = 1;  // the line `at` lies on

  [[noreturn]] void Refuse(FileProblem problem, std::int64_t value = 0, std::int64_t limit = 0) const {
    throw Refusal{problem, line, value, limit};
  }

  void Magic() {
    if (bytes.substr(0, kMagicLine.size()) == kMagicLine) {
      at = kMagicLine.size();
      ++line;
      return;
    }
    // A file cut inside its first line is a recovery file that ends early.
    if (bytes.size() < kMagicLine.size() && kMagicLine.substr(0, bytes.size()) == bytes) Refuse(FileProblem::endsEarly);
    Refuse(FileProblem::notARecoveryFile);
  }

  // The key that begins a line; anything else is not this file's header.
  void Key(std::string_view key) {
    const std::string_view rest = bytes.substr(at, key.size());
    if (rest != key) Refuse(rest.size() < key.size() && key.starts_with(rest) ? FileProblem::endsEarly
                                                                              : FileProblem::notARecoveryFile);
    at += key.size();
  }

  // The next word after one blank, up to a blank or the line's end.
  std::string_view Word() {
    if (at == bytes.size()) Refuse(FileProblem::endsEarly);
    if (bytes[at] == '\n') Refuse(FileProblem::missingValue);
    if (bytes[at] != ' ') Refuse(FileProblem::notARecoveryFile);
    const std::size_t start = ++at;
    while (at < bytes.size() && bytes[at] != ' ' && bytes[at] != '\n') ++at;
    if (at == bytes.size()) Refuse(FileProblem::endsEarly);
    return bytes.substr(start, at - start);
  }

  template <class Number>
  Number Read() {
    const std::string_view word = Word();
    Number value{};
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) Refuse(FileProblem::numberOutOfRange);
    if (parsed.ec != std::errc() || parsed.ptr != word.data() + word.size() || word.empty())
      Refuse(FileProblem::notANumber);
    return value;
  }

  void EndOfLine() {
    if (at == bytes.size()) Refuse(FileProblem::endsEarly);
    if (bytes[at] != '\n') Refuse(FileProblem::notARecoveryFile);
    ++at;
    ++line;
  }

  // "key <n> <n bytes>".
  std::string Text(std::string_view key) {
    Key(key);
    const std::int64_t size = Read<std::int64_t>();
    if (size < 0) Refuse(FileProblem::negativeCount, size);
    if (size > kMaxHeaderText) Refuse(FileProblem::countAboveCapacity, size, kMaxHeaderText);
    if (at == bytes.size()) Refuse(FileProblem::endsEarly);
    if (bytes[at] != ' ') Refuse(FileProblem::notARecoveryFile);
    ++at;
    if (bytes.size() - at < std::size_t(size)) Refuse(FileProblem::endsEarly);
    const std::string_view text = bytes.substr(at, std::size_t(size));
    at += text.size();
    line += int(std::count(text.begin(), text.end(), '\n'));
    EndOfLine();
    return std::string(text);
  }

  // "key <number> <number>...".
  template <class... Number>
  void Numbers(std::string_view key, Number&... numbers) {
    Key(key);
    ((numbers = Read<Number>()), ...);
    EndOfLine();
  }
};

// The first lines, as far as the project's name; what FindLeftRecoveries shows.
std::string NameFromHeader(HeaderScan& scan) {
  scan.Magic();
  std::int32_t version = 0;
  scan.Numbers("version", version);
  if (version != kRecoveryVersion) throw Refusal{FileProblem::recoveryVersion, scan.line - 1, version, kRecoveryVersion};
  return scan.Text("name");
}

// The start of the file at `path`, at most `size` bytes; empty when it does not read.
std::string ReadStart(const fs::path& path, std::size_t size) {
  std::string bytes(size, '\0');
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, bytes.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

std::string Filled(std::string_view texts, std::string_view place, std::string_view value, int language) {
  std::string text(LanguageVariant(texts, language));
  if (const std::size_t at = text.find(place); at != std::string::npos) text.replace(at, place.size(), value);
  return text;
}

}  // namespace

fs::path RecoveryDirectory(const char* xdgStateHome, const char* home) {
  if (xdgStateHome && *xdgStateHome && fs::path(xdgStateHome).is_absolute()) return fs::path(xdgStateHome) / "loghouse";
  if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "state" / "loghouse";
  return {};
}

// --- This run's file ---------------------------------------------------------

RecoveryFile::RecoveryFile(RecoveryFile&& other) noexcept
    : path_(std::move(other.path_)),
      lockPath_(std::move(other.lockPath_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      written_(std::exchange(other.written_, false)) {}

RecoveryFile& RecoveryFile::operator=(RecoveryFile&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    lockPath_ = std::move(other.lockPath_);
    lockFd_ = std::exchange(other.lockFd_, -1);
    written_ = std::exchange(other.written_, false);
  }
  return *this;
}

RecoveryFile::~RecoveryFile() { Release(); }

void RecoveryFile::Release() {
  if (lockFd_ < 0) return;
  if (!written_) ::unlink(lockPath_.c_str());  // the lock file guards nothing now
  ::close(lockFd_);
  lockFd_ = -1;
}

RecoveryOpenResult OpenRecoveryFile(const fs::path& directory, std::string_view projectName) {
  RecoveryOpenResult result;
  if (directory.empty()) {
    result.message.problem = FileProblem::noStateDirectory;
    result.message.file = "$HOME/.local/state/loghouse";
    return result;
  }
  if (const int error = MakeDirectories(directory)) {
    result.message = SystemMessage(FileProblem::cannotCreate, directory, error);
    return result;
  }
  const std::string pattern = (directory / (FileStem(projectName) + "-XXXXXX")).string() + std::string(kLockExtension);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::string name = pattern;
    // mkostemps makes the name with O_EXCL: no other run has this lock file.
    const int fd = ::mkostemps(name.data(), int(kLockExtension.size()), O_CLOEXEC);
    if (fd < 0) {
      result.message = SystemMessage(FileProblem::cannotCreate, name, errno);
      return result;
    }
    const fs::path lockPath = name;
    const fs::path path = WithExtension(lockPath, kRecoveryExtension);
    std::error_code error;
    // A file of the same name is one a run left without its lock file: it
    // belongs to the user's next start, not to this run.
    const bool taken = fs::exists(fs::symlink_status(path, error));
    if (taken || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::unlink(name.c_str());
      ::close(fd);
      continue;
    }
    result.file.path_ = path;
    result.file.lockPath_ = lockPath;
    result.file.lockFd_ = fd;
    result.ok = true;
    return result;
  }
  result.message = SystemMessage(FileProblem::cannotCreate, pattern, EEXIST);
  return result;
}

FileWriteResult RecoveryFile::Write(const House& house, const fs::path& projectDirectory,
                                    const SaveOperations& operations) {
  assert(isOpen() && "writing a recovery file that was never opened");
  FileWriteResult result;
  const SaveResult saved = SaveFileReplacing(path_, RecoveryText(house, projectDirectory), operations);
  result.ok = saved.ok;
  if (saved.ok)
    written_ = true;
  else
    result.message = SaveFailureMessage(path_, saved);
  return result;
}

void RecoveryFile::Remove() {
  assert(isOpen() && "removing a recovery file that was never opened");
  ::unlink(path_.c_str());
  // No other run writes this file: every hidden copy of it is unfinished.
  RemoveHiddenCopies(path_, std::chrono::seconds(0));
  written_ = false;
}

// --- Files left by other runs ------------------------------------------------

std::vector<LeftRecovery> FindLeftRecoveries(const fs::path& directory) {
  std::vector<LeftRecovery> found;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    if (name.starts_with('.') || path.extension().native() != kRecoveryExtension) continue;
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    LeftRecovery left;
    left.path = path;
    left.lockPath = WithExtension(path, kLockExtension);
    if (!LockIsFree(left.lockPath)) continue;
    left.written = it->last_write_time(ignored);
    const std::string start = ReadStart(path, kHeaderPeek);
    HeaderScan scan{start};
    try {
      left.projectName = NameFromHeader(scan);
      left.headerRead = true;
    } catch (const Refusal&) {
    }
    found.push_back(std::move(left));
  }
  std::sort(found.begin(), found.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
    return a.written != b.written ? a.written > b.written : a.path < b.path;
  });
  return found;
}

RecoveryReadResult ReadRecovery(const fs::path& path, House& house) {
  RecoveryReadResult result;
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    result.message = SystemMessage(file.opened ? FileProblem::cannotRead : FileProblem::cannotOpen, path, file.error);
    return result;
  }
  House copy = house;
  HeaderScan scan{file.bytes};
  std::string_view project;
  fs::path projectDirectory;
  try {
    copy.projectName = NameFromHeader(scan);
    projectDirectory = fs::path(scan.Text("directory"));
    copy.axisLetters = scan.Text("axis-letters");
    if (copy.axisLetters.size() > std::size_t(kMaxAxisLetters))
      throw Refusal{FileProblem::countAboveCapacity, scan.line - 1, std::int64_t(copy.axisLetters.size()),
                    kMaxAxisLetters};
    float courseHeight = 0;
    std::int32_t lowerCourse = 0, upperCourse = 0;
    scan.Numbers("house", courseHeight, lowerCourse, upperCourse);
    std::int64_t size = 0;
    scan.Numbers("project", size);
    if (size < 0) scan.Refuse(FileProblem::negativeCount, size);
    project = std::string_view(file.bytes).substr(scan.at);
    if (project.size() < std::size_t(size)) {
      scan.line += int(std::count(project.begin(), project.end(), '\n'));
      scan.Refuse(FileProblem::endsEarly);
    }
    if (project.size() > std::size_t(size)) {
      scan.line += int(std::count(project.begin(), project.begin() + size, '\n'));
      scan.Refuse(FileProblem::bytesAfterProject);
    }
    // The project text's own lines are numbered from the line after the header.
    const int headerLines = scan.line - 1;
    const ProjectReadResult read = ReadProjectText(project, copy, path.string());
    if (!read.ok) {
      result.message = read.message;
      if (result.message.line > 0) result.message.line += headerLines;
      return result;
    }
    // What reading the project text set that the header holds as it was.
    copy.courseHeight = courseHeight;
    copy.settings.defaultLowerCourse = lowerCourse;
    copy.settings.defaultUpperCourse = upperCourse;
  } catch (const Refusal& refusal) {
    result.message = {refusal.problem, path.string(), refusal.line, refusal.value, refusal.limit, {}};
    return result;
  }
  house = std::move(copy);
  result.projectDirectory = std::move(projectDirectory);
  result.ok = true;
  return result;
}

FileWriteResult RemoveLeftRecovery(const LeftRecovery& left) {
  FileWriteResult result;
  const int fd = ::open(left.lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) {
    result.message = SystemMessage(FileProblem::cannotWrite, left.lockPath, errno);
    return result;
  }
  // The lock is held while the files go, so that no run takes them meanwhile.
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    result.message.problem = FileProblem::recoveryInUse;
    result.message.file = left.path.string();
    return result;
  }
  if (::unlink(left.path.c_str()) != 0 && errno != ENOENT) {
    result.message = SystemMessage(FileProblem::cannotWrite, left.path, errno);
  } else {
    RemoveHiddenCopies(left.path, std::chrono::seconds(0));  // its lock is ours: nothing writes them
    if (fd >= 0) ::unlink(left.lockPath.c_str());
    result.ok = true;
  }
  if (fd >= 0) ::close(fd);
  return result;
}

// --- Texts ---------------------------------------------------------------------

std::string RecoveryQuestion(std::string_view projectName, int language) {
  return Filled(kRecoveryQuestion, "{name}", projectName, language);
}

std::string FormatRecoveryMessage(std::string_view texts, const FileMessage& message, int language) {
  return Filled(texts, "{problem}", FormatFileProblem(message, language), language);
}

}  // namespace loghouse
