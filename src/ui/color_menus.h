// The background colour menu (";") and the colour chooser, drawn in the menu area.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/graphics.h"

namespace loghouse {

// Shows the five schemes, reads one key and applies it; `key` gets that key.
void BackgroundMenu(Graphics& g, int& key);

// Reads a number on the prompt line: 1 stored, 0 empty (value unchanged), -1 refused.
using InputNumberFn = std::function<int(Graphics&, std::string_view prompt, float& value)>;

// Shows the 16 colours with their values, lets the user move the selection,
// change values and pick a colour. `colour` goes in as the selection and comes
// out as the chosen colour, or -1 when refused; values changed stay changed.
void ChooseColorValue(Graphics& g, std::string_view title, int& colour,
                      std::array<int32_t, 16>& values, const InputNumberFn& inputNumber);

}  // namespace loghouse
