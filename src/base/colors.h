// Colour settings of the user interface, the drawing colour with its shading
// class, the five background schemes and the colour chooser's logic.
#pragma once

#include <array>
#include <cstdint>

namespace loghouse {

class Surface;

struct ColorSettings {
  int16_t backgroundScheme = 0;  // 0 black, 1 dark grey, 2 grey, 3 light grey, 4 white
  int16_t textColor = 15;
  int16_t menuBackColor = 0;
  int16_t frameColor = 7;
  int16_t bevelLightColor = 7;
  int16_t bevelDarkColor = 7;
  int16_t cursorColor = 15;
  int32_t colorClass = 0;  // shading class of the current drawing colour, 0..7
};

// One row of the background table: the settings a scheme gives.
struct BackgroundSchemeRow {
  int16_t textColor, menuBackColor, frameColor, bevelLightColor, bevelDarkColor, cursorColor;
};
inline constexpr std::array<BackgroundSchemeRow, 5> kBackgroundSchemes = {{
    {15, 0, 7, 7, 8, 15},
    {15, 0, 7, 7, 8, 15},
    {15, 8, 8, 7, 8, 0},
    {15, 7, 7, 7, 8, 0},
    {15, 15, 7, 7, 8, 0},
}};

// The shading class of colour index c: c mod 8 below 16 (8 gives 7), 0 above.
int ColorClassOf(int c);
// Records the class of c and selects c on the surface.
void SetDrawColor(ColorSettings& colors, Surface& surface, int c);

// Gives the settings of scheme 0..4 (the scheme itself included).
void ApplyBackgroundScheme(ColorSettings& colors, int scheme);

// What one key of the background menu does.
enum class BackgroundKeyResult {
  redrawOnly,  // Space: redraw, the prompt lines are not restored
  applied,     // the scheme (changed or not) is set, redrawn and the prompts restored
};
BackgroundKeyResult BackgroundMenuKey(ColorSettings& colors, int key);

// The colour chooser's state: the selected colour and the values per colour.
struct ColorChooser {
  int selected = 0;
  std::array<int32_t, 16>* values = nullptr;
};
// What a key of the chooser asks for.
enum class ChooserAction { redrawValues, inputValue, accept, refuse, ignore };
// Applies one key (extended keys as 256 + code) and says what follows.
ChooserAction ChooserKey(ColorChooser& chooser, int key);

}  // namespace loghouse
