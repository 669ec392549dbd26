// Whole-file reading, replacing saves through a unique file beside the target,
// and case-insensitive lookup of names the program builds.
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp866.h"

namespace loghouse {

namespace fs = std::filesystem;

// Far above the largest project the tables can hold (a few megabytes).
constexpr std::size_t kMaxReadSize = std::size_t(64) << 20;

FileReadResult ReadWholeFile(const fs::path& path) {
  FileReadResult result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    result.error = errno;
    return result;
  }
  result.opened = true;
  char buffer[65536];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    result.bytes.append(buffer, got);
    if (result.bytes.size() > kMaxReadSize) {
      result.error = EFBIG;
      break;
    }
    if (got < sizeof buffer) {
      if (std::ferror(file)) result.error = errno ? errno : EIO;
      break;
    }
  }
  std::fclose(file);
  result.ok = result.error == 0;
  if (!result.ok) result.bytes.clear();
  return result;
}

SaveOperations SystemSaveOperations() {
  return {[](int fd, const char* data, std::size_t size) { return long(::write(fd, data, size)); },
          [](int fd) { return ::fsync(fd) == 0 ? 0 : errno; }};
}

static mode_t NewFileMode(const fs::path& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a save replaces: the target of a symbolic link rather than the
// link itself, so that saving through a link updates the file it points to.
static fs::path SaveTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path : resolved;
}

namespace {

// The hidden name a save's new file may have beside `path`: ".NAME.XXXXXX".
std::string HiddenPattern(const fs::path& directory, const fs::path& path) {
  // The hidden name is built by appending: `"." + string` trips a false
  // -Wrestrict in GCC 12's optimised string insert.
  std::string leaf(".");
  leaf += path.filename().string();
  leaf += ".XXXXXX";
  return (directory / leaf).string();
}

}  // namespace

void RemoveHiddenCopies(const fs::path& path, std::chrono::seconds olderThan) {
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string prefix(".");
  prefix += path.filename().string();
  prefix += '.';
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code ignored;
    const auto written = fs::last_write_time(it->path(), ignored);
    if (!ignored && now - written >= olderThan) fs::remove(it->path(), ignored);
  }
}

namespace {

// A new file for the save: unnamed in `directory` where the file system
// allows it (a save killed while it writes then leaves nothing), else a
// unique hidden name beside the target. `name` is empty for an unnamed file.
int CreateNewFile(const fs::path& directory, const fs::path& path, std::vector<char>& name) {
  name.clear();
#ifdef O_TMPFILE
  const int unnamed = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) return unnamed;
#endif
  const std::string pattern = HiddenPattern(directory, path);
  name.assign(pattern.begin(), pattern.end());
  name.push_back('\0');
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// Gives an unnamed file a unique hidden name beside the target, for the
// rename that puts it in place: 0, or an errno value.
int NameNewFile(int fd, const fs::path& directory, const fs::path& path, std::vector<char>& name) {
  const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string pattern = HiddenPattern(directory, path);
    // mkstemp only picks the letters: the name it made goes again at once.
    std::vector<char> candidate(pattern.begin(), pattern.end());
    candidate.push_back('\0');
    const int probe = ::mkstemp(candidate.data());
    if (probe < 0) return errno;
    ::close(probe);
    ::unlink(candidate.data());
    if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, candidate.data(), AT_SYMLINK_FOLLOW) == 0) {
      name = std::move(candidate);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

SaveResult SaveFileReplacing(const fs::path& requested, std::string_view bytes, const SaveOperations& operations) {
  SaveResult result;
  const fs::path path = SaveTarget(requested);
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code existing;
  result.hadOldFile = fs::exists(path, existing);
  // A save killed after its new file got a name left it behind: older than
  // any save still running could be, it goes.
  RemoveHiddenCopies(path, std::chrono::minutes(10));

  std::vector<char> name;
  const int fd = CreateNewFile(directory, path, name);
  if (fd < 0) {
    result.failedAt = SaveStage::create;
    result.error = errno;
    return result;
  }
  ::fchmod(fd, NewFileMode(path));  // only the permission bits; a failure leaves 0600

  auto fail = [&](SaveStage stage, int error) {
    result.failedAt = stage;
    result.error = error;
    if (!name.empty()) ::unlink(name.data());
    return result;
  };

  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    errno = 0;
    const long written = operations.write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 && errno ? errno : ENOSPC;
      ::close(fd);
      return fail(SaveStage::write, error);
    }
    data += written;
    left -= std::size_t(written);
  }
  if (const int error = operations.sync(fd)) {
    ::close(fd);
    return fail(SaveStage::write, error);
  }
  // The complete file gets its hidden name only now, just before the rename.
  if (name.empty()) {
    if (const int error = NameNewFile(fd, directory, path, name)) {
      ::close(fd);
      return fail(SaveStage::rename, error);
    }
  }
  if (::close(fd) != 0) return fail(SaveStage::write, errno);
  if (::rename(name.data(), path.c_str()) != 0) return fail(SaveStage::rename, errno);

  // The rename itself reaches the disk with the directory.
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  result.ok = true;
  return result;
}

static char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ, among them Ё
  return c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char rawA = static_cast<unsigned char>(a[i]), rawB = static_cast<unsigned char>(b[j]);
    const std::size_t startA = i, startB = j;
    const auto ca = DecodeUtf8(a, i), cb = DecodeUtf8(b, j);
    if (ca && cb) {
      if (FoldCase(*ca) != FoldCase(*cb)) return false;
    } else if (ca || cb || rawA != rawB || i - startA != j - startB) {
      return false;  // bytes that are not UTF-8 must match exactly
    }
  }
  return i == a.size() && j == b.size();
}

std::optional<fs::path> FindFileIgnoringCase(const fs::path& directory, std::string_view name) {
  const fs::path exact = directory / fs::path(std::string(name));
  std::error_code error;
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  std::vector<std::string> matches;
  const fs::path listed = directory.empty() ? fs::path(".") : directory;
  for (fs::directory_iterator it(listed, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameNameIgnoringCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return std::nullopt;
  return directory / *std::min_element(matches.begin(), matches.end());
}

}  // namespace loghouse
