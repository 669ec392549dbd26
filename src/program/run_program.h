// The program's own logic: the start-up in its fixed order, the main loop
// and the shutdown.
#pragma once

#include "program/command_line.h"
#include "program/program.h"
#include "base/surface.h"

namespace loghouse {

// Runs the program on the surface of an opened platform until the user
// leaves it. The platform may end the run at once by throwing EndOfRun.
void RunProgram(ProgramState& state, const CommandLine& line, Surface& surface);

}  // namespace loghouse
