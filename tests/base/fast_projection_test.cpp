// The projection by multiplication gives every pixel and depth the division
// gives: for random views and points, and where it is hardest, quotients that
// are halves exactly or within a unit in the last place of one, values at the
// clamp, scales that are powers of two, zero, negative, tiny or not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/fast_projection.h"
#include "base/view.h"

namespace loghouse {
namespace {

void ExpectSameAsDivision(const ViewState& view, const std::vector<Vec3>& points, const std::string& what) {
  const FastProjection fast(view);
  int differences = 0;
  for (const Vec3& p : points) {
    const PixelDepth exact = WorldToPixelDepth(view, p.x, p.y, p.z);
    const PixelDepth quick = fast.WorldToPixelDepth(p.x, p.y, p.z);
    const Pixel flat = fast.WorldToPixel(p.x, p.y, p.z);
    if (exact.x != quick.x || exact.y != quick.y || exact.depth != quick.depth || flat.x != exact.x ||
        flat.y != exact.y) {
      if (++differences <= 3)
        ADD_FAILURE() << what << ": point " << p.x << ' ' << p.y << ' ' << p.z << " gives " << quick.x << ' '
                      << quick.y << ' ' << quick.depth << ", the division " << exact.x << ' ' << exact.y << ' '
                      << exact.depth;
    }
  }
  EXPECT_EQ(differences, 0) << what;
}

TEST(FastProjection, RandomViewsAndPoints) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<float> coordinate(-20000, 20000), scale(0.01f, 50), angle(0, 6.2831853f);
  for (int v = 0; v < 200; ++v) {
    ViewState view;
    view.viewMatrix = LoadStandardView(1 + v % 7);
    ApplyViewMatrix(view);
    RotateView(view, 1 + v % 3, std::sin(angle(random)), std::cos(angle(random)));
    view.scaleX = scale(random), view.scaleY = scale(random), view.scaleZ = scale(random);
    view.panX = coordinate(random), view.panY = coordinate(random), view.panZ = coordinate(random);
    std::vector<Vec3> points;
    for (int k = 0; k < 2000; ++k) points.push_back({coordinate(random), coordinate(random), coordinate(random)});
    ExpectSameAsDivision(view, points, "view " + std::to_string(v));
  }
}

// Quotients of exactly k + 1/2 (scales of powers of two and whole coordinates
// in the plan view), and their neighbours a unit in the last place away.
TEST(FastProjection, HalvesAndTheirNeighbours) {
  for (const float s : {0.5f, 2.0f, 4.0f, 0.25f, 1.0f, 8.0f, 3.0f, 0.1f, 1e-3f}) {
    ViewState view;
    view.scaleX = view.scaleY = view.scaleZ = s;
    view.panX = 0.5f * s, view.panY = -1.5f * s, view.panZ = 0.25f;
    std::vector<Vec3> points;
    for (int k = -300; k <= 300; ++k) {
      const float x = float(k) * s;
      for (const float p : {x, std::nextafter(x, 1e30f), std::nextafter(x, -1e30f), x + 0.5f * s, x - 0.5f * s})
        points.push_back({p, p, p});
    }
    ExpectSameAsDivision(view, points, "scale " + std::to_string(s));
  }
}

TEST(FastProjection, TheClampAndScalesThatCannotBeInverted) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Vec3> points;
  for (const float p : {0.0f, -0.0f, 1.0f, -1.0f, 4.9e8f, 5.1e8f, 9.9999e8f, 1e9f, 1.0001e9f, -1e9f, 3e9f, -3e38f,
                        3e38f, 1e-30f})
    points.push_back({p, -p, p});
  for (const float s : {1.0f, 1e-38f, 1e-45f, 0.0f, -0.0f, -2.0f, -0.3f, inf, -inf, nan, 3e38f}) {
    ViewState view;
    view.scaleX = view.scaleY = view.scaleZ = s;
    ExpectSameAsDivision(view, points, "scale " + std::to_string(s));
  }
}

}  // namespace
}  // namespace loghouse
