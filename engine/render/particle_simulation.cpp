/*
 * Keeps weak references to particle systems, advances the active, living ones each frame and lists
 * those with something to draw.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace zd {

void ParticleSimulation::add(ParticleSystem& system) { systems_.emplace_back(&system); }

void ParticleSimulation::lateFrame(float dt) {
  // Dropping dead references first lets the loop below dereference without a check; visible() is
  // const and tests each one itself.
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
  for (const Ref<ParticleSystem>& r : systems_)
    if (r->isActiveAndEnabled() && r->isAlive()) r->simulate(dt);
}

std::vector<const ParticleSystem*> ParticleSimulation::visible() const {
  std::vector<const ParticleSystem*> out;
  for (const Ref<ParticleSystem>& r : systems_)
    if (r && r->isActiveAndEnabled() && !r->particles().empty()) out.push_back(r.get());
  return out;
}

}  // namespace zd
