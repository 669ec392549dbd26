// Snapshots of the house that share unchanged walls, and the two stacks of
// the history within their budget.
#include "model/house_history.h"

#include <algorithm>
#include <utility>

namespace loghouse {
namespace {

// What a shared wall takes: the wall, its tables and the shared pointer's block.
std::size_t WallBytes(const Wall& wall) {
  return sizeof(Wall) + 2 * sizeof(void*) + wall.tiers.capacity() * sizeof(Tier) +
         wall.openings.capacity() * sizeof(Opening) + wall.dowels.capacity() * sizeof(Dowel);
}

std::size_t RestBytes(const HouseSnapshot& snapshot) {
  const House& h = snapshot.rest;
  std::size_t bytes = sizeof(HistoryEntry) + snapshot.walls.capacity() * sizeof(snapshot.walls[0]) +
                      (h.xAxes.capacity() + h.yAxes.capacity()) * sizeof(WallAxis) +
                      h.beams.capacity() * sizeof(Beam) + h.openingTypes.capacity() * sizeof(OpeningType) +
                      h.axisLetters.capacity() + h.projectName.capacity() + h.projectTitle.capacity();
  for (const OpeningType& type : h.openingTypes) bytes += type.name.capacity();
  return bytes;
}

// The wall of `neighbour` equal to `wall`, looked for where a wall inserted or
// deleted before it would have moved it; null when there is none.
std::shared_ptr<const Wall> SharedWall(const HouseSnapshot* neighbour, std::size_t index, const Wall& wall) {
  if (!neighbour) return nullptr;
  const auto& walls = neighbour->walls;
  for (const std::size_t at : {index, index + 1, index - 1})
    if (at < walls.size() && *walls[at] == wall) return walls[at];
  return nullptr;
}

// A snapshot of `house`, taken over whole, sharing what it can with
// `neighbour`; `added` gets the bytes it takes beyond what it shares.
HouseSnapshot MakeSnapshot(House house, const HouseSnapshot* neighbour, std::size_t& added) {
  HouseSnapshot snapshot;
  std::vector<Wall> walls = std::move(house.walls);
  // Everything but the walls, whatever the house holds.
  snapshot.rest = std::move(house);
  snapshot.rest.walls = {};
  snapshot.walls.reserve(walls.size());
  added = 0;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    std::shared_ptr<const Wall> wall = SharedWall(neighbour, i, walls[i]);
    if (!wall) {
      wall = std::make_shared<const Wall>(std::move(walls[i]));
      added += WallBytes(*wall);
    }
    snapshot.walls.push_back(std::move(wall));
  }
  added += RestBytes(snapshot);
  return snapshot;
}

House RestoreSnapshot(const HouseSnapshot& snapshot) {
  House house = snapshot.rest;
  house.walls.reserve(snapshot.walls.size());
  for (const auto& wall : snapshot.walls) house.walls.push_back(*wall);
  return house;
}

// The bytes that go with an entry about to be destroyed: its own part, and
// each wall no other snapshot shares.
std::size_t BytesFreed(const HistoryEntry& entry) {
  std::size_t bytes = RestBytes(entry.house);
  for (const auto& wall : entry.house.walls)
    if (wall.use_count() == 1) bytes += WallBytes(*wall);
  return bytes;
}

void Drop(HouseHistory& history, std::deque<HistoryEntry>& stack, bool oldest) {
  HistoryEntry& entry = oldest ? stack.front() : stack.back();
  history.bytes -= std::min(history.bytes, BytesFreed(entry));
  if (oldest)
    stack.pop_front();
  else
    stack.pop_back();
}

// `neighbour` is the snapshot nearest to `house`, whose walls it may share.
void Push(HouseHistory& history, std::deque<HistoryEntry>& stack, House house, std::string name,
          const HouseSnapshot* neighbour) {
  std::size_t added = 0;
  HouseSnapshot snapshot = MakeSnapshot(std::move(house), neighbour, added);
  stack.push_back({std::move(snapshot), std::move(name)});
  history.bytes += added;
}

// Moves the last entry of `from` into `house`, and what `house` was onto `to`.
bool Step(HouseHistory& history, std::deque<HistoryEntry>& from, std::deque<HistoryEntry>& to, House& house,
          std::string& name) {
  if (from.empty()) return false;
  name = from.back().name;
  // What `house` was goes to `to` as it is; it is given the restored house next.
  Push(history, to, std::move(house), name, &from.back().house);
  house = RestoreSnapshot(from.back().house);
  Drop(history, from, false);
  return true;
}

}  // namespace

void RecordChange(HouseHistory& history, House before, std::string name) {
  while (!history.redo.empty()) Drop(history, history.redo, false);
  Push(history, history.undo, std::move(before), std::move(name), history.undo.empty() ? nullptr : &history.undo.back().house);
  // The newest change always stays, whatever it takes.
  while (history.undo.size() > 1 &&
         (history.undo.size() > history.maxEntries || history.bytes > history.maxBytes))
    Drop(history, history.undo, true);
}

bool UndoChange(HouseHistory& history, House& house, std::string& name) {
  return Step(history, history.undo, history.redo, house, name);
}

bool RedoChange(HouseHistory& history, House& house, std::string& name) {
  return Step(history, history.redo, history.undo, house, name);
}

void ClearHistory(HouseHistory& history) {
  history.undo.clear();
  history.redo.clear();
  history.bytes = 0;
}

}  // namespace loghouse
