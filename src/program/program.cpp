// Start-up steps of the program.
#include "program/program.h"

#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {

void StartNewHouse(ProgramState& state) {
  NewDefaultHouse(state.house);
  ResetDocumentSettings(state.documents.settings);
  GenerateLogs(state.house, state.logs);
}

}  // namespace loghouse
