// The pictures the screen shows, the last on top: showing one, drawing the
// one on top, and keeping it while a command shows its own.
#include <cassert>
#include <utility>

#include "ui/graphics.h"

namespace loghouse {

const Picture& CurrentPicture(const Graphics& g) {
  static const Picture kNone;
  return g.pictures.empty() ? kNone : g.pictures.back();
}

Picture& ShownPicture(Graphics& g) {
  if (g.pictures.empty()) g.pictures.emplace_back();
  return g.pictures.back();
}

void ShowPicture(Graphics& g, Picture picture) { ShownPicture(g) = std::move(picture); }

bool DrawCurrentPicture(Graphics& g, DrawingSink& sink) {
  if (g.pictures.empty() || !g.pictures.back().draw) return false;
  // A copy: a picture may show another in its place while it draws.
  const auto draw = g.pictures.back().draw;
  draw(g, sink);
  return true;
}

PictureKept::PictureKept(Graphics& g) : g_(g), depth_(g.pictures.size()) {
  g_.pictures.push_back(CurrentPicture(g_));
}

void PictureKept::GiveBack() {
  if (given_) return;
  given_ = true;
  assert(g_.pictures.size() > depth_ && "a command's pictures are given back once, the latest first");
  g_.pictures.resize(depth_);
}

}  // namespace loghouse
