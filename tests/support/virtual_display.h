// Runs of the real window for tests: a virtual X server (Xvfb) of its own for
// each test, the program started in it in the background, xdotool to act on
// its window, and screenshots of the window read back from xwd.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace loghouse::test_support {

// An Xvfb server on a display it chose itself; stopped when this ends. It has
// no GLX, so the window draws through SDL's own software renderer and no GL
// driver is loaded into the program.
class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // Starts the server with a screen of width x height; false with the reason
  // when it cannot (Xvfb missing, or it does not come up within 10 s).
  bool Start(int width, int height, std::string& why);
  // "DISPLAY=:N", to put before a command.
  std::string Environment() const { return "DISPLAY=" + name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A shell command running in the background.
class Background {
 public:
  explicit Background(const std::string& command);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background();  // kills the command when it still runs

  // The exit status once the command ends within `seconds`; -1 when it did
  // not (it is killed then) or did not exit normally.
  int Wait(double seconds);
  bool Running();
  // Kills the whole command with SIGKILL at once, as a crash or the kernel
  // would end it: false when it had already ended.
  bool Kill();

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// Runs a shell command and returns its standard output (one trailing line
// break dropped) and its exit status.
std::string Output(const std::string& command, int& status);

// The environment variable that makes LeakSanitizer skip the leaks the window
// libraries keep at exit (the project's suppression file).
std::string LeakSuppressions();

// What a window shows, read with xwd: false with the reason when it cannot be
// read. Pixels are 0xRRGGBB, rows top-down.
bool ReadWindowPicture(const VirtualDisplay& display, const std::string& window, int& width, int& height,
                       std::vector<uint32_t>& pixels, std::string& why);

}  // namespace loghouse::test_support
