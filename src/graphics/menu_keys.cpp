// The menu key reader: mouse clicks on the screen buttons, the zoom keys
// about the mouse, the extended view keys and the table of global keys.
#include <string_view>

#include "base/language.h"
#include "base/cp866.h"
#include "graphics/menu.h"

namespace loghouse {
namespace {

// One row of the global key table: the key it is known by and every key that
// means it. Letters come in Latin upper and lower case and as the Cyrillic
// letter on the same key of the Russian layout, upper and lower case.
struct GlobalKeyRow {
  unsigned char canonical;
  std::string_view keys;
};

constexpr std::string_view kControlKeys = "\x16\x09\x12\x02\x11\x0e\x04\x0b\x1a";

constexpr GlobalKeyRow kGlobalKeys[] = {
    {'B', "BbИи"_cp866},  // fit the whole picture
    {'R', "RrКк"_cp866},  // clear and redraw
    {'Z', "ZzЯя"_cp866},  // zoom to a window picked with the cursor
    {'V', "VvМм"_cp866},  // recall a view
    {keys::kCtrlV, kControlKeys.substr(0, 1)},  // remember the view
    {'G', "GgПп"_cp866},  // distance of the work plane
    {'E', "EeУу"_cp866},  // work plane parallel to the screen
    {'X', "XxЧч"_cp866},  // cursor and grid step
    {',', ","},           // arrows rotate by 15 degrees
    {'<', "<"},           // arrows rotate by 5 degrees
    {'.', "."},           // arrows shift by a quarter of the window
    {'>', ">"},           // arrows shift by an eighth
    {'!', "!"},           // one window
    {'@', "@"},           // two windows
    {'$', "$"},           // four windows
    {keys::kTab, kControlKeys.substr(1, 1)},    // next window
    {keys::kCtrlR, kControlKeys.substr(2, 1)},  // redraw all windows
    {keys::kCtrlB, kControlKeys.substr(3, 1)},  // fit in every window
    {keys::kCtrlQ, kControlKeys.substr(4, 1)},  // wire frame or shaded
    {keys::kCtrlN, kControlKeys.substr(5, 1)},  // redraw the marks and the picture
    {'/', "/%"},          // clear, redraw all windows and the menu
    {';', ";"},           // background colour menu
    {'?', "?"},           // information menu
    {keys::kCtrlD, kControlKeys.substr(6, 1)},  // delete the last object
    {keys::kCtrlK, kControlKeys.substr(7, 1)},  // next interface language
    {keys::kCtrlZ, kControlKeys.substr(8, 1)},  // handed to the caller
};

constexpr float kMinScale = 1e-5f;

bool ScaleAllowsZoomIn(const MenuOps& ops) {
  return !ops.horizontalScale || ops.horizontalScale() > kMinScale;
}

bool InDrawingArea(const MenuUi& ui, const MenuOps& ops, int x, int y) {
  if (ops.inDrawingArea) return ops.inDrawingArea(x, y);
  return x >= 0 && x <= ui.layout.drawRight && y >= 0 && y <= ui.layout.drawBottom;
}

unsigned char NextKey(MenuOps& ops) { return ops.readKey ? ops.readKey() : keys::kEsc; }

}  // namespace

unsigned char GlobalKeyCanonical(unsigned char key) {
  for (const GlobalKeyRow& row : kGlobalKeys)
    if (row.keys.find(char(key)) != std::string_view::npos) return row.canonical;
  return 0;
}

bool DoGlobalKey(MenuUi& ui, MenuOps& ops, unsigned char key) {
  const unsigned char canonical = GlobalKeyCanonical(key);
  if (canonical == 0) return false;
  if (canonical == keys::kCtrlZ) return true;  // nothing here; the caller gets it
  if (canonical == keys::kCtrlK) {
    ui.uiLanguage = NextLanguage(ui.uiLanguage);
    // The menu on the screen is drawn again from its table, so its labels
    // follow the new language at once.
    RelabelMenuItems(ui);
    if (ops.languageChanged)
      ops.languageChanged(ui.uiLanguage);
    else
      CallSlot(ops.redrawAll);
    return true;
  }
  CallSlot(ops.globalKey, canonical);
  return true;
}

unsigned char ReadMenuKey(MenuUi& ui, MenuOps& ops) {
  CallSlot(ops.showPointer, true);
  unsigned char key = NextKey(ops);
  unsigned char ext = 0;
  int mouseX = -1, mouseY = -1;
  if (key == keys::kSpace || key == keys::kCtrlE) {
    CallSlot(ops.mousePosition, mouseX, mouseY);
    if (const ScreenButton* button = HitScreenButton(ui, mouseX, mouseY)) {
      key = button->key;
      ext = button->extKey;
    }
  }
  CallSlot(ops.showPointer, false);
  if ((key == keys::kSpace || key == keys::kCtrlE) && ext == 0) return keys::kSpace;

  if (key == '+' || key == '-' || key == '=' || key == '_') {
    CallSlot(ops.mousePosition, mouseX, mouseY);
    if (InDrawingArea(ui, ops, mouseX, mouseY)) {
      if (key == '_') CallSlot(ops.zoomAtMouse, 1.4f, false);
      if (key == '+' && ScaleAllowsZoomIn(ops)) CallSlot(ops.zoomAtMouse, 1.4f, true);
      CallSlot(ops.redrawAll);
    }
    return key;
  }

  if (key == keys::kExtended) {
    const unsigned char code = ext != 0 ? ext : NextKey(ops);
    switch (code) {
      case keys::kWheelForward:
      case keys::kZoomIn:
        if (ScaleAllowsZoomIn(ops)) CallSlot(ops.zoomAtMouse, 1.2f, true);
        break;
      case keys::kWheelBack:
      case keys::kZoomOut: CallSlot(ops.zoomAtMouse, 1.2f, false); break;
      case keys::kPgUp:
        if (ScaleAllowsZoomIn(ops)) CallSlot(ops.zoomStep, true);
        break;
      case keys::kPgDn: CallSlot(ops.zoomStep, false); break;
      default: CallSlot(ops.turnOrShift, int(code)); break;
    }
    CallSlot(ops.viewChanged);
    return 0;
  }

  if (DoGlobalKey(ui, ops, key)) return key == keys::kCtrlZ ? keys::kCtrlZ : keys::kBackspace;
  return key;
}

}  // namespace loghouse
