/*
 * Turns coloured UTF-8 runs into positioned glyph quads by way of one flat list of characters. The
 * runs are decoded and measured first, then breakLines splits the list, so a word may span runs of
 * different colours. A pen then walks the lines from the top down. Advances and the break width
 * are in screen pixels; the quads come out in local units with y pointing up.
 */
#include "engine/render/gl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace zd {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte
    // only, so decoding resumes at the very next one.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
    // bytes C3 A9 give 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      ok = ok && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

namespace {

struct Char {
  char32_t cp;
  glm::vec4 colour;
  float advance;  // pixels
};
using Line = std::vector<Char>;

float widthOf(const Line& line) {
  float w = 0.0f;
  for (const Char& c : line) w += c.advance;
  return w;
}

std::vector<Line> breakLines(const std::vector<Char>& chars, float maxWidth) {
  std::vector<Line> lines(1);
  float width = 0.0f;
  for (const Char& c : chars) {
    if (c.cp == U'\n') {
      lines.emplace_back();
      width = 0.0f;
      continue;
    }
    Line& line = lines.back();
    // With a width of 50 and advances of 10, the "e" of "ab cde" would reach 60: the line keeps
    // "ab", the space is dropped and "cd" starts the next line, where "e" follows. A character
    // wider than the rectangle still gets placed, because an empty line is never broken.
    if (!line.empty() && width + c.advance > maxWidth) {
      auto space = std::find_if(line.rbegin(), line.rend(), [](const Char& x) { return x.cp == U' '; });
      Line rest;
      if (space != line.rend()) {
        const auto at = space.base();  // first character after the space
        rest.assign(at, line.end());
        line.erase(at - 1, line.end());
      }
      lines.push_back(std::move(rest));
      width = widthOf(lines.back());
    }
    lines.back().push_back(c);
    width += c.advance;
  }
  return lines;
}

}  // namespace

std::vector<PlacedGlyph> layoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                    float pixelScale, const UiRect& rect, TextAlignment alignment) {
  std::vector<PlacedGlyph> out;
  if (!atlas.ready() || fontSize <= 0 || pixelScale <= 0.0f) return out;
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
  const float toLocal = 1.0f / pixelScale;
  std::vector<Char> chars;
  for (const TextRun& run : runs)
    for (char32_t cp : decodeUtf8(run.text))
      chars.push_back({cp, run.colour, cp == U'\n' ? 0.0f : atlas.glyph(cp, pixels).advance});

  const std::vector<Line> lines = breakLines(chars, rect.size.x * pixelScale);
  const float lineHeight = atlas.lineHeight(pixels) * toLocal;
  const float ascender = atlas.ascender(pixels) * toLocal;
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const float total = lineHeight * static_cast<float>(lines.size());
  // For a rectangle from y 0 to 100 and two lines of 20, the first line's top is at 100, 70 or 40
  // for upper, middle and lower. Text taller than the rectangle runs past it.
  float top = row == 0 ? rect.max().y : row == 1 ? rect.centre().y + total * 0.5f : rect.min.y + total;

  for (const Line& line : lines) {
    const float width = widthOf(line) * toLocal;
    float pen = column == 0 ? rect.min.x : column == 1 ? rect.centre().x - width * 0.5f : rect.max().x - width;
    const float baseline = top - ascender;
    for (const Char& c : line) {
      const Glyph& g = atlas.glyph(c.cp, pixels);
      if (g.drawable) {
        const glm::vec2 topLeft(pen + g.bearing.x * toLocal, baseline + g.bearing.y * toLocal);
        const glm::vec2 size = g.size * toLocal;
        out.push_back({{{topLeft.x, topLeft.y - size.y}, size}, g.uvMin, g.uvMax, c.colour});
      }
      // Glyphs with nothing to draw still move the pen, which is what makes gaps between words.
      pen += c.advance * toLocal;
    }
    top -= lineHeight;
  }
  return out;
}

}  // namespace zd
