#pragma once
// FigurePass: draws a SceneView's model figures after the meshes, lit like them (lit_shaders.h),
// one instanced call per figure and run, skinned in the vertex shader: every instance's palette
// matrices lie in one float texture, three texels a matrix, uploaded once a frame. A figure whose
// vertices each follow a single matrix (the rigid, low-poly parts the game's models are made of)
// uses a shader that reads one matrix instead of four. Solid figures then get a dark outline: the
// figure's shell (model.h), back faces only, pushed out along its normals by a fixed number of
// pixels, so that monsters read on every ground. Their shadows are cast by proxies in the mesh
// pass; they take none themselves (a shadow on a small moving figure is not seen, and looking it
// up costs every pixel of every figure in software GL).

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

#include "engine/render/gl/lit_shaders.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/scene_view.h"

namespace zd {

class FigurePass {
 public:
  static constexpr float kOutlinePixels = 2.0f;

  FigurePass();
  ~FigurePass();
  FigurePass(const FigurePass&) = delete;
  FigurePass& operator=(const FigurePass&) = delete;

  // Draws the view's figures into the bound framebuffer of `viewport` pixels.
  void draw(const SceneView& view, const LitFrame& frame, glm::ivec2 viewport);
  int drawCalls() const { return drawCalls_; }
  int uploads() const { return uploads_; }  // figures uploaded since the pass was made

 private:
  struct Geometry {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct Gpu {
    Geometry body, shell;  // the shell draws the outline; both read the one instance stream
    GLuint instances = 0;
    std::size_t instanceCapacity = 0;
    bool rigid = false;
  };
  Gpu& gpu(const ModelFigure& figure);
  static void upload(Geometry& geo, GLuint instances, const std::vector<ModelVertex>& vertices,
                     const std::vector<std::uint32_t>& indices);
  void uploadPalette(const std::vector<glm::vec4>& palette);
  static void pointInstances(int first);
  void drawRange(const Gpu& g, const Geometry& geo, InstanceRange range);
  ShaderProgram& lit(bool rigid, bool dissolve) { return *lit_[(rigid ? 2 : 0) + (dissolve ? 1 : 0)]; }

  std::unordered_map<const ModelFigure*, Gpu> figures_;
  std::vector<std::unique_ptr<ShaderProgram>> lit_;      // by rigid, dissolve
  std::vector<std::unique_ptr<ShaderProgram>> outline_;  // by rigid
  GLuint palette_ = 0;
  int paletteRows_ = 0;
  std::vector<glm::vec4> staging_;
  int drawCalls_ = 0;
  int uploads_ = 0;
};

}  // namespace zd
