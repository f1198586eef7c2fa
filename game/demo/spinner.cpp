/*
 * Turns its entity by frame time, while a separate repeating call counts and logs, first after one
 * second.
 */
#include "game/demo/spinner.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace zd {

void Spinner::onFirstFrame() { scheduleRepeating("Tick", 1.0f, 1.0f); }

void Spinner::onFrame() { entity().transform().rotate({0.0f, degreesPerSecond * Time::delta(), 0.0f}); }

void Spinner::Tick() {
  ++ticks;
  Log::write("{0} tick {1}{2}", label, ticks, partner ? " with " + partner->name : std::string());
}

}  // namespace zd
