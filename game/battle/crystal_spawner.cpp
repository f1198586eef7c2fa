/*
 * Waits out a timer in fixed steps, then places one of two templates at a random whole-number x
 * and z, counts it and restarts the timer.
 */
#include "game/battle/crystal_spawner.h"

#include <limits>

#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zd {

void Random恢复晶石::onFixedStep() {
  times += Time::delta();
  // At a count of 20 one more is still made, giving 21. A timer held up here stays due, so the
  // next crystal comes on the first step that finds the count back at 20.
  if (times < kSpawnSeconds || value晶石 > kMostCounted) return;  // the timer keeps running
  const int x = Random::range(kFieldMin, kFieldEnd);
  const int z = Random::range(kFieldMin, kFieldEnd);
  const auto index = static_cast<std::size_t>(Random::range(0, 2));
  if (index >= hp晶石.size() || !hp晶石[index]) return;  // a missing template creates nothing
  const float y = entity().transform().position().y;
  scene().instantiate(*hp晶石[index], glm::vec3(static_cast<float>(x), y, static_cast<float>(z)),
                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  countCrystal();
  times = 0.0f;
}

void Random恢复晶石::countCrystal() {
  if (value晶石 < std::numeric_limits<std::uint8_t>::max()) ++value晶石;
}

void Random恢复晶石::uncountCrystal() {
  if (value晶石 > 0) --value晶石;
}

}  // namespace zd
