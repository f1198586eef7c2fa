#include "engine/render/mesh_renderer.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace zd {

std::optional<MeshKind> MeshRenderer::meshKind() const {
  auto kind = meshKindFromName(mesh);
  if (!kind && !reportedBadMesh_) {
    reportedBadMesh_ = true;
    Log::write("MeshRenderer on {0}: unknown mesh \"{1}\", nothing drawn", entity().path(), mesh);
  }
  return kind;
}

}  // namespace zd
