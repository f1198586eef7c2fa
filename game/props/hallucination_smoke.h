#pragma once
// Prop致幻烟雾弹: the hallucination smoke. 3 s after its drop its box volume is on for 1 s; the
// first weakened hostile monster (health 300 or less, with an attack) that enters is turned to
// the player's side for 30 s: it is retagged "enemyPlayer", attacks only `damage`, is tinted
// green, gets a target detector that sends it after its former fellows, and carries the smoke
// with it until it is removed. Then the smoke switches itself off, so one smoke turns one
// monster. Hooks: onFirstFrame, onTriggerEnter; "explosion" and "GoodsDe" are called by name.

#include <glm/glm.hpp>
#include <string>

#include "game/props/prop.h"

namespace zd {

class Prop致幻烟雾弹 : public Prop {
 public:
  std::string summary() const override;
  static constexpr float kFuse = 3.0f;           // seconds
  static constexpr float kLinger = 1.0f;         // seconds
  static constexpr float kWeakened = 300.0f;     // most health a monster may have to be turned
  static constexpr float kTurned = 30.0f;        // seconds a turned monster lives on
  static constexpr float kDetectorEdge = 15.0f;  // units
  static constexpr float kDetectorInterval = 1.0f;  // seconds
  static constexpr glm::vec4 kTurnedColour{0.0f, 0.5f, 0.0f, 1.0f};

  Ref<Entity> tselfexplosion;      // the smoke; hidden until the explosion
  std::string damage = "enemy";    // the tag a turned monster attacks
  Ref<Entity> enemy检测;           // template of the target detector given to a turned monster

  void fields(FieldVisitor& v) override;
  void onFirstFrame() override;
  void onTriggerEnter(Collider& other) override;
  void explosion();

 private:
  void turn(Entity& monster);
};

}  // namespace zd
