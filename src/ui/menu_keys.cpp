// The menu key reader: mouse clicks on the screen buttons, the zoom keys
// about the mouse, the extended view keys and the table of global keys.
#include <string_view>

#include "base/language.h"
#include "base/cp866.h"
#include "ui/menu.h"

namespace loghouse {
namespace {

// One row of the global key table: the key it is known by and every key that
// means it. Letters come in Latin upper and lower case and as the Cyrillic
// letter on the same key of the Russian layout, upper and lower case.
struct GlobalKeyRow {
  unsigned char canonical;
  std::string_view keys;
};

constexpr std::string_view kControlKeys = "\x16\x09\x12\x02\x11\x0e\x04\x0b\x1a\x19";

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
    {keys::kCtrlD, kControlKeys.substr(6, 1)},  // undo the last change
    {keys::kCtrlY, kControlKeys.substr(9, 1)},  // redo the change undone last
    {keys::kCtrlK, kControlKeys.substr(7, 1)},  // next interface language
    {keys::kCtrlZ, kControlKeys.substr(8, 1)},  // handed to the caller
};

unsigned char NextKey(MenuOps& ops) { return CallRequired(ops.readKey); }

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
    CallRequired(ops.redrawAll);
    return true;
  }
  CallRequired(ops.viewKey, Key(canonical));
  return true;
}

MenuKey ReadMenuKey(MenuUi& ui, MenuOps& ops) {
  CallSlot(ops.showPointer, true);
  unsigned char key = ReadKeyAtWait(ops);
  unsigned char ext = 0;
  int mouseX = -1, mouseY = -1;
  if (key == keys::kSpace || key == keys::kCtrlE) {
    CallRequired(ops.mousePosition, mouseX, mouseY);
    if (const ScreenButton* button = HitScreenButton(ui, mouseX, mouseY)) {
      key = button->key;
      ext = button->extKey;
    }
  }
  CallSlot(ops.showPointer, false);
  if ((key == keys::kSpace || key == keys::kCtrlE) && ext == 0) return {MenuKeyKind::key, keys::kSpace};

  // The zoom keys act in the drawing area and still go to the caller.
  if (key == '+' || key == '-' || key == '=' || key == '_') {
    CallRequired(ops.viewKey, Key(key));
    return {MenuKeyKind::key, key};
  }

  if (key == keys::kExtendedPrefix) {
    const unsigned char code = ext != 0 ? ext : NextKey(ops);
    // Every navigation key is the view's while a menu waits; one that does
    // not move the view only redraws.
    if (!CallRequired(ops.viewKey, Extended(code))) CallRequired(ops.redrawAll);
    return {MenuKeyKind::viewKey, 0};
  }

  if (DoGlobalKey(ui, ops, key))
    return key == keys::kCtrlZ ? MenuKey{MenuKeyKind::key, keys::kCtrlZ} : MenuKey{MenuKeyKind::displayKey, 0};
  return {MenuKeyKind::key, key};
}

}  // namespace loghouse
