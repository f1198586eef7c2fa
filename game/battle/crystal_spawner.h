#pragma once
// Random恢复晶石: the crystal spawner. Every 10 s of fixed steps it creates a healing crystal
// from one of its two templates at a random point of the field, at its own height, while at most
// 20 crystals are counted on the field. The count is static and never reset: crystals left on
// the field when a battle ends stay counted in later battles of the same run. Its 8-bit range
// is guarded at both ends, so no unmatched pick-up or surplus crystal wraps it.
// Hook: onFixedStep.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace zd {

class Random恢复晶石 : public Component {
 public:
  static constexpr float kSpawnSeconds = 10.0f;
  static constexpr std::uint8_t kMostCounted = 20;  // spawning needs the count at or below it
  static constexpr int kFieldMin = -99;             // random x and z from -99 to 98
  static constexpr int kFieldEnd = 99;

  // Crystals counted as lying on the field, shared by every spawner and crystal.
  static inline std::uint8_t value晶石 = 0;

  std::vector<Ref<Entity>> hp晶石;  // the crystal templates; entries 0 and 1 are used
  float times = 0.0f;              // seconds towards the next crystal

  void fields(FieldVisitor& v) override {
    field(v, "hp晶石", hp晶石);
    field(v, "times", times);
  }
  void onFixedStep() override;

  // The count as a crystal is created or picked up; neither passes the ends of its range.
  static void countCrystal();
  static void uncountCrystal();
};

}  // namespace zd
