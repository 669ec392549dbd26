// The distance measurement of the wall development, with the two points the
// 3-D cursor gives: 35 mm apart on the sheet at scale 0.35 read 100 cm.
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "document_menus/document_menus.h"
#include "graphics/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/test_surface.h"

namespace loghouse {
namespace {

TEST(WallDevelopmentMenu, TheDistanceOfTwoPointsInModelCentimetres) {
  test::TestSurface surface(640, 400);
  Graphics g(surface);
  OpenGraphics(g);
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  DocumentState state;
  Drawing drawing;
  DocumentContext c{g.ui, g.menuOps, g, drawing, house, logs, state, [] {}};
  std::vector<std::string> prompts;
  int reads = 0;
  g.slots.readCursorPoint = [&](Graphics&, std::string_view prompt, int& key) {
    prompts.emplace_back(prompt);
    key = 13;
    return ++reads == 1 ? Vec3{10, 20, 0} : Vec3{45, 20, 0};
  };
  std::string shown;
  const auto drawText = g.menuOps.drawText;
  g.menuOps.drawText = [&](std::string_view text, int x, int y) {
    if (text.find("По X"_cp866) != std::string_view::npos) shown = std::string(text);
    drawText(text, x, y);
  };
  // Scale 0.35, the measurement, a key after the reading, Esc out.
  for (char k : std::string("20.35\r6x\x1b")) surface.keys.push_back(static_cast<unsigned char>(k));
  unsigned char key = 0;
  WallDevelopmentDocument(c, key);
  EXPECT_EQ(key, 27);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], std::string(" Расстояние. Укажите точку начала"_cp866));
  EXPECT_EQ(prompts[1], std::string(" Расстояние. Укажите точку конца"_cp866));
  EXPECT_EQ(shown, std::string(" Расстояние  100.000 По X 100.000 По Y   0.000 По Z   0.000"_cp866));
  EXPECT_TRUE(surface.keys.empty());
}

}  // namespace
}  // namespace loghouse
