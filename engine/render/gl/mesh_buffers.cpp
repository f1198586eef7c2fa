/*
 * Keeps the procedural meshes in GL buffers and draws runs of their instances. Vertices and
 * indices are uploaded on the first draw of a kind and detail, while the instance buffer belongs
 * to the kind and is shared by its details. setInstances() fills that buffer, and draw() then
 * picks a run out of it by moving the attribute pointers. A run must therefore lie within the list
 * last set for its kind.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <cstddef>

namespace zd {

MeshBuffers::~MeshBuffers() {
  for (Gpu& g : meshes_) {
    for (Geometry& geo : g.geometry) {
      // A zero vertex array marks a detail that was never uploaded.
      if (!geo.vao) continue;
      glDeleteVertexArrays(1, &geo.vao);
      const GLuint buffers[] = {geo.vertices, geo.indices};
      glDeleteBuffers(2, buffers);
    }
    if (g.instances) glDeleteBuffers(1, &g.instances);
  }
}

MeshBuffers::Gpu& MeshBuffers::gpu(MeshKind kind) {
  Gpu& g = meshes_[static_cast<int>(kind)];
  // Either setInstances() or geometry() may come first, so the buffer is made by whichever asks.
  if (!g.instances) glGenBuffers(1, &g.instances);
  return g;
}

MeshBuffers::Geometry& MeshBuffers::geometry(MeshKind kind, MeshDetail detail) {
  if (&proceduralMesh(kind, detail) == &proceduralMesh(kind)) detail = MeshDetail::Full;  // one upload
  Gpu& g = gpu(kind);
  Geometry& geo = g.geometry[static_cast<int>(detail)];
  if (geo.vao) return geo;
  const MeshData& mesh = proceduralMesh(kind, detail);
  glGenVertexArrays(1, &geo.vao);
  glBindVertexArray(geo.vao);
  glGenBuffers(1, &geo.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, geo.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glGenBuffers(1, &geo.indices);
  // The vertex array records this binding, so it must be made while the array is bound and left in
  // place until it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geo.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  geo.indexCount = static_cast<GLsizei>(mesh.indices.size());
  ++uploads_;

  // An attribute pointer takes the buffer bound at the time of the call, so the instance buffer
  // has to replace the vertex buffer before pointInstances().
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  for (GLuint location = 2; location <= 10; ++location) {
    glEnableVertexAttribArray(location);
    // Divisor 1 steps these attributes once per instance; locations 0 and 1 keep stepping per
    // vertex.
    glVertexAttribDivisor(location, 1);
  }
  pointInstances(0);
  glBindVertexArray(0);
  return geo;
}

// Expects the mesh's vertex array and its kind's instance buffer to be bound. With first = 3,
// instance 0 of the draw reads the fourth MeshInstance in the buffer.
void MeshBuffers::pointInstances(int first) {
  // Locations 2-5: the model matrix columns; 6: colour; 7: dissolve cut-off; 8-10: the normal
  // matrix columns. ES 3.0 has no base instance, so a run starts at a byte offset instead.
  const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
  auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  const GLsizei stride = sizeof(MeshInstance);
  // A matrix takes one location per column: column 2 goes to location 4, 32 bytes into the model.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, model) + c * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, colour)));
  glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, cutoff)));
  // Steps on from normal0, so the three normal columns must lie back to back in MeshInstance.
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, normal0) + c * sizeof(glm::vec3)));
}

void MeshBuffers::setInstances(MeshKind kind, const std::vector<MeshInstance>& instances) {
  Gpu& g = gpu(kind);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  const std::size_t bytes = instances.size() * sizeof(MeshInstance);
  // Growing to twice the need saves reallocating for small increases: 100 instances reserve 200,
  // and the next growth comes at 201. The buffer never shrinks.
  if (instances.size() > g.instanceCapacity) {
    g.instanceCapacity = instances.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.instanceCapacity * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void MeshBuffers::draw(MeshKind kind, MeshDetail detail, InstanceRange range) {
  // Returning before geometry() also keeps a mesh without instances from being uploaded.
  if (range.count <= 0) return;
  const Geometry& geo = geometry(kind, detail);
  glBindVertexArray(geo.vao);
  // The array buffer binding is not part of the vertex array, so it is set again before the
  // pointers move.
  glBindBuffer(GL_ARRAY_BUFFER, gpu(kind).instances);
  pointInstances(range.first);
  glDrawElementsInstanced(GL_TRIANGLES, geo.indexCount, GL_UNSIGNED_INT, nullptr, range.count);
  glBindVertexArray(0);
}

}  // namespace zd
