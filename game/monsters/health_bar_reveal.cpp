/*
 * Compares the bar's value with the previous frame's and restarts a countdown on each fall.
 */
#include "game/monsters/health_bar_reveal.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/time.h"

namespace zd {

void HealthBarReveal::onFrame() {
  if (!bar) return;
  const float value = bar->value();
  // The first frame only records a value, because the initial 0 is no reading.
  if (seen_ && value < lastValue_) showing_ = showSeconds;
  seen_ = true;
  lastValue_ = value;
  showing_ = std::max(showing_ - Time::delta(), 0.0f);
  const bool show = showing_ > 0.0f && value > bar->minValue && value < bar->maxValue;
  Entity& e = bar->entity();
  if (e.activeSelf() != show) e.setActive(show);
}

}  // namespace zd
