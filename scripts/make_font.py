#!/usr/bin/env python3
"""Builds the program's stroke font from the Hershey vector fonts.

Reads the .jhf files of Debian's hershey-fonts-data (Latin from rowmans,
Cyrillic from cyrilc_1 and cyrillic, Greek from greek), scales every glyph into
the 70-unit cell (baseline 0, capitals 70 high, ink centred at x = 29 and at
most 54 wide), adds the letters the files lack (Ё and ё as Е and е with two
dots, the small э from the capital, whose slot holds a copy) and writes the byte stream that LoadFont parses as a C++ source file.

Usage: scripts/make_font.py [FONT_DIR] > src/base/font_data.cpp

The Hershey Fonts were originally created by Dr. A. V. Hershey while working
at the U. S. National Bureau of Standards. The format of the font data was
originally created by James Hurt, Cognition, Inc.
"""
import sys

FONT_DIR = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hershey-fonts"

BASELINE = 9          # Hershey y of the baseline (y grows downward)
Y_SCALE = 70.0 / 21   # Hershey capitals are 21 units high
X_SCALE = 2.7
INK_CENTRE = 29  # ink from x = 2: a move to x = 0 or 1 has no byte of its own
INK_MAX = 54


def read_jhf(name):
    """Glyphs of a .jhf file in file order: lists of strokes of (x, y)."""
    glyphs = []
    with open(f"{FONT_DIR}/{name}.jhf", encoding="ascii") as f:
        lines = [l.rstrip("\n") for l in f if l.strip()]
    i = 0
    while i < len(lines):
        line = lines[i]
        count = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * count and i + 1 < len(lines):
            i += 1
            body += lines[i]
        i += 1
        strokes, current = [], []
        for k in range(2, 2 * count, 2):
            pair = body[k:k + 2]
            if pair == " R":
                if current:
                    strokes.append(current)
                current = []
            else:
                current.append((ord(pair[0]) - 82, ord(pair[1]) - 82))
        if current:
            strokes.append(current)
        glyphs.append(strokes)
    return glyphs


def by_ascii(name):
    """The glyphs of a 96-glyph file indexed by the ASCII code of their slot."""
    return {32 + i: g for i, g in enumerate(read_jhf(name))}


latin = by_ascii("rowmans")
cyr_alpha = by_ascii("cyrilc_1")   # А..Щ at A..Z, а..щ at a..z
cyr_extra = by_ascii("cyrillic")   # the letters after Щ, in a phonetic layout
greek = by_ascii("greek")

CP866_CAPITALS = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
CP866_SMALL = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
EXTRA_SLOTS = {"Ъ": 93, "Ы": 36, "Ь": 95, "Э": 67, "Ю": 85, "Я": 94,
               "ъ": 124, "ы": 38, "ь": 126, "ю": 117, "я": 125}
GREEK_CAPITAL_SLOTS = "ABGDEZHQIKLMNXOPRSTUFCYW"  # Α Β Γ Δ Ε Ζ Η Θ Ι Κ Λ Μ Ν Ξ Ο Π Ρ Σ Τ Υ Φ Χ Ψ Ω


def small_from_capital(strokes):
    """A small letter made from its capital: x-height (14 units) instead of 21, a little narrower."""
    return [[(round(x * 0.85), round(BASELINE - (BASELINE - y) * 14 / 21)) for x, y in s] for s in strokes]


def cyrillic(letter):
    if letter == "э":  # the file's small э is a copy of the capital
        return small_from_capital(cyr_extra[EXTRA_SLOTS["Э"]])
    if letter in EXTRA_SLOTS:
        return cyr_extra[EXTRA_SLOTS[letter]]
    if letter in CP866_CAPITALS:
        return cyr_alpha[65 + CP866_CAPITALS.index(letter)]
    return cyr_alpha[97 + CP866_SMALL.index(letter)]


def with_dots(strokes, top):
    """A letter with a diaeresis: two short strokes `top` Hershey units above the baseline."""
    xs = [x for s in strokes for x, _ in s]
    mid = (min(xs) + max(xs)) / 2
    y = BASELINE - top
    return strokes + [[(round(mid - 3), y), (round(mid - 3), y - 1)],
                      [(round(mid + 3), y), (round(mid + 3), y - 1)]]


glyph_sources = {}
for code in range(32, 127):
    if chr(code) not in "{}~":
        glyph_sources[code] = latin[code]
for i, letter in enumerate(CP866_CAPITALS):
    glyph_sources[128 + i] = cyrillic(letter)
for i, letter in enumerate(CP866_SMALL):
    glyph_sources[(160 + i) if i < 16 else (224 + i - 16)] = cyrillic(letter)
glyph_sources[240] = with_dots(cyrillic("Е"), 24)
glyph_sources[241] = with_dots(cyrillic("е"), 17)
for i, slot in enumerate(GREEK_CAPITAL_SLOTS):
    glyph_sources[176 + i] = greek[ord(slot)]
    glyph_sources[200 + i] = greek[ord(slot.lower())]


def scale(strokes):
    """Font-unit points (x, y, move) of one glyph."""
    points = [p for s in strokes for p in s]
    if not points:
        return []
    left = min(x for x, _ in points)
    right = max(x for x, _ in points)
    sx = min(X_SCALE, INK_MAX / (right - left)) if right > left else X_SCALE
    centre = (left + right) / 2
    out = []
    for s in strokes:
        for k, (x, y) in enumerate(s):
            fx = round(INK_CENTRE + (x - centre) * sx)
            fy = round((BASELINE - y) * Y_SCALE)
            if fy == -1:  # y = -1 would read as the byte 255 that starts a glyph
                fy = -2
            point = (fx, fy, k == 0)
            # Rounding can make neighbours coincide; a stroke of length zero adds nothing.
            if out and not point[2] and (out[-1][0], out[-1][1]) == (fx, fy):
                continue
            out.append(point)
        if len(s) == 1:  # a dot: a stroke of one unit so that it shows
            out.append((out[-1][0], out[-1][1] + 1, False))
    return out


stream = []
total_points = 0
for code in sorted(glyph_sources):
    points = scale(glyph_sources[code])
    assert len(points) < 256, code
    stream += [code, 255]
    for x, y, move in points:
        assert 2 <= x < 128 and -128 <= y < 128 and y != -1, (code, x, y)
        stream += [256 - x if move else x, y & 0xFF]
    total_points += len(points)
stream += [255, 0]

print("// The stroke font as the byte stream that LoadFont parses: (code, 255) starts a")
print("// glyph, (x, y) strokes to a point, (256 - x, y) moves there, (255, any) ends.")
print("// Generated by scripts/make_font.py from the Hershey fonts; do not edit by hand.")
print("// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at")
print("// the U. S. National Bureau of Standards. The format of the font data was")
print("// originally created by James Hurt, Cognition, Inc.")
print(f"// {len(glyph_sources)} glyphs, {total_points} points, {len(stream)} bytes.")
print('#include "base/font_data.h"')
print()
print("namespace loghouse {")
print()
print("static const unsigned char kFontSource[] = {")
for i in range(0, len(stream), 16):
    print("    " + ", ".join(str(b) for b in stream[i:i + 16]) + ",")
print("};")
print()
print("std::span<const unsigned char> FontSource() { return kFontSource; }")
print()
print("}  // namespace loghouse")
print(f"{len(glyph_sources)} glyphs, {total_points} points, {len(stream)} bytes", file=sys.stderr)
