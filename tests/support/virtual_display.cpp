// The virtual X server, background commands and window screenshots of tests.
#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace loghouse::test_support {

// Gives tests an X server, shell commands in the background and pictures of windows. Start forks
// Xvfb and learns its display number through a pipe; ReadWindowPicture then runs xwd on that
// display through Output and decodes the dump into pixels. Background runs a command in a process
// group of its own. In both classes a pid_ of zero or less means there is no child to signal or
// reap, so code that has reaped a child and lives on resets it to -1.
VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool VirtualDisplay::Start(int width, int height, std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = "no pipe";
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The pipe's write end stays open across the exec, so its number can be handed over as text.
  const std::string displayFd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0), dup2(null, 1), dup2(null, 2);
    // The server writes the display number it took to the pipe once it is ready.
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-extension", "GLX", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy of the write end closed, a server that dies gives end of file on the
  // pipe at once instead of a wait for the full timeout.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    why = "no fork";
    return false;
  }
  std::string number;
  // The 10 seconds apply to each byte, not to the whole number. Reading "99" and a newline makes
  // the name ":99"; `c` keeps the last byte, so a number cut off before its newline is told from a
  // complete one.
  pollfd ready = {fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty() || c != '\n') {
    why = "Xvfb did not start (is it installed?)";
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // The child is already reaped; without this the destructor would signal a pid that may belong
    // to another process by then.
    pid_ = -1;
    return false;
  }
  name_ = ":" + number;
  return true;
}

Background::Background(const std::string& command) {
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);  // its own group, so that killing it ends the whole command
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Set from the parent as well, since either process may run first and a kill of the group must
  // find it in place.
  if (pid_ > 0) setpgid(pid_, pid_);
}

Background::~Background() {
  if (Running()) {
    // The negative pid signals the whole group, so processes the shell started end with it.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool Background::Kill() {
  if (!Running()) return false;
  kill(-pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return true;
}

bool Background::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // WNOHANG gives 0 while the child runs. Any other answer ends the tracking, so the exit status
  // is collected once and kept in status_.
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return true;
  status_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  return false;
}

// Polls every 20 ms. Past the deadline the whole group is killed and the result is -1, the same
// value as for a command ended by a signal.
int Background::Wait(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string Output(const std::string& command, int& status) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return text;
  }
  char buffer[4096];
  // Appended by length, so zero bytes in binary output such as an xwd dump are kept.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int result = pclose(pipe);
  status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string LeakSuppressions() {
  std::string options = std::string("suppressions=") + LOGHOUSE_LSAN_SUPPRESSIONS + ":print_suppressions=0";
  if (const char* more = std::getenv("LSAN_OPTIONS"); more && *more) options += std::string(":") + more;
  return "LSAN_OPTIONS='" + options + "'";
}

namespace {

std::uint32_t BigEndian(const std::string& data, std::size_t at) {
  // Each byte is made unsigned first; a signed char 0xFF would otherwise widen to 0xFFFFFFFF and
  // spoil the higher bytes. The caller must have checked that at + 3 lies inside `data`.
  return std::uint32_t(std::uint8_t(data[at])) << 24 | std::uint32_t(std::uint8_t(data[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(data[at + 2])) << 8 | std::uint32_t(std::uint8_t(data[at + 3]));
}

}  // namespace

bool ReadWindowPicture(const VirtualDisplay& display, const std::string& window, int& width, int& height,
                       std::vector<uint32_t>& pixels, std::string& why) {
  int status = 0;
  const std::string data = Output(display.Environment() + " xwd -silent -id " + window, status);
  // The header is 25 big-endian words: size, version 7, format, depth,
  // width, height, x offset, byte order, ..., bits per pixel (11), bytes per
  // line (12), ..., colour count (19); colour entries of 12 bytes follow.
  if (status != 0 || data.size() < 100 || BigEndian(data, 4) != 7) {
    why = "xwd gave no picture of window " + window;
    return false;
  }
  // Offsets are word numbers times 4: width is word 4, so it is read at 16.
  const std::uint32_t headerSize = BigEndian(data, 0), format = BigEndian(data, 8);
  width = int(BigEndian(data, 16));
  height = int(BigEndian(data, 20));
  const bool lsbFirst = BigEndian(data, 28) == 0;
  const std::uint32_t bitsPerPixel = BigEndian(data, 44), bytesPerLine = BigEndian(data, 48);
  // The pixels follow the header and the colour entries: a header of 107 bytes and 256 entries put
  // them at 107 + 3072 = 3179.
  const std::size_t start = headerSize + std::size_t(BigEndian(data, 76)) * 12;
  if (format != 2 || bitsPerPixel != 32 || data.size() < start + std::size_t(bytesPerLine) * height) {
    why = "xwd picture not in 32-bit pixels";
    return false;
  }
  pixels.assign(std::size_t(width) * height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are stepped by bytesPerLine, not width * 4, as a row may end in padding.
      const std::size_t at = start + std::size_t(y) * bytesPerLine + std::size_t(x) * 4;
      std::uint32_t value = 0;
      for (int b = 0; b < 4; ++b) {
        const std::uint32_t byte = std::uint8_t(data[at + std::size_t(b)]);
        // Bytes 33 22 11 00 with the low byte first, or 00 11 22 33 with the high byte first, both
        // give 0x00112233.
        value |= lsbFirst ? byte << (8 * b) : byte << (8 * (3 - b));
      }
      pixels[std::size_t(y) * width + x] = value & 0xFFFFFF;
    }
  return true;
}

}  // namespace loghouse::test_support
