/*
 * Draws skinned figures as instances, first the lit bodies and then an outline shell around the
 * solid ones. draw() puts all skinning matrices into one float texture and each batch's instances
 * into its figure's buffer, then draws ranges of those. The vertex shader adds a vertex's joint
 * number to the instance's first matrix number and fetches that matrix. Geometry is uploaded when
 * a figure is first drawn and cached by the ModelFigure's address, so later edits to the figure do
 * not reach the GPU.
 */
#include "engine/render/gl/figure_pass.h"

#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace zd {

namespace {

// The shader text below repeats this number, and the two must change together. Matrix 700, for
// example, lies in row 2 (700 / 341) and starts at texel 54 (remainder 18, times 3).
constexpr int kMatricesPerRow = 341;  // three texels each: 1023 texels a row
constexpr int kPaletteWidth = kMatricesPerRow * 3;

// After the mesh inputs: the vertex's colour and skin, the instance's first palette matrix.
const char* const kFigureInputs = R"(
layout(location = 11) in vec4 aVertexColour;
layout(location = 12) in vec4 aJoints;
layout(location = 13) in vec4 aWeights;
layout(location = 14) in float aPalette;
uniform highp sampler2D uPalette;
const int kMatricesPerRow = 341;
void paletteRows(float slot, out vec4 r0, out vec4 r1, out vec4 r2) {
  int m = int(slot + 0.5);
  ivec2 at = ivec2((m % kMatricesPerRow) * 3, m / kMatricesPerRow);
  r0 = texelFetch(uPalette, at, 0);
  r1 = texelFetch(uPalette, at + ivec2(1, 0), 0);
  r2 = texelFetch(uPalette, at + ivec2(2, 0), 0);
}
// The vertex in the figure's space, moved by its palette matrices.
void skin(out vec3 position, out vec3 normal) {
  vec4 r0, r1, r2;
#ifdef RIGID
  paletteRows(aPalette + aJoints.x, r0, r1, r2);
#else
  r0 = vec4(0.0); r1 = vec4(0.0); r2 = vec4(0.0);
  for (int i = 0; i < 4; ++i) {
    if (aWeights[i] <= 0.0) continue;
    vec4 a0, a1, a2;
    paletteRows(aPalette + aJoints[i], a0, a1, a2);
    r0 += aWeights[i] * a0; r1 += aWeights[i] * a1; r2 += aWeights[i] * a2;
  }
#endif
  vec4 p = vec4(aPosition, 1.0);
  position = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
  normal = vec3(dot(r0.xyz, aNormal), dot(r1.xyz, aNormal), dot(r2.xyz, aNormal));
}
)";

// Neither the blended palette rows nor the instance's normal matrix need keep a normal's length,
// so it is normalised before the sun term.
const char* const kLitBody = R"(
uniform mat4 uViewProjection;
uniform vec3 uToLight;
void main() {
  vec3 position, n;
  skin(position, n);
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(position, 1.0);
  vec3 normal = normalize(mat3(aNormal0, aNormal1, aNormal2) * n);
  vColour = aColour.rgb * aVertexColour.rgb;
  vSun = max(dot(normal, uToLight), 0.0);
  vLocal = aPosition;  // the rest pose: the dissolve's pattern stays on the body as it moves
  vCutoff = aCutoff;
  vShadow = vec3(0.0);  // figures take no shadow
  gl_Position = uViewProjection * world;
}
)";

// Pushes each shell vertex along its normal's direction on screen. Multiplying by clip.w cancels
// the later perspective divide, so the rim is equally wide at any distance. A normal with no
// screen direction is left alone, avoiding a division by zero.
const char* const kOutlineBody = R"(
uniform mat4 uViewProjection;
uniform vec2 uOutline;  // the outline's width in clip units at w = 1
void main() {
  vec3 position, n;
  skin(position, n);
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(position, 1.0);
  vec3 normal = mat3(aNormal0, aNormal1, aNormal2) * n;
  vec4 clip = uViewProjection * world;
  vec2 out2 = (uViewProjection * vec4(normal, 0.0)).xy;
  float len = length(out2);
  if (len > 1e-6) clip.xy += out2 / len * uOutline * clip.w;
  gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(#version 300 es
precision mediump float;
out vec4 oColour;
void main() { oColour = vec4(0.06, 0.05, 0.08, 1.0); }
)";

// RIGID must be defined ahead of kFigureInputs, whose skin() tests it. No #version line is
// included, so the outline program puts one in front.
std::string inputs(bool rigid) { return std::string(rigid ? "#define RIGID\n" : "") + kMeshInstanceInputs + kFigureInputs; }

}  // namespace

