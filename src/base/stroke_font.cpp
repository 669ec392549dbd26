// Parsing of the stroke font and drawing of stroke text.
#include "base/stroke_font.h"

#include <algorithm>
#include <cassert>

#include "base/language.h"
#include "base/font_data.h"

namespace loghouse {

// Turns a font table of byte pairs into glyphs kept as runs in one shared point pool, then turns
// text into pen moves from those runs. LoadFont fills the pool; StrokeTextPoints walks the text
// with a running origin and collects points in font units; DrawStrokeText passes them to
// PlaceStrokePoints, which maps them into space and calls the sink. Drawing only reads the Font,
// so one instance serves many texts.
Font LoadFont(std::span<const unsigned char> source) {
  Font font;
  font.pointX.reserve(kMaxFontPoints);
  font.pointY.reserve(kMaxFontPoints);
  font.pointMove.reserve(kMaxFontPoints);
  int code = -1;
  bool loading = false;
  for (std::size_t i = 0; i + 1 < source.size(); i += 2) {
    const unsigned char a = source[i], b = source[i + 1];
    if (a == 255) break;
    if (b == 255) {
      code = a;
      font.glyphWidth[code] = kFontCell;
      loading = font.glyphCount[code] == 0;
      if (loading) font.glyphStart[code] = int32_t(font.pointX.size());
      continue;
    }
    // Loading stays false until the first glyph header, which also keeps code -1 from being used
    // as an index below.
    if (!loading || int(font.pointX.size()) >= kMaxFontPoints) continue;
    // The count is one byte, so a 256th point would wrap it to 0; further points are dropped
    // instead.
    if (font.glyphCount[code] == 255) continue;
    const bool move = a >= 128;
    // A first byte of 128 or more marks a pen-up move and holds 256 minus x: 236 gives a move to x
    // = 20.
    font.pointX.push_back(int8_t(move ? 256 - a : a));
    font.pointY.push_back(static_cast<int8_t>(b));
    font.pointMove.push_back(move);
    ++font.glyphCount[code];
  }
  for (int c = 0; c < 256; ++c) {
    font.glyphStart[c + 256] = font.glyphStart[c];
    font.glyphCount[c + 256] = font.glyphCount[c];
    font.glyphWidth[c + 256] = font.glyphWidth[c];
  }
  return font;
}

const Font& BuiltinFont() {
  static const Font font = LoadFont(FontSource());
  return font;
}

namespace {

struct Stroke {
  float x, y;
};

// The diacritic strokes of "~" before `next`, in font units from the cell origin.
std::vector<Stroke> Diacritic(unsigned char next) {
  switch (next) {
    case 'A': case 'E': case 'a': case 'e': return {{20, 0}, {20, -20}, {30, -20}};
    case 'c': case 'n': case 'o': case 's': return {{20, 55}, {30, 70}};
    case 'C': case 'N': case 'O': case 'S': return {{20, 75}, {30, 90}};
    case 'L': case 'l': return {{20, 20}, {40, 40}};
    case 'z': return {{20, 70}, {20, 71}};
    case 'Z': return {{30, 75}, {30, 76}};
    default: return {{0, 0}, {50, 70}};
  }
}

}  // namespace

void StrokeTextPoints(const Font& font, int textMode, std::string_view text, int set,
                      std::vector<StrokePoint>& points) {
  points.clear();
  auto emit = [&](float a, float b, bool move) { points.push_back({a, b, move}); };
  float ox = 0, oy = 0, d = kFontCell, raise = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '~') {
      // The mark is emitted unscaled at the current origin, which does not advance, so the next
      // letter lands in the same cell.
      const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      const auto strokes = Diacritic(next);
      for (std::size_t k = 0; k < strokes.size(); ++k)
        emit(ox + strokes[k].x, oy + strokes[k].y, k == 0);
      continue;
    }
    if ((c == '\\' || c == '|') && textMode != kTextLiteral) {
      // Either switch character ends small text, whichever began it. With d at 100 glyphs shrink
      // to 70/100, so a 70-unit cell advances 49.
      if (d == kFontCell) {
        d = 100;
        raise = c == '\\' ? -17.5f : 52.5f;
      } else {
        d = kFontCell;
        raise = 0;
      }
      oy = raise;
      continue;
    }
    const int code = c + (set == 1 ? 256 : 0);
    const int start = font.glyphStart[code];
    for (int k = 0; k < font.glyphCount[code]; ++k) {
      const int p = start + k;
      emit(ox + kFontCell * font.pointX[p] / d, oy + kFontCell * font.pointY[p] / d,
           font.pointMove[p]);
    }
    ox += font.glyphWidth[code] * kFontCell / d;
    oy = raise;
  }
}

void DrawStrokeText(const Font& font, int textMode, std::string_view text, const Vec3& p1,
                    const Vec3& p2, const Vec3& p3, int set, const TextSink& sink) {
  assert(sink);
  std::vector<StrokePoint> points;
  StrokeTextPoints(font, textMode, text, set, points);
  // The size counts each byte, escapes and switches included, so the baseline is divided by text
  // length, not by drawn glyphs.
  PlaceStrokePoints(points, text.size(), p1, p2, p3, sink);
}

std::string SelectLanguageText(std::string_view triString, int language) {
  return std::string(LanguageVariant(triString, language).substr(0, 120));
}

}  // namespace loghouse
