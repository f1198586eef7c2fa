/*
 * Keeps a list of lit bodies, fed by the hit events and run down once a frame. A hit writes full
 * brightness to the body at once; onFrame then lowers it in step with the time left and drops the
 * entry when that time is gone.
 */
#include "game/battle/hit_flash.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zd {

namespace {
constexpr std::size_t kFlashesAtOnce = 64;  // a blast in a crowd; more struck at once go unlit
constexpr const char* kFlash = "_Flash";

MeshRenderer* bodyOf(Entity& struck) {
  if (auto* skinned = struck.getComponentInChildren<SkinnedMeshRenderer>()) return skinned;
  return struck.getComponentInChildren<MeshRenderer>();
}
}  // namespace

void HitFlash::fields(FieldVisitor& v) { field(v, "seconds", seconds); }

void HitFlash::onCreate() {
  state_->flashing.reserve(kFlashesAtOnce);
  state_->hits = BattleEvents::of(scene()).hit.connect([this](const MonsterHit& hit) {
    if (hit.amount > 0.0f) flash(hit.target);
  });
}

void HitFlash::flash(Entity& struck) {
  MeshRenderer* body = bodyOf(struck);
  if (!body) return;
  auto& flashing = state_->flashing;
  auto same = std::find_if(flashing.begin(), flashing.end(), [body](const Flash& f) { return f.body.get() == body; });
  if (same == flashing.end()) {
    // The limit stops only new bodies; one already in the list is found above and starts its flash
    // again.
    if (flashing.size() >= kFlashesAtOnce) return;
    flashing.push_back({body, 0.0f});
    same = flashing.end() - 1;
  }
  same->left = seconds;
  body->setFloat(kFlash, 1.0f);
}

void HitFlash::onFrame() {
  auto& flashing = state_->flashing;
  for (Flash& f : flashing) {
    f.left = std::max(f.left - Time::delta(), 0.0f);
    // With seconds at 0.15, a flash 0.05 s old has 0.10 left and is drawn at about 0.67.
    if (f.body) f.body->setFloat(kFlash, f.left / seconds);
  }
  // Erasing comes after the writes, so an ended flash has already put 0 on its body and leaves no
  // glow behind.
  std::erase_if(flashing, [](const Flash& f) { return f.left <= 0.0f || !f.body; });
}

}  // namespace zd
