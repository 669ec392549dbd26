// The stroke font and text drawing: glyphs as pen moves in a 70-unit cell,
// laid along a baseline between two points with an "up" point, each point
// handed to a replaceable segment sink (screen lines, depth-tested view lines,
// recorded strokes). "~" escapes add Polish diacritics; "\" and "|" switch to
// small lowered or raised characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector_math.h"

namespace loghouse {

inline constexpr int kFontCell = 70;
inline constexpr int kMaxFontPoints = 7001;

// Codes 0..255 are the first set, 256..511 the copy used for set 1.
struct Font {
  std::array<int32_t, 512> glyphStart{};
  std::array<uint8_t, 512> glyphCount{};
  std::array<uint8_t, 512> glyphWidth{};
  std::vector<int8_t> pointX, pointY;  // the point pool, at most kMaxFontPoints
  std::vector<bool> pointMove;
};

// Parses a font source of (a, b) byte pairs; the first definition of a code
// wins. Points beyond the pool's capacity are dropped.
Font LoadFont(std::span<const unsigned char> source);
// The program's built-in font, parsed on first use.
const Font& BuiltinFont();

inline constexpr int kTextNormal = 0;
inline constexpr int kTextEditing = 1;
inline constexpr int kTextLiteral = 2;  // "\" and "|" are drawn as glyphs

using TextSink = std::function<void(float x, float y, float z, bool move)>;

// Draws `text` (code page 866): p1 starts the baseline, p2 ends it, p3 is the
// top of the first cell above p1.
void DrawStrokeText(const Font& font, int textMode, std::string_view text, const Vec3& p1,
                    const Vec3& p2, const Vec3& p3, int set, const TextSink& sink);

// The same in two steps, for a caller that draws many texts: the stroke
// points in font units along the baseline (a) and up (b), then each point
// placed by the text's corners as DrawStrokeText places it.
struct StrokePoint {
  float a, b;
  bool move;
};
void StrokeTextPoints(const Font& font, int textMode, std::string_view text, int set,
                      std::vector<StrokePoint>& points);
template <typename Sink>
void PlaceStrokePoints(std::span<const StrokePoint> points, std::size_t textSize, const Vec3& p1, const Vec3& p2,
                       const Vec3& p3, Sink&& sink) {
  const float n = float(textSize > 1 ? textSize : 1);
  const Vec3 u{(p2.x - p1.x) / (kFontCell * n), (p2.y - p1.y) / (kFontCell * n),
               (p2.z - p1.z) / (kFontCell * n)};
  const Vec3 v{(p3.x - p1.x) / kFontCell, (p3.y - p1.y) / kFontCell, (p3.z - p1.z) / kFontCell};
  for (const StrokePoint& s : points)
    sink(p1.x + s.a * u.x + s.b * v.x, p1.y + s.a * u.y + s.b * v.y, p1.z + s.a * u.z + s.b * v.z, s.move);
}

// The language variant of a text "Russian;English;Polish" (at most 120
// characters); an empty or missing variant falls back to the first.
std::string SelectLanguageText(std::string_view triString, int language);

}  // namespace loghouse
