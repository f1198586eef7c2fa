/*
 * Shakes the main camera on blasts by adding a fading offset to its local position. A blast sets
 * strength and time left, onFrame turns them into an offset, and apply is the one place that moves
 * the camera. Stopping, pausing and changing camera all go through apply with a zero offset, which
 * takes the last one out again.
 */
#include "game/battle/screen_shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/events/battle_events.h"

namespace zd {

namespace {
// Two unrelated rates across and up, so the picture jitters instead of swinging along a line.
constexpr float kAcross = 2.0f * std::numbers::pi_v<float> * 23.0f;  // radians a second
constexpr float kUp = 2.0f * std::numbers::pi_v<float> * 29.0f;
}  // namespace

void ScreenShake::fields(FieldVisitor& v) {
  field(v, "amplitude", amplitude);
  field(v, "seconds", seconds);
  field(v, "uprightScale", uprightScale);
}

void ScreenShake::onCreate() {
  BattleEvents& events = BattleEvents::of(scene());
  state_->blasts = events.blast.connect([this](const Blast& blast) { start(blast.strength); });
  state_->ends = events.battleEnded.connect([this](BattleResult) { stop(); });
}

void ScreenShake::start(float strength) {
  if (Time::scale() == 0.0f) return;
  State& s = *state_;
  const float now = s.left > 0.0f ? s.strength * s.left / seconds : 0.0f;  // what is left of a shake on
  // A weaker blast does not cut a stronger shake short. With strength 1 and half the time left,
  // `now` is 0.5: a blast of 0.4 is ignored, one of 0.6 takes over.
  if (std::clamp(strength, 0.0f, 1.0f) < now) return;
  s.strength = std::clamp(strength, 0.0f, 1.0f);
  s.left = seconds;
  s.age = 0.0f;
}

void ScreenShake::stop() {
  state_->left = 0.0f;
  apply(glm::vec3(0.0f));
}

void ScreenShake::onFrame() {
  State& s = *state_;
  Camera* camera = Camera::main(scene());
  if (camera != s.camera.get()) {
    // Puts the former camera back before the new one is adopted. The offset is then cleared by
    // hand, since apply returns early if that camera is gone, and the new one has not been moved
    // yet.
    apply(glm::vec3(0.0f));
    s.camera = camera;
    s.offset = glm::vec3(0.0f);
  }
  if (Time::scale() == 0.0f) s.left = 0.0f;
  if (s.left <= 0.0f) {
    apply(glm::vec3(0.0f));
    return;
  }
  s.age += Time::unscaledDelta();
  s.left = std::max(s.left - Time::unscaledDelta(), 0.0f);
  const float fade = s.left / seconds;
  // Squaring the fade makes the shake die quickly: at full strength and half time, 0.35 m shrinks
  // to 0.0875 m, or 0.044 m upright.
  const float size = amplitude * s.strength * fade * fade * (Canvas::portrait() ? uprightScale : 1.0f);
  // The 1.3 rad phase keeps the two waves from starting at zero together.
  apply(glm::vec3(size * std::sin(s.age * kAcross), size * std::sin(s.age * kUp + 1.3f), 0.0f));
}

// A disabled component gets no more frames to finish the fade, so the camera is put back here.
void ScreenShake::onDisable() { stop(); }

void ScreenShake::apply(const glm::vec3& offset) {
  State& s = *state_;
  if (!s.camera) return;
  // The local position is in the parent's space, so the offset is turned by the camera's own
  // rotation to lie across the view.
  const glm::vec3 moved = s.camera->entity().transform().localRotation * offset;
  if (moved == s.offset) return;
  Transform& t = s.camera->entity().transform();
  // A local position this did not write is the owners' new rest.
  const glm::vec3 rest = t.localPosition == s.wrote ? s.wrote - s.offset : t.localPosition;
  // Building on the rest position keeps offsets from piling up: 1.02 written with an offset of
  // 0.02 gives a rest of 1.00 again.
  t.localPosition = rest + moved;
  s.wrote = t.localPosition;
  s.offset = moved;
}

}  // namespace zd
