// Starting xdg-open (or any program) detached from the program's own work.
#include "platform/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

extern char** environ;

namespace loghouse {
namespace {

// Children started and not yet reaped; the program never waits for them.
std::vector<pid_t>& StartedChildren() {
  static std::vector<pid_t> children;
  return children;
}

void ReapEndedChildren() {
  auto& children = StartedChildren();
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace

std::string ExecutablePath() {
  std::string path(PATH_MAX, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return {};
    if (std::size_t(n) < path.size()) {
      path.resize(std::size_t(n));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

StartResult StartProgram(const std::vector<std::string>& arguments) {
  ReapEndedChildren();
  if (arguments.empty()) return {false, EINVAL};
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // The window's and the files' descriptors stay with this program.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Its own process group: a Ctrl-C in the terminal the program was started
  // from does not reach the opened application.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return {false, error};
  StartedChildren().push_back(pid);
  return {true, 0};
}

StartResult OpenWithDesktop(const std::string& path) {
  // A path that begins with "-" would be read as an option.
  return StartProgram({"xdg-open", path.starts_with('-') ? "./" + path : path});
}

}  // namespace loghouse
