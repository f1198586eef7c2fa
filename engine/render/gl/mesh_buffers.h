#pragma once
// MeshBuffers: the GPU copy of each procedural mesh, uploaded the first time the mesh is drawn
// and never again, and one instance stream per mesh kind so every renderer of a kind is drawn
// in one instanced call. A kind's shadow proxy shares the kind's instance stream.

#include <array>
#include <vector>

#include "engine/render/gl/gl_api.h"
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/scene_view.h"

namespace zd {

class MeshBuffers {
 public:
  MeshBuffers() = default;
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  // Replaces the kind's instances for this frame.
  void setInstances(MeshKind kind, const std::vector<MeshInstance>& instances);
  // Draws a run of the instances given to setInstances with the kind's mesh of that detail.
  void draw(MeshKind kind, MeshDetail detail, InstanceRange range);
  // Static uploads so far (one per kind and detail ever drawn).
  int uploads() const { return uploads_; }

 private:
  struct Geometry {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct Gpu {
    std::array<Geometry, 2> geometry{};  // by MeshDetail
    GLuint instances = 0;
    std::size_t instanceCapacity = 0;
  };
  Gpu& gpu(MeshKind kind);
  Geometry& geometry(MeshKind kind, MeshDetail detail);
  // Points the instance attributes of the bound vertex array at instance `first`.
  static void pointInstances(int first);

  std::array<Gpu, kMeshKindCount> meshes_{};
  int uploads_ = 0;
};

}  // namespace zd