FigurePass::FigurePass() {
  // The order of creation is the lookup order: lit_ gets blended, blended dissolving, rigid, rigid
  // dissolving, and outline_ gets blended at 0 and rigid at 1, as draw() indexes it.
  for (int rigid = 0; rigid < 2; ++rigid) {
    const std::string in = inputs(rigid);
    for (int dissolve = 0; dissolve < 2; ++dissolve) lit_.push_back(litProgram(in.c_str(), kLitBody, dissolve, false, "figure"));
    const std::string vertex = "#version 300 es\n" + in + kOutlineBody;
    outline_.push_back(std::make_unique<ShaderProgram>(vertex.c_str(), kOutlineFragment, "figure outline"));
  }
}

// Needs the GL context still current. Body and shell each own a vertex array and two buffers,
// while the instance buffer is shared and so deleted once per figure.
FigurePass::~FigurePass() {
  for (auto& [figure, g] : figures_) {
    for (const Geometry* geo : {&g.body, &g.shell}) {
      glDeleteVertexArrays(1, &geo->vao);
      const GLuint buffers[] = {geo->vertices, geo->indices};
      glDeleteBuffers(2, buffers);
    }
    glDeleteBuffers(1, &g.instances);
  }
  if (palette_) glDeleteTextures(1, &palette_);
}

void FigurePass::upload(Geometry& geo, GLuint instances, const std::vector<ModelVertex>& vertices,
                        const std::vector<std::uint32_t>& indices) {
  glGenVertexArrays(1, &geo.vao);
  glBindVertexArray(geo.vao);
  glGenBuffers(1, &geo.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, geo.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ModelVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the call, so the vertex
  // buffer has to be bound here and the instance buffer only afterwards.
  auto vertexAttribute = [](GLuint location, int size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<void*>(offset));
  };
  vertexAttribute(0, 3, offsetof(ModelVertex, position));
  vertexAttribute(1, 3, offsetof(ModelVertex, normal));
  vertexAttribute(11, 4, offsetof(ModelVertex, colour));
  vertexAttribute(12, 4, offsetof(ModelVertex, joints));
  vertexAttribute(13, 4, offsetof(ModelVertex, weights));
  glGenBuffers(1, &geo.indices);
  // The element buffer binding belongs to the vertex array, so it must be made while geo.vao is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geo.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  geo.indexCount = static_cast<GLsizei>(indices.size());
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  for (GLuint location : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 14u}) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 advances these attributes once per instance rather than per vertex.
    glVertexAttribDivisor(location, 1);
  }
  pointInstances(0);
  glBindVertexArray(0);
}

FigurePass::Gpu& FigurePass::gpu(const ModelFigure& figure) {
  auto [it, fresh] = figures_.try_emplace(&figure);
  Gpu& g = it->second;
  if (!fresh) return g;
  g.rigid = true;
  // A figure is rigid when each body vertex gives its first joint full weight; the shader then
  // fetches one matrix instead of up to four. A single vertex weighted 0.5 and 0.5 makes the whole
  // figure blend. The shell is drawn with the same flag.
  for (const ModelVertex& v : figure.vertices) g.rigid = g.rigid && v.weights.x >= 1.0f;
  glGenBuffers(1, &g.instances);
  upload(g.body, g.instances, figure.vertices, figure.indices);
  upload(g.shell, g.instances, figure.shellVertices, figure.shellIndices);
  ++uploads_;
  return g;
}

// Expects the target vertex array and the figure's instance buffer to be bound, since the pointers
// are recorded from both.
void FigurePass::pointInstances(int first) {
  // ES 3.0 has no base instance, so a run starts at a byte offset instead.
  const std::size_t base = static_cast<std::size_t>(first) * sizeof(FigureInstance);
  auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  const GLsizei stride = sizeof(FigureInstance);
  const std::size_t mesh = offsetof(FigureInstance, mesh);
  // A matrix attribute takes one location per column: the model fills 2 to 5, and the normal
  // matrix below fills 8 to 10.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, at(mesh + offsetof(MeshInstance, model) + c * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(mesh + offsetof(MeshInstance, colour)));
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, at(mesh + offsetof(MeshInstance, cutoff)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(mesh + offsetof(MeshInstance, normal0) + c * sizeof(glm::vec3)));
  glVertexAttribPointer(14, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(FigureInstance, palette)));
}

