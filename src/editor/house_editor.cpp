// The steps the house editors share.
#include "editor/house_editor.h"

#include "base/keys.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "model/log_generation.h"

namespace loghouse {

void Regenerate(HouseEditor& e) {
  GenerateLogs(e.house, e.logs);
  RedrawAll(e.g);
}

void ShowRefusal(HouseEditor& e, const EditResult& result) {
  if (result.done || result.message.empty()) return;
  ShowPrompt(e.g.ui, e.g.menuOps, 0, result.message);
  ReadAnyKey(e.g.menuOps);
}

bool AskYes(HouseEditor& e, std::string_view triString) {
  ShowPrompt(e.g.ui, e.g.menuOps, 0, triString);
  const unsigned char answer = ReadAnyKey(e.g.menuOps);
  return answer == 'Y' || answer == 'y';
}

bool IsMenuReturnKey(unsigned char key) {
  return key == keys::kEnter || key == keys::kEsc || key == '[' || key == ']';
}

}  // namespace loghouse
