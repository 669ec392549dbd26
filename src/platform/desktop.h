// Handing a document to the desktop: the program's own path, and starting
// the desktop's opener on a file without waiting for it.
#pragma once

#include <string>
#include <vector>

namespace loghouse {

// The full path of the running program's executable (from /proc/self/exe);
// empty when it cannot be read.
std::string ExecutablePath();

struct StartResult {
  bool started = false;
  int error = 0;  // errno of the failure when not started
};

// Starts `arguments[0]` (looked up in PATH) with the arguments as given, no
// shell in between, standard input from /dev/null. Does not wait for it; a
// child that has ended is reaped at the next call.
StartResult StartProgram(const std::vector<std::string>& arguments);

// Opens a document in the desktop's application for it: xdg-open with the
// path as its one argument.
StartResult OpenWithDesktop(const std::string& path);

}  // namespace loghouse
