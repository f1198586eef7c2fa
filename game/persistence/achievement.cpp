/*
 * Ties the achievement list to one JSON key for reading and writing.
 */
#include "game/persistence/achievement.h"

namespace zd {

void Achievement::fields(FieldVisitor& v) { field(v, "achievementValue", achievementValue); }

}  // namespace zd
