/*
 * Converts UI elements into screen-space quads and draws them with as few calls as their overlaps
 * allow. layout() walks the elements back to front; each part goes through addQuad or
 * addTurnedQuad to pushShape, which may cut it into pieces, and on to pushQuad, which files it
 * into runs_. drawOccluders() and draw() both read runs_, so layout() must come first in a frame.
 * They also share one vertex array, one buffer and the scratch list vertices_, which each of them
 * refills. Quads hold finished screen positions and colours, so nothing refers back to the
 * elements after layout().
 */
#include "engine/render/gl/ui_pass.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/gl/text_layout.h"
#include "engine/render/gl/ui_shape_split.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace zd {

namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aHalfSize;
uniform mat4 uProjection;
out vec2 vUv;
out vec2 vHalfSize;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  vHalfSize = aHalfSize;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Modes: 0 solid, 1 glyph (atlas coverage), 2 circle (an ellipse in a stretched rectangle),
// 3 rounded rectangle (corner radius in pixels, whatever the aspect), 4 diamond, 5 triangle
// (apex at the top of the rectangle); shapes are masks
// over uv 0..1 with a one-pixel soft edge. Full precision: Mesa's software rasteriser runs
// mediump slower, converting to and from half floats (measured: the UI took twice as long).
const char* const kFragment = R"(
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColour;
in vec2 vHalfSize;
out vec4 oColour;
float edge(float d) { return clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0); }
void main() {
  vec2 p = vUv * 2.0 - 1.0;
#if MODE == 0
  float a = 1.0;
#elif MODE == 1
  float a = texture(uAtlas, vUv).r;
#elif MODE == 2
  float a = edge(length(p) - 1.0);
#elif MODE == 3
  float r = min(min(vHalfSize.x, vHalfSize.y) * CORNER_FRACTION, CORNER_MAX_RADIUS);
  vec2 q = abs(p * vHalfSize) - (vHalfSize - r);
  float a = edge(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
#elif MODE == 4
  float a = edge(abs(p.x) + abs(p.y) - 1.0);
#else
  float a = edge(max(2.0 * abs(p.x) + p.y - 1.0, -p.y - 1.0));
#endif
  oColour = vec4(vColour.rgb, vColour.a * a);
}
)";

// An opaque quad's pixels at the nearest depth, whatever the projection puts in z.
const char* const kOccluderVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uProjection;
void main() { gl_Position = vec4((uProjection * vec4(aPosition, 0.0, 1.0)).xy, -1.0, 1.0); }
)";

// GLSL ES needs a fragment shader in the program, but the colour it writes is masked off in
// drawOccluders(); only the depth counts.
const char* const kOccluderFragment = R"(#version 300 es
precision mediump float;
out vec4 oColour;
void main() { oColour = vec4(0.0); }
)";

// A control that takes no clicks is drawn greyed: its colours lose most of their saturation
// and some brightness.
glm::vec4 greyed(const glm::vec4& c) {
  // Pure red (1, 0, 0) has a grey of 0.3, is mixed to (0.475, 0.225, 0.225) and darkened to about
  // (0.33, 0.16, 0.16). Alpha is kept, so greying doesn't change whether a quad counts as opaque.
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {glm::mix(glm::vec3(c), glm::vec3(grey), 0.75f) * 0.7f, c.a};
}

// Takes the fraction off every side, so 0.22 leaves the middle 56% of the width and height.
UiRect inset(const UiRect& r, float fraction) {
  const glm::vec2 d = r.size * fraction;
  return {r.min + d, r.size - 2.0f * d};
}

}  // namespace

// Needs a current GL context. Each Mode before Opaque gets a program whose MODE is the
// enumerator's value, so the order of the enum must match the #if branches of kFragment.
UiPass::UiPass(const SpriteRegistry& sprites) : sprites_(sprites) {
  for (int mode = 0; mode < static_cast<int>(Mode::Opaque); ++mode) {
    // The #version line has to come first in a shader, so the defines go between it and the body.
    // The corner constants are the ones splitShape() uses; if the two differed, solid inside
    // pieces could cover pixels that the shader rounds off.
    const std::string fragment = "#version 300 es\n#define MODE " + std::to_string(mode) +
                                 "\n#define CORNER_FRACTION " + std::to_string(kCornerFraction) +
                                 "\n#define CORNER_MAX_RADIUS " + std::to_string(kCornerMaxRadius) + "\n" + kFragment;
    programs_[mode] = std::make_unique<ShaderProgram>(kVertex, fragment.c_str(), "ui");
  }
  occluder_ = std::make_unique<ShaderProgram>(kOccluderVertex, kOccluderFragment, "ui occluder");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  // The vertex array records these pointers together with the buffer bound now. Later uploads
  // refill or resize that same buffer, so the layout is set up just once; a change to Vertex must
  // be matched here.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, halfSize)));
  glBindVertexArray(0);
}

