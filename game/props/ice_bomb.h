#pragma once
// Ice_Selfexplosion: the ice bomb. 3 s after its drop it bursts into frost; for 2 s every hostile
// monster entering its sphere volume loses `sh` and is slowed to half its speed and tinted cyan
// for 8 s. A monster already slowed only has its slow lengthened to 8 s. Hooks: onFirstFrame,
// onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include <glm/glm.hpp>

#include "game/props/prop.h"

namespace zd {

class Ice_Selfexplosion : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kFuse = 3.0f;      // seconds
  static constexpr float kLinger = 2.0f;    // seconds
  static constexpr float kSlow = 8.0f;      // seconds
  static constexpr float kSlowdown = 0.5f;  // share of the speed kept
  static constexpr glm::vec4 kFrost{0.0f, 1.0f, 1.0f, 1.0f};

  Ref<Entity> tselfexplosion;  // the frost; hidden until the explosion
  float sh = 0.0f;             // per hit

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();
};

}  // namespace zd
