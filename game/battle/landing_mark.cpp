/*
 * Lays a pulsing disc under each dropped carrier and follows it until it lands or is gone. The
 * discs are made inactive at the first frame, and a disc's active state is what tells a mark in
 * use from a free one. A drop event claims a mark; onFrame then reads the carrier's vertical
 * speed, moves the disc and frees it.
 */
#include "game/battle/landing_mark.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace zd {

namespace {
constexpr glm::vec4 kMarkColour{1.0f, 0.22f, 0.12f, 1.0f};
constexpr float kRadius = 1.3f;      // world units: big enough to see past the monsters on it
constexpr float kLift = 0.03f;       // above the ground, so it is not hidden in it
constexpr float kFalling = -0.5f;    // m/s downwards: the carrier is on its way
constexpr float kCameDown = -0.05f;  // m/s: it has stopped falling
}  // namespace

void LandingMark::fields(FieldVisitor& v) { field(v, "groundHeight", groundHeight); }

void LandingMark::onCreate() {
  state_->drops = BattleEvents::of(scene()).itemDropped.connect([this](Entity& carrier) { mark(carrier); });
}

int LandingMark::showing() const {
  return static_cast<int>(std::count_if(state_->pool.begin(), state_->pool.end(),
                                        [](const Mark& m) { return m.disc && m.disc->activeSelf(); }));
}

Entity* LandingMark::markOf(const Entity& carrier) const {
  for (const Mark& m : state_->pool)
    if (m.carrier.get() == &carrier && m.disc && m.disc->activeSelf()) return m.disc.get();
  return nullptr;
}

void LandingMark::onFirstFrame() {
  for (Mark& m : state_->pool) {
    Entity& disc = scene().createEntity("落点");
    auto& body = disc.addComponent<MeshRenderer>();
    body.mesh = "cylinder";
    body.castShadows = false;
    body.setColour(kMarkColour);
    disc.setActive(false);
    m.disc = &disc;
  }
}

LandingMark::Mark& LandingMark::freeMark() {
  auto& pool = state_->pool;
  for (Mark& m : pool)
    if (m.disc && !m.disc->activeSelf()) return m;
  // With all discs showing, the mark that has shown longest moves to the new carrier. Before the
  // first frame no disc exists, so this returns a mark without one, which the caller must check.
  return *std::max_element(pool.begin(), pool.end(), [](const Mark& a, const Mark& b) { return a.age < b.age; });
}

void LandingMark::mark(Entity& carrier) {
  Mark& m = freeMark();
  if (!m.disc) return;  // dropped before the first frame
  m.carrier = &carrier;
  m.fell = false;
  m.age = 0.0f;
  m.disc->setActive(true);
}

void LandingMark::onFrame() {
  for (Mark& m : state_->pool) {
    if (!m.disc || !m.disc->activeSelf()) continue;
    const auto* body = m.carrier ? m.carrier->getComponent<Rigidbody>() : nullptr;
    const float fall = body ? body->velocity().y : 0.0f;
    // The flag stays set once the fall is seen. A carrier just let go may still have a speed of 0,
    // which alone would pass for landed: 0 keeps the mark, -0.6 sets the flag, and a later 0 hides
    // the disc. A carrier without a Rigidbody reads as 0 too.
    m.fell = m.fell || fall < kFalling;
    if (!m.carrier || (m.fell && fall > kCameDown)) {
      m.disc->setActive(false);
      continue;
    }
    m.age += Time::delta();
    const glm::vec3 above = m.carrier->transform().position();
    const float pulse = 1.0f + 0.12f * std::sin(m.age * 12.0f);
    Transform& t = m.disc->transform();
    t.setPosition({above.x, groundHeight + kLift, above.z});
    // The pulse runs from 0.88 to 1.12, so the width scale swings between about 2.29 and 2.91,
    // roughly twice a second.
    t.localScale = glm::vec3(2.0f * kRadius * pulse, 0.01f, 2.0f * kRadius * pulse);
  }
}

}  // namespace zd