// The GL context must still be current when the pass is destroyed.
UiPass::~UiPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Fully transparent quads are dropped here, so they neither cost vertices nor keep later quads
// from joining a run. Glyphs of a disabled element keep their colour, while its shapes are greyed.
void UiPass::addQuad(const UiElement& e, const UiRect& local, const glm::vec4& drawnColour, Mode mode,
                     glm::vec2 uvBottomLeft, glm::vec2 uvTopRight) {
  if (drawnColour.a <= 0.0f) return;
  const glm::vec4 colour = e.disabled && mode != Mode::Glyph ? greyed(drawnColour) : drawnColour;
  const glm::vec2 lo = local.min, hi = local.max();
  // The lengths of the transform's two axes are its scales, so this is the half size in screen
  // pixels even for a rotated element. The rounded corners and the split margins are measured in
  // these pixels.
  const glm::vec2 half = 0.5f * local.size * glm::vec2(glm::length(glm::vec2(e.frame.toScreen[0])),
                                                       glm::length(glm::vec2(e.frame.toScreen[1])));
  const Vertex bl{e.frame.toScreenPoint(lo), uvBottomLeft, colour, half};
  const Vertex br{e.frame.toScreenPoint({hi.x, lo.y}), {uvTopRight.x, uvBottomLeft.y}, colour, half};
  const Vertex tr{e.frame.toScreenPoint(hi), uvTopRight, colour, half};
  const Vertex tl{e.frame.toScreenPoint({lo.x, hi.y}), {uvBottomLeft.x, uvTopRight.y}, colour, half};
  pushShape(bl, br, tr, tl, mode);
}

void UiPass::pushShape(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl, Mode mode) {
  // Only upright quads: their pieces' shared edges then meet exactly, leaving no pixel twice
  // drawn or left out. Shape quads span uv 0..1.
  const bool upright = bl.position.y == br.position.y && bl.position.x == tl.position.x;
  // A tilted quad goes out whole with its shape's own mode, as do the modes that have no split.
  if ((mode != Mode::Circle && mode != Mode::RoundedRect) || !upright) {
    pushQuad(bl, br, tr, tl, mode);
    return;
  }
  const ShapePieces split =
      splitShape(mode == Mode::Circle ? SplitShape::Circle : SplitShape::RoundedRect, bl.halfSize);
  // Counted up before use, so the first shape is 1 and 0 stays free for quads that belong to no
  // split shape.
  ++shapes_;
  const glm::vec2 across = br.position - bl.position, up = tl.position - bl.position;
  // Each piece keeps the uv and half size of the whole shape, so the mask in the shader gives the
  // same edge as for the uncut quad. A circle 40 pixels across gets a solid inside from uv 0.18 to
  // 0.82, about 25 pixels square.
  auto at = [&](glm::vec2 uv) { return Vertex{bl.position + uv.x * across + uv.y * up, uv, bl.colour, bl.halfSize}; };
  for (int i = 0; i < split.count; ++i) {
    const ShapePiece& piece = split.pieces[i];
    pushQuad(at(piece.lo), at({piece.hi.x, piece.lo.y}), at(piece.hi), at({piece.lo.x, piece.hi.y}),
             piece.inside ? Mode::Solid : mode, shapes_);
  }
}

void UiPass::pushQuad(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl, Mode mode, int shape) {
  // Inside pieces of opaque shapes arrive as Solid, so they become Opaque here too and count as
  // occluders.
  if (mode == Mode::Solid && bl.colour.a >= 1.0f) mode = Mode::Opaque;
  // The bounds are upright boxes, also around tilted quads, and touching edges count as overlap. A
  // false overlap only costs an extra run; a missed one would change the picture.
  const glm::vec2 lo = glm::min(glm::min(bl.position, br.position), glm::min(tr.position, tl.position));
  const glm::vec2 hi = glm::max(glm::max(bl.position, br.position), glm::max(tr.position, tl.position));
  const auto overlaps = [&](const Bounds& b) {
    return (shape == 0 || b.shape != shape) && b.lo.x <= hi.x && lo.x <= b.hi.x && b.lo.y <= hi.y && lo.y <= b.hi.y;
  };
  // The quad joins the latest run of its mode unless a quad drawn after that run covers any of
  // its pixels: blending then meets every pixel's quads in the same order as drawn one by one.
  // The pieces of one shape cover separate pixels, so their order among themselves is free.
  auto run = runs_.rbegin();
  // The search goes from the newest run back. Say an opaque panel is followed by its label: a
  // second opaque panel beside the label passes the glyph run and joins the first panel's run, but
  // one covering the label starts a new run and is drawn after it.
  for (; run != runs_.rend() && run->mode != mode; ++run)
    if (std::any_of(run->bounds.begin(), run->bounds.end(), overlaps)) {
      // The end marks that there is no run to join, even if an older one has the right mode.
      run = runs_.rend();
      break;
    }
  Run& target = run == runs_.rend() ? runs_.emplace_back(Run{mode, {}, {}}) : *run;
  // Two triangles, six vertices for each entry in bounds.
  target.vertices.insert(target.vertices.end(), {bl, br, tr, bl, tr, tl});
  target.bounds.push_back({lo, hi, shape});
}

