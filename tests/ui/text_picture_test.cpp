// A line of Russian, Polish and Greek text drawn with the stroke font (golden picture).
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "ui/graphics.h"
#include "support/golden.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

TEST(TextPicture, RussianPolishAndGreekGolden) {
  test_support::HeadlessSurface surface(640, 150);
  Graphics g(surface);
  surface.SetColor(15);
  DrawTextAt(g, "Съешь ещё этих мягких булок, ЁЖ!"_cp866, 5, 30, 14, 16);
  DrawTextAt(g, "Za~z~o~l~c g~e~sl~a ja~z~n: D~lugo~s~c, ~Z~O~L~C, ~S~C"_cp866, 5, 65, 14, 11);
  std::string greek;
  for (int c = 176; c < 224; ++c) greek += char(c);
  DrawTextAt(g, greek.substr(0, 24), 5, 100, 14, 16);
  DrawTextAt(g, greek.substr(24), 5, 135, 14, 16);
  DrawTextAt(g, "x\\2\\ y|2| 7px", 420, 135, 7, 7);
  EXPECT_EQ(test_support::CompareWithGolden("text_line", 640, 150, surface.Pixels()), "");
}

}  // namespace
}  // namespace loghouse
