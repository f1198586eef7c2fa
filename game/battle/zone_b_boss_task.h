#pragma once
// B区tasks: the zone B boss task. It resets the count of paid kills at the battle's start; once
// ten monsters have been killed for their bounty it shows the boss, sets it on buildings, the
// player's side and the other monsters alike, and removes itself, so the boss wakes once.
// Hooks: onFirstFrame, onFixedStep.

#include <cstdint>

#include "engine/core/component.h"

namespace zd {

class B区tasks : public Component {
 public:
  static constexpr std::uint8_t kKillsToWake = 10;

  // Paid monster kills in zone B; process-wide, reset by the next zone B battle's boss task.
  static inline std::uint8_t enemyDeatkValue = 0;

  Ref<Entity> boos;  // the boss, hidden at the start of the battle

  void fields(FieldVisitor& v) override { field(v, "boos", boos, kRequired); }
  void onFirstFrame() override { enemyDeatkValue = 0; }
  void onFixedStep() override { B区复活boosTasks(); }

  void B区复活boosTasks();
};

}  // namespace zd
