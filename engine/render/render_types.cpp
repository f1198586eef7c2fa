/*
 * Registers each render component under the name given here; ParticleSystem also exposes Play and
 * Stop, the wrappers without arguments that include child systems, as methods callable by name.
 */
#include "engine/render/render_types.h"

#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_follower.h"

namespace zd {

void registerRenderTypes() {
  TypeRegistry& r = TypeRegistry::instance();
  r.component<MeshRenderer>("MeshRenderer");
  r.component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  r.component<Light>("Light");
  r.component<Camera>("Camera");
  r.component<WorldFollower>("WorldFollower");
  r.component<ParticleSystem>("ParticleSystem").method("Play", &ParticleSystem::Play).method("Stop", &ParticleSystem::Stop);
}

}  // namespace zd
