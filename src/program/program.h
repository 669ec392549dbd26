// The program's state and its start-up steps.
#pragma once

#include "documents/document_state.h"
#include "model/house.h"

namespace loghouse {

// Everything one run of the program holds; a test builds its own.
struct ProgramState {
  House house;
  LogTable logs;
  HouseViewSettings view;  // what the house view shows, beside the house
  DocumentState documents;
};

// Builds the new house and generates its logs: the house every run starts
// from, so that a project that cannot be read leaves the new house in place.
void StartNewHouse(ProgramState& state);

}  // namespace loghouse
