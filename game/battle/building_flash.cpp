/*
 * Keeps a fixed set of slots, one for each building lit or cooling down. A hit claims a free slot
 * and lights the bodies; onFrame fades them and frees the slot once the cooldown is over.
 */
#include "game/battle/building_flash.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/events/battle_events.h"

namespace zd {

namespace {
constexpr const char* kFlash = "_Flash";
}  // namespace

void BuildingFlash::fields(FieldVisitor& v) {
  field(v, "peak", peak);
  field(v, "seconds", seconds);
  field(v, "cooldown", cooldown);
}

void BuildingFlash::onCreate() {
  state_->hits = BattleEvents::of(scene()).buildingHit.connect([this](const BuildingHit& hit) {
    if (hit.amount > 0.0f) flash(hit.building);
  });
}

int BuildingFlash::lit() const {
  return static_cast<int>(std::count_if(state_->lit.begin(), state_->lit.end(), [](const Lit& l) { return l.building; }));
}

void BuildingFlash::flash(Entity& building) {
  auto& all = state_->lit;
  // A building that still holds a slot ignores new hits, which is what enforces the cooldown.
  if (std::any_of(all.begin(), all.end(), [&building](const Lit& l) { return l.building.get() == &building; })) return;
  auto free = std::find_if(all.begin(), all.end(), [](const Lit& l) { return !l.building; });
  if (free == all.end()) return;
  free->building = &building;
  free->age = 0.0f;
  free->bodies = {};
  std::size_t n = 0;
  for (MeshRenderer* body : building.getComponentsInChildren<MeshRenderer>())
    if (n < free->bodies.size()) free->bodies[n++] = body;
  light(*free, peak);
}

void BuildingFlash::light(Lit& lit, float value) {
  for (Ref<MeshRenderer>& body : lit.bodies)
    if (body) body->setFloat(kFlash, value);
}

void BuildingFlash::onFrame() {
  for (Lit& l : state_->lit) {
    if (!l.building) continue;
    // Tested before the age advances, so the frame that passes `seconds` still writes the final 0.
    const bool fading = l.age < seconds;
    l.age += Time::delta();
    // With a peak of 0.025 over 0.2 s, the value at 0.1 s is 0.0125.
    if (fading) light(l, peak * std::max(1.0f - l.age / seconds, 0.0f));
    if (l.age >= cooldown) l = Lit{};
  }
}

}  // namespace zd
