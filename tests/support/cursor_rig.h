// The interface state over a headless platform that plays a key script, for
// tests of the cursor and of picking: the keys and mouse tokens reach the
// cursor through the same waits as in the program.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/graphics.h"
#include "ui/redraw.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"

namespace loghouse::test_support {

struct CursorRig {
  explicit CursorRig(int width = 640, int height = 400) : platform(MakeHeadlessPlatform(width, height)) {
    surface = std::make_unique<PlatformSurface>(*platform);
    g = std::make_unique<Graphics>(*surface);
    OpenGraphics(*g);
    ShownPicture(*g).draw = [](Graphics&, DrawingSink&) {};
    ShownPicture(*g).extents = [](Graphics&) { return Box2{0, 0, 600, 400}; };
    // The plan seen from above, one unit a pixel, the house's middle at the centre.
    g->view.viewMatrix = kIdentity3;
    ApplyViewMatrix(g->view);
    g->view.panX = 300, g->view.panY = 215;
  }
  // The keys the user types next.
  void Script(const std::string& text) {
    KeyScriptResult parsed = ParseKeyScript(text);
    ASSERT_TRUE(parsed.ok) << parsed.message;
    platform->script = parsed.script;
  }
  // The client pixel where world point (x, y, z) is seen.
  Pixel ClientPixel(float x, float y, float z) const {
    const Pixel p = WorldToPixel(g->view, x, y, z);
    return {p.x + g->view.winLeft + g->view.winMargin, p.y + g->view.winTop + g->view.winMargin};
  }
  const std::vector<std::uint32_t>& Window() const { return platform->render.windowPixels; }

  std::unique_ptr<Platform> platform;
  std::unique_ptr<PlatformSurface> surface;
  std::unique_ptr<Graphics> g;
};

}  // namespace loghouse::test_support
