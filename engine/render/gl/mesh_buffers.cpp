#include "engine/render/gl/mesh_buffers.h"

#include <cstddef>

namespace zd {

MeshBuffers::~MeshBuffers() {
  for (Gpu& g : meshes_) {
    if (!g.vao) continue;
    glDeleteVertexArrays(1, &g.vao);
    const GLuint buffers[] = {g.vertices, g.indices, g.instances};
    glDeleteBuffers(3, buffers);
  }
}

MeshBuffers::Gpu& MeshBuffers::gpu(MeshKind kind) {
  Gpu& g = meshes_[static_cast<int>(kind)];
  if (g.vao) return g;
  const MeshData& mesh = proceduralMesh(kind);
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glGenBuffers(1, &g.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(mesh.indices.size());
  ++uploads_;

  glGenBuffers(1, &g.instances);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  for (GLuint location = 2; location <= 10; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  pointInstances(0);
  glBindVertexArray(0);
  return g;
}

void MeshBuffers::pointInstances(int first) {
  // Locations 2-5: the model matrix columns; 6: colour; 7: dissolve cut-off; 8-10: the normal
  // matrix columns. ES 3.0 has no base instance, so a run starts at a byte offset instead.
  const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
  auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  const GLsizei stride = sizeof(MeshInstance);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, model) + c * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, colour)));
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, cutoff)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal0) + c * sizeof(glm::vec3)));
}

void MeshBuffers::setInstances(MeshKind kind, const std::vector<MeshInstance>& instances) {
  Gpu& g = gpu(kind);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  const std::size_t bytes = instances.size() * sizeof(MeshInstance);
  if (instances.size() > g.instanceCapacity) {
    g.instanceCapacity = instances.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.instanceCapacity * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void MeshBuffers::draw(MeshKind kind, InstanceRange range) {
  if (range.count <= 0) return;
  Gpu& g = gpu(kind);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  pointInstances(range.first);
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, range.count);
  glBindVertexArray(0);
}

}  // namespace zd
