/*
 * Renders glyphs through FreeType into a block of memory and hands that block to GL as one
 * texture. glyph() looks in the cache first, and on a miss renders the bitmap, finds it a spot
 * with place(), copies it in and marks the pixels dirty. upload() then has to run before drawing,
 * or the new glyphs are missing from the texture. When no spot is left, full_ stops further
 * rendering until beginFrame() empties the cache, the pixels and the packing state together.
 */
#include "engine/render/gl/glyph_atlas.h"

#include <algorithm>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace zd {

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
  makeTexture();

  const std::string font = Settings::getString("font", kDefaultFont);
  if (FT_Init_FreeType(&library_) != 0) {
    Log::write("text: FreeType does not start; texts are not drawn");
    return;
  }
  if (FT_New_Face(library_, font.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    Log::write("text: cannot open the font {0} (setting \"font\"); texts are not drawn", font);
  }
}

GlyphAtlas::~GlyphAtlas() {
  // Faces belong to the library, and closing the library frees them, so the face has to go first.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
  glDeleteTextures(1, &texture_);
}

void GlyphAtlas::makeTexture() {
  if (texture_) glDeleteTextures(1, &texture_);  // GL keeps it while a frame in flight reads it
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  dirty_ = false;
}

void GlyphAtlas::upload() {
  if (dirty_) makeTexture();
}

void GlyphAtlas::beginFrame() {
  if (!full_) return;
  // Start over: the glyphs still in use are rendered again as they are asked for.
  full_ = false;
  glyphs_.clear();
  // A new glyph overwrites just its own rectangle, so old pixels would otherwise show in the gaps
  // around it.
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  dirty_ = true;
  pen_ = {1, 1};
  shelfHeight_ = 0;
}

void GlyphAtlas::setSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

float GlyphAtlas::ascender(int pixelSize) {
  if (!face_) return 0.0f;
  setSize(std::clamp(pixelSize, 4, 256));
  // FreeType gives scaled metrics in 64ths of a pixel: 960 becomes 15.0.
  return static_cast<float>(face_->size->metrics.ascender) / 64.0f;
}

float GlyphAtlas::lineHeight(int pixelSize) {
  if (!face_) return static_cast<float>(pixelSize);
  setSize(std::clamp(pixelSize, 4, 256));
  return static_cast<float>(face_->size->metrics.height) / 64.0f;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph, one empty texel apart so
// that linear filtering does not pick up a neighbour. From pen (1, 1), a 10 x 12 glyph moves the
// pen to x = 12, and the next shelf would start at y = 14.
bool GlyphAtlas::place(int w, int h, glm::ivec2& at) {
  if (pen_.x + w + 1 > kSize) {
    pen_ = {1, pen_.y + shelfHeight_ + 1};
    shelfHeight_ = 0;
  }
  if (pen_.y + h + 1 > kSize || w + 2 > kSize) return false;
  at = pen_;
  pen_.x += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const Glyph& GlyphAtlas::glyph(char32_t codePoint, int pixelSize) {
  static const Glyph kNone;
  pixelSize = std::clamp(pixelSize, 4, 256);
  // The clamped size is at most 256 and fits in the low 16 bits, so code point and size cannot
  // collide: U+0041 at 16 pixels gives 0x410010.
  const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (!face_ || full_) return kNone;
  setSize(pixelSize);
  // A failed load stores an empty glyph, so it is not tried again until the atlas is emptied.
  if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) != 0) return glyphs_[key];
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph g;
  g.advance = static_cast<float>(slot->advance.x) / 64.0f;
  g.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.rows)};
  g.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
  if (bitmap.width > 0 && bitmap.rows > 0) {
    glm::ivec2 at;
    if (!place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), at)) {
      full_ = true;
      // Nothing is cached here, so the glyph gets another try after the next beginFrame().
      return kNone;
    }
    // Source rows are pitch bytes apart, which can differ from the bitmap's width.
    for (unsigned r = 0; r < bitmap.rows; ++r)
      std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch, bitmap.width,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(at.y + static_cast<int>(r)) * kSize + at.x);
    dirty_ = true;
    g.uvMin = glm::vec2(at) / static_cast<float>(kSize);
    g.uvMax = (glm::vec2(at) + g.size) / static_cast<float>(kSize);
    g.drawable = true;
  }
  return glyphs_[key] = g;
}

}  // namespace zd
