// `loghouse --glb FILE PROJECT`: the house written as a 3-D model without a window.
#pragma once

#include "program/command_line.h"
#include "program/program.h"

namespace loghouse {

// Reads the project the command line names (or the start-up project), writes
// its model to line.glbFile, as the output menu's GLB item writes it, and
// gives the exit status: 0 written; 1 the project could not be read or the
// file not written, said on standard error (the old file is kept).
int WriteGlbCommand(ProgramState& state, const CommandLine& line);

}  // namespace loghouse
