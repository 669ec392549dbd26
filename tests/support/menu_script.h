// A scripted key source and recorders for the menu operations: the keys a
// test types (with mouse positions for clicks), and what the menus drew and
// asked of the view.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse::test_support {

// Thrown when the menus wait for a key the script does not have.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the key script is used up") {}
};

struct DrawnText {
  std::string text;
  int x, y;
  MenuColor color;
};

struct MenuScript {
  struct TypedKey {
    unsigned char byte;
    int mouseX, mouseY;  // where the mouse is when the key is read
  };
  std::deque<TypedKey> keys;
  int mouseX = 10, mouseY = 10;
  MenuColor color = MenuColor::text;
  int menuDraws = 0;
  std::vector<DrawnText> texts;
  std::vector<std::string> calls;  // view operations in order

  MenuScript& Type(std::string_view bytes) {
    for (char c : bytes) keys.push_back({static_cast<unsigned char>(c), mouseX, mouseY});
    return *this;
  }
  MenuScript& Extended(unsigned char code) {
    keys.push_back({0, mouseX, mouseY});
    keys.push_back({code, mouseX, mouseY});
    return *this;
  }
  // A left click (Space) at a client pixel.
  MenuScript& Click(int x, int y) {
    keys.push_back({' ', x, y});
    return *this;
  }
  // The texts drawn in the text colour since the last call to Clear.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const DrawnText& t : texts)
      if (t.color == MenuColor::text) shown.push_back(t.text);
    return shown;
  }

  MenuOps Ops() {
    MenuOps ops;
    ops.readKey = [this] {
      if (keys.empty()) throw ScriptEnded();
      const TypedKey key = keys.front();
      keys.pop_front();
      mouseX = key.mouseX;
      mouseY = key.mouseY;
      return key.byte;
    };
    ops.mousePosition = [this](int& x, int& y) { x = mouseX, y = mouseY; };
    ops.drawMenu = [this](const MenuUi&) { ++menuDraws; };
    ops.selectColor = [this](MenuColor c) { color = c; };
    ops.clearMenuArea = [this] { calls.push_back("clear"), color = MenuColor::text; };
    ops.drawText = [this](std::string_view text, int x, int y) {
      texts.push_back({std::string(text), x, y, color});
    };
    // The view takes every key it is handed except Home and End.
    ops.viewKey = [this](Key key) {
      if (IsExtendedKey(key)) {
        calls.push_back("view key " + std::to_string(ExtendedCode(key)));
        return ExtendedCode(key) != 71 && ExtendedCode(key) != 79;
      }
      calls.push_back(std::string("view key ") + char(key));
      return true;
    };
    ops.redrawAll = [this] { calls.push_back("redraw"); };
    return ops;
  }
};

}  // namespace loghouse::test_support