// Positive degrees turn counter-clockwise in local space, before the element's own transform. At
// 90 degrees with half sides 10 and 4, the bottom-right corner moves from (10, -4) off the centre
// to (4, 10). The uv turn with the corners, so a triangle's apex follows.
void UiPass::addTurnedQuad(const UiElement& e, const UiRect& local, float degrees, const glm::vec4& drawnColour,
                           Mode mode) {
  if (drawnColour.a <= 0.0f) return;
  const glm::vec4 colour = e.disabled ? greyed(drawnColour) : drawnColour;
  const float r = glm::radians(degrees);
  const glm::vec2 c = local.centre(), h = local.size * 0.5f;
  const glm::vec2 ax(std::cos(r), std::sin(r)), ay(-std::sin(r), std::cos(r));
  auto corner = [&](float sx, float sy) { return e.frame.toScreenPoint(c + ax * (sx * h.x) + ay * (sy * h.y)); };
  const glm::vec2 scale(glm::length(glm::vec2(e.frame.toScreen[0])), glm::length(glm::vec2(e.frame.toScreen[1])));
  const glm::vec2 half = h * scale;
  const Vertex bl{corner(-1, -1), {0, 0}, colour, half};
  const Vertex br{corner(1, -1), {1, 0}, colour, half};
  const Vertex tr{corner(1, 1), {1, 1}, colour, half};
  const Vertex tl{corner(-1, 1), {0, 1}, colour, half};
  pushShape(bl, br, tr, tl, mode);
}

// The layer's rectangle is in fractions of the image: (0.25, 0.5, 0.5, 0.25) in a 200 x 100 image
// starts at (50, 50) and measures 100 x 25. Its shape kind indexes kShapeModes, whose order must
// follow that enum.
void UiPass::drawLayer(const UiElement& e, const SpriteLayer& layer, const glm::vec4& tint) {
  const UiRect& image = e.frame.local;
  const UiRect local{image.min + image.size * glm::vec2(layer.rect.x, layer.rect.y),
                     image.size * glm::vec2(layer.rect.z, layer.rect.w)};
  addTurnedQuad(e, local, layer.rotation, layer.color * tint, kShapeModes[static_cast<int>(layer.shapeKind())]);
}

// The base shape goes first, then the layers in list order, then the glyph, since later quads
// cover earlier ones.
void UiPass::drawImage(const UiElement& e) {
  const Image& image = *e.image;
  const UiRect& rect = e.frame.local;
  const Sprite* sprite = image.sprite.empty() ? nullptr : sprites_.find(image.sprite);
  // insert() reports true only for a name not seen before, so a missing sprite is logged once in
  // the life of the pass instead of every frame.
  if (!image.sprite.empty() && !sprite && reportedSprites_.insert(image.sprite).second)
    Log::write("UI image on {0}: no sprite \"{1}\" in sprites.json; drawn as its colour", e.entity->path(), image.sprite);
  if (!sprite) {
    addQuad(e, rect, image.color, Mode::Solid);
    return;
  }
  addQuad(e, rect, sprite->color * image.color, kShapeModes[static_cast<int>(sprite->shapeKind())]);
  // Layers take the image's opacity; their colours are their own.
  for (const SpriteLayer& layer : sprite->layers) drawLayer(e, layer, glm::vec4(1, 1, 1, image.color.a));
  if (!sprite->glyph.empty()) {
    // The glyph is sized from the shorter side, so a 100 x 40 image gets size 22. If the size
    // truncates to 0, layoutText() returns nothing.
    const float side = std::min(rect.size.x, rect.size.y);
    const glm::vec4 colour = sprite->glyphColor * glm::vec4(1, 1, 1, image.color.a);
    drawText(e, {TextRun{sprite->glyph, colour}}, static_cast<int>(side * 0.55f), rect,
             TextAlignment::MiddleCenter);
  }
}

