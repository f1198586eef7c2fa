/*
 * Logs a fixed word when a collision begins; the contact is not read.
 */
#include "game/field/tree.h"

#include "engine/core/log.h"

namespace zd {

void Behavior树::onCollisionEnter(const Contact&) { Log::write("on"); }

}  // namespace zd
