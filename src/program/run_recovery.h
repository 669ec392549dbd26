// The recovery file of one run of the program: opened at start in the user's
// state directory, written after every change of the house, removed once the
// changes are safe (the project saved, or the exit question answered 0); and
// at start the files that runs which ended any other way left behind,
// offered to the user.
#pragma once

#include <filesystem>

#include "editor/edit_path.h"
#include "ui/graphics.h"
#include "model/recovery_file.h"

namespace loghouse {

struct RunRecovery {
  std::filesystem::path directory;  // empty: no state directory, nothing is written
  RecoveryFile file;
  bool failing = false;  // the last write failed and the user was told so
};

// The directory from the environment ($XDG_STATE_HOME, $HOME) and this run's
// file in it, named for the house's project. A directory that cannot be made is
// said on the prompt line; the run goes on without a recovery file.
void OpenRunRecovery(RunRecovery& recovery, Graphics& g, const House& house);

// Writes the house after a change, with the working directory as the
// project's. A failure is said once on the prompt line (until a write works
// again), and the previous recovery file stays whole.
void WriteRunRecovery(RunRecovery& recovery, Graphics& g, const House& house);

// The changes are safe: the recovery file goes (the next change writes it again).
void RemoveRunRecovery(RunRecovery& recovery);

// Asks about each file left by a run that ended without saving, the newest
// first: Y makes its house the current one (a change that can be undone; the
// working directory becomes its project's) and takes the file over, N
// deletes it, any other key keeps it for a later run and asks no more. A
// file that does not read is said on the prompt line and kept.
void OfferLeftRecoveries(RunRecovery& recovery, EditPath& edits);

}  // namespace loghouse