void UiPass::drawText(const UiElement& e, const std::vector<TextRun>& runs, int fontSize, const UiRect& rect,
                      TextAlignment alignment) {
  // Screen pixels per local unit, with the element's own scale: glyphs render at their drawn size.
  const float scale = glm::length(glm::vec2(e.frame.toScreen[0]));
  // The v coordinates are swapped because addQuad wants the uv of the bottom-left and top-right
  // corners, while a placed glyph carries top-left and bottom-right.
  for (const PlacedGlyph& g : layoutText(atlas_, runs, fontSize, scale, rect, alignment))
    addQuad(e, g.local, g.colour, Mode::Glyph, {g.uvTopLeft.x, g.uvBottomRight.y}, {g.uvBottomRight.x, g.uvTopLeft.y});
}

// The order of these blocks is the stacking order within an element: the image lies at the bottom,
// and the text covers everything else.
void UiPass::drawElement(const UiElement& e) {
  const UiRect& rect = e.frame.local;
  if (e.image) drawImage(e);
  if (e.slider) {
    addQuad(e, e.slider->fillRect(rect), e.slider->fillColor, Mode::RoundedRect);
    addQuad(e, e.slider->handleRect(rect), e.slider->handleColor, Mode::Circle);
  }
  if (e.toggle && e.toggle->isOn()) addQuad(e, inset(rect, 0.22f), e.toggle->checkColor, Mode::RoundedRect);
  if (e.joystick) {
    const float r = e.joystick->handleRadius(rect);
    const glm::vec2 c = e.joystick->handlePosition(rect);
    addQuad(e, {c - glm::vec2(r), glm::vec2(2.0f * r)}, e.joystick->handleColor, Mode::Circle);
  }
  if (e.text) drawText(e, e.text->runs(), e.text->fontSize, rect, e.text->alignment);
}

// Clearing the runs also lets the shape numbers start again, as no bounds from the last frame are
// left to clash with them.
int UiPass::layout(Scene& scene) {
  atlas_.beginFrame();
  runs_.clear();
  shapes_ = 0;
  const std::vector<UiElement> elements = scene.system<UiSystem>().elements();
  for (const UiElement& e : elements) drawElement(e);
  return static_cast<int>(elements.size());
}

void UiPass::upload(const std::vector<Vertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // capacity_ counts vertices, not bytes, and never shrinks. Doubling leaves room: 900 vertices
  // make space for 1800, so small changes between frames need no new storage.
  if (vertices.size() > capacity_) {
    capacity_ = vertices.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
}

// Must run after the frame's depth clear, which would otherwise wipe these depths, and with the
// same screen size as draw(), so that both cover the same pixels.
void UiPass::drawOccluders(glm::ivec2 screenSize) {
  vertices_.clear();
  for (const Run& run : runs_)
    if (run.mode == Mode::Opaque) vertices_.insert(vertices_.end(), run.vertices.begin(), run.vertices.end());
  if (vertices_.empty()) return;
  upload(vertices_);
  const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y));
  occluder_->use();
  glUniformMatrix4fv(occluder_->uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  // Depth is written only while the depth test is enabled, so the test is set to pass always
  // rather than switched off. GL_LESS and the colour mask are put back below; depth test and depth
  // writes stay on.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDepthFunc(GL_LESS);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// With no quads it returns before touching any GL state; otherwise depth test, culling and
// blending are all off afterwards.
void UiPass::draw(glm::ivec2 screenSize) {
  if (runs_.empty()) return;
  vertices_.clear();
  // The runs are joined in list order, which the running offset `first` below relies on.
  for (const Run& run : runs_) vertices_.insert(vertices_.end(), run.vertices.begin(), run.vertices.end());
  upload(vertices_);
  const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y));
  // layout() may have added glyphs to the atlas, so it is uploaded before any glyph run samples
  // it.
  atlas_.upload();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Alpha uses a factor of one so that coverage adds up properly: drawing 0.5 over an opaque pixel
  // keeps its alpha at 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  GLint first = 0;
  for (const Run& run : runs_) {
    ShaderProgram& p = program(run.mode);
    p.use();
    glUniformMatrix4fv(p.uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(p.uniform("uAtlas"), 0);
    if (run.mode == Mode::Opaque) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    const auto count = static_cast<GLsizei>(run.vertices.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace zd
