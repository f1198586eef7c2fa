#pragma once
// GlyphAtlas: one GL texture of rendered glyphs, filled on demand through FreeType from the
// font named by the setting "font" (default: the CJK WenQuanYi Micro Hei, face 0). A glyph is
// rendered once per pixel size. When the atlas is full it is emptied at the next beginFrame();
// glyphs asked for after that within the same frame are skipped.
//
// Glyphs are rendered into a copy in memory, and upload() makes the texture anew from it when
// glyphs were added: updating the texture in place made software GL wait for the frame it was
// still rasterising (6-30 ms for one new glyph mid-battle); a new texture never waits.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace zd {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Glyph {
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  glm::vec2 size{0.0f};     // bitmap pixels
  glm::vec2 bearing{0.0f};  // pixels from the pen to the bitmap's top-left, y up
  float advance = 0.0f;     // pixels
  bool drawable = false;    // has a bitmap in the atlas
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;  // texels per side

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False when the font could not be opened (logged once); texts then draw nothing.
  bool ready() const { return face_ != nullptr; }
  void beginFrame();
  // The glyph of a code point at a pixel size (clamped to 4..256); valid until beginFrame().
  const Glyph& glyph(char32_t codePoint, int pixelSize);
  // Hands the glyphs rendered since the last upload to GL; call before drawing with texture().
  void upload();
  // Line metrics at a pixel size, in pixels.
  float ascender(int pixelSize);
  float lineHeight(int pixelSize);
  GLuint texture() const { return texture_; }

 private:
  void makeTexture();
  void setSize(int pixelSize);
  bool place(int w, int h, glm::ivec2& at);

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::vector<std::uint8_t> pixels_;  // kSize x kSize, one byte a texel
  bool dirty_ = false;                // pixels_ holds glyphs the texture lacks
  GLuint texture_ = 0;
  int currentSize_ = 0;
  glm::ivec2 pen_{1, 1};
  int shelfHeight_ = 0;
  bool full_ = false;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace zd
