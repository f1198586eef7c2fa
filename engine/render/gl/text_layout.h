#pragma once
// Text layout: coloured runs into glyph quads inside a UI element's rectangle. Lines break at
// "\n" and where the next character would pass the rectangle's width (at the last space of the
// line when it has one, else before the character, which suits CJK text). Glyphs are rendered at
// the text's size in screen pixels and placed in the element's local units.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/glyph_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace zd {

struct PlacedGlyph {
  UiRect local;  // in the element's local space
  glm::vec2 uvTopLeft, uvBottomRight;
  glm::vec4 colour;
};

// `pixelScale` is screen pixels per local unit; `fontSize` is in local units.
std::vector<PlacedGlyph> layoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                    float pixelScale, const UiRect& rect, TextAlignment alignment);

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace zd
