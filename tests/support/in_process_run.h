// A fixture that runs the whole program headless inside the test process, so
// that the house a key script leaves can be read afterwards: the program's
// state, its run over a script in the fixture's own directory.
#pragma once

#include <string>

#include "program/program.h"
#include "support/program_run.h"

namespace loghouse::test_support {

class InProcessRunFixture : public ProgramRunFixture {
 protected:
  // Plays `script` (written as run.keys) through RunProgram on a headless
  // platform of width x height, with the fixture's directory as the working
  // directory (no start-up project there) and XDG_STATE_HOME a directory of
  // the run's own while it runs; gives the run's end status.
  int RunHere(const std::string& script, int width = 1000, int height = 660);

  ProgramState state;
};

}  // namespace loghouse::test_support
