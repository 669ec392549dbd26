// Drawing colour, background schemes and the chooser's key handling.
#include "base/colors.h"

#include <cassert>

#include "base/keys.h"
#include "base/surface.h"

namespace loghouse {

// Keeps the colour settings and the chooser's values as plain state. The key functions change that
// state and return what should follow, leaving input and redrawing to the caller. Colour 8 would
// give class 0 by the remainder, so it is put with 7.
int ColorClassOf(int c) {
  if (c < 0 || c >= 16) return 0;
  return c == 8 ? 7 : c % 8;
}

void SetDrawColor(ColorSettings& colors, Surface& surface, int c) {
  // An index outside 0..15 is recorded as class 0 but still reaches the surface unchanged.
  colors.colorClass = ColorClassOf(c);
  surface.SetColor(c);
}

void ApplyBackgroundScheme(ColorSettings& colors, int scheme) {
  // The scheme indexes the table directly, so callers must keep it within 0..4.
  assert(scheme >= 0 && scheme < int(kBackgroundSchemes.size()));
  const auto& row = kBackgroundSchemes[scheme];
  colors.backgroundScheme = int16_t(scheme);
  colors.textColor = row.textColor;
  colors.menuBackColor = row.menuBackColor;
  colors.frameColor = row.frameColor;
  colors.bevelLightColor = row.bevelLightColor;
  colors.bevelDarkColor = row.bevelDarkColor;
  colors.cursorColor = row.cursorColor;
}

BackgroundKeyResult BackgroundMenuKey(ColorSettings& colors, int key) {
  if (key == ' ') return BackgroundKeyResult::redrawOnly;
  if (key >= '1' && key <= '5') {
    ApplyBackgroundScheme(colors, key - '1');
  } else if (key == ';') {
    // Steps to the next scheme and wraps: from 4, (4 + 1) % 5 gives 0.
    ApplyBackgroundScheme(colors, (colors.backgroundScheme + 1) % 5);
  }
  return BackgroundKeyResult::applied;
}

ChooserAction ChooserKey(ColorChooser& chooser, int key) {
  assert(chooser.values);
  assert(chooser.selected >= 0 && chooser.selected <= 15);
  auto& values = *chooser.values;
  if (IsExtendedKey(key)) {
    switch (ExtendedCode(key)) {
      // The selection stops at 0 and 15 instead of wrapping, which keeps the index valid for the
      // 16 values.
      case keys::kLeft: if (chooser.selected > 0) --chooser.selected; break;
      case keys::kRight: if (chooser.selected < 15) ++chooser.selected; break;
      // Changes the caller's array in place, with no limit applied here.
      case keys::kUp: ++values[chooser.selected]; break;
      case keys::kDown: --values[chooser.selected]; break;
      default: break;
    }
    // Extended keys without a case also ask for a redraw.
    return ChooserAction::redrawValues;
  }
  if (key == ' ') return ChooserAction::inputValue;
  if (key == keys::kEnter || key == ']') return ChooserAction::accept;
  if (key == keys::kEsc || key == '[') return ChooserAction::refuse;
  return ChooserAction::ignore;
}

}  // namespace loghouse
