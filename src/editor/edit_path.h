// The one way a change reaches the house: every editor command, the data
// sheet, a new project and a loaded project hand their change to ApplyChange,
// which keeps the house as it was for undo, generates the logs once, redraws
// and tells the recovery file. Ctrl-D undoes and Ctrl-Y redoes in every menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/graphics.h"
#include "model/house.h"
#include "model/house_edits.h"
#include "model/house_history.h"

namespace loghouse {

struct EditPath {
  Graphics& g;
  House& house;
  LogTable& logs;
  HouseViewSettings& view;
  HouseHistory history;
  // Called after every change, undo and redo with the house as it is now.
  std::function<void(const House&)> changed;
};

// A change of the house: done, or refused with a message and the house left as it was.
using HouseChange = std::function<EditResult(House&)>;

// Applies `change`, named `name` ("Русский;English;Polski", code page 866),
// as one step of the history. A refusal restores the house, shows its message
// and waits for a key; a change that changes nothing is not recorded.
EditResult ApplyChange(EditPath& path, std::string_view name, const HouseChange& change);
// A change that names itself as it is made (a new item's number is known then).
using NamedHouseChange = std::function<EditResult(House&, std::string& name)>;
EditResult ApplyChange(EditPath& path, const NamedHouseChange& change);

// The name of an item with its number in each language: "стена 5;wall 5;~sciana 5".
std::string NumberedName(std::string_view triString, int number);
// Each language's `first` followed by the same language's `second`.
std::string JoinedNames(std::string_view first, std::string_view second);

enum class HistoryStep { undo, redo };
// Undoes or redoes the last change and says so on the prompt line, or says
// there is nothing to undo or redo. The house any waiting menu or command
// works on may no longer hold what it refers to: after a step CommandInterrupted
// (ui/menu.h) is thrown, which RunCommand and the main menu catch.
void StepHistory(EditPath& path, HistoryStep step);

// Runs a main-menu command. The picture on the screen before it comes back
// when it ends, however it ends (PictureKept). When an undo or redo
// interrupts it, the view and the cursor come back as they were before it,
// `restore` (when given) does what the command's own end would have done, and
// `key` becomes 0.
void RunCommand(EditPath& path, unsigned char& key, const std::function<void(unsigned char&)>& command,
                const std::function<void()>& restore = {});

// The texts StepHistory shows.
extern const std::string_view kUndonePrefix;
extern const std::string_view kRedonePrefix;
extern const std::string_view kNothingToUndo;
extern const std::string_view kNothingToRedo;

}  // namespace loghouse
