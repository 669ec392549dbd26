// The undo and redo history of the house: snapshots of the description as it
// was before each change, each named by the change. A snapshot shares every
// wall that equals the same wall of its neighbour on the stack, so a change of
// one wall costs one wall; the history drops its oldest changes to stay within
// its memory budget.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/house.h"

namespace loghouse {

// The changes kept at most, and the memory their snapshots may take. A house
// filled to the tables' capacities whose every change rewrites every wall
// keeps fewer changes than kHistoryEntries, so that the budget holds.
inline constexpr std::size_t kHistoryEntries = 500;
inline constexpr std::size_t kHistoryBytes = std::size_t(40) << 20;

// The house without its walls, and the walls shared between snapshots.
struct HouseSnapshot {
  House rest;
  std::vector<std::shared_ptr<const Wall>> walls;
};

struct HistoryEntry {
  HouseSnapshot house;
  std::string name;  // "Русский;English;Polski", code page 866
};

struct HouseHistory {
  std::deque<HistoryEntry> undo;  // the house before each change, oldest first
  std::deque<HistoryEntry> redo;  // the house after each undone change, last undone last
  std::size_t bytes = 0;          // what the snapshots hold, each shared wall counted once
  std::size_t maxEntries = kHistoryEntries;
  std::size_t maxBytes = kHistoryBytes;
};

// Records a change named `name` that changed the house from `before`: it can
// be undone, and nothing undone before it can be redone any more. The
// history keeps `before` itself (moved in, where the caller is done with it).
void RecordChange(HouseHistory& history, House before, std::string name);

// Undoes the last change: `house` becomes the house before it, which was
// `house` goes to the redo stack, and `name` gets the change's name. False
// when there is nothing to undo (nothing changes).
bool UndoChange(HouseHistory& history, House& house, std::string& name);
// Redoes the last undone change the same way; false when there is none.
bool RedoChange(HouseHistory& history, House& house, std::string& name);

// Forgets every change.
void ClearHistory(HouseHistory& history);

}  // namespace loghouse
