#pragma once
// IceTime: the status that the ice and poison props lay on a monster, one per monster on its
// root object, added at the first contact and reused. It counts a slow down and then gives the
// monster back its colour and speed, and while a poison lasts it takes `damageValue` off the
// monster's health every time more than 0.5 s have gathered. Hooks: onCreate, onFrame (only
// while enabled; the props enable it).
//
// The restore runs once, when the slow ends. A monster that died while slowed keeps the stop of
// its death sequence: it gets its colour back, not its speed.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/mesh_renderer.h"

namespace zd {

class IceTime : public Component {
 public:
  static constexpr float kPoisonInterval = 0.5f;  // seconds between poison hits

  Ref<SkinnedMeshRenderer> meshRenderer;  // the monster's body
  float icetime = -1.0f;                  // seconds of slow left; below 0: not slowed
  glm::vec4 colory{1.0f};                 // the body colour before the slow
  float speed = 0.0f;                     // the agent's speed before the slow
  bool end = false;                       // a slow is counting down
  float timeDamageValue = 0.0f;           // seconds gathered towards the next poison hit
  float damageValue = 0.0f;               // poison damage per interval
  float poisngingtime = 0.0f;             // seconds of poison left

  void fields(FieldVisitor& v) override;
  void onCreate() override;
  void onFrame() override;

  // Begins a slow: tints the body `color` and sets the agent's speed to `s`, saving both.
  void DecelerationAttributes(const glm::vec4& color, float s, bool end);
  // Sets the poison damage per interval.
  void PoisoningAttribute(float damageValues);
  // The agent's speed now; 0 for a monster without an agent.
  float agentSpeed() const;

 private:
  void DecelerationAttribute();  // the slow countdown
  void PoisoningAttribute();     // the poison step
};

// The status component of a monster: the one on its object or a new one, enabled either way.
IceTime& statusOf(Entity& monster);

}  // namespace zd
