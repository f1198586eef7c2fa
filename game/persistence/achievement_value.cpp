/*
 * Ties an achievement's state and name to their saved keys; the constructor moves the name in.
 */
#include "game/persistence/achievement_value.h"

#include <utility>

namespace zd {

AchievementValue::AchievementValue(std::uint8_t value_, std::string name_) : value(value_), name(std::move(name_)) {}

void AchievementValue::fields(FieldVisitor& v) {
  field(v, "value", value);
  field(v, "name", name);
}

}  // namespace zd
