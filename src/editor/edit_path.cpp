// The edit path: one change at a time recorded, the logs generated once, the
// picture redrawn; undo and redo, and the command an undo interrupts.
#include "editor/edit_path.h"

#include <utility>

#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "model/log_generation.h"

namespace loghouse {

const std::string_view kUndonePrefix = "Отменено: ;Undone: ;Cofni~eto: "_cp866;
const std::string_view kRedonePrefix = "Повторено: ;Redone: ;Ponowiono: "_cp866;
const std::string_view kNothingToUndo = "Нечего отменять;Nothing to undo;Nie ma nic do cofni~ecia"_cp866;
const std::string_view kNothingToRedo = "Нечего повторять;Nothing to redo;Nie ma nic do ponowienia"_cp866;

namespace {

// What follows every change of the house, whichever way it came.
void HouseChanged(EditPath& path) {
  GenerateLogs(path.house, path.logs);
  // A wall shown alone that the house no longer has would hide every log.
  if (path.view.currentWall > path.house.wallCount()) path.view.currentWall = 0;
  RedrawAll(path.g);
  if (path.changed) path.changed(path.house);
}

// The part of the view a command may change for its own work: the turn, the
// scale, the shift and the work plane.
struct SavedView {
  Matrix3 viewMatrix;
  float scaleX, scaleY, scaleZ, panX, panY;
  WorkPlane plane;

  explicit SavedView(const ViewState& v)
      : viewMatrix(v.viewMatrix), scaleX(v.scaleX), scaleY(v.scaleY), scaleZ(v.scaleZ), panX(v.panX),
        panY(v.panY), plane(v.plane) {}
  void Restore(ViewState& v) const {
    v.viewMatrix = viewMatrix;
    ApplyViewMatrix(v);
    v.scaleX = scaleX, v.scaleY = scaleY, v.scaleZ = scaleZ;
    v.panX = panX, v.panY = panY;
    v.plane = plane;
    RememberView(v, 1, 0);
    RememberView(v, 2, v.curWindow);
  }
};

}  // namespace

EditResult ApplyChange(EditPath& path, std::string_view name, const HouseChange& change) {
  return ApplyChange(path, [&](House& house, std::string& named) {
    named = name;
    return change(house);
  });
}

EditResult ApplyChange(EditPath& path, const NamedHouseChange& change) {
  House before = path.house;
  std::string name;
  const EditResult result = change(path.house, name);
  if (!result) {
    path.house = std::move(before);
    if (!result.message.empty()) {
      ShowPrompt(path.g, 0, result.message);
      ReadAnyKey(path.g.menuOps);
    }
    return result;
  }
  if (path.house == before) return result;
  RecordChange(path.history, std::move(before), std::move(name));
  HouseChanged(path);
  return result;
}

std::string JoinedNames(std::string_view first, std::string_view second) {
  std::string out;
  for (int language = kRussian; language <= kPolish; ++language) {
    if (language > kRussian) out += ';';
    out += LanguageVariant(first, language);
    out += LanguageVariant(second, language);
  }
  return out;
}

std::string NumberedName(std::string_view triString, int number) {
  std::string out;
  const std::string suffix = " " + std::to_string(number);
  for (int language = kRussian; language <= kPolish; ++language) {
    if (language > kRussian) out += ';';
    out += LanguageVariant(triString, language);
    out += suffix;
  }
  return out;
}

void StepHistory(EditPath& path, HistoryStep step) {
  std::string name;
  const bool undo = step == HistoryStep::undo;
  if (!(undo ? UndoChange(path.history, path.house, name) : RedoChange(path.history, path.house, name))) {
    path.g.ui.notice = std::string(undo ? kNothingToUndo : kNothingToRedo);
    return;
  }
  HouseChanged(path);
  path.g.ui.notice = JoinedNames(undo ? kUndonePrefix : kRedonePrefix, name);
  throw CommandInterrupted{};
}

void RunCommand(EditPath& path, unsigned char& key, const std::function<void(unsigned char&)>& command,
                const std::function<void()>& restore) {
  const SavedView view(path.g.view);
  const CursorState cursor = path.g.cursor;
  try {
    // The picture the command finds comes back when it ends, however it ends.
    const PictureKept picture(path.g);
    command(key);
  } catch (const CommandInterrupted&) {
    view.Restore(path.g.view);
    path.g.cursor = cursor;
    path.g.slots.drawCursorShape = nullptr;
    if (restore) restore();
    RedrawAll(path.g);
    key = 0;
  }
}

}  // namespace loghouse
