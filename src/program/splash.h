// The splash screen shown at start-up: the product name in large block
// letters, then the system title, the application title, version and year.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace loghouse {

// Nine rows in which "O" marks a filled cell: the product name Тавирель, the
// capital seven rows high, the small letters five, the descender two more.
extern const std::array<std::string_view, 9> kSplashBanner;

struct SplashLine {
  bool banner = false;  // a banner row: its "O" cells are filled blocks
  std::string text;     // code page 866
};

// Every line of the splash screen, top to bottom; line k (from 1) has its
// baseline at 2 * ch * k.
std::vector<SplashLine> SplashLines(std::string_view title, float version, int year);

// The cell of the splash screen: width (client width - 20) / 80 and height
// client height / 50, both rounded to the nearest integer.
struct SplashCell {
  int width = 0, height = 0;
};
SplashCell SplashCellSize(int clientWidth, int clientHeight);

struct Graphics;
// Clears the window, draws the splash lines and waits up to 21 times 10 ms
// for a key, which stays queued. `delay` pauses.
void ShowSplash(Graphics& g, const std::function<void(int ms)>& delay, std::string_view title,
                float version, int year);

}  // namespace loghouse
