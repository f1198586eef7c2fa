#pragma once
// UiPass: the scene's UI drawn over the 3D picture from UiSystem::elements(), in draw order, as
// one stream of quads: images (sprites from the SpriteRegistry or plain colour), slider fills and
// handles, toggle checks, joystick handles and texts from the glyph atlas. Each quad mode has its
// own small program (software GL runs every branch of a shader), and the fully covered inside
// of a circle or rounded rectangle goes to the plain colour program; a quad joins an earlier quad
// of its mode in one call whenever no quad between them overlaps it, so the picture is that of
// drawing them one by one in order. Opaque plain quads are drawn without blending, and before
// the 3D passes their pixels take the nearest depth, so nothing under them is shaded for nothing.

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

#include "engine/render/gl/glyph_atlas.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace zd {

class Scene;
struct UiElement;

class UiPass {
 public:
  explicit UiPass(const SpriteRegistry& sprites);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // A frame's UI in three steps, the scene unchanged in between. layout() sets out the UI of
  // `scene` as quads (its new glyphs into the atlas) and returns the number of elements;
  // drawOccluders() then writes the nearest depth wherever an opaque quad of it will cover the
  // bound framebuffer (colours untouched), so the 3D drawn next skips the pixels it hides;
  // draw() draws the laid-out UI over the finished 3D picture.
  int layout(Scene& scene);
  void drawOccluders(glm::ivec2 screenSize);
  void draw(glm::ivec2 screenSize);

 private:
  // Opaque: a plain quad of full opacity, drawn by the solid program without blending.
  enum class Mode { Solid, Glyph, Circle, RoundedRect, Diamond, Triangle, Opaque, Count };
  // The mode that draws each SpriteShape.
  static constexpr Mode kShapeModes[] = {Mode::Solid, Mode::RoundedRect, Mode::Circle, Mode::Diamond, Mode::Triangle};
  struct Vertex {
    glm::vec2 position;  // screen pixels, bottom-left origin
    glm::vec2 uv;
    glm::vec4 colour;
    glm::vec2 halfSize;  // of the quad in screen pixels, for shape edges
  };
  struct Bounds {
    glm::vec2 lo, hi;  // screen pixels
    int shape;         // the split shape the quad is a piece of, 0 for none
  };
  // Quads of one mode drawn in one call, with the screen bounds of each.
  struct Run {
    Mode mode;
    std::vector<Vertex> vertices;
    std::vector<Bounds> bounds;
  };

  void drawElement(const UiElement& e);
  void drawImage(const UiElement& e);
  void drawText(const UiElement& e, const std::vector<TextRun>& runs, int fontSize, const UiRect& rect,
                TextAlignment alignment);
  // A local rectangle of the element, with uv (0,0) at its bottom-left for shapes.
  void addQuad(const UiElement& e, const UiRect& local, const glm::vec4& colour, Mode mode,
               glm::vec2 uvBottomLeft = {0, 0}, glm::vec2 uvTopRight = {1, 1});
  void pushQuad(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl, Mode mode, int shape = 0);
  // A quad of `mode`; circles and rounded rectangles go as their inside (solid) and outline
  // pieces (see ui_shape_split.h).
  void pushShape(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl, Mode mode);
  // A shape in `local` turned by `degrees` about its centre.
  void addTurnedQuad(const UiElement& e, const UiRect& local, float degrees, const glm::vec4& colour, Mode mode);
  void drawLayer(const UiElement& e, const SpriteLayer& layer, const glm::vec4& tint);

  const SpriteRegistry& sprites_;
  GlyphAtlas atlas_;
  void upload(const std::vector<Vertex>& vertices);
  ShaderProgram& program(Mode mode) { return *programs_[static_cast<int>(mode == Mode::Opaque ? Mode::Solid : mode)]; }

  std::array<std::unique_ptr<ShaderProgram>, static_cast<int>(Mode::Opaque)> programs_;
  std::unique_ptr<ShaderProgram> occluder_;
  GLuint vao_ = 0, buffer_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  int shapes_ = 0;  // shapes split this frame
  std::set<std::string, std::less<>> reportedSprites_;
};

}  // namespace zd