void FigurePass::uploadPalette(const std::vector<glm::vec4>& palette) {
  const int matrices = static_cast<int>(palette.size() / 3);
  // Rounds up, so 342 matrices take (342 + 340) / 341 = 2 rows. An empty palette still gets one.
  const int rows = std::max(1, (matrices + kMatricesPerRow - 1) / kMatricesPerRow);
  if (!palette_) glGenTextures(1, &palette_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, palette_);
  if (rows > paletteRows_) {
    // Doubling leaves room so that a slowly growing crowd does not reallocate each frame. The old
    // contents are lost, which is harmless because the rows in use are rewritten below.
    paletteRows_ = rows * 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPaletteWidth, paletteRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
    // The default minifying filter expects mipmaps, without which the texture would be incomplete,
    // and 32-bit float textures are not filterable in plain ES 3.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  staging_.assign(palette.begin(), palette.end());
  // The upload is a full rectangle, so the last row is padded: 342 matrices are 1026 texels,
  // extended to 2046. Without this GL would read past the end of the data.
  staging_.resize(static_cast<std::size_t>(rows) * kPaletteWidth);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPaletteWidth, rows, GL_RGBA, GL_FLOAT, staging_.data());
  glActiveTexture(GL_TEXTURE0);
}

void FigurePass::drawRange(const Gpu& g, const Geometry& geo, InstanceRange range) {
  if (range.count <= 0) return;
  glBindVertexArray(geo.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  pointInstances(range.first);
  glDrawElementsInstanced(GL_TRIANGLES, geo.indexCount, GL_UNSIGNED_INT, nullptr, range.count);
  ++drawCalls_;
}

void FigurePass::draw(const SceneView& view, const LitFrame& frame, glm::ivec2 viewport) {
  // Reset before the early return, so a frame without figures reports zero calls.
  drawCalls_ = 0;
  bool any = false;
  for (const FigureBatch& b : view.figures) any = any || !b.instances.empty();
  if (!any) return;
  uploadPalette(view.palette);
  for (const FigureBatch& b : view.figures) {
    if (b.instances.empty()) continue;
    Gpu& g = gpu(*b.figure);
    // Bound after gpu(), which binds other array buffers when it uploads a new figure.
    glBindBuffer(GL_ARRAY_BUFFER, g.instances);
    const std::size_t bytes = b.instances.size() * sizeof(FigureInstance);
    // The buffer belongs to the figure and all batches are filled before any is drawn, so a figure
    // may have only one non-empty batch per view; a second would overwrite the first.
    if (b.instances.size() > g.instanceCapacity) {
      g.instanceCapacity = b.instances.size() * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.instanceCapacity * sizeof(FigureInstance)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), b.instances.data());
  }
  for (auto& p : lit_) {
    p->use();
    frame.apply(*p);
    glUniform1i(p->uniform("uPalette"), 1);
  }
  // Clip space spans 2 units across the viewport, so at 1000 pixels wide one pixel is 0.002. The
  // clamp to 1 avoids dividing by zero for an empty viewport.
  const glm::vec2 outline = 2.0f * kOutlinePixels / glm::vec2(glm::max(viewport, glm::ivec2(1)));
  for (auto& p : outline_) {
    p->use();
    glUniformMatrix4fv(p->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform2fv(p->uniform("uOutline"), 1, glm::value_ptr(outline));
    glUniform1i(p->uniform("uPalette"), 1);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, palette_);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the view mirrors z, as in the mesh pass
  for (const FigureBatch& b : view.figures) {
    if (b.instances.empty()) continue;
    // The filling loop above created an entry for each non-empty batch, so at() finds it.
    const Gpu& g = figures_.at(b.figure);
    lit(g.rigid, false).use();
    drawRange(g, g.body, b.solidRange());
    lit(g.rigid, true).use();
    drawRange(g, g.body, b.dissolvingRange());
  }
  // Outlines after the bodies, so the bodies' depth hides all but the rim.
  glCullFace(GL_FRONT);
  // With front faces culled only the shell's far side is drawn, which the body covers except
  // around its silhouette. Dissolving instances get no outline.
  for (const FigureBatch& b : view.figures) {
    if (b.instances.empty()) continue;
    const Gpu& g = figures_.at(b.figure);
    outline_[g.rigid ? 1 : 0]->use();
    drawRange(g, g.shell, b.solidRange());
  }
  // The culled face is context state and would otherwise carry over into later drawing.
  glCullFace(GL_BACK);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace zd
