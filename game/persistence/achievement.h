#pragma once
// Achievement: the achievement list ("\新手成就信息.json"), the four achievements in order. A new
// record leaves the list empty (absent); the achievements component supplies exactly four.

#include <vector>

#include "engine/core/fields.h"
#include "game/persistence/achievement_value.h"

namespace zd {

struct Achievement {
  std::vector<AchievementValue> achievementValue;

  Achievement() = default;
  void fields(FieldVisitor& v);
};

}  // namespace zd
